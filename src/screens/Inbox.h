#pragma once
#include "screens/ServiceScreen.h"

class Asset;
class DisplayObject;
class EmptyState;
class InboxList;
class Spinner;
class TextLabel;

// The conversations of the member with one of the chamber's offices, titled with the office's
// name: reloaded at every opening, one row per message with its read or unread look; or, without
// any, the empty state with a button to write the first message. Each reply clears the opened
// office's unread count and sets the home grid's messages badge to what is left unread.
class Inbox : public ServiceScreen {
    Q_OBJECT
public:
    static inline const QString EMPTY_TEXT = QStringLiteral("Mesaj Listesi Boş");

    Inbox();
    ~Inbox() override;

    // The office's name as title, the list loaded anew, the screen shown.
    void initialize() override;
    void disposeTemporarily() override;

    InboxList* list() const { return m_list; }
    Spinner* spinner() const { return m_spinner; }
    EmptyState* emptyState() const { return m_empty; }
    DisplayObject* yeniButton() const { return m_yeni; }
    TextLabel* titleLabel() const { return m_title; }

protected:
    void addedToStage() override;

private:
    void inboxService();
    void phpSuccess(const QString& reply);
    void showEmpty(bool shown);

    InboxList* m_list = nullptr;
    Spinner* m_spinner = nullptr;
    EmptyState* m_empty = nullptr;
    DisplayObject* m_yeni = nullptr;
    TextLabel* m_title = nullptr;
};

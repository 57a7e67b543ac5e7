#pragma once
#include "screens/FetchedListScreen.h"

class DisplayObject;
class InboxList;
class TextLabel;

// The conversations of the member with one of the chamber's offices, titled with the office's
// name: reloaded at every opening, one row per message with its read or unread look; or, without
// any, the empty state with a button to write the first message. Each reply clears the opened
// office's unread count and sets the home grid's messages badge to what is left unread.
class Inbox : public FetchedListScreen {
    Q_OBJECT
public:
    static inline const QString EMPTY_TEXT = QStringLiteral("Mesaj Listesi Boş");

    Inbox();
    ~Inbox() override;

    // The office's name as title, the list loaded anew, the screen shown.
    void initialize() override;
    void disposeTemporarily() override;

    InboxList* list() const;
    Spinner* spinner() const { return load_mc; }
    EmptyState* emptyState() const { return empty_mc; }
    DisplayObject* yeniButton() const { return m_yeni; }
    TextLabel* titleLabel() const { return m_title; }

protected:
    void addedToStage() override;
    void drawTitleBarParts() override;
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;
    void showEmpty() override;

private:
    DisplayObject* m_yeni = nullptr;
    TextLabel* m_title = nullptr;
};

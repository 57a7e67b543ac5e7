#pragma once
#include "screens/ServiceScreen.h"

class EmptyState;
class SSSList;
class Spinner;

// The forum: the topics from the service, loaded on every opening, each opening its thread, and
// the button that starts a new topic in the compose form. The button shows only once a list
// reply has come: under the rows when there are topics, under the empty state otherwise.
class SSS : public ServiceScreen {
    Q_OBJECT
public:
    SSS();
    ~SSS() override;

    void initialize() override;
    void disposeTemporarily() override;

    SSSList* list() const { return m_list; }
    Spinner* spinner() const { return m_spinner; }
    EmptyState* emptyState() const { return m_empty; }
    DisplayObject* yeni_btn = nullptr;

    static inline const QString EMPTY_TEXT = QStringLiteral("Mesaj Listesi Boş");

protected:
    void addedToStage() override;

private:
    void drawGame();
    void forumService();
    void updateData();

    SSSList* m_list = nullptr;
    Spinner* m_spinner = nullptr;
    EmptyState* m_empty = nullptr;
};

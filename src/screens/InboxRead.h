#pragma once
#include "data/InboxMessage.h"
#include "screens/ThreadScreen.h"
#include <QList>

class InboxReadList;
class TextLabel;

// One conversation of the conversation list: a header with the office, the date and the subject
// of the row it was opened from, the messages as chat bubbles, and the reply bar at the foot.
// The thread keeps the row it was opened with for its header, its load and its answers: the
// conversation list may load again meanwhile.
class InboxRead : public ThreadScreen {
    Q_OBJECT
public:
    static inline const QString SEND_FAILED =
        QStringLiteral("Mesaj gönderirken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

    InboxRead();
    ~InboxRead() override;

    void disposeTemporarily() override;

    InboxReadList* list() const { return m_list; }
    // The header's values, top to bottom: the office, the date, the subject.
    QList<TextLabel*> values;
    // The header's boxes with their underlines, top to bottom.
    QList<DisplayObject*> boxes;
    bool headerShown() const;

protected:
    void addedToStage() override;
    void opened() override;
    PhpData::Pairs threadRequest() const override;
    void fillThread(const QString& reply) override;
    void hideThread() override;
    PhpData::Pairs answerRequest(const QString& answer) const override;

private:
    void showHeader(bool shown);

    InboxReadList* m_list = nullptr;
    QList<TextLabel*> m_captions;
    InboxMessage m_row;     // the conversation row this opening shows
};

#pragma once
#include "data/InboxMessage.h"
#include "screens/ServiceScreen.h"
#include <QList>

class InboxReadList;
class ReplyBar;
class Spinner;
class TextLabel;

// One conversation of the conversation list: a header with the office, the date and the subject
// of the row it was opened from, the messages as chat bubbles, and the reply bar at the foot. It
// loads the thread at every opening and again after each answer the service took.
//
// The thread keeps the row it was opened with for its header, its load and its answers; its load
// belongs to the opening: a reply that belongs to an earlier opening, or comes after the thread
// was left, would show or answer another conversation. An answer's outcome that
// comes after the thread was left is told in its dialog, and nothing else changes.
class InboxRead : public ServiceScreen {
    Q_OBJECT
public:
    static inline const QString SEND_FAILED =
        QStringLiteral("Mesaj gönderirken bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");

    InboxRead();
    ~InboxRead() override;

    void initialize() override;
    void disposeTemporarily() override;

    InboxReadList* list() const { return m_list; }
    ReplyBar* replyBar() const { return m_bar; }
    Spinner* spinner() const { return m_spinner; }
    // The header's values, top to bottom: the office, the date, the subject.
    QList<TextLabel*> values;
    // The header's boxes with their underlines, top to bottom.
    QList<DisplayObject*> boxes;
    bool headerShown() const;

protected:
    void addedToStage() override;
    void setInputsVisible(bool visible) override;

private:
    void inboxReadService();
    void updateData();
    void showHeader(bool shown);
    void mesajGonder();
    // `sentFrom` is the opening the answer was sent from, gone once the thread was left.
    AfterReply sendMessageReply(const QString& reply, const QPointer<QObject>& sentFrom);

    InboxReadList* m_list = nullptr;
    ReplyBar* m_bar = nullptr;
    Spinner* m_spinner = nullptr;
    QList<TextLabel*> m_captions;
    InboxMessage m_row;     // the conversation row this opening shows
};

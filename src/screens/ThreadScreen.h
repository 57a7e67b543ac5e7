#pragma once
#include "screens/ServiceScreen.h"

class ReplyBar;
class Spinner;

// A thread the member answers from the reply bar at its foot: the message thread and the forum
// thread. It loads the thread under its spinner at every opening and again after every answer the
// service took, and sends what is typed in the bar. A thread says what differs: what it keeps of
// the row it was opened from, its two requests, how it keeps and shows the thread it read, and
// what the answer's reply says.
//
// The load belongs to the opening: a reply that belongs to an earlier opening, or comes after the
// thread was left, would show or answer another thread. One opening has one load out at a time
// (an answer reloads only once the thread it answers has come). The answer belongs to the login:
// its outcome is told in its dialog even after the thread was left, and nothing else changes then
// (no input over the screen now shown, no reload).
class ThreadScreen : public ServiceScreen {
    Q_OBJECT
public:
    ~ThreadScreen() override;

    void initialize() override;
    void disposeTemporarily() override;

    ReplyBar* replyBar() const { return m_bar; }
    Spinner* spinner() const { return m_spinner; }

protected:
    // The answer's outcomes: the reply that says the service took it, and what the dialog then
    // tells, beside the titles and buttons every sent message has.
    struct Answer {
        QString taken;
        QString sent;
        QString failed;
    };

    ThreadScreen(const QString& name, Answer answer);

    // Adds the reply bar, hidden, whose "Gönder" sends the answer typed in it, and the spinner over
    // what the thread has drawn.
    void addReplyBar();

    // Keeps what this opening shows and answers, read before its load.
    virtual void opened() = 0;
    virtual PhpData::Pairs threadRequest() const = 0;
    // Keeps the thread of a reply and shows it; the bar then offers an answer.
    virtual void fillThread(const QString& reply) = 0;
    // Hides what the thread shows over its list while it loads (the bar goes with it).
    virtual void hideThread() {}
    virtual PhpData::Pairs answerRequest(const QString& answer) const = 0;

    void setInputsVisible(bool visible) override;

private:
    // Sends the answer typed in the bar.
    void mesajGonder();
    void loadThread();
    void showThread(const QString& reply);
    // `sentFrom` is the opening the answer was sent from, gone once the thread was left.
    AfterReply answered(const QString& reply, const QPointer<QObject>& sentFrom);

    Answer m_answer;
    ReplyBar* m_bar = nullptr;
    Spinner* m_spinner = nullptr;
};

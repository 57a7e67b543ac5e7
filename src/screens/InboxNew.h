#pragma once
#include "screens/MessageForm.h"

// The compose form, one form for four kinds of writing chosen by its mode: a new message to the
// office whose conversations are open ("inbox"), a course or an event request to the training
// office ("kurs", "etkinlik"), and a new forum topic ("forum"). It opens over the screen that asked
// for it; the shell reads its mode when it closes, and only a new message reloads the
// conversations beneath.
class InboxNew : public MessageForm {
    Q_OBJECT
public:
    static inline const QString INBOX = QStringLiteral("inbox");
    static inline const QString KURS = QStringLiteral("kurs");
    static inline const QString ETKINLIK = QStringLiteral("etkinlik");
    static inline const QString FORUM = QStringLiteral("forum");

    InboxNew();
    ~InboxNew() override;

    // Sets the mode and opens the form, emptied, with the mode's texts.
    void open(const QString& mode);

    QString sceneHandler;   // the current mode

protected:
    // resetScene: the mode's texts, then the form emptied.
    void resetFields() override;
    void gonderClick() override;

private:
    bool forum() const { return sceneHandler == FORUM; }
    void mesajGonderService(const QString& title, const QString& message);
    void forumGonderService(const QString& title, const QString& message);
};

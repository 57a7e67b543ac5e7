#pragma once
#include "screens/FormScreen.h"
#include <QPointer>

// The password change over the account page: the old password is checked against the one held
// on the device, and only the new one is posted.
class PasswordChange : public FormScreen {
    Q_OBJECT
public:
    PasswordChange();
    ~PasswordChange() override;

    FormField* userField() const { return m_user; }     // the old password
    FormField* parolaField() const { return m_parola; } // the new password

    void disposeTemporarily() override;

private:
    void drawGame() override;
    void stageTextLoader() override;
    void gonderClick();
    void compareAndSend(const QString& oldPassword, const QString& password);
    AfterReply chpwdReply(const QString& reply, const QString& password);

    FormField* m_user = nullptr;
    FormField* m_parola = nullptr;
    // While the stored password is still on its way from the protected store: the send that
    // waits for it. It goes with the page, and a second tap meanwhile sends nothing more.
    QPointer<QObject> m_waitingForPassword;
};

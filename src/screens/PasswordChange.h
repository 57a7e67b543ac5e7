#pragma once
#include "screens/FormScreen.h"

// The password change over the account page: the old password is checked against the one held
// on the device, and only the new one is posted.
class PasswordChange : public FormScreen {
    Q_OBJECT
public:
    PasswordChange();
    ~PasswordChange() override;

    FormField* userField() const { return m_user; }     // the old password
    FormField* parolaField() const { return m_parola; } // the new password

private:
    void drawGame() override;
    void stageTextLoader() override;
    void gonderClick();
    AfterReply chpwdReply(const QString& reply, const QString& password);

    FormField* m_user = nullptr;
    FormField* m_parola = nullptr;
};

#pragma once
#include "screens/FormScreen.h"

class TextLabel;

// "Üye Girişi": the member signs in with the identity number and the password. The service binds
// an account to one device; a login from another device offers a device-change request.
// The screen stores nothing on the device: the home page does that once the profile has loaded.
class Login : public FormScreen {
    Q_OBJECT
public:
    Login();
    ~Login() override;

    FormField* identityField() const { return m_identity; }
    FormField* passwordField() const { return m_password; }

private:
    void drawGame() override;
    void stageTextLoader() override;
    void girisClick();
    AfterReply loginReply(const QString& reply);
    void cihazDegisikligi();

    FormField* m_identity = nullptr;
    FormField* m_password = nullptr;
    TextLabel* m_forgotLink = nullptr;
};

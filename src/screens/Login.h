#pragma once
#include "platform/display/DisplayObject.h"
#include <memory>

class Event;
class FormField;
class TextLabel;

// "Üye Girişi": the member signs in with the identity number and the password. The service binds
// an account to one device; a login from another device offers a device-change request.
// The screen stores nothing on the device: the home page does that once the profile has loaded.
class Login : public DisplayObject {
    Q_OBJECT
public:
    Login();
    ~Login() override;

    void initialize();
    void disposeTemporarily();

    FormField* identityField() const { return m_identity.get(); }
    FormField* passwordField() const { return m_password.get(); }

protected:
    void addedToStage() override;

private:
    void drawGame();
    void stageTextLoader();
    void touchBegan(Event& e);
    void girisClick();
    void loginReply(const QString& reply);
    void cihazDegisikligi();
    void showFields();
    void hideFields();
    void connectionFailed();

    std::unique_ptr<FormField> m_identity;
    std::unique_ptr<FormField> m_password;
    TextLabel* m_forgotLink = nullptr;
};

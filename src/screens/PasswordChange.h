#pragma once
#include "platform/display/DisplayObject.h"
#include <memory>

class FormField;

// The password change over the account page: the old password is checked against the one held
// on the device, and only the new one is posted.
class PasswordChange : public DisplayObject {
    Q_OBJECT
public:
    PasswordChange();
    ~PasswordChange() override;

    void initialize();
    void disposeTemporarily();
    void backClick();

    FormField* userField() const { return m_user.get(); }     // the old password
    FormField* parolaField() const { return m_parola.get(); } // the new password

protected:
    void addedToStage() override;

private:
    void drawGame();
    void stageTextLoader();
    void touchBegan(const QString& name);
    void resetScene();
    void gonderClick();
    void phpSuccess(const QString& password);
    void phpError(const QString& title, const QString& message);
    void setFieldsVisible(bool visible);

    std::unique_ptr<FormField> m_user;
    std::unique_ptr<FormField> m_parola;
};

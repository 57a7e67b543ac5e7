#pragma once
#include "platform/display/DisplayObject.h"
#include <memory>

class FormField;

// Asks the service to mail the member's password to the e-mail address given at sign-up.
class Forgot : public DisplayObject {
    Q_OBJECT
public:
    Forgot();
    ~Forgot() override;

    void initialize();
    void disposeTemporarily();

    FormField* userField() const { return m_user.get(); }

protected:
    void addedToStage() override;

private:
    void drawGame();
    void stageTextLoader();
    void touchBegan(const QString& name);
    void resetScene();
    void girisClick();
    void forgotSuccess();
    void forgotError(const QString& title, const QString& message);

    std::unique_ptr<FormField> m_user;
};

#pragma once
#include "platform/display/DisplayObject.h"
#include <memory>

class FormField;

// Asks the service to mail the account's activation link once more, for an identity number and
// the e-mail address given at sign-up.
class ActivationCode : public DisplayObject {
    Q_OBJECT
public:
    ActivationCode();
    ~ActivationCode() override;

    void initialize();
    void disposeTemporarily();

    FormField* sicilField() const { return m_sicil.get(); }
    FormField* postaField() const { return m_posta.get(); }

protected:
    void addedToStage() override;

private:
    void drawGame();
    void stageTextLoader();
    void touchBegan(const QString& name);
    void resetScene();
    void gonderClick();
    void gonderSuccess();
    void registerError(const QString& title, const QString& message);
    void setFieldsVisible(bool visible);

    std::unique_ptr<FormField> m_sicil;
    std::unique_ptr<FormField> m_posta;
};

#pragma once
#include "screens/FormScreen.h"

// Asks the service to mail the account's activation link once more, for an identity number and
// the e-mail address given at sign-up.
class ActivationCode : public FormScreen {
    Q_OBJECT
public:
    ActivationCode();
    ~ActivationCode() override;

    FormField* sicilField() const { return m_sicil; }
    FormField* postaField() const { return m_posta; }

private:
    void drawGame() override;
    void stageTextLoader() override;
    void gonderClick();
    AfterReply gonderReply(const QString& reply);

    FormField* m_sicil = nullptr;
    FormField* m_posta = nullptr;
};

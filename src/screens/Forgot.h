#pragma once
#include "screens/FormScreen.h"

// Asks the service to mail the member's password to the e-mail address given at sign-up.
class Forgot : public FormScreen {
    Q_OBJECT
public:
    Forgot();
    ~Forgot() override;

    FormField* userField() const { return m_user; }

private:
    void drawGame() override;
    void stageTextLoader() override;
    void girisClick();
    AfterReply forgotReply(const QString& reply);

    FormField* m_user = nullptr;
};

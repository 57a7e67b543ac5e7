#pragma once
#include "screens/FormScreen.h"

class Asset;
class Checkbox;
class TextLabel;

// The sign-up form: identity number, the e-mail address the chamber holds, a password of the
// member's own and the ticked agreement. The service mails an activation link on success.
class Register : public FormScreen {
    Q_OBJECT
public:
    Register();
    ~Register() override;

    // The agreement overlay was closed with its button: the fields come back and the box is ticked.
    void agreementClose();

    FormField* tcField() const { return m_tc; }
    FormField* postaField() const { return m_posta; }
    FormField* parolaField() const { return m_parola; }
    Checkbox* checkbox() const { return check_mc; }
    bool noticeShown() const { return m_noticeShown; }

    Checkbox* check_mc = nullptr;
    TextLabel* check_txt = nullptr;
    DisplayObject* uyari_mc = nullptr;   // the e-mail notice
    DisplayObject* giris_btn = nullptr;   // its label is a child and moves with it
    Asset* showPassIcon = nullptr;
    Asset* showPassFillIcon = nullptr;

protected:
    void setInputsVisible(bool visible) override;
    void resetFields() override;

private:
    void drawGame() override;
    void stageTextLoader() override;
    void kayitClick();
    void agreementStart();
    AfterReply registerReply(const QString& reply);
    void setPasswordMasked(bool masked);
    void updateEyeIcons();
    void showNotice(bool shown);

    FormField* m_tc = nullptr;
    FormField* m_posta = nullptr;
    FormField* m_parola = nullptr;
    bool m_noticeShown = false;
};

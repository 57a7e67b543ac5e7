#pragma once
#include "platform/display/DisplayObject.h"
#include <memory>

class Asset;
class Checkbox;
class FormField;
class TextLabel;

// The sign-up form: identity number, the e-mail address the chamber holds, a password of the
// member's own and the ticked agreement. The service mails an activation link on success.
class Register : public DisplayObject {
    Q_OBJECT
public:
    Register();
    ~Register() override;

    void initialize();
    void disposeTemporarily();
    // The agreement overlay was closed with its button: the fields come back and the box is ticked.
    void agreementClose();

    FormField* tcField() const { return m_tc.get(); }
    FormField* postaField() const { return m_posta.get(); }
    FormField* parolaField() const { return m_parola.get(); }
    Checkbox* checkbox() const { return check_mc; }
    bool noticeShown() const { return m_noticeShown; }

    Checkbox* check_mc = nullptr;
    TextLabel* check_txt = nullptr;
    DisplayObject* uyari_mc = nullptr;   // the e-mail notice
    DisplayObject* giris_btn = nullptr;   // its label is a child and moves with it
    Asset* showPassIcon = nullptr;
    Asset* showPassFillIcon = nullptr;

protected:
    void addedToStage() override;

private:
    void drawGame();
    void stageTextLoader();
    void touchBegan(const QString& name);
    void resetScene();
    void kayitClick();
    void agreementStart();
    void registerSuccess();
    void registerFailed(const QString& title, const QString& message);
    void setPasswordMasked(bool masked);
    void updateEyeIcons();
    void showNotice(bool shown);
    void setFieldsVisible(bool visible);

    std::unique_ptr<FormField> m_tc;
    std::unique_ptr<FormField> m_posta;
    std::unique_ptr<FormField> m_parola;
    bool m_noticeShown = false;
};

#pragma once
#include "support/ScreenTest.h"
#include <QList>
#include <QString>
#include <QStringList>

class FormField;
class NativeTextField;

// One of the four forms that post what was typed and answer with a dialog, opened on the whole
// shell the way a member reaches it: the sign-up, the activation mail and the forgotten password
// from the login screen on a phone with no member stored, the password change over the account
// page of a member logged in (on the desktop) with the password "demo1234". The navigation ids
// are recorded on the form.
//
//   FormTest app(FormTest::Form::Forgot);
//   app.send({"ALI@ORNEK.COM"});
//   app.checkTurnedBack("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz.");
class FormTest : public ScreenTest {
public:
    enum class Form { Register, Activation, Forgot, Password };
    static const QList<Form> ALL;
    static const char* label(Form form);   // "register", "activation", "forgot", "password"

    explicit FormTest(Form form, const BeforeStart& beforeStart = {});

    // The form's screen name, and the page it was opened from.
    QString page() const;
    QString beneath() const;

    // Opened again the way it was opened first, after it closed.
    void reopen();

    QList<FormField*> fields() const;   // top to bottom
    QList<NativeTextField*> inputs() const;
    bool inputsShown() const;
    bool inputsHidden() const;
    QStringList typed() const;

    // Each input emptied and typed into, top to bottom, then the send button tapped.
    void send(const QStringList& values);

    // The form's own check turned the send back with that message: one information dialog with
    // its one button, nothing posted, the inputs still there and no navigation.
    void checkTurnedBack(const QString& message) const;

    const Form kind;
};

/*
 * Everything here turns on kind: it picks the page name, the way the form is opened and which
 * fields it has. inputs() is built from fields(), and typing, reading back and the visibility
 * checks all go through inputs(), so a new form needs its case in each switch and little else.
 * Screens and fields are looked up afresh on each call and no pointer to them is kept, so the
 * helpers can be used again after reopen().
 */
#include "support/FormTest.h"
#include "data/User_db.h"
#include "screens/ActivationCode.h"
#include "screens/Forgot.h"
#include "screens/PasswordChange.h"
#include "screens/Register.h"
#include "utils/FormField.h"
#include <QtTest>
#include <algorithm>

const QList<FormTest::Form> FormTest::ALL = {Form::Register, Form::Activation, Form::Forgot, Form::Password};

namespace {
// How the login screen opens each of its three forms.
QString startId(FormTest::Form form)
{
    switch (form) {
    case FormTest::Form::Register:
        return QStringLiteral("RegisterStart");
    case FormTest::Form::Activation:
        return QStringLiteral("AktivasyonStart");
    case FormTest::Form::Forgot:
        return QStringLiteral("ForgotStart");
    // The password change is opened by a tap on the account page, so it has no start id; reopen()
    // does not ask for one.
    case FormTest::Form::Password:
        break;
    }
    return QString();
}
}  // namespace

const char* FormTest::label(Form form)
{
    switch (form) {
    case Form::Register:
        return "register";
    case Form::Activation:
        return "activation";
    case Form::Forgot:
        return "forgot";
    case Form::Password:
        return "password";
    }
    return "";
}

// The screen views reach the analytics service only from a phone; the password change is seen
// from the desktop, where they do not.
FormTest::FormTest(Form form, const BeforeStart& beforeStart)
    : ScreenTest(form == Form::Password ? Device::Desktop : Device::Android, QString(), beforeStart), kind(form)
{
    // kind is set by now, so page() can be used. Recording is asked for before the form is opened
    // below.
    record(page());
    if (form == Form::Password) {
        // The stored password is put in place before the login and before the form opens. These
        // values are static and so not tied to this object.
        User_db::PASS = QStringLiteral("demo1234");
        User_db::PROFILE_UPDATE = QStringLiteral("0");
        logInMember();
        // The account page has to be up first, because reopen() taps a button on it.
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesabim_Start"));
    }
    reopen();
}

QString FormTest::page() const
{
    switch (kind) {
    case Form::Register:
        return QStringLiteral("Register");
    case Form::Activation:
        return QStringLiteral("ActivationCode");
    case Form::Forgot:
        return QStringLiteral("Forgot");
    case Form::Password:
        return QStringLiteral("PasswordChange");
    }
    return QString();
}

QString FormTest::beneath() const
{
    return kind == Form::Password ? QStringLiteral("Hesabim") : QStringLiteral("Login");
}

void FormTest::reopen()
{
    // Each way needs its page from beneath() in place: the tap needs the account page, the start
    // ids are sent from the login screen.
    if (kind == Form::Password)
        tap(QStringLiteral("sifre_mc"));
    else
        navigate(QStringLiteral("Login"), startId(kind));
}

QList<FormField*> FormTest::fields() const
{
    // The order of each list is a contract: send() matches its values to the fields by index, and
    // typed() returns texts in the same order.
    switch (kind) {
    case Form::Register: {
        const auto* screen = this->screen<Register>(page());
        return {screen->tcField(), screen->postaField(), screen->parolaField()};
    }
    case Form::Activation: {
        const auto* screen = this->screen<ActivationCode>(page());
        return {screen->sicilField(), screen->postaField()};
    }
    case Form::Forgot:
        return {screen<Forgot>(page())->userField()};
    case Form::Password: {
        const auto* screen = this->screen<PasswordChange>(page());
        return {screen->userField(), screen->parolaField()};
    }
    }
    return {};
}

QList<NativeTextField*> FormTest::inputs() const
{
    QList<NativeTextField*> list;
    for (const FormField* field : fields())
        list << field->field();
    return list;
}

bool FormTest::inputsShown() const
{
    const QList<NativeTextField*> list = inputs();
    return std::all_of(list.begin(), list.end(), [](const NativeTextField* input) { return input->isVisible(); });
}

bool FormTest::inputsHidden() const
{
    const QList<NativeTextField*> list = inputs();
    // This is not the opposite of inputsShown(): with one of the sign-up's three inputs hidden,
    // both are false.
    return std::none_of(list.begin(), list.end(), [](const NativeTextField* input) { return input->isVisible(); });
}

QStringList FormTest::typed() const
{
    QStringList texts;
    for (const NativeTextField* input : inputs())
        texts << input->text();
    return texts;
}

void FormTest::send(const QStringList& values)
{
    const QList<NativeTextField*> list = inputs();
    // A wrong number of values fails the test and leaves this function before anything is typed.
    // The calling test function itself runs on.
    QCOMPARE(values.size(), list.size());
    for (int i = 0; i < list.size(); ++i) {
        // Emptied first so that text left by an earlier send cannot mix with the new value.
        list.at(i)->setText(QString());
        list.at(i)->typeText(values.at(i));
    }
    tap(QStringLiteral("giris_btn"));
}

void FormTest::checkTurnedBack(const QString& message) const
{
    // Exactly one dialog may be listed, so an earlier one still in the list fails the check too.
    // The count comes first because last() below relies on there being one.
    QCOMPARE(platform.dialogs.shown.size(), 1);
    QCOMPARE(platform.dialogs.last().title, QString("Bilgi!"));
    QCOMPARE(platform.dialogs.last().message, message);
    QCOMPARE(platform.dialogs.last().buttons, QStringList({"Tamam"}));
    // The log holds GETs as well as POSTs, so a picture request would fail this as well.
    QVERIFY(platform.service.requests.isEmpty());
    QVERIFY(inputsShown());
    // The recorder must have heard no id at all, not merely none that closes the form.
    QVERIFY(recorder->ids.isEmpty());
}

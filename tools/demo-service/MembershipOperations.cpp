// Membership: signing up, the activation link and its mail, the forgotten password, the request
// for a profile update and the password change.
//
// The service mails nothing. For a new sign-up (and for every activation mail asked for again)
// it prints the link the mail would carry,
//
//   demo-service: activation link: http://127.0.0.1:8517/activate?key=...
//
// and opening that address (a GET) activates the account, after which "login" lets the member in.
#include "DemoService.h"
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
const QString ACTIVATIONS = QStringLiteral("activations");   // the run's table: identid~key

bool sameAddress(const QString& typed, const QString& held)
{
    return !held.isEmpty() && typed.trimmed().compare(held, Qt::CaseInsensitive) == 0;
}

QString newKey()
{
    QString key;
    for (int i = 0; i < 4; ++i)
        key += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return key;
}

// The member's activation key, made at the first ask and kept until the account is active.
QString activationKey(DemoData& data, const QString& identId)
{
    QList<QStringList>& keys = data.table(ACTIVATIONS);
    for (const QStringList& row : keys) {
        if (row.value(0) == identId)
            return row.value(1);
    }
    const QString key = newKey();
    keys.append({identId, key});
    return key;
}

void printActivationLink(DemoData& data, const QString& identId)
{
    const QString origin = data.setting(QStringLiteral("origin"), QStringLiteral("http://127.0.0.1"));
    qInfo().noquote() << "demo-service: activation link:"
                      << origin + QStringLiteral("/activate?key=") + activationKey(data, identId);
}

// What a member may choose as a password: letters of a-z and A-Z and digits, at most 15.
bool acceptablePassword(const QString& password)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9]{1,15}$"));
    return allowed.match(password).hasMatch();
}
}  // namespace

static const bool registered = [] {
    // "r=x" not in the chamber's records, "r=3" not the e-mail address the chamber holds,
    // "r=2" already active, "r=1" signed up earlier and waiting for activation (the mail goes
    // out again), "r=s" signed up now.
    DemoService::handle(QStringLiteral("register"), [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        if (!member)
            return QStringLiteral("r=x");
        if (member->state == DemoMember::State::Active)
            return QStringLiteral("r=2");
        if (!sameAddress(request.value(QStringLiteral("email")), member->email))
            return QStringLiteral("r=3");
        if (member->state == DemoMember::State::Pending) {
            printActivationLink(data, member->identId);
            return QStringLiteral("r=1");
        }
        const QString password = request.value(QStringLiteral("pwd"));
        if (password.size() < 4 || !acceptablePassword(password))
            return QStringLiteral("r=0");
        member->password = password;
        member->state = DemoMember::State::Pending;
        member->token = request.value(QStringLiteral("token"));
        printActivationLink(data, member->identId);
        return QStringLiteral("r=s");
    });

    // The link of the activation mail, opened in a browser.
    DemoService::handle(QStringLiteral("GET /activate"), [](const DemoRequest& query, DemoData& data) {
        const QString key = query.value(QStringLiteral("key"));
        QList<QStringList>& keys = data.table(ACTIVATIONS);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (key.isEmpty() || keys.at(i).value(1) != key)
                continue;
            DemoMember* member = data.member(keys.at(i).value(0));
            keys.removeAt(i);
            if (!member || member->state != DemoMember::State::Pending)
                break;
            member->state = DemoMember::State::Active;
            return QStringLiteral("Hesabınız etkinleştirildi. Uygulamaya giriş yapabilirsiniz.");
        }
        return QStringLiteral("Bu aktivasyon bağlantısı geçersiz ya da daha önce kullanılmış.");
    });

    // The activation mail again: "r=s" for an account that waits for its activation, given with
    // the e-mail address the chamber holds; "r=x" for anything else.
    DemoService::handle(QStringLiteral("sendackey"), [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        if (!member || member->state != DemoMember::State::Pending
            || !sameAddress(request.value(QStringLiteral("email")), member->email))
            return QStringLiteral("r=x");
        printActivationLink(data, member->identId);
        return QStringLiteral("r=s");
    });

    // The password would go out by mail; the demo only answers, and never prints it.
    DemoService::handle(QStringLiteral("forgot"), [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.memberByEmail(request.value(QStringLiteral("email")).trimmed());
        if (!member || member->state == DemoMember::State::NotSignedUp)
            return QStringLiteral("r=x");
        return QStringLiteral("r=s");
    });

    DemoService::handle(QStringLiteral("profileupdate"), [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        if (!member)
            return QStringLiteral("r=x");
        member->profileUpdate = QStringLiteral("1");
        return QStringLiteral("r=s");
    });

    // The new password is what the next login checks.
    DemoService::handle(QStringLiteral("chpwd"), [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        const QString password = request.value(QStringLiteral("st"));
        if (!member || member->state != DemoMember::State::Active || !acceptablePassword(password))
            return QStringLiteral("r=x");
        member->password = password;
        return QStringLiteral("r=s");
    });
    return true;
}();

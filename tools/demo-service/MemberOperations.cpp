// The member's own operations: logging in with the device binding, the device-change request,
// the profile and the push token.
#include "DemoService.h"
#include <QStringList>

static QString profileRecord(const DemoMember& m, const DemoData& data)
{
    const QStringList fields = {
        m.sicilNo, m.identId, m.email, m.name, m.phone, m.bloodGroup, m.address,
        QString(), QString(),   // the two positions the app does not read
        m.group, m.graduate, m.education, m.profileUpdate, m.jobStatus,
        data.setting(QStringLiteral("apple_version"), QStringLiteral("1.0.0")),
        data.setting(QStringLiteral("android_version"), QStringLiteral("1.0.0")),
        m.topics, m.jobAds,
    };
    return fields.join(QLatin1Char('~'));
}

static const bool registered = [] {
    // "r=e" maintenance, "r=0" no account, "r=1" activation pending, "r=3" bound to another
    // device, "r=2" logged in; a wrong password gets "r=4", which the app reads as wrong data.
    DemoService::handle(QStringLiteral("login"), [](const DemoRequest& request, DemoData& data) {
        if (data.maintenance())
            return QStringLiteral("r=e");
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        if (!member || member->state == DemoMember::State::NotSignedUp)
            return QStringLiteral("r=0");
        if (member->password.isEmpty() || member->password != request.value(QStringLiteral("pwd")))
            return QStringLiteral("r=4");
        if (member->state == DemoMember::State::Pending)
            return QStringLiteral("r=1");
        const QString deviceId = request.value(QStringLiteral("deviceid"));
        if (member->deviceId.isEmpty())
            member->deviceId = deviceId;   // the first login binds the account to its device
        else if (member->deviceId != deviceId)
            return QStringLiteral("r=3");
        member->token = request.value(QStringLiteral("token"));
        return QStringLiteral("r=2");
    });

    // The demo's administrators grant a device change at once, so the next login from the new
    // device goes through.
    DemoService::handle(QStringLiteral("chdevice"), [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        if (!member || member->state != DemoMember::State::Active)
            return QStringLiteral("r=x");
        member->deviceChangeRequested = true;
        member->deviceId = request.value(QStringLiteral("deviceid"));
        return QStringLiteral("r=s");
    });

    DemoService::handle(QStringLiteral("profile"), [](const DemoRequest& request, DemoData& data) {
        if (data.maintenance())
            return QStringLiteral("r=e");
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        if (!member || member->state != DemoMember::State::Active)
            return QStringLiteral("r=x");
        if (!member->deviceId.isEmpty() && member->deviceId != request.value(QStringLiteral("deviceid")))
            return QStringLiteral("r=b");
        data.homeMember = member->identId;
        return profileRecord(*member, data);
    });

    DemoService::handle(QStringLiteral("updatetoken"), [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        if (!member)
            return QStringLiteral("r=x");
        member->token = request.value(QStringLiteral("token"));
        return QStringLiteral("r=s");
    });
    return true;
}();

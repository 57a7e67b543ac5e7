#include "data/User_db.h"
#include "data/Holders.h"
#include "net/service/MembershipClient.h"
#include "net/service/PhpData.h"
#include "net/service/ServiceReply.h"
#include "settings/GeneralSettings.h"

namespace {
const Holders::Registration registration(&User_db::reset);
}  // namespace

QString User_db::IDENT_ID;
QString User_db::DEVICE_ID;
QString User_db::PASS;
QString User_db::TOKEN;
QString User_db::TOKEN_SUCCESS;
bool User_db::profile_refresh;
bool User_db::REGISTER;
QString User_db::SICIL_NO;
QString User_db::TC_NO;
QString User_db::E_POSTA;
QString User_db::NAME;
QString User_db::TELEFON;
QString User_db::KAN_GRUBU;
QString User_db::ADRES;
QString User_db::GROUP;
QString User_db::GRADUATE;
QString User_db::EDUCATION;
QString User_db::PROFILE_UPDATE;
QString User_db::IS_DURUM;
QString User_db::TAGS_NAME;

bool User_db::readProfile(const QString& reply)
{
    const ReplyRecord record = ServiceReply::single(reply);
    // Shifts the positions to the record's indexes, so field(1) reads index 0. Positions 8 and 9
    // are skipped below.
    const auto field = [&record](int position) { return record.field(position - 1); };   // counted from 1
    SICIL_NO = field(1);
    TC_NO = field(2);
    E_POSTA = field(3);
    NAME = field(4);
    TELEFON = field(5);
    KAN_GRUBU = field(6);
    ADRES = field(7);
    GROUP = field(10);
    GRADUATE = field(11);
    EDUCATION = field(12);
    PROFILE_UPDATE = field(13);
    IS_DURUM = field(14);
    GeneralSettings::APPLE_VERSION = field(15);
    GeneralSettings::ANDROID_VERSION = field(16);
    TAGS_NAME = field(17);
    // Just the exact text "0" gives false; any other text, an empty one included, gives true.
    return field(18) != QLatin1String("0");
}

void User_db::tokenUpdate()
{
    // The application's: nobody waits for the hand-over, and its reply is ignored.
    PhpData::request(nullptr, MembershipClient::updateToken(IDENT_ID, TOKEN), [](const QString&) {});
}

void User_db::reset()
{
    IDENT_ID = QStringLiteral("0");
    DEVICE_ID.clear();
    PASS.clear();
    TOKEN.clear();
    TOKEN_SUCCESS = QStringLiteral("0");
    profile_refresh = true;
    REGISTER = false;
    // A profile text added to the class has to join this list, or it would keep the previous
    // member's value after a reset.
    for (QString* field : {&SICIL_NO, &TC_NO, &E_POSTA, &NAME, &TELEFON, &KAN_GRUBU, &ADRES, &GROUP, &GRADUATE,
                           &EDUCATION, &PROFILE_UPDATE, &IS_DURUM, &TAGS_NAME})
        field->clear();
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
// Statics in one source file are initialised from top to bottom, so this must stay below the field
// definitions that reset() writes to.
[[maybe_unused]] const bool g_started = (User_db::reset(), true);
}

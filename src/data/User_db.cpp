#include "data/User_db.h"
#include "net/service/PhpData.h"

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

void User_db::tokenUpdate()
{
    PhpData::request(nullptr,
                     {{QStringLiteral("do"), QStringLiteral("updatetoken")},
                      {QStringLiteral("identid"), IDENT_ID},
                      {QStringLiteral("token"), TOKEN}},
                     [](const QString&) {});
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
    for (QString* field : {&SICIL_NO, &TC_NO, &E_POSTA, &NAME, &TELEFON, &KAN_GRUBU, &ADRES, &GROUP, &GRADUATE,
                           &EDUCATION, &PROFILE_UPDATE, &IS_DURUM, &TAGS_NAME})
        field->clear();
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (User_db::reset(), true);
}

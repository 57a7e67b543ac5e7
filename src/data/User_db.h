#pragma once
#include <QString>

// The logged-in member and the login state.
class User_db {
public:
    static QString IDENT_ID;        // national identity number, the login name; "0" when logged out
    static QString DEVICE_ID;       // the device's unique id; empty when the platform gives none
    static QString PASS;            // the member's password
    static QString TOKEN;           // the device's push token
    static QString TOKEN_SUCCESS;   // the token hand-over state: "0", "1" or "2"
    static bool profile_refresh;    // the home page loads the profile at its next opening
    static bool REGISTER;           // the home page has ended its start-up chain in this run

    // From the profile reply.
    static QString SICIL_NO;
    static QString TC_NO;
    static QString E_POSTA;
    static QString NAME;
    static QString TELEFON;
    static QString KAN_GRUBU;
    static QString ADRES;
    static QString GROUP;
    static QString GRADUATE;
    static QString EDUCATION;
    static QString PROFILE_UPDATE;  // "0" when no profile-update request is pending
    static QString IS_DURUM;        // job-seeking status "0" to "3"
    static QString TAGS_NAME;       // notification topic names, separated by ","

    // Reads a "profile" reply, one record of "~"-separated fields counted from 1:
    //   1 sicil no, 2 TC no, 3 e-posta, 4 name, 5 telefon, 6 kan grubu, 7 adres, (8, 9 unused),
    //   10 group, 11 graduate, 12 education, 13 profile update, 14 iş durumu,
    //   15 iOS store version, 16 Android store version, 17 topic names, 18 job-ads flag.
    // A field the reply lacks reads as "". Fills the fields above and the store versions of
    // GeneralSettings; status codes ("r=x" ...) are the caller's to handle first. Returns whether
    // the job-ads tile shows: unless field 18 is "0", so a missing flag shows it.
    [[nodiscard]] static bool readProfile(const QString& reply);

    // Hands the push token to the service. A background request: its reply and its failure are
    // both ignored.
    static void tokenUpdate();

    static void reset();
};

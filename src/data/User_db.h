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

    // Hands the push token to the service. A background request: its reply and its failure are
    // both ignored.
    static void tokenUpdate();

    static void reset();
};

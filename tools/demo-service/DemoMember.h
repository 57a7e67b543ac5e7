#pragma once
#include <QString>

// One of the chamber's members as the demo service knows them. The chamber holds every member's
// identity number and e-mail address; an account (password, activation, device) exists only
// once the member has signed up.
class DemoMember {
public:
    enum class State {
        NotSignedUp,   // in the chamber's records, no account yet
        Pending,       // signed up, the activation link not followed yet
        Active,
    };

    QString identId;
    QString email;
    QString password;          // demo data only: never logged, never sent back
    State state = State::NotSignedUp;
    QString deviceId;          // the device the account is bound to; empty until the first login
    QString token;             // the last push token handed over
    bool deviceChangeRequested = false;

    // The profile.
    QString sicilNo;
    QString name;
    QString phone;
    QString bloodGroup;
    QString address;
    QString group;
    QString graduate;
    QString education;
    QString profileUpdate = QStringLiteral("0");   // "0": no profile-update request pending
    QString jobStatus = QStringLiteral("0");       // "0" not stated, "1" working, "2" looking, "3" not working
    QString topics;            // notification topic names, separated by ","
    QString jobAds = QStringLiteral("1");          // "0" hides the job ads
    QString certificates;      // the six certificate fields joined by "~"; empty: no record

    int newNotifications = 0;  // notifications the member has not seen yet
    bool longLists = false;    // "lists: long": the generated long lists of LongLists in place of the files'

    static State stateFromText(const QString& text);
    static QString stateText(State state);
};

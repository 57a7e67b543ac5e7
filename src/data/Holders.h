#pragma once
#include <QList>

// Every static holder of the app at once: settings, the member, the menu and the feature
// holders, the picker handle and the cached password. A test starts from the values the program
// starts with by calling resetAll().
//
// Each data holder registers its own reset, from a static object in its own file, so a new
// holder needs no line here:
//
//   namespace { const Holders::Registration registration(&Kurs_db::reset); }
class Holders {
public:
    static void resetAll();

    struct Registration {
        explicit Registration(void (*reset)());
    };

private:
    static QList<void (*)()>& resets();
};

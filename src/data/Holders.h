#pragma once

// Every static holder of the app at once: settings, the member, the menu and the feature
// holders, the picker handle and the cached password. A test starts from the values the program
// starts with by calling resetAll().
class Holders {
public:
    static void resetAll();
};

#pragma once

class DisplayObject;

// Shared handles to the one instance of app-wide overlays.
class AppScene {
public:
    // The multi-choice picker overlay; it sets itself here when it reaches the stage, and a
    // caller listens on it for the picker's report.
    static DisplayObject* PICKER_LIST;

    static void reset();
};

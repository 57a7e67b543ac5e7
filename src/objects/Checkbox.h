#pragma once
#include "platform/display/DisplayObject.h"

class Asset;

// A two-state check box: `check_mc` shows frame 1 when empty and frame 2 when ticked. It reacts to
// no tap by itself; its owner listens for taps and calls update().
class Checkbox : public DisplayObject {
    Q_OBJECT
public:
    explicit Checkbox(const QString& name = QStringLiteral("Checkbox"));

    // Ticks the box when it is empty or when forced; otherwise empties it.
    void update(bool force = false);
    void initialize();
    void disposeTemporarily();

    bool check = false;
    Asset* check_mc = nullptr;

protected:
    void addedToStage() override;

private:
    void show();
};

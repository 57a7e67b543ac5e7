#pragma once
#include "platform/display/DisplayObject.h"

// What the shell asks of every display of its stack: the screens, the list views and overlays
// they own, the wait overlay and the background. It builds its whole display once, when it
// reaches the stage, and is then only shown and refilled (initialize), hidden
// (disposeTemporarily) and stepped back through (backClick). Screens never call one another:
// they send navigation ids, which the shell turns into these calls.
//
// A display with native inputs keeps them hidden whenever it is hidden: the inputs float above
// the whole display and would otherwise show over whatever screen lies on top.
class Screen : public DisplayObject {
    Q_OBJECT
public:
    explicit Screen(const QString& name);
    ~Screen() override;

    // Shows the screen and loads or reloads what it shows.
    virtual void initialize();
    // Hides the screen and its inputs.
    virtual void disposeTemporarily();
    // The back key or the back arrow: steps back inside the screen where it has levels, and
    // otherwise sends the screen's close id (nothing without one).
    virtual void backClick();

    // The id that closes the screen; the shell's table gives it.
    QString closeId() const { return m_closeId; }
    void setCloseId(const QString& id) { m_closeId = id; }

protected:
    // Shows or hides the screen's native inputs; screens without any have nothing to do.
    virtual void setInputsVisible(bool) {}

private:
    QString m_closeId;
};

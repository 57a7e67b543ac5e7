#pragma once
#include "screens/HesapSayfa.h"

// The project and site-supervision fee form of the calculator hub. Once the fees are computed it
// tells the hub with a DataEvent on itself (not bubbling); the hub then lays the result page over
// it and has it hide its native input (showText), and shows that input again when the result
// page goes.
class HesapProjeBedel : public HesapSayfa {
    Q_OBJECT
public:
    HesapProjeBedel();

    // Resets every input, then shows the page.
    void initialize() override;
    // Closes an open picker, then hides the page's inputs and the page.
    void disposeTemporarily() override;
    // Shows or hides the form's native input while the page stays as it is.
    void showText(bool visible);

protected:
    void drawGame() override;
    void touchBegan(const QString& name) override;
};

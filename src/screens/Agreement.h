#pragma once
#include "objects/Screen.h"

class ScrollList;
class TextLabel;

// The membership agreement over the sign-up form, which stays visible beneath it. The text
// scrolls in a window on a white panel; the button below closes the overlay and ticks the
// form's agreement box.
class Agreement : public Screen {
    Q_OBJECT
public:
    Agreement();
    ~Agreement() override;

    // The agreement as shipped with the app.
    static QString sozlesme();

    void initialize() override;
    // Creates the scrolling list on the first opening; later openings hand it the new text.
    void scrolListGuncelle();

    DisplayObject* container = nullptr;   // the scrolled holder of the text
    TextLabel* sozlesme_txt = nullptr;
    ScrollList* scrollList() const { return m_scroll; }
    qreal contentHeight() const { return m_contentHeight; }

protected:
    void addedToStage() override;

private:
    void drawGame();

    ScrollList* m_scroll = nullptr;
    qreal m_contentHeight = 0;
};

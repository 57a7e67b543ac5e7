#pragma once
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// One row of the calculator list: the calculator icon, the row's name and a chevron over an
// underlined box that takes the taps. A tap notes the row as the chosen one (menu_selected of
// Hesap_db) and then reports it, as a non-bubbling DataEvent with the row's index.
class HesapMakinesiListClip : public DisplayObject {
    Q_OBJECT
public:
    explicit HesapMakinesiListClip(int index);

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    int index() const { return m_index; }
    // The row's full height, known once it is on the display.
    qreal rowHeight() const { return m_height; }
    // The row's height for the calculator at that index, guessed before it is drawn.
    static qreal estimatedHeight(int index);

    Asset* icon = nullptr;
    TextLabel* name_txt = nullptr;
    Asset* rightIcon = nullptr;

protected:
    void addedToStage() override;

private:
    int m_index;
    qreal m_height = 0;
};

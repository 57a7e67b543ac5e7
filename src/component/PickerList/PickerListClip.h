#pragma once
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// One row of the picker: the item's name and a tick mark. Exactly one of checkOnIcon and
// checkOffIcon shows; selectSecim and the item's secim follow every change.
class PickerListClip : public DisplayObject {
    Q_OBJECT
public:
    PickerListClip(qreal height, int index, const QString& title, bool last = false);

    // Toggles the row (the flag is not used).
    void selectUpdate(bool flag = true);
    // Empties the row.
    void selectRestart();
    void initialize();
    void disposeTemporarily();

    int id;
    bool selectSecim = false;
    Asset* checkOnIcon = nullptr;
    Asset* checkOffIcon = nullptr;
    TextLabel* title_txt = nullptr;

protected:
    void addedToStage() override;

private:
    void setTicked(bool ticked);

    qreal m_height;
    QString m_title;
    bool m_last;
};

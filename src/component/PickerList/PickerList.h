#pragma once
#include "component/ScrollList/ListView.h"

class PickerListClip;

// The multi-choice picker overlay. A caller listens on AppScene::PICKER_LIST for the result, a
// bubbling DataEvent dispatched on the overlay itself: the ticked rows' indexes, each followed by
// "," ("0,3,"), the empty text when none is ticked, or "vazgec" after a cancel. The result always
// comes before "PickerClose", while PickerOptions::ARRAY_DATA is still set.
class PickerList : public ListView {
    Q_OBJECT
public:
    static inline const QString CANCELLED = QStringLiteral("vazgec");

    PickerList();

    // Builds one row per item of PickerOptions::ARRAY_DATA and shows the overlay.
    void initialize() override;
    // Hides the overlay, removes the rows and clears PickerOptions.
    void disposeTemporarily() override;
    // The cancel: reports "vazgec", then asks for "PickerClose". The items keep their taps.
    void backClick() override;

    QList<PickerListClip*> rows() const;

protected:
    void addedToStage() override;
    void listLoader() override;

private:
    void listClickButton(PickerListClip* row);
    void tamamClick();
    void report(const QString& result);
    DisplayObject* makeButton(const QString& name, const QString& label, const QColor& fill, qreal x, qreal y,
                              qreal width, qreal height);
};

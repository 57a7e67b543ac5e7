#pragma once
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// What the reference lists' rows share: a row as wide as the screen less 40, its labels, an icon
// at its left and one at its right end (both centred on the row's height), a transparent face
// that takes taps everywhere with the grey separator at its foot, and a tap reported to the list
// view as a non-bubbling DataEvent.
class ListRow : public DisplayObject {
    Q_OBJECT
public:
    // How a row's height is had before the row is drawn: measured by laying its texts out, or
    // guessed from their lengths (a long list places its rows by guesses and corrects each one
    // it draws).
    enum class Measure { Exact, Estimate };

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    int bg_num;   // the record's index in its holder's list

protected:
    ListRow(const QString& name, int index);

    static qreal rowWidth();
    // The height addLabel's label of that text, design size and width takes: measured off the
    // stage, or guessed from the text's length.
    static qreal labelHeight(const QString& text, qreal designSize, qreal width, Measure how = Measure::Exact);
    // A left-aligned semibold label that takes no taps; the size is a design size.
    TextLabel* addLabel(const QString& name, const QString& text, qreal designSize, const QColor& colour, qreal x,
                        qreal y, qreal width);
    // The icon at x 10, centred once the row's height is known.
    Asset* addLeftIcon(const QString& assetName);
    // Draws the face at that height and places the icons: the right one 10 from the row's end.
    void finish(qreal height, const QString& rightAssetName = QStringLiteral("rightIcon"));

    // What a tap does before it is reported (a row that stands for a record notes it as chosen).
    virtual void tapped() {}

private:
    Asset* m_left = nullptr;
};

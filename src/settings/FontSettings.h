#pragma once
#include <QFont>
#include <QString>

// The app's one sans-serif family, embedded in two faces, and the two size constants.
// Sizes are pixels, never points, so that a design size times the scale factor is what is drawn.
class FontSettings {
public:
    static const QString regularFont;    // the family name labels and native fields use
    static const QString semiBoldFont;   // names the semibold face of the same family
    static constexpr int LARGE_SIZE = 0;
    static constexpr int NAVIGATION_TEXT_SIZE = 34;

    // Registers the embedded faces with the font database; safe to call more than once.
    static void load();
    // A text size of the design (before LARGE_SIZE) in device pixels.
    static qreal textSize(qreal designSize);
    // The font of that face at a size in pixels.
    static QFont font(const QString& fontName, qreal pixelSize);
};

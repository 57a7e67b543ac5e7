#pragma once
#include <QColor>
#include <QImage>
#include <QString>

// The floors' icons: an asset of the app (":/assets/<name>.svg") rendered once, at its design
// size times the scale, in one frame and tint, and kept, as a program that paints its rows
// straight would keep the few pictures it puts down again and again.
class StraightIcons {
public:
    // The frame counts from 1 (for an asset drawn in frames); an invalid colour leaves it untinted.
    static const QImage& get(const QString& assetName, int frame = 1, const QColor& tint = QColor());
};

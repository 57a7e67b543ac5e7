#pragma once
#include "platform/display/DisplayObject.h"
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <functional>

class Asset;
class Bitmap;

// The picture of a course or event card or detail: a placeholder icon shown until the picture
// has come, then the picture covering the area with its proportions kept (filling the width, or
// the height where the width alone would leave it short), centred across, its top at the area's
// top, clipped to a rectangle. A picture that fails keeps the placeholder.
//
// The picture comes scaled to that size from the loader, which decodes it off the interface
// thread; it is looked for once per displayed frame until it has a size or has failed; an area
// that goes before then stops looking. Its download waits its turn by the area's distance from
// what the member sees.
class PictureArea : public DisplayObject {
    Q_OBJECT
public:
    // Sizes in pixels: the area, the placeholder's centre and the clip, in the area's coordinates.
    PictureArea(const QSizeF& area, const QString& placeholderAsset, const QPointF& placeholderCentre,
                const QRectF& clip);
    ~PictureArea() override;

    // Starts loading the picture. onFitted runs once, when it is shown.
    void load(const QString& url, std::function<void()> onFitted = {});

    bool fitted() const { return m_fitted; }
    bool failed() const { return m_failed; }
    // The picture at the size it is shown, the parts outside the clip included (null until fitted).
    QImage fittedImage() const;
    // Pixels between the area and the visible part of its list (the rectangle that clips the
    // nearest scrolled content above it, or the screen): 0 while any of it shows. An area that is
    // hidden or not on the stage yet is farther than any shown one; one taken off the stage is
    // infinitely far (its download is dropped).
    qreal distanceToView() const;

    Asset* placeholder = nullptr;
    DisplayObject* img_mc = nullptr;   // holds the picture
    Bitmap* picture = nullptr;

private:
    void onFrame();
    void stopLooking();

    QSizeF m_area;
    DisplayObject* m_mask = nullptr;
    int m_frameListener = 0;
    bool m_fitted = false;
    bool m_failed = false;
    std::function<void()> m_onFitted;
};

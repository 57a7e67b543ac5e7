#pragma once
#include "utils/DownloadQueue.h"
#include <QImage>
#include <QSizeF>
#include <QString>
#include <functional>

class Bitmap;
class DisplayObject;

// Loads a remote picture into a display container. The picture holder is added to the container
// at once, at its top left, and stays empty (the container's width stays 0) until the picture
// has arrived; then it is drawn smoothed. No cache, no time-out, no retry.
//
// The pictures download through the DownloadQueue, a few at a time, the nearest to the view
// first as the caller's distance tells; a holder that goes while its download waits drops it.
//
// The bytes are decoded on a worker thread, never on the user-interface thread. Given a box, the
// worker also scales the picture to the size at which it covers the box (FormatUtil::deviceOptions),
// so that the holder then draws it pixel for pixel instead of rescaling it at every paint.
class ImageLoader {
public:
    // onError runs when the picture cannot be fetched or is no picture. Nothing runs once the
    // holder has gone with its container.
    static Bitmap* clipImageLoader(DisplayObject* container, const QString& url,
                                   std::function<void()> onError = {}, const QSizeF& coverBox = {},
                                   DownloadQueue::Distance distance = {});

    // The same for bytes already at hand: what happens once the transport has answered.
    static void landBytes(Bitmap* holder, const QByteArray& bytes, std::function<void()> onError = {},
                          const QSizeF& coverBox = {});

    // Lets a picture's pixels go on the worker thread: freeing a list's worth of fitted pictures
    // (a few megabytes each) would otherwise hold up the rebuild that drops them.
    static void release(QImage picture);

    // Pictures being decoded or waiting to be handed to their holders.
    static int decodesInFlight();

    // The most pixels a picture may have, as its header announces it and as it is drawn once
    // scaled to cover its box (8192 x 4096, 128 MB at four bytes a pixel): a card's picture is
    // never near it, and one past it is refused before its pixels are allocated.
    static constexpr qint64 MAX_PIXELS = qint64(8192) * 4096;

    // What the worker does with the bytes: the picture, scaled to cover the box when one is given;
    // null when the bytes are no picture or the picture, before or after scaling, is past the cap.
    static QImage decode(const QByteArray& bytes, const QSizeF& coverBox = {});
};

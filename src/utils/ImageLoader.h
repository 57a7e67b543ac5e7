#pragma once
#include <QString>
#include <functional>

class Bitmap;
class DisplayObject;

// Loads a remote picture into a display container. The picture holder is added to the container
// at once, at its top left, and stays empty (the container's width stays 0) until the picture
// has arrived; then it is drawn smoothed. No cache, no time-out, no retry.
class ImageLoader {
public:
    // onError runs when the picture cannot be fetched or is no picture. Nothing runs once the
    // holder has gone with its container.
    static Bitmap* clipImageLoader(DisplayObject* container, const QString& url,
                                   std::function<void()> onError = {});
};

#include "utils/ImageLoader.h"
#include "platform/Platform.h"
#include "platform/display/Bitmap.h"
#include <QImage>
#include <QPointer>
#include <QUrl>

Bitmap* ImageLoader::clipImageLoader(DisplayObject* container, const QString& url, std::function<void()> onError)
{
    auto* holder = new Bitmap(QImage(), QStringLiteral("imageLoader"));
    holder->setSmoothing(true);
    container->addChild(holder);

    HttpTransport* http = Platform::current().http;
    if (!http)
        return holder;
    QPointer<Bitmap> guard(holder);
    http->get(QUrl(url), [guard, onError](const HttpTransport::Result& result) {
        if (!guard)
            return;
        const QImage picture = result.ok ? QImage::fromData(result.body) : QImage();
        if (picture.isNull()) {
            if (onError)
                onError();
            return;
        }
        guard->setImage(picture);
    });
    return holder;
}

#include "utils/ImageLoader.h"
#include "platform/Platform.h"
#include "platform/display/Bitmap.h"
#include "utils/FormatUtil.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>
#include <atomic>

namespace {
std::atomic<int> g_inFlight{0};

QThreadPool& decodePool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(2);
        return p;
    }();
    return *pool;
}

// Runs on a worker: the picture at the size it will be drawn.
QImage decode(const QByteArray& bytes, const QSizeF& coverBox)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage picture = reader.read();
    if (picture.isNull() || coverBox.isEmpty())
        return picture;
    const QSize fitted = FormatUtil::deviceOptions(picture.width(), picture.height(), coverBox.width(),
                                                   coverBox.height())
                             .toSize();
    if (fitted.isEmpty() || fitted == picture.size())
        return picture;
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
}  // namespace

Bitmap* ImageLoader::clipImageLoader(DisplayObject* container, const QString& url, std::function<void()> onError,
                                     const QSizeF& coverBox, DownloadQueue::Distance distance)
{
    auto* holder = new Bitmap(QImage(), QStringLiteral("imageLoader"));
    holder->setSmoothing(true);
    container->addChild(holder);

    if (!Platform::current().http)
        return holder;
    QPointer<Bitmap> guard(holder);
    auto landed = [guard, onError, coverBox](const HttpTransport::Result& result) {
        if (!guard)
            return;
        if (!result.ok) {
            if (onError)
                onError();
            return;
        }
        landBytes(guard, result.body, onError, coverBox);
    };
    DownloadQueue::instance().get(holder, QUrl(url), std::move(distance), std::move(landed));
    return holder;
}

void ImageLoader::landBytes(Bitmap* holder, const QByteArray& bytes, std::function<void()> onError,
                            const QSizeF& coverBox)
{
    QPointer<Bitmap> guard(holder);
    ++g_inFlight;
    decodePool().start([guard, bytes, onError = std::move(onError), coverBox]() mutable {
        QImage picture = decode(bytes, coverBox);
        // The holder is looked at on the user-interface thread only: it may go meanwhile.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard = std::move(guard), picture = std::move(picture), onError = std::move(onError)] {
                --g_inFlight;
                if (!guard)
                    return;
                if (picture.isNull()) {
                    if (onError)
                        onError();
                    return;
                }
                guard->setImage(picture);
            },
            Qt::QueuedConnection);
    });
}

void ImageLoader::release(QImage picture)
{
    if (picture.isNull())
        return;
    decodePool().start([picture = std::move(picture)]() mutable { picture = QImage(); });
}

int ImageLoader::decodesInFlight() { return g_inFlight.load(); }

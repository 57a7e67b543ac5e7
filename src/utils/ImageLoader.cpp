/*
 * Turns picture bytes into a scaled image off the user-interface thread and hands it to a Bitmap
 * holder. clipImageLoader adds an empty holder and queues the download; a good reply goes on to
 * landBytes, which runs decode in a small thread pool and posts the result back to the
 * application's thread. A QPointer follows the holder through each step, so a holder that has gone
 * ends the chain quietly. The only shared state is the pool and the counter of unfinished decodes.
 */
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
#include <cmath>

namespace {
// Covers the wait in the pool, the decoding and the wait for the posted call, so zero means that
// no result is still on its way to a holder.
std::atomic<int> g_inFlight{0};

QThreadPool& decodePool()
{
    // The application object owns the pool, and a QThreadPool waits for its running jobs when it
    // is destroyed.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(2);
        return p;
    }();
    return *pool;
}

// Sizes are rounded up, as a fitted size may still be rounded to whole pixels.
bool withinCap(qreal width, qreal height)
{
    // 8192 x 4096 just passes, while 8192 x 4096.2 counts as 4097 rows and fails. The product is
    // taken in floating point, so large sizes cannot overflow an integer.
    return std::ceil(width) * std::ceil(height) <= qreal(ImageLoader::MAX_PIXELS);
}
}  // namespace

QImage ImageLoader::decode(const QByteArray& bytes, const QSizeF& coverBox)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header alone gives the size, so a picture past the cap costs no more than reading it.
    const QSize announced = reader.size();
    if (announced.isValid() && !withinCap(announced.width(), announced.height()))
        return QImage();
    QImage picture = reader.read();
    // Checked again on the real picture, because a format may announce no valid size and so pass
    // the first test.
    if (picture.isNull() || !withinCap(picture.width(), picture.height()))
        return QImage();
    if (coverBox.isEmpty())
        return picture;
    // A narrow strip covering a wide box grows by the box's width over its own.
    const QSizeF cover = FormatUtil::deviceOptions(picture.width(), picture.height(), coverBox.width(),
                                                   coverBox.height());
    // A 10 x 1000 strip covering a 1000 x 500 box grows a hundredfold to 1000 x 100000, far past
    // the cap, though the strip itself is tiny.
    if (!withinCap(cover.width(), cover.height()))
        return QImage();
    const QSize fitted = cover.toSize();
    if (fitted.isEmpty() || fitted == picture.size())
        return picture;
    // The proportions are already in the fitted size; keeping them here again could shrink a side
    // by a pixel after the rounding.
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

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
                // Lowered before the holder is looked at, so that a vanished holder or a failed
                // decode still leaves the count.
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
    // QImage shares its pixels between copies, so they are freed here only if the caller kept no
    // other copy.
    decodePool().start([picture = std::move(picture)]() mutable { picture = QImage(); });
}

int ImageLoader::decodesInFlight() { return g_inFlight.load(); }

/*
 * Checks a link's scheme and host before handing it to QDesktopServices; the warnings name only
 * the scheme, not the whole link.
 */
#include "platform/qt/QtUrlOpener.h"
#include <QDesktopServices>
#include <QtDebug>

bool QtUrlOpener::isOpenable(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("tel") || scheme == QLatin1String("mailto");
}

void QtUrlOpener::open(const QUrl& url)
{
    if (!isOpenable(url)) {
        qWarning("links: refused to open a link of scheme \"%s\"", qPrintable(url.scheme()));
        return;
    }
    if (!QDesktopServices::openUrl(url))
        qWarning("links: no program opened the %s link", qPrintable(url.scheme()));
}

/*
 * Builds tel, mailto and http links from plain text and passes finished links to the platform's
 * opener, doing nothing where the platform has none.
 */
#include "utils/Links.h"
#include "platform/Platform.h"
#include <QUrl>

void Links::open(const QString& link)
{
    UrlOpener* urls = Platform::current().urls;
    if (link.isEmpty() || !urls)
        return;
    urls->open(QUrl(link));
}

QString Links::phone(const QString& number, bool withTrunkZero)
{
    // With the flag set, "532" gives "tel:0532", and "0532" gives the same.
    if (withTrunkZero && !number.startsWith(u'0'))
        return QStringLiteral("tel:0") + number;
    return QStringLiteral("tel:") + number;
}

QString Links::mail(const QString& address) { return QStringLiteral("mailto:") + address; }

QString Links::web(const QString& address)
{
    if (address.contains(QLatin1String("http")))
        return address;
    return QStringLiteral("http://") + address;
}

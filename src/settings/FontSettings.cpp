#include "settings/FontSettings.h"
#include "platform/qt/StartupWarmUp.h"
#include "settings/GeneralSettings.h"
#include <QFontDatabase>

const QString FontSettings::regularFont = QStringLiteral("Open Sans");
const QString FontSettings::semiBoldFont = QStringLiteral("Open Sans Semibold");

void FontSettings::load()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // Started on another thread as the process began; the faces go into that configuration.
    StartupWarmUp::waitForFonts();
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Semibold.ttf"));
}

qreal FontSettings::textSize(qreal designSize) { return GeneralSettings::scaled(designSize + LARGE_SIZE); }

QFont FontSettings::font(const QString& fontName, qreal pixelSize)
{
    load();
    // Both faces share the family "Open Sans"; the semibold one is picked by its weight.
    QFont f(regularFont);
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setWeight(fontName == semiBoldFont ? QFont::DemiBold : QFont::Normal);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

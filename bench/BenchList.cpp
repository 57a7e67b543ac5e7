/*
 * Lays out one BenchListClip per record under a title bar. Offsets are design pixels times the
 * scale factor, which the constructor reads once, so the factor must be set before the list is
 * made.
 */
#include "BenchList.h"
#include "BenchListClip.h"
#include "settings/GeneralSettings.h"

BenchList::BenchList() : ListView(QStringLiteral("BenchList"))
{
    titleBgHeight = 100 * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

QString BenchList::sampleTitle(int index)
{
    static const QStringList titles = {
        QStringLiteral("Bina Enerji Performansı Uzmanlık Eğitimi"),
        QStringLiteral("Topraklama ve Yıldırımdan Korunma Semineri"),
        QStringLiteral("Şantiye Şefliği Mevzuatı Üzerine Söyleşi"),
        QStringLiteral("Yüksek Gerilim Tesislerinde İş Güvenliği"),
        QStringLiteral("Güneş Enerjisi Santralleri: Proje ve Uygulama Çalıştayı"),
    };
    // The running number keeps titles distinct although the five texts repeat: index 5 gives "6."
    // followed by the first text again.
    return QStringLiteral("%1. %2").arg(index + 1).arg(titles.at(index % titles.size()));
}

void BenchList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal rowWidth = screenWidth() - 2 * MARGIN * s;
    const qreal pitch = ROW_PITCH * s;
    for (int i = 0; i < records.size(); ++i) {
        auto* row = new BenchListClip(i, records.at(i), rowWidth, pitch);
        // Row i starts i pitches below the margin, so row 2 lies at (20 + 200) * s.
        row->setPos(MARGIN * s, MARGIN * s + i * pitch);
        addRow(row);
        row->initialize();
    }
    drawFiller(rowsBottom() + 40 * s, visibleHeight());
    finishBuild();
}

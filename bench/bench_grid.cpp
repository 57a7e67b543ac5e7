// The home grid at 1080 by 1920: rebuilding and painting its fourteen tiles with three badges,
// against painting the same tiles' outlines, icons, names and badges straight onto an image.
#include "BenchEnvironment.h"
#include "Main.h"
#include "data/Holders.h"
#include "data/Menu_db.h"
#include "platform/display/Stage.h"
#include "screens/MenuList.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// The badges a chain leaves: unread messages, open surveys, new notifications.
void setBadges()
{
    Menu_db::setCount(1, 5);
    Menu_db::setCount(4, 2);
    Menu_db::setCount(6, 12);
}

QImage frameImage() { return QImage(BenchEnvironment::SCREEN, QImage::Format_ARGB32_Premultiplied); }

void BM_Grid_Build(benchmark::State& state)
{
    // Both benchmarks start from the same reset holders and the same badges, so that they draw the
    // same counts.
    Holders::resetAll();
    setBadges();
    GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
    Stage stage(BenchEnvironment::SCREEN);
    auto* grid = new MenuList();
    stage.root()->addChild(grid);
    stage.show();
    // Handles the events that showing the stage has queued, so that they do not fall into the
    // first timed round.
    QApplication::processEvents();
    for (auto _ : state) {
        grid->initialize();
        // repaint() paints at once, where update() would only queue a paint that the timed round
        // might miss.
        stage.view()->viewport()->repaint();
    }
    state.counters["tiles"] = double(Menu_db::list_ar.size());
}

void BM_Grid_Build_Floor(benchmark::State& state)
{
    Holders::resetAll();
    setBadges();
    // The scale stays local and GeneralSettings::scaleFactor is not set here, which is why the
    // sizes below are multiplied by s by hand.
    const qreal s = Main::scaleFor(BenchEnvironment::SCREEN);
    const qreal screenWidth = BenchEnvironment::SCREEN.width();
    // Three columns with four gaps of 20, two between the tiles and two at the sides, make the 80.
    // At a scale of 1 a tile would be (1080 - 80) / 3, about 333 pixels wide.
    const qreal w = (screenWidth - 80 * s) / 3;
    const qreal h = w + 20 * s;
    // The icons are parsed and the fonts and the image made before the loop, so that only painting
    // is timed.
    QSvgRenderer icons(QStringLiteral(":/assets/IconBg.svg"));
    const QSizeF iconSize = icons.viewBoxF().size() * s;
    const QFont nameFont = FontSettings::font(FontSettings::regularFont, (28 + FontSettings::LARGE_SIZE) * s);
    const QFont badgeFont = FontSettings::font(FontSettings::semiBoldFont, 22 * s);
    const qreal badge = 40 * s;
    QImage image = frameImage();
    for (auto _ : state) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillRect(image.rect(), Qt::white);
        // Keeps the tiles out of the top 100 design pixels.
        p.setClipRect(QRectF(0, 100 * s, screenWidth, image.height() - 100 * s));
        for (int i = 0; i < Menu_db::list_ar.size(); ++i) {
            const MenuEntry& entry = Menu_db::list_ar.at(i);
            // Index 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, the middle tile of the second row.
            const QPointF tile(20 * s + (i % 3) * (w + 20 * s), 100 * s + 20 * s + (i / 3) * (h + 20 * s));
            // The white fill that follows is one pixel smaller on each side, so what remains of
            // the blue is a one-pixel outline.
            p.fillRect(QRectF(tile, QSizeF(w, h)), ColorSettings::text_blue);
            p.fillRect(QRectF(tile + QPointF(1, 1), QSizeF(w - 2, h - 2)), Qt::white);
            const QRectF icon(tile + QPointF((w - iconSize.width()) / 2, 30 * s), iconSize);
            icons.render(&p, QStringLiteral("frame%1").arg(entry.bg), icon);
            p.setFont(nameFont);
            p.setPen(QColor(0x66, 0x66, 0x66));
            p.drawText(QRectF(tile.x(), icon.bottom() + 30 * s, w, h), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       entry.name);
            if (entry.count > 0) {
                // Centred on the icon's top right corner, half a badge beyond it both ways. An
                // entry with a count of zero gets no disc.
                const QRectF disc(icon.right() - badge / 2, icon.top() - badge / 2, badge, badge);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xE0, 0x26, 0x2F));
                p.drawEllipse(disc);
                p.setFont(badgeFont);
                // The digits need a pen again after the disc was drawn without one. The next tile
                // sets its own font and pen before its name.
                p.setPen(Qt::white);
                p.drawText(disc, Qt::AlignCenter, QString::number(entry.count));
            }
        }
    }
    state.counters["tiles"] = double(Menu_db::list_ar.size());
}
}  // namespace

BENCHMARK(BM_Grid_Build)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid_Build_Floor)->UseRealTime()->Unit(benchmark::kMillisecond);

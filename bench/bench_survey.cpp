// The surveys at 1080 by 1920: a page turn of the survey pages (the one question view filled
// with the next question, laid out and the screen painted), against painting the same page
// straight with QPainter onto an image; and the survey list of 100 rows built and painted, whose
// floor is the 100-row list's.
#include "BenchEnvironment.h"
#include "Main.h"
#include "component/PageIndicator/PageIndicator.h"
#include "data/Anket_db.h"
#include "data/Holders.h"
#include "platform/display/Stage.h"
#include "screens/AnketList.h"
#include "screens/AnketOku.h"
#include "screens/AnketSoru.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// Four pages of the kinds a survey has: short, wrapping over three lines, two options, long options.
QList<AnketSoruRecord> questions()
{
    // With the rest of the text this makes the turns uneven: the time of one iteration depends on
    // which page it lands on, so the figure is an average over the four pages.
    const QString wrapping = QStringLiteral(
        "Şubemizin düzenlediği eğitimlere katılırken en çok hangi konuda güçlük yaşıyorsunuz? Ulaşım mı, saat mi?");
    // The values of a row are the id, the question, the options a to d and the answer. An empty
    // option is one the question does not offer, and an empty answer means that it is not yet
    // answered.
    return {
        {"1", "Eğitimleri hangi biçimde almayı tercih edersiniz?", "Yüz yüze", "Çevrim içi", "Karma", "Fark etmez", ""},
        {"2", wrapping, "Ulaşım", "Saat", "Ücret", "Duyuru", ""},
        {"3", "Eğitimlerin hafta sonu yapılmasını ister misiniz?", "Evet", "Hayır", "", "", ""},
        {"4", "Şubemizin hizmetlerinden ne kadar memnunsunuz?",
         "Çok memnunum, her hizmetten zamanında ve eksiksiz yararlanıyorum", "Memnunum", "Memnun değilim",
         "Hiç memnun değilim, hizmetlere ulaşmakta güçlük çekiyorum", ""},
    };
}

// The setting shared by the benchmarks that go through the app's own view. A screen is added to
// the stage's root first, then show() and paint() bring it up before the timed loop.
struct Stageful {
    Stageful()
    {
        // The holders are global and all benchmarks run in one process, so what an earlier one
        // left is put back to the start values first.
        Holders::resetAll();
        // The scale is global too, and is set before the stage and any screen is built.
        GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
        stage = std::make_unique<Stage>(BenchEnvironment::SCREEN);
    }
    void show()
    {
        stage->show();
        // Handles the events that showing the stage has queued, so that they do not fall into the
        // first timed iteration.
        QApplication::processEvents();
    }
    // repaint() paints before it returns, while update() would only queue a paint that the timed
    // loop never waits for.
    void paint() { stage->view()->viewport()->repaint(); }
    std::unique_ptr<Stage> stage;
};

void BM_Survey_PageTurn(benchmark::State& state)
{
    Stageful fixture;
    auto* pages = new AnketOku();
    fixture.stage->root()->addChild(pages);
    pages->setVisible(true);
    // The dots take their count from this list and the view its question, so it is filled before
    // both.
    Anket_db::soru_ar = questions();
    // One of the four pages has a chosen option, so the turns include showing an answer.
    Anket_db::soru_ar[0].cevap = QStringLiteral("b");
    pages->dots()->update(int(Anket_db::soru_ar.size()));
    pages->soru()->initialize();
    fixture.show();
    // A first paint outside the loop keeps one-time costs, such as filling the glyph caches, out
    // of the figure.
    fixture.paint();
    const int n = int(Anket_db::soru_ar.size());
    for (auto _ : state) {
        // Page numbers count from 1 and wrap: with four pages, 3 gives 3 % 4 + 1 = 4, and 4 gives
        // 4 % 4 + 1 = 1.
        Anket_db::soruPageNumber = Anket_db::soruPageNumber % n + 1;
        pages->soru()->initialize();
        pages->dots()->select(Anket_db::soruPageNumber);
        fixture.paint();
    }
}

// The same pages painted straight: the question and the offered options laid out at their widths,
// the lines, marks, buttons and dots drawn.
void BM_Survey_PageTurn_Floor(benchmark::State& state)
{
    const qreal s = Main::scaleFor(BenchEnvironment::SCREEN);
    const qreal width = BenchEnvironment::SCREEN.width();
    const qreal height = BenchEnvironment::SCREEN.height();
    const QFont question = FontSettings::font(FontSettings::semiBoldFont, 30 * s);
    const QFont option = FontSettings::font(FontSettings::regularFont, 28 * s);
    const QList<AnketSoruRecord> pages = questions();
    QImage image(BenchEnvironment::SCREEN, QImage::Format_ARGB32_Premultiplied);
    // Breaks the text into lines of the given width and returns their total height. Nothing is
    // drawn here; the drawing below needs the height to place the text.
    const auto layOut = [](const QString& text, const QFont& font, qreal lineWidth) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        qreal h = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, h));
            h += line.height();
        }
        layout.endLayout();
        return h;
    };
    int page = 0;
    for (auto _ : state) {
        // Counts from 0 here, unlike the app's page number, and steps before painting, so the
        // first page painted is the second question.
        page = (page + 1) % int(pages.size());
        const AnketSoruRecord& q = pages.at(page);
        // The painter lives for one iteration: it must end before the next one opens on the same
        // image.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.fillRect(image.rect(), Qt::white);
        p.fillRect(QRectF(0, 0, width, 100 * s), QColor(0x02, 0x48, 0x99));
        const qreal top = 260 * s;
        const qreal lineY = height - 700 * s;
        // The question stands on the lower line: its rectangle ends 40 units above it and grows
        // upwards, so its height must be known before it is drawn.
        const qreal qh = layOut(q.soru, question, width - 40 * s);
        p.setFont(question);
        p.setPen(Qt::black);
        p.drawText(QRectF(20 * s, lineY - 40 * s - qh, width - 40 * s, qh), Qt::TextWordWrap, q.soru);
        p.fillRect(QRectF(0, top, width, 1), QColor(0xCC, 0xCC, 0xCC));
        p.fillRect(QRectF(0, lineY, width, 1), QColor(0xCC, 0xCC, 0xCC));
        p.setFont(option);
        p.setPen(QColor(0x93, 0x99, 0xA5));
        const QStringList options = {q.a, q.b, q.c, q.d};
        for (int i = 0; i < 4; ++i) {
            if (options[i].isEmpty())
                continue;
            // Rows have a fixed step, whatever the height of their text: the first starts 40 units
            // below the line, the fourth 40 + 3 * 124 = 412.
            const qreal y = lineY + 40 * s + i * 124 * s;
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(20 * s, y, 44 * s, 44 * s));
            const qreal th = layOut(options[i], option, width - 110 * s);
            // The text is centred on its mark: 22 is half of the mark's 44.
            p.drawText(QRectF(84 * s, y + 22 * s - th / 2, width - 110 * s, th), Qt::TextWordWrap, options[i]);
        }
        // Each button is half the width less 30 units, which leaves 20 at both edges and 20
        // between the two.
        p.fillRect(QRectF(20 * s, height - 120 * s, width / 2 - 30 * s, 80 * s), QColor(0xB7, 0x00, 0x3C));
        p.fillRect(QRectF(width / 2 + 10 * s, height - 120 * s, width / 2 - 30 * s, 80 * s), QColor(0x00, 0x7D, 0xB7));
        p.setPen(Qt::white);
        p.drawText(QRectF(20 * s, height - 120 * s, width / 2 - 30 * s, 80 * s), Qt::AlignCenter, QStringLiteral("Önceki Soru"));
        p.drawText(QRectF(width / 2 + 10 * s, height - 120 * s, width / 2 - 30 * s, 80 * s), Qt::AlignCenter,
                   QStringLiteral("Devam Et"));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < int(pages.size()); ++i) {
            p.setBrush(i == page ? QColor(0x02, 0x48, 0x99) : QColor(0x99, 0x99, 0x99));
            // 1.5 is the middle of the places 0 to 3, so the four dots stand at -60, -20, 20 and
            // 60 units from the centre. Another number of pages would need another middle.
            p.drawEllipse(QPointF(width / 2 + (i - 1.5) * 40 * s, height - 30 * s), 10 * s, 10 * s);
        }
    }
}

// The screen is created once and filled again in each iteration, so its construction is not in the
// figure.
void BM_SurveyList_Build(benchmark::State& state)
{
    Stageful fixture;
    auto* list = new AnketList();
    fixture.stage->root()->addChild(list);
    // The rows go straight into the global list, without a reply being read, before the screen is
    // first shown.
    for (int i = 0; i < state.range(0); ++i)
        Anket_db::list_ar.append({QString::number(i + 1), QStringLiteral("Üye Memnuniyet Anketi %1").arg(i + 1)});
    fixture.show();
    for (auto _ : state) {
        list->initialize();
        fixture.paint();
    }
    state.counters["rows"] = double(state.range(0));
}
}  // namespace

// Wall-clock time is what is reported and what decides the number of iterations, in place of the
// CPU time of the thread.
BENCHMARK(BM_Survey_PageTurn)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Survey_PageTurn_Floor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurveyList_Build)->Arg(100)->UseRealTime()->Unit(benchmark::kMillisecond);

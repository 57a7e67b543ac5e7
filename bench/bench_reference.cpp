// The reference lists at 1080 by 1920: the job ads, the institutions, the legislation documents,
// the technical documents (their top level) and the videos, each built and painted with 100 and
// with 1,000 rows and scrolled by one frame with 1,000, and the calculator hub's eleven rows built
// and painted; all read against the list floors of bench_lists.cpp. The holders are filled
// directly, with texts of the lengths the service sends: many wider than their row, so that they
// wrap to two or three lines.
#include "BenchEnvironment.h"
#include "ListScroll.h"
#include "BenchList.h"
#include "Main.h"
#include "data/Holders.h"
#include "data/Ilan_db.h"
#include "data/Kurum_db.h"
#include "data/Mevzuat_db.h"
#include "data/Teknik_db.h"
#include "data/Videolar_db.h"
#include "platform/display/Stage.h"
#include "screens/AjandaList.h"
#include "screens/HesapMakinesiList.h"
#include "screens/IlanList.h"
#include "screens/KurumList.h"
#include "screens/MevzuatList.h"
#include "screens/VideolarList.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int LONG_LIST = 1000;

// A text of one to three of the sample titles: from a line that fits to three that wrap.
QString wrappingText(int index)
{
    QStringList parts;
    for (int p = 0; p <= index % 3; ++p)
        parts << BenchList::sampleTitle(index + p);
    return parts.join(QLatin1Char(' '));
}

QString pick(const QStringList& pool, int index)
{
    return QStringLiteral("%1 %2").arg(pool.at(index % pool.size())).arg(index + 1);
}

void fillAds(int count)
{
    static const QStringList firms = {
        QStringLiteral("Veskar Yapı"),
        QStringLiteral("Deniz Elektrik Taahhüt Mühendislik Sanayi ve Ticaret Limited Şirketi"),
        QStringLiteral("Yıldız Enerji Proje Danışmanlık A.Ş."),
        QStringLiteral("Güneydoğu Altyapı İnşaat Mekanik Tesisat Elektrik Otomasyon Sanayi ve Ticaret A.Ş."),
    };
    static const QStringList fields = {
        QStringLiteral("Elektrik"),
        QStringLiteral("Yüksek gerilim projelendirme ve uygulama, enerji nakil hatları, trafo merkezleri"),
        QStringLiteral("Zayıf akım ve otomasyon sistemleri"),
    };
    QList<IlanRecord> ads;
    for (int i = 0; i < count; ++i) {
        IlanRecord ad;
        ad.id = QString::number(i);
        ad.tarih = QStringLiteral("%1.12.2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        ad.firma = pick(firms, i);
        ad.alan = pick(fields, i);
        ad.aciklama = wrappingText(i);
        ads.append(ad);
    }
    Ilan_db::list_ar = ads;
}

void fillInstitutions(int count)
{
    static const QStringList names = {
        QStringLiteral("Veskar Diş Polikliniği"),
        QStringLiteral("Özel Yıldız Hastanesi Ağız ve Diş Sağlığı, Göz Hastalıkları ve Fizik Tedavi Merkezi"),
        QStringLiteral("Deniz Sürücü Kursu"),
        QStringLiteral("Güneş Optik ve Kontakt Lens Merkezi Çarşı Şubesi"),
    };
    QList<KurumRecord> institutions;
    for (int i = 0; i < count; ++i) {
        KurumRecord institution;
        institution.kurum = pick(names, i);
        institution.indirim = wrappingText(i);
        institutions.append(institution);
    }
    Kurum_db::list_ar = institutions;
}

void fillLegislation(int count)
{
    QList<MevzuatRecord> documents;
    for (int i = 0; i < count; ++i)
        documents.append({wrappingText(i), QStringLiteral("https://example.org/mevzuat/%1.pdf").arg(i)});
    Mevzuat_db::list_ar = documents;
}

// The top level of `count` rows: half of them groups of three documents each, half documents of no
// group; sorted by group as the catalogue's reader leaves them.
void fillTechnicalTopLevel(int count)
{
    QList<TeknikRecord> documents;
    const int ungrouped = count / 2;
    for (int i = 0; i < ungrouped; ++i)
        documents.append({i % 2 ? QStringLiteral("-") : QString(), wrappingText(i),
                          QStringLiteral("https://example.org/teknik/%1.pdf").arg(i)});
    for (int g = 0; g < count - ungrouped; ++g) {
        // Zero-padded, so that the groups' order is their number's.
        const QString group = QStringLiteral("%1 %2").arg(g, 4, 10, QLatin1Char('0')).arg(wrappingText(g + 1));
        for (int d = 0; d < 3; ++d)
            documents.append({group, BenchList::sampleTitle(g + d), QStringLiteral("https://example.org/t/%1").arg(g)});
    }
    std::stable_sort(documents.begin(), documents.end(),
                     [](const TeknikRecord& a, const TeknikRecord& b) { return a.group < b.group; });
    Teknik_db::list_ar = documents;
}

void fillVideos(int count)
{
    QList<VideoRecord> videos;
    for (int i = 0; i < count; ++i)
        videos.append({wrappingText(i), QStringLiteral("https://example.org/video/%1").arg(i),
                       QStringLiteral("%1.11.2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))});
    Videolar_db::list_ar = videos;
}

void fillNothing(int) {}

// How each list is opened: the technical documents' at their top level.
void open(ListView* list) { list->initialize(); }
void open(AjandaList* list) { list->initialize(QString()); }

// One list view on a stage of its own, as its screen holds it, over the filled holder.
template <class List>
struct ReferenceFixture {
    ReferenceFixture(void (*fill)(int), int rows)
    {
        Holders::resetAll();
        GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
        fill(rows);
        stage = std::make_unique<Stage>(BenchEnvironment::SCREEN);
        list = new List();
        stage->root()->addChild(list);
        stage->show();
        QApplication::processEvents();
    }
    void paint() { stage->view()->viewport()->repaint(); }

    std::unique_ptr<Stage> stage;
    List* list = nullptr;
};

template <class List>
void buildAndPaint(benchmark::State& state, void (*fill)(int))
{
    ReferenceFixture<List> fixture(fill, int(state.range(0)));
    for (auto _ : state) {
        open(fixture.list);
        fixture.paint();
    }
    state.counters["rows"] = double(fixture.list->list_mc->numChildren());
}

template <class List>
void scrollFrame(benchmark::State& state, void (*fill)(int))
{
    ReferenceFixture<List> fixture(fill, LONG_LIST);
    open(fixture.list);
    fixture.paint();
    ListScroll scroll(fixture.list);
    for (auto _ : state) {
        scroll.next();
        fixture.paint();
    }
}

void BM_IlanList_Build(benchmark::State& state) { buildAndPaint<IlanList>(state, fillAds); }
void BM_IlanList_ScrollFrame(benchmark::State& state) { scrollFrame<IlanList>(state, fillAds); }
void BM_KurumList_Build(benchmark::State& state) { buildAndPaint<KurumList>(state, fillInstitutions); }
void BM_KurumList_ScrollFrame(benchmark::State& state) { scrollFrame<KurumList>(state, fillInstitutions); }
void BM_MevzuatList_Build(benchmark::State& state) { buildAndPaint<MevzuatList>(state, fillLegislation); }
void BM_MevzuatList_ScrollFrame(benchmark::State& state) { scrollFrame<MevzuatList>(state, fillLegislation); }
void BM_AjandaList_Build(benchmark::State& state) { buildAndPaint<AjandaList>(state, fillTechnicalTopLevel); }
void BM_AjandaList_ScrollFrame(benchmark::State& state) { scrollFrame<AjandaList>(state, fillTechnicalTopLevel); }
void BM_VideolarList_Build(benchmark::State& state) { buildAndPaint<VideolarList>(state, fillVideos); }
void BM_VideolarList_ScrollFrame(benchmark::State& state) { scrollFrame<VideolarList>(state, fillVideos); }
// The calculator rows are the app's own eleven; the argument only names their number.
void BM_HesapMakinesiList_Build(benchmark::State& state) { buildAndPaint<HesapMakinesiList>(state, fillNothing); }
}  // namespace

BENCHMARK(BM_IlanList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IlanList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KurumList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KurumList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MevzuatList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MevzuatList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjandaList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjandaList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideolarList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideolarList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HesapMakinesiList_Build)->Arg(11)->UseRealTime()->Unit(benchmark::kMillisecond);

/*
 * Drives the list screens reached from the home page of a logged-in member, each addressed by its
 * screen name. open() sends the navigation id for that name, and list(), view() and rows() then
 * step from the screen to its list and on to the row objects, looked up anew on each call. The
 * readers build on these, while tapRow and dragRow turn a row into a point on the stage and let
 * the platform settle afterwards.
 */
#include "support/ReferenceApp.h"
#include "component/ScrollList/ListView.h"
#include "component/ScrollList/ScrollList.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/TextLabel.h"
#include "screens/FetchedListScreen.h"
#include "support/Tap.h"
#include <QtTest>

// The size is set through the hook given to the base, ahead of the login; the lambda holds its own
// copy of it.
ReferenceApp::ReferenceApp(Device device, const QSize& screen)
    : ScreenTest(device, QString(), [screen](TestPlatform& p) { p.device.screen = screen; })
{
    logInMember();
}

QString ReferenceApp::openId(const QString& screen)
{
    // A name outside this table gives an empty string, not a failure; operation() does the same.
    static const QHash<QString, QString> ids = {{"Ilan", "MenuisilanStart"},     {"Kurum", "MenuKurum_Start"},
                                                {"Mevzuat", "MenuMevzuat_Start"}, {"Ajanda", "MenuAjandaStart"},
                                                {"Videolar", "MenuVideolarStart"}};
    return ids.value(screen);
}

QString ReferenceApp::operation(const QString& screen)
{
    static const QHash<QString, QString> ops = {{"Ilan", "joblist2"}, {"Kurum", "foundations"}, {"Mevzuat", "mevzuat"},
                                                {"Ajanda", "teknik"},  {"Videolar", "videos"}};
    return ops.value(screen);
}

void ReferenceApp::open(const QString& screen) { navigate(QStringLiteral("AnaSayfa"), openId(screen)); }

void ReferenceApp::back() { tap(QStringLiteral("back_btn")); }

FetchedListScreen* ReferenceApp::list(const QString& screen) const { return this->screen<FetchedListScreen>(screen); }

ListView* ReferenceApp::view(const QString& screen) const { return list(screen)->listView(); }

QList<DisplayObject*> ReferenceApp::rows(const QString& screen) const { return view(screen)->list_mc->children(); }

QList<ReferenceApp::RowSeen> ReferenceApp::allRows(const QString& screen)
{
    ListView* list = view(screen);
    // Keyed by position, so a row seen at several stops is kept once, as first seen, and values()
    // returns the rows in list order.
    QMap<int, RowSeen> seen;
    const auto look = [&] {
        for (int i = 0; i < list->rowsLive(); ++i) {
            const int position = list->firstLiveRow() + i;
            if (seen.contains(position))
                continue;
            const DisplayObject* row = list->liveRow(position);
            const auto* label = static_cast<const TextLabel*>(row->findByName(QStringLiteral("name_txt")));
            seen.insert(position, RowSeen{row->x(), row->y(), row->width(), row->height(), row->cacheAsBitmap(),
                                          label ? label->text() : QString()});
        }
    };
    look();
    if (ScrollList* scroll = list->scrollList()) {
        const qreal stood = list->container->y();
        const qreal top = scroll->visibleRect().top();
        const qreal view = scroll->visibleRect().height();
        // One visible height per step. With top 0, a view of 400 and content of 1000 it looks at 0
        // and -400 and stops before -600; the call after the loop is there for that last stretch.
        // Content no taller than the view skips the loop.
        for (qreal y = top; y > top - (scroll->contentHeight() - view); y -= view) {
            list->container->setY(y);
            look();
        }
        scroll->listeyiSonaGetir();
        look();
        list->container->setY(stood);
        // QVERIFY returns without a value, which does not fit a function with a result, so the
        // failure is recorded directly and the rows are still returned.
        if (!platform.settle())
            QTest::qFail("the platform did not settle", __FILE__, __LINE__);
    }
    return seen.values();
}

QStringList ReferenceApp::rowNames(const QString& screen) const
{
    QStringList names;
    // A hidden list counts as having no rows, even if row objects are still in it.
    if (!view(screen)->isVisible())
        return names;
    for (DisplayObject* row : rows(screen)) {
        auto* label = static_cast<TextLabel*>(row->findByName(QStringLiteral("name_txt")));
        // The placeholder keeps each name at the same index as its row in rows().
        names << (label ? label->text() : QStringLiteral("<no name>"));
    }
    return names;
}

bool ReferenceApp::spinning(const QString& screen) const { return list(screen)->load_mc->isVisible(); }

QString ReferenceApp::emptyText(const QString& screen) const
{
    const EmptyState* empty = list(screen)->empty_mc;
    // An empty result stands for a hidden notice as well as for one without text.
    return empty->isVisible() ? empty->alert_txt->text() : QString();
}

void ReferenceApp::tapRow(const QString& screen, int position)
{
    const QList<DisplayObject*> all = rows(screen);
    // The position counts the row objects present now, not the entries of the whole list. One past
    // the end fails the test and skips the tap, but the caller carries on.
    QVERIFY(position < all.size());
    Tap::at(Tap::centreOf(all.at(position)));
    QVERIFY(platform.settle());
}

void ReferenceApp::dragRow(const QString& screen, int position, qreal by)
{
    const QList<DisplayObject*> all = rows(screen);
    QVERIFY(position < all.size());
    const QPointF from = Tap::centreOf(all.at(position));
    // A positive distance drags upwards: from y 500 with 120 the finger ends at 380.
    Tap::drag(from, from - QPointF(0, by));
    QVERIFY(platform.settle());
}

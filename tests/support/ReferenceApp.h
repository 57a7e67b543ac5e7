#pragma once
#include "support/ScreenTest.h"
#include <QSize>
#include <QStringList>

class DisplayObject;
class FetchedListScreen;
class ListView;

// A logged-in member on the home page, with the reference screens at hand: each is opened by
// the navigation id of its tile, and its rows are read back as drawn.
//
//   ReferenceApp app;
//   app.platform.service.reply("foundations", "A~x|B~y");
//   app.open("Kurum");
//   QCOMPARE(app.rowNames("Kurum"), QStringList({"A", "B"}));
struct ReferenceApp : ScreenTest {
    explicit ReferenceApp(Device device = Device::Desktop, const QSize& screen = QSize(640, 1136));

    // The tile's navigation id and the operation of each list screen.
    static QString openId(const QString& screen);
    static QString operation(const QString& screen);
    static QStringList listScreens() { return {"Ilan", "Kurum", "Mevzuat", "Ajanda", "Videolar"}; }

    // Opens the list screen from the home page, as its tile does, and settles.
    void open(const QString& screen);
    // Its back arrow, and settles.
    void back();

    FetchedListScreen* list(const QString& screen) const;
    ListView* view(const QString& screen) const;
    // The rows of the screen's list view, as built (shown or not).
    QList<DisplayObject*> rows(const QString& screen) const;
    // Every row of the list, those below the view included: a list draws the rows near the view
    // and the others as it is scrolled to them, so the list is scrolled to its end and back.
    QList<DisplayObject*> allRows(const QString& screen);
    // The text of each row's "name_txt", in row order; empty while the list view is hidden.
    QStringList rowNames(const QString& screen) const;
    bool spinning(const QString& screen) const;
    // The empty-state text, or a null text while the empty state is hidden.
    QString emptyText(const QString& screen) const;

    // Taps the row at that position (as a finger does) and settles.
    void tapRow(const QString& screen, int position);
    // Drags from the row's centre upwards by that many pixels and settles.
    void dragRow(const QString& screen, int position, qreal by);
};

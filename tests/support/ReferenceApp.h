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
    // A row as it was drawn, in its holder's coordinates, with the text of its "name_txt".
    struct RowSeen {
        qreal x = 0;
        qreal y = 0;
        qreal width = 0;
        qreal height = 0;
        bool cached = false;
        QString name;
    };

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
    // Every row of the list as drawn, those below the view included, in row order: a list draws
    // only the rows near the view, so the list is scrolled through to its end, a view at a time,
    // and back to where it stood.
    QList<RowSeen> allRows(const QString& screen);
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

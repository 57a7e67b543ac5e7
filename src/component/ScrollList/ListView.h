#pragma once
#include "objects/Screen.h"
#include <QList>
#include <functional>

class DataEvent;
class ScrollList;

// What every list view shares: a scrolled `container` that holds the row holder `list_mc` and
// carries the transparent filler, a rebuild on every `initialize` that shows the list from its top,
// rows cached as bitmaps whose taps are dropped while the list is being dragged, and the
// `ScrollList` that moves the container.
//
// A concrete list view sets titleBgHeight / titleBottomHeight, and builds its rows in listLoader():
// addRow() for each, then drawFiller() and finishBuild() (or its own condition before
// scrolListGuncelle()). A row reports its tap with a non-bubbling DataEvent; by default the list
// view passes it on to its screen as its own DataEvent.
//
// A list view is shown, refilled and hidden as a screen is, by its screen or, for the picker, by
// the shell.
class ListView : public Screen {
    Q_OBJECT
public:
    explicit ListView(const QString& name = {});
    ~ListView() override;

    void initialize() override;
    void disposeTemporarily() override;

    // Creates the scrolling list on the first call, then hands it the rebuilt container.
    void scrolListGuncelle();
    // Drops the rows of the last build and hides the list: where a reply brought none, nothing of an
    // earlier one is left to tap.
    void removeRows();
    // Destroys the scrolling list, removes it from the display and forgets it.
    void scrollRemove();

    // True while the list's current gesture is a drag (or its throw still glides).
    bool isMoving() const;
    ScrollList* scrollList() const { return m_scroll; }
    // How many of the rows given to addRowsInView are drawn so far.
    int rowsDrawn() const { return m_drawn; }

    DisplayObject* container = nullptr;
    DisplayObject* list_mc = nullptr;
    qreal containerHeight = 0;
    qreal titleBgHeight = 0;       // device pixels
    qreal titleBottomHeight = 0;   // device pixels

protected:
    // Views that their screen places below a header: the list view's own y is titleBgHeight and
    // the container's top position is 0.
    bool placedByScreen = false;

    void listClear();
    void deleteList();
    virtual void listLoader() {}
    void scrollListStart();

    // Adds a built row to list_mc, caches it as a bitmap and listens to its tap event.
    void addRow(DisplayObject* row);
    // A row's tap that was not part of a drag. The default reports the row's text to the screen.
    virtual void clickBtn(DisplayObject* row, const QString& text);
    // The transparent tap area under the rows: as tall as the content, or minimumHeight when the
    // content is shorter than the visible height.
    void drawFiller(qreal contentHeight, qreal minimumHeight);
    // The bottom edge of the rows in the container's coordinates (0 without rows).
    qreal rowsBottom() const;
    // containerHeight from the built container, then scrolListGuncelle().
    void finishBuild();
    // The card lists' build: the cards make(i) gives for i from `from` up to `to`, stacked 20 apart
    // from 20 below the container's top at x 20 and shown, over a card list's filler; then
    // finishBuild().
    void stackCards(int from, int to, const std::function<DisplayObject*(int index)>& make);

    // Rows whose places are known before they are drawn (a long list): listLoader gives each
    // row's top in the container and how to make row i, and draws the filler to the rows' foot.
    // The rows near the view are drawn at once, the others in order as the list is scrolled
    // towards them (addRow for each), so a rebuild costs what the view shows, not what the list
    // holds.
    void addRowsInView(QList<qreal> tops, std::function<DisplayObject*(int index)> make);


    qreal containerTop() const { return placedByScreen ? 0 : titleBgHeight; }
    qreal visibleHeight() const;
    static qreal screenWidth();
    static qreal screenHeight();

private:
    // Draws the rows down to a screen below the view's foot.
    void drawRowsInView();
    QList<qreal> m_tops;
    std::function<DisplayObject*(int)> m_make;
    int m_drawn = 0;

    ScrollList* m_scroll = nullptr;
};

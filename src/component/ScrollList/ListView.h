#pragma once
#include "component/ScrollList/RowDisposal.h"
#include "component/ScrollList/RowHeights.h"
#include "objects/Screen.h"
#include <QList>

class DataEvent;
class ScrollList;

// What every list view shares: a scrolled `container` that holds the row holder `list_mc` and
// carries the transparent filler, a rebuild on every `initialize` that shows the list from its top,
// rows cached as bitmaps whose taps are dropped while the list is being dragged, and the
// `ScrollList` that moves the container.
//
// A list of records shows them through one mechanism, whatever its length: it says how many rows
// there are (rowCount), how one is made (makeRow), how much room a row takes down the list before
// it is drawn (estimatedPitch, guessed cheaply, never by laying out its texts) and once drawn
// (drawnPitch), and how the content around the rows is painted (fitContent); its listLoader calls
// showRows. Only the rows within two views' heights of the view are drawn (a build draws those in
// view for its first frame and the others a turn later), and those that go further are dropped, so
// a list costs what the view shows, not what it holds. A drawn row's room replaces the guess: the
// rows in view stay where they are (the content moves under the scrolling list instead, rows above
// the view having grown), the content's height follows, and a list scrolled to its end stays at its
// end. A row that comes back after it was dropped is made afresh. Each rebuild hands the rows of
// the previous one over to be freed a few at a time.
//
// Views that hold one body or a fixed grid build their rows themselves: addRow() for each, then
// drawFiller() and finishBuild() (or their own condition before scrolListGuncelle()).
//
// A row reports its tap with a non-bubbling DataEvent; by default the list view passes it on to
// its screen as its own DataEvent. A list view is shown, refilled and hidden as a screen is, by its
// screen or, for the picker, by the shell.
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
    // How far down the rows given to showRows have been drawn in this build: one past the last
    // row drawn so far (rows dropped again since included).
    int rowsDrawn() const { return m_furthest; }
    // The rows given to showRows that exist now, and the first one's position.
    int rowsLive() const { return int(m_live.size()); }
    int firstLiveRow() const { return m_first; }
    // The live row at that position, or null when it is not drawn now.
    DisplayObject* liveRow(int position) const;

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

    // Adds a built row to list_mc (at that place among its children, or above them), caches it as
    // a bitmap and listens to its tap event.
    void addRow(DisplayObject* row, int at = -1);
    // A row's tap that was not part of a drag. The default reports the row's text to the screen.
    virtual void clickBtn(DisplayObject* row, const QString& text);
    // The transparent tap area under the rows: as tall as the content, or minimumHeight when the
    // content is shorter than the visible height.
    void drawFiller(qreal contentHeight, qreal minimumHeight);
    // The bottom edge of the children of list_mc in the container's coordinates (0 without any).
    qreal rowsBottom() const;
    // containerHeight from the built container, then scrolListGuncelle().
    void finishBuild();

    // ---- The rows of a list of records (see above) ----
    // How many rows this build shows.
    virtual int rowCount() const { return 0; }
    // The row at that position, placed across (its x); the list places it down the list and adds
    // it to list_mc, where it draws itself.
    virtual DisplayObject* makeRow(int position);
    // The room the row at that position takes down the list (its height and the gap below it)
    // before it is drawn. Asked for every row at each build: a guess from the record's lengths.
    virtual qreal estimatedPitch(int position) const;
    // The room a drawn row takes; its height unless the view says otherwise.
    virtual qreal drawnPitch(const DisplayObject* row, int position) const;
    // Paints the filler for rows that end at rowsEnd (list_mc's coordinates: where a next row
    // would start) and gives the content height for the scrolling list. Asked at each build and
    // whenever a drawn row corrects a guess.
    virtual qreal fitContent(qreal rowsEnd);
    // Shows the rows of this build, the first one's top at firstTop in list_mc; whatever the view
    // put into list_mc before stays below them. Sets containerHeight.
    void showRows(qreal firstTop);
    // The top of the row at that position in list_mc, as far as it is known now.
    qreal rowTop(int position) const { return m_firstTop + m_heights.top(position); }

    qreal containerTop() const { return placedByScreen ? 0 : titleBgHeight; }
    // The height the list is seen in: from the container's top place down to the bar under it.
    qreal visibleHeight() const;
    static qreal screenWidth();
    static qreal screenHeight();

private:
    // Draws the rows near the view and drops those far from it, correcting the guesses of the
    // rows it draws while keeping the view where it stands.
    void layOutBand();
    // Draws the rows whose places meet [from, to) (offsets from the first row's top); true when a
    // drawn row's room differed from its guess.
    bool drawBand(qreal from, qreal to);
    void dropBeyond(qreal from, qreal to);
    int anchorRow(qreal viewTop, qreal view) const;
    DisplayObject* drawRow(int position, int at, bool& corrected);
    bool measure(int position, const DisplayObject* row);
    void placeLiveRows();
    void dropLive();

    // The rest of the band after a build's first frame.
    void scheduleBand();
    void cancelBand();

    RowHeights m_heights;
    qreal m_firstTop = 0;
    qreal m_reach = 0;        // views' heights drawn above and below the view
    int m_bandTimer = 0;
    bool m_building = false;  // inside listLoader
    bool m_rowsShown = false;
    bool m_fitted = false;   // the content fitted to the rooms known
    bool m_laying = false;
    QList<DisplayObject*> m_live;   // the rows drawn now, in order, from position m_first
    int m_first = 0;
    int m_rowBase = 0;              // the children of list_mc below the rows
    int m_furthest = 0;
    RowDisposal m_disposal;

    ScrollList* m_scroll = nullptr;
};

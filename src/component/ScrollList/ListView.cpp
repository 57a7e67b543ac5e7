#include "component/ScrollList/ListView.h"
#include "component/ScrollList/ScrollList.h"
#include "platform/Platform.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "settings/GeneralSettings.h"

namespace {
// Rows are drawn within two views' heights above and below the view, and dropped once they are
// half a view further: a row that leaves the band and comes straight back is not drawn again. A
// build draws the rows in view only, for its first frame, and the rest of the band at the next
// turn of the event loop, or as soon as the list moves.
constexpr qreal DRAWN_VIEWS = 2;
constexpr qreal KEPT_VIEWS = 2.5;
// Each drawn row's room is known after it is drawn; the band settles within a few passes, as
// rows that moved into it are drawn in turn.
constexpr int MOST_PASSES = 16;
}  // namespace

ListView::ListView(const QString& name) : Screen(name)
{
    container = new DisplayObject(QStringLiteral("container"));
    addChild(container);
    list_mc = new DisplayObject(QStringLiteral("list_mc"));
    container->addChild(list_mc);
    // The scrolling list moves the container; the rows near the view follow it.
    connect(container, &QGraphicsObject::yChanged, this, [this] { layOutBand(); });
}

ListView::~ListView() { cancelBand(); }

qreal ListView::screenWidth() { return Stage::current() ? Stage::current()->size().width() : 0; }
qreal ListView::screenHeight() { return Stage::current() ? Stage::current()->size().height() : 0; }

void ListView::initialize()
{
    listClear();
    setVisible(true);
}

void ListView::disposeTemporarily() { setVisible(false); }

void ListView::listClear()
{
    deleteList();
    m_building = true;
    listLoader();
    m_building = false;
    if (m_rowsShown)
        scheduleBand();
}

void ListView::scheduleBand()
{
    Clock* clock = Platform::current().clock;
    if (!clock) {
        m_reach = DRAWN_VIEWS;
        layOutBand();
        return;
    }
    m_bandTimer = clock->startTimer(0, [this] {
        m_bandTimer = 0;
        m_reach = DRAWN_VIEWS;
        layOutBand();
    });
}

void ListView::cancelBand()
{
    if (m_bandTimer != 0)
        if (Clock* clock = Platform::current().clock)
            clock->cancelTimer(m_bandTimer);
    m_bandTimer = 0;
}

void ListView::deleteList()
{
    // A throw still gliding would carry the rebuilt rows away from the top, and drop their taps
    // as part of a drag until it ended.
    if (m_scroll)
        m_scroll->stopMoving();
    // The rows going are not drawn further when the container moves back to its top.
    m_rowsShown = false;
    m_fitted = false;
    cancelBand();
    m_reach = 0;
    m_live.clear();
    m_first = 0;
    m_furthest = 0;
    m_heights.clear();
    container->setY(containerTop());
    m_disposal.dispose(list_mc);
    list_mc = new DisplayObject(QStringLiteral("list_mc"));
    container->addChild(list_mc);
    container->setVisible(true);
}

void ListView::removeRows()
{
    deleteList();
    setVisible(false);
}

void ListView::addRow(DisplayObject* row, int at)
{
    if (at < 0)
        list_mc->addChild(row);
    else
        list_mc->addChildAt(row, at);
    row->setCacheAsBitmap(true);
    row->addEventListener(DataEvent::DATA, [this, row](Event& e) {
        if (isMoving())
            return;
        clickBtn(row, static_cast<DataEvent&>(e).text());
    });
}

void ListView::clickBtn(DisplayObject*, const QString& text)
{
    DataEvent report(text);
    dispatchEvent(report);
}

void ListView::drawFiller(qreal contentHeight, qreal minimumHeight)
{
    const qreal height = contentHeight < visibleHeight() ? minimumHeight : contentHeight;
    container->graphics().clear();
    container->graphics().fillRect(QRectF(0, 0, screenWidth(), height), Qt::black, 0.0);
}

qreal ListView::rowsBottom() const
{
    if (list_mc->numChildren() == 0)
        return 0;
    return list_mc->mapRectToParent(list_mc->contentBounds()).bottom();
}

void ListView::finishBuild()
{
    containerHeight = container->height();
    scrolListGuncelle();
}

qreal ListView::visibleHeight() const
{
    // Measured from where the container stands at the list's top, wherever it is scrolled to.
    return screenHeight() - containerTop() - titleBottomHeight - (placedByScreen ? titleBgHeight : 0);
}

bool ListView::isMoving() const { return m_scroll && m_scroll->isMoving(); }

void ListView::scrolListGuncelle()
{
    if (!m_scroll)
        scrollListStart();
    else
        m_scroll->listeyiGuncelle(container, false, containerHeight);
}

void ListView::scrollListStart()
{
    // The container's y and the visible height are read once here and become the fixed scrolling
    // rectangle; later builds pass only the container and its height.
    m_scroll = new ScrollList(container, screenWidth(), visibleHeight(), 0, container->y(), 0, 0x999999, 0x0066FF, 50,
                              containerHeight);
    addChild(m_scroll);
}

void ListView::scrollRemove()
{
    if (!m_scroll)
        return;
    m_scroll->destroy();
    removeChild(m_scroll);
    delete m_scroll;
    m_scroll = nullptr;
}

// ---- The rows of a list of records ----

DisplayObject* ListView::makeRow(int) { return nullptr; }

qreal ListView::estimatedPitch(int) const { return 0; }

qreal ListView::drawnPitch(const DisplayObject* row, int) const { return row->height(); }

qreal ListView::fitContent(qreal rowsEnd)
{
    drawFiller(rowsEnd, visibleHeight());
    return qMax(rowsEnd, container->graphics().bounds().bottom());
}

DisplayObject* ListView::liveRow(int position) const
{
    const int at = position - m_first;
    return at >= 0 && at < m_live.size() ? m_live.at(at) : nullptr;
}

void ListView::showRows(qreal firstTop)
{
    m_firstTop = firstTop;
    m_rowBase = list_mc->numChildren();
    m_live.clear();
    m_first = 0;
    m_furthest = 0;
    m_heights.reset(rowCount(), [this](int position) { return estimatedPitch(position); });
    m_rowsShown = true;
    m_fitted = false;
    // Built outside a rebuild (listClear), the whole band at once.
    m_reach = m_building ? 0 : DRAWN_VIEWS;
    layOutBand();
}

void ListView::layOutBand()
{
    if (!m_rowsShown || m_laying)
        return;
    // Moved once built: the whole band is wanted now.
    if (!m_building && m_reach < DRAWN_VIEWS) {
        cancelBand();
        m_reach = DRAWN_VIEWS;
    }
    m_laying = true;
    const qreal view = screenHeight() - titleBgHeight - titleBottomHeight;
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        // The view in offsets from the first row's top.
        const qreal viewTop = containerTop() - container->y() - list_mc->y() - m_firstTop;
        // What holds the view in place while guesses are corrected: the content's end when the
        // list is scrolled to it (a thread opened at its end), otherwise the first row in view
        // that was drawn already, which is what the member sees (after a jump past every row
        // drawn, the row at the view's top).
        const qreal seen = m_scroll ? m_scroll->visibleRect().height() : view;   // whole pixels there
        const qreal lowest = containerTop() - qMax<qreal>(0, containerHeight - seen);
        const bool atEnd = m_fitted && container->y() < containerTop() - 0.5 && container->y() <= lowest + 0.5;
        const int anchor = anchorRow(viewTop, view);
        const qreal anchorTop = anchor >= 0 ? m_heights.top(anchor) : 0;
        const qreal heightBefore = containerHeight;

        const bool corrected = drawBand(viewTop - m_reach * view, viewTop + (1 + m_reach) * view);
        dropBeyond(viewTop - KEPT_VIEWS * view, viewTop + (1 + KEPT_VIEWS) * view);
        if (m_fitted && !corrected)
            break;
        if (corrected)
            placeLiveRows();
        const bool wasFitted = m_fitted;
        containerHeight = fitContent(m_firstTop + m_heights.total());
        m_fitted = true;
        // The first fit is the build's: the list stands at its top.
        const qreal shift = !wasFitted ? 0
                            : atEnd    ? containerHeight - heightBefore
                                       : (anchor >= 0 ? m_heights.top(anchor) - anchorTop : 0);
        if (m_scroll)
            m_scroll->adjustContent(containerHeight, shift);
        else if (shift != 0)
            container->setY(container->y() - shift);
        if (!corrected)
            break;
    }
    m_laying = false;
}

int ListView::anchorRow(qreal viewTop, qreal view) const
{
    if (!m_live.isEmpty()) {
        qreal top = m_heights.top(m_first);
        for (int position = m_first; position < m_first + m_live.size() && top < viewTop + view; ++position) {
            const qreal bottom = top + m_heights.pitch(position);
            if (bottom > viewTop)
                return position;
            top = bottom;
        }
    }
    return m_heights.rowAt(viewTop);
}

bool ListView::drawBand(qreal from, qreal to)
{
    const int count = m_heights.count();
    bool corrected = false;
    if (count == 0)
        return false;
    // Rows drawn while the list was off the stage are measured once they have drawn themselves.
    for (int i = 0; i < m_live.size(); ++i)
        if (!m_heights.measured(m_first + i))
            corrected = measure(m_first + i, m_live.at(i)) || corrected;

    const int first = m_heights.rowAt(from);
    int lastNeeded = m_heights.rowAt(to);
    if (lastNeeded > first && rowTop(lastNeeded) - m_firstTop >= to)
        --lastNeeded;
    const int last = m_first + int(m_live.size()) - 1;
    // A jump past the rows drawn: they go, and the band is drawn afresh.
    if (!m_live.isEmpty() && (first > last + 1 || lastNeeded < m_first - 1))
        dropLive();
    if (m_live.isEmpty())
        m_first = first;
    // Above the rows drawn, upwards.
    while (m_first > first) {
        drawRow(m_first - 1, 0, corrected);
        --m_first;
    }
    // Below them, down to the band's foot as the rows drawn on the way give it.
    for (int next = m_first + int(m_live.size()); next < count && m_heights.top(next) < to; ++next)
        drawRow(next, int(m_live.size()), corrected);
    return corrected;
}

DisplayObject* ListView::drawRow(int position, int at, bool& corrected)
{
    DisplayObject* row = makeRow(position);
    row->setY(rowTop(position));
    m_live.insert(at, row);
    addRow(row, m_rowBase + at);
    m_furthest = qMax(m_furthest, position + 1);
    corrected = measure(position, row) || corrected;
    return row;
}

bool ListView::measure(int position, const DisplayObject* row)
{
    // A row off the stage has not drawn itself: its guess stands until it has.
    if (!row->onStage())
        return false;
    return m_heights.setMeasured(position, drawnPitch(row, position)) != 0;
}

void ListView::dropBeyond(qreal from, qreal to)
{
    while (!m_live.isEmpty() && m_heights.top(m_first) + m_heights.pitch(m_first) <= from) {
        delete m_live.takeFirst();
        ++m_first;
    }
    while (!m_live.isEmpty() && m_heights.top(m_first + int(m_live.size()) - 1) > to)
        delete m_live.takeLast();
}

void ListView::dropLive()
{
    for (DisplayObject* row : std::as_const(m_live))
        delete row;
    m_live.clear();
}

void ListView::placeLiveRows()
{
    qreal y = rowTop(m_first);
    for (int i = 0; i < m_live.size(); ++i) {
        m_live.at(i)->setY(y);
        y += m_heights.pitch(m_first + i);
    }
}

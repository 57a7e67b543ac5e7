/*
 * Builds and rebuilds a scrolled list. initialize() drops the old rows, puts the container back at
 * its top and lets listLoader() build again; finishBuild() then measures the container and hands
 * it to the ScrollList, which is kept from build to build until scrollRemove(). Whenever the
 * container moves, yChanged leads into drawRowsInView(), which adds the rows that have come near
 * the view. A row's tap passes the drag check in addRow() and goes on to clickBtn().
 */
#include "component/ScrollList/ListView.h"
#include "component/ScrollList/ScrollList.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "settings/GeneralSettings.h"

ListView::ListView(const QString& name) : Screen(name)
{
    container = new DisplayObject(QStringLiteral("container"));
    addChild(container);
    list_mc = new DisplayObject(QStringLiteral("list_mc"));
    container->addChild(list_mc);
    // The scrolling list moves the container; rows given to addRowsInView are drawn as they near
    // the view.
    connect(container, &QGraphicsObject::yChanged, this, [this] { drawRowsInView(); });
}

ListView::~ListView() = default;

qreal ListView::screenWidth() { return Stage::current() ? Stage::current()->size().width() : 0; }
qreal ListView::screenHeight() { return Stage::current() ? Stage::current()->size().height() : 0; }

void ListView::initialize()
{
    listClear();
    setVisible(true);
}

void ListView::disposeTemporarily() { setVisible(false); }

// The old rows go first because a build reads visibleHeight(), which counts on the container
// standing at its top.
void ListView::listClear()
{
    deleteList();
    listLoader();
}

void ListView::deleteList()
{
    // A throw still gliding would carry the rebuilt rows away from the top, and drop their taps
    // as part of a drag until it ended.
    if (m_scroll)
        m_scroll->stopMoving();
    // The rows going are not drawn further when the container moves back to its top.
    m_tops.clear();
    m_make = nullptr;
    m_drawn = 0;
    container->setY(containerTop());
    delete list_mc;
    list_mc = new DisplayObject(QStringLiteral("list_mc"));
    container->addChild(list_mc);
    container->setVisible(true);
}

void ListView::removeRows()
{
    deleteList();
    setVisible(false);
}

void ListView::addRow(DisplayObject* row)
{
    list_mc->addChild(row);
    row->setCacheAsBitmap(true);
    row->addEventListener(DataEvent::DATA, [this, row](Event& e) {
        if (isMoving())
            return;
        clickBtn(row, static_cast<DataEvent&>(e).text());
    });
}

void ListView::addRowsInView(QList<qreal> tops, std::function<DisplayObject*(int)> make)
{
    m_tops = std::move(tops);
    m_make = std::move(make);
    m_drawn = 0;
    drawRowsInView();
}

void ListView::drawRowsInView()
{
    if (!m_make)
        return;
    // The view's foot in the container's coordinates, and a screen more.
    const qreal view = screenHeight() - titleBgHeight - titleBottomHeight;
    // With a view of 800 and the container moved from its top at 100 to -200, wanted is 100 + 200
    // + 1600 = 1900, so rows whose top lies above 1900 are made. The loop stops at the first row
    // beyond that, which needs m_tops in ascending order.
    const qreal wanted = containerTop() - container->y() + 2 * view;
    while (m_drawn < m_tops.size() && m_tops.at(m_drawn) < wanted) {
        DisplayObject* row = m_make(m_drawn);
        ++m_drawn;
        addRow(row);
    }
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

void ListView::stackCards(int from, int to, const std::function<DisplayObject*(int index)>& make)
{
    const qreal s = GeneralSettings::scaleFactor;
    qreal y = 20 * s;
    for (int i = from; i < to; ++i) {
        DisplayObject* card = make(i);
        card->setPos(20 * s, y);
        addRow(card);
        card->setVisible(true);
        y += card->height() + 20 * s;
    }
    const qreal extent = rowsBottom() - 20 * s;
    const qreal visible = visibleHeight();
    // At scale 1, cards of 100 and 150 stand at 20 and 140 and end at 290, so extent is 270. In a
    // view of 800 the 0 makes drawFiller() take the minimum, 760; an extent of 1000 gives 1040.
    drawFiller(extent < visible ? 0 : extent + 40 * s, visible - 40 * s);
    finishBuild();
}

qreal ListView::visibleHeight() const
{
    // Uses the container's present y, so the result is right only while the container is at its
    // top. On a screen of 1000 with a title of 100 and a bottom of 50, both placements give 850:
    // the title is subtracted through the container's y or, with placedByScreen, separately.
    return screenHeight() - container->y() - titleBottomHeight - (placedByScreen ? titleBgHeight : 0);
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

#include "platform/display/Stage.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PointerEvent.h"
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <functional>

namespace {
Stage* g_current = nullptr;

class StageView : public QGraphicsView {
public:
    StageView(QGraphicsScene* scene, Stage* stage) : QGraphicsView(scene), m_stage(stage)
    {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTransformationAnchor(QGraphicsView::NoAnchor);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, true);
        setRenderHint(QPainter::SmoothPixmapTransform, true);
        setOptimizationFlag(QGraphicsView::DontSavePainterState, true);
        setBackgroundBrush(Qt::white);
        // Not focused by a click: the widget system would move the focus before the press reaches
        // the stage, and a field's focus-out that changes the layout would then have moved the
        // element under the finger away. The stage takes the focus itself, once the press is placed.
        setFocusPolicy(Qt::TabFocus);
        // The background brush already covers every pixel the view paints, so the viewport's own
        // fill would paint the whole device size a second time on every frame.
        viewport()->setAutoFillBackground(false);
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_stage->pointerPress(mapToScene(e->position().toPoint()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (e->buttons() & Qt::LeftButton)
            m_stage->pointerMove(mapToScene(e->position().toPoint()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_stage->pointerRelease(mapToScene(e->position().toPoint()));
    }
    void wheelEvent(QWheelEvent*) override {}   // a phone has no wheel; nothing scrolls the view itself

private:
    Stage* m_stage;
};

class StageRoot : public DisplayObject {
public:
    StageRoot() : DisplayObject(QStringLiteral("stage")) {}
};
}  // namespace

struct Stage::Private {
    QSize size;
    QGraphicsScene scene;
    std::unique_ptr<StageView> view;
    StageRoot* root = nullptr;
    QPointer<DisplayObject> pressed;
    QTransform pressedPlace;   // where the pressed element lay at the press, as its scene transform
};

Stage::Stage(const QSize& size) : d(std::make_unique<Private>())
{
    d->size = size;
    d->scene.setSceneRect(0, 0, size.width(), size.height());
    d->scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    d->root = new StageRoot();
    d->root->m_isStageRoot = true;
    d->root->m_reachedStage = true;
    d->scene.addItem(d->root);
    d->view = std::make_unique<StageView>(&d->scene, this);
    d->view->setFixedSize(size);
    d->view->setSceneRect(0, 0, size.width(), size.height());
    g_current = this;
}

Stage::~Stage()
{
    if (g_current == this)
        g_current = nullptr;
    d->view.reset();
    delete d->root;
}

Stage* Stage::current() { return g_current; }
DisplayObject* Stage::root() const { return d->root; }
QSize Stage::size() const { return d->size; }
QGraphicsScene* Stage::scene() const { return &d->scene; }
QGraphicsView* Stage::view() const { return d->view.get(); }
QWidget* Stage::fieldHost() const { return d->view->viewport(); }

void Stage::show() { d->view->show(); }

DisplayObject* Stage::hitTest(const QPointF& pos) const { return d->root->hitTest(pos); }

void Stage::pointerPress(const QPointF& pos)
{
    DisplayObject* hit = hitTest(pos);
    d->pressed = hit;
    if (hit)
        d->pressedPlace = hit->sceneTransform();
    // A press outside the native fields ends their editing, as a finger on the page does.
    if (QWidget* focused = QApplication::focusWidget(); focused && fieldHost()->isAncestorOf(focused))
        d->view->setFocus(Qt::MouseFocusReason);
    if (d->pressed) {
        PointerEvent e(PointerEvent::PRESS, pos, d->pressed);
        d->pressed->dispatchEvent(e);
    }
}

void Stage::pointerMove(const QPointF& pos)
{
    PointerEvent e(PointerEvent::MOVE, pos, hitTest(pos));
    notifyListeners(e);
}

bool Stage::releaseClicksPressed(const QPointF& pos, const DisplayObject* hit) const
{
    DisplayObject* pressed = d->pressed;
    if (!pressed || hit == pressed)
        return pressed != nullptr;
    // The press itself may have changed the layout (a field's focus-out folding a notice away):
    // an element moved since then still takes the click when the release lands where it was.
    // One that stayed put and is covered now (an overlay came up) does not.
    if (!pressed->onStage() || !pressed->isVisible() || pressed->sceneTransform() == d->pressedPlace)
        return false;
    bool invertible = false;
    const QTransform toPressedPlace = d->pressedPlace.inverted(&invertible);
    return invertible && pressed->hitTest(toPressedPlace.map(pos)) != nullptr;
}

void Stage::pointerRelease(const QPointF& pos)
{
    DisplayObject* hit = hitTest(pos);
    const bool clicks = releaseClicksPressed(pos, hit);
    QPointer<DisplayObject> target(clicks ? d->pressed.data() : nullptr);
    d->pressed = nullptr;
    QPointer<DisplayObject> guard(hit);
    if (hit) {
        PointerEvent e(PointerEvent::RELEASE, pos, hit);
        hit->dispatchEvent(e);
    }
    {
        PointerEvent e(PointerEvent::RELEASE, pos, guard.data());
        notifyListeners(e);
    }
    if (target) {
        PointerEvent e(PointerEvent::CLICK, pos, target.data());
        target->dispatchEvent(e);
    }
}

DisplayObject* Stage::findVisible(const QString& name) const
{
    // Later in the walk means higher in the stacking order.
    DisplayObject* found = nullptr;
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* o) {
        if (!o->isVisible())
            return;
        if (o->name() == name)
            found = o;
        for (DisplayObject* c : o->children())
            walk(c);
    };
    walk(d->root);
    return found;
}

QImage Stage::render() const
{
    return d->view->grab().toImage();
}

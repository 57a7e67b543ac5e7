#include "BenchStage.h"
#include "BenchEnvironment.h"
#include "Main.h"
#include "data/Holders.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QEvent>
#include <QGraphicsView>

BenchStage::BenchStage()
{
    Holders::resetAll();
    GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
    platform.transport.holdPictures = true;
    stage = std::make_unique<Stage>(BenchEnvironment::SCREEN);
    stage->view()->viewport()->installEventFilter(this);
    stage->show();
    QApplication::processEvents();
}

BenchStage::~BenchStage()
{
    // The display goes while the platform it may still ask is installed.
    stage.reset();
    settle();
}

void BenchStage::show()
{
    platform.clock.frame();
    // A view painted by hand as well would paint twice: the scene's own update of what changed
    // still comes on the next turn of the loop.
    QApplication::processEvents();
}

void BenchStage::settle()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

bool BenchStage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++m_paints;
    return false;
}

#include "BenchStage.h"
#include "BenchEnvironment.h"
#include "Main.h"
#include "data/Holders.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QImage>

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

bool BenchStage::showsAnything() const
{
    const QImage screen = stage->render().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                return true;
    }
    return false;
}

bool BenchStage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++m_paints;
    return false;
}

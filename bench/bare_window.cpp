// The floor of a cold start: a bare Qt window of the app's size that paints one rectangle and
// ends after its first frame, on the same platform plugin. What the app's own start costs beyond
// this is the app's.
#include "FirstFrameProbe.h"
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class OneRectangle : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x02, 0x48, 0x99));
    }
};
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    OneRectangle window;
    window.setFixedSize(640, 1136);
    new FirstFrameProbe(&window);
    window.show();
    return QApplication::exec();
}

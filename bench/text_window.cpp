// The second floor of a cold start: a bare Qt window of the app's size showing one line of text
// in the embedded face, so that it pays what any screen with text pays before its first frame
// (the font configuration, the face loaded from the resources, one line laid out and drawn), and
// nothing of the app's own.
#include "FirstFrameProbe.h"
#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QWidget>

namespace {
class OneLine : public QWidget {
public:
    explicit OneLine(const QString& family) : m_family(family) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font(m_family);
        font.setPixelSize(32);
        painter.setFont(font);
        painter.setPen(QColor(0x42, 0x42, 0x42));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Üye Girişi"));
    }

private:
    QString m_family;
};
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    const int face = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OpenSans-Regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(face);
    OneLine window(families.value(0, QStringLiteral("Open Sans")));
    window.setFixedSize(640, 1136);
    new FirstFrameProbe(&window);
    window.show();
    return QApplication::exec();
}

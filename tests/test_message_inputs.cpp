// The inputs of the two message forms (the compose form and the suggestion form) as drawn: the
// first line typed stands where the placeholder's first line stood, in the one-line subject and in
// the many-line message alike, at both screen sizes, and the inputs keep their sizes.
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/MessageForm.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "utils/FormField.h"
#include <QFontMetricsF>
#include <QWidget>
#include <QtTest>

namespace {
// Capitals only: their ink runs from the cap height to the baseline, with nothing above or below.
const QString TYPED = QStringLiteral("MERHABA");

// A logged-in member with one of the two forms open: the compose form over the conversations
// with an office, or the suggestion form over the home page.
struct App : ScreenTest {
    App(const QString& form, const QSize& screenSize)
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; })
    {
        User_db::NAME = QStringLiteral("Mehmet Yılmaz");
        logInMember();
        if (form == QLatin1String("InboxNew")) {
            Inbox_db::contactListService = true;
            Inbox_db::kime_selected = 2;
            Inbox_db::kime_id = QStringLiteral("4");
            navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuMesajlarStart"));
            navigate(QStringLiteral("InboxMenu"), QStringLiteral("InboxStart"));
            navigate(QStringLiteral("Inbox"), QStringLiteral("YeniMesajGonder"));
        } else {
            navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHelp_Start"));
        }
        page = screen<MessageForm>(form);
    }

    MessageForm* page = nullptr;
};

// The middle of the placeholder's first line, in stage pixels.
qreal placeholderLineMiddle(const FormField* field)
{
    return field->placeholder()->y() + QFontMetricsF(field->placeholder()->font()).height() / 2;
}

// The middle of the dark ink (every channel below the middle grey) in the rows from top to bottom
// across the field's width; -1 when there is none.
qreal inkMiddle(const QImage& image, const QRectF& field, int top, int bottom)
{
    int first = -1;
    int last = -1;
    for (int y = qMax(0, top); y <= qMin(bottom, image.height() - 1); ++y) {
        for (int x = qMax(0, int(field.left())); x < qMin(int(field.right()), image.width()); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 0x80 && qGreen(p) < 0x80 && qBlue(p) < 0x80) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? -1 : (first + last + 1) / 2.0;
}
}  // namespace

class TestMessageInputs : public QObject {
    Q_OBJECT
private slots:
    void firstLineOnThePlaceholder_data();
    void firstLineOnThePlaceholder();
};

void TestMessageInputs::firstLineOnThePlaceholder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("screen");
    for (const QString form : {"InboxNew", "Help"}) {
        QTest::addRow("%s 640x1136", qPrintable(form)) << form << QSize(640, 1136);
        QTest::addRow("%s 1080x1920", qPrintable(form)) << form << QSize(1080, 1920);
    }
}

// The capitals typed are centred on the line the placeholder stood on: their ink's middle is the
// line's middle moved by what the font itself puts between them (half the ascent less the descent,
// less half the cap height), within a pixel and a half of rounding.
void TestMessageInputs::firstLineOnThePlaceholder()
{
    QFETCH(QString, form);
    QFETCH(QSize, screen);
    App app(form, screen);
    QVERIFY(app.page && app.page->isVisible());
    const qreal s = GeneralSettings::scaleFactor;

    struct Place {
        qreal lineMiddle;
        QRectF viewPort;
    };
    QList<Place> places;
    for (FormField* field : {app.page->konu(), app.page->mesaj()}) {
        places.append({placeholderLineMiddle(field), field->field()->viewPort()});
        field->field()->typeText(TYPED);
        QVERIFY(!field->placeholder()->isVisible());
    }
    const QImage image = app.main->stage()->render();
    QVERIFY(!Snapshot::save(image, QStringLiteral("message_inputs_%1_%2x%3").arg(form).arg(screen.width()).arg(screen.height()))
                 .isEmpty());

    const QList<FormField*> fields{app.page->konu(), app.page->mesaj()};
    for (int i = 0; i < fields.size(); ++i) {
        const NativeTextField* input = fields.at(i)->field();
        const Place& place = places.at(i);
        const QFontMetricsF metrics(input->font());
        const qreal expected =
            place.lineMiddle + (metrics.ascent() - metrics.descent()) / 2 - metrics.capHeight() / 2;
        // A line's height above and below the placeholder's line: the whole first line, and none of
        // a second.
        const qreal ink = inkMiddle(image, place.viewPort, int(place.lineMiddle - metrics.height()),
                                    int(place.lineMiddle + metrics.height()));
        QVERIFY2(ink > 0, qPrintable(input->multiline() ? QStringLiteral("message") : QStringLiteral("subject")));
        QVERIFY2(qAbs(ink - expected) <= 1.5,
                 qPrintable(QStringLiteral("%1: ink at %2, line at %3")
                                .arg(input->multiline() ? "message" : "subject")
                                .arg(ink)
                                .arg(expected)));

        // The input keeps its place and size: 1.5 and 5 times the input height of its font.
        const qreal scale = input->multiline() ? 5 : 1.5;
        QCOMPARE(input->viewPort(), place.viewPort);
        QCOMPARE(place.viewPort.height(), FormField::inputHeight(input, input->font().pixelSize(), scale));
        QCOMPARE(input->widget()->geometry().top(), qRound(place.viewPort.top()));
        QCOMPARE(input->widget()->geometry().height(), qRound(place.viewPort.height()));
        QVERIFY(place.viewPort.top() < place.lineMiddle - 20 * s);
    }
}

QTEST_MAIN(TestMessageInputs)
#include "test_message_inputs.moc"

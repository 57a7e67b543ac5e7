// The maintenance notice: its text and place, the way to it from the profile's maintenance
// reply, one screen view per showing, the back key doing nothing while it shows, and only a
// return after a long pause taking it away.
#include "Main.h"
#include "StartProject.h"
#include "data/Holders.h"
#include "platform/display/TextLabel.h"
#include "screens/Bakim.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include <QtTest>
#include <memory>

class TestBakim : public QObject {
    Q_OBJECT
private slots:
    void profileMaintenanceLeadsHere_data();
    void profileMaintenanceLeadsHere();
    void onlyALongPauseLeavesIt_data();
    void onlyALongPauseLeavesIt();
};

void TestBakim::profileMaintenanceLeadsHere_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("design") << QSize(640, 1136);
    QTest::newRow("wider") << QSize(1080, 1920);
}

void TestBakim::profileMaintenanceLeadsHere()
{
    QFETCH(QSize, screen);
    Holders::resetAll();
    TestPlatform platform;
    platform.device.makeAndroid();
    platform.device.screen = screen;
    platform.store.values.insert(AppSharedObject::USER_OBJECT_ID, QStringLiteral("10000000146"));
    platform.service.reply("profile", "r=e");
    Main main;
    QVERIFY(platform.settle());

    auto* bakim = static_cast<Bakim*>(main.shell()->screen(QStringLiteral("Bakim")));
    QVERIFY(bakim->isVisible());
    QCOMPARE(platform.analytics.screenViews.count(QStringLiteral("Bakim")), 1);
    for (const QString& other : {QStringLiteral("AnaSayfa"), QStringLiteral("Login"), QStringLiteral("Loader")})
        QVERIFY2(!main.shell()->screen(other)->isVisible(), qPrintable(other));

    const auto* label = static_cast<const TextLabel*>(bakim->findByName(QStringLiteral("bakim_txt")));
    QCOMPARE(label->text(), QStringLiteral("Hizmet kalitemizi artırmak için kısa bir süreliğine bakıma girdik.\n\n"
                                           "Lütfen daha sonra tekrar deneyiniz.\n "));
    const qreal s = qMin(screen.width() / 640.0, screen.height() / 1136.0);
    QCOMPARE(label->x(), 30 * s);
    QCOMPARE(label->boxWidth(), screen.width() - 60 * s);
    QCOMPARE(label->font().pixelSize(), qRound(40 * s));
    QVERIFY(qAbs(label->y() + label->textHeight() / 2 - screen.height() / 2) < 0.5);
    QVERIFY(label->lineCount() >= 4);   // the closing line break and blank make a line of their own
    QVERIFY(!label->tapEnabled());

    // The dialog lies over the notice; dismissing it leaves the notice in place.
    QCOMPARE(platform.dialogs.last().buttons, QStringList{QStringLiteral("Kapat")});
    QVERIFY(platform.dialogs.answer(QStringLiteral("Kapat")));
    QVERIFY(platform.settle());
    QVERIFY(bakim->isVisible());

    // The back key does nothing here.
    main.shell()->checkKeypress();
    QVERIFY(platform.settle());
    QVERIFY(bakim->isVisible());
    QVERIFY(platform.dialogs.shown.size() == 1);

    // Each showing is one screen view.
    bakim->disposeTemporarily();
    bakim->initialize();
    QCOMPARE(platform.analytics.screenViews.count(QStringLiteral("Bakim")), 2);
}

void TestBakim::onlyALongPauseLeavesIt_data()
{
    QTest::addColumn<qint64>("awayMs");
    QTest::addColumn<QString>("shown");
    QTest::newRow("just under 301 seconds") << qint64(300999) << "Bakim";
    // The start-up chain never ended in this run, so the login screen opens although an identity
    // is stored.
    QTest::newRow("301 seconds") << qint64(301000) << "Login";
}

void TestBakim::onlyALongPauseLeavesIt()
{
    QFETCH(qint64, awayMs);
    QFETCH(QString, shown);
    Holders::resetAll();
    TestPlatform platform;
    platform.device.makeAndroid();
    platform.store.values.insert(AppSharedObject::USER_OBJECT_ID, QStringLiteral("10000000146"));
    platform.service.reply("profile", "r=e");
    Main main;
    QVERIFY(platform.settle());
    QVERIFY(main.shell()->screen(QStringLiteral("Bakim"))->isVisible());

    platform.lifecycle.deactivate();
    platform.clock.advance(awayMs);
    platform.lifecycle.activate();
    QVERIFY(platform.settle());
    QVERIFY(main.shell()->screen(shown)->isVisible());
    QCOMPARE(main.shell()->screen(QStringLiteral("Bakim"))->isVisible(), shown == QLatin1String("Bakim"));
    QVERIFY(!main.shell()->screen(QStringLiteral("AnaSayfa"))->isVisible());
}

QTEST_MAIN(TestBakim)
#include "test_bakim.moc"

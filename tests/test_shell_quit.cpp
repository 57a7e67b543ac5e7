// The end of a run: the back key pressed on the shown window, as the platform delivers it, asks
// the quit question on the home page, and its "Çıkış Yap" ends the app's event loop with status 0.
// The lifecycle here is the real one; every other service is the fake platform's.
#include "Main.h"
#include "StartProject.h"
#include "data/Holders.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtAppLifecycle.h"
#include "objects/Screen.h"
#include "support/TestApp.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include <QGraphicsView>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {
// Ends the loop when the answer has not: a status no quit gives.
constexpr int STILL_RUNNING = 7;
}  // namespace

class TestShellQuit : public QObject {
    Q_OBJECT
private slots:
    void quitFromTheHomePage_data();
    void quitFromTheHomePage();
};

void TestShellQuit::quitFromTheHomePage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("status");

    QTest::newRow("back key, quit") << int(Qt::Key_Back) << "Çıkış Yap" << 0;
    QTest::newRow("escape on the desktop, quit") << int(Qt::Key_Escape) << "Çıkış Yap" << 0;
    QTest::newRow("back key, stay") << int(Qt::Key_Back) << "Vazgeç" << STILL_RUNNING;
}

void TestShellQuit::quitFromTheHomePage()
{
    QFETCH(int, key);
    QFETCH(QString, answer);
    QFETCH(int, status);

    Holders::resetAll();
    TestPlatform platform;
    QtAppLifecycle lifecycle;
    Platform withRealLifecycle = Platform::current();
    withRealLifecycle.lifecycle = &lifecycle;
    Platform::install(withRealLifecycle);

    auto main = TestApp::start(platform);
    QVERIFY(platform.settle());
    User_db::profile_refresh = false;   // the home page only redraws: no request chain beside the question
    main->shell()->appExit();
    main->shell()->screen(QStringLiteral("AnaSayfa"))->setVisible(true);
    main->stage()->show();
    QWindow* window = main->stage()->view()->window()->windowHandle();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));

    platform.dialogs.answer(answer);
    QTimer::singleShot(0, [window, key] {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    });
    QTimer giveUp;   // goes with this row, so it cannot end a later row's loop
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(STILL_RUNNING); });
    giveUp.start(1000);
    QCOMPARE(QCoreApplication::exec(), status);

    QCOMPARE(platform.dialogs.shown.size(), 1);
    QCOMPARE(platform.dialogs.last().title, QStringLiteral("Uyarı"));
    QVERIFY(main->shell()->screen(QStringLiteral("AnaSayfa"))->isVisible());
    main.reset();
}

QTEST_MAIN(TestShellQuit)
#include "test_shell_quit.moc"

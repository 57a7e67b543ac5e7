// The app's own program, run as a member's desktop runs it, for the ways it ends before any
// window opens: its options answered, or refused. The start begins work on another thread at
// once, and an end this early must still leave with the status it means, never an abort.
#include <QProcess>
#include <QtTest>

class TestAppProgram : public QObject {
    Q_OBJECT
private slots:
    void endsEarlyWithItsStatus_data();
    void endsEarlyWithItsStatus();
};

void TestAppProgram::endsEarlyWithItsStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--size <WIDTHxHEIGHT>";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "zuk-veskar";
    QTest::newRow("not a size") << QStringList{"--size", "12"} << 2 << "not a screen size: 12";
    QTest::newRow("an unknown option") << QStringList{"--colour"} << 1 << "Unknown option 'colour'";
}

void TestAppProgram::endsEarlyWithItsStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);

    const QString program = qEnvironmentVariable("ZUK_APP_PROGRAM");
    QVERIFY2(QFileInfo::exists(program), "ZUK_APP_PROGRAM names the app's program");
    QProcess app;
    app.setProgram(program);
    app.setArguments(arguments);
    // An end this early reports memory of fontconfig's first load, on the warm-up thread, as lost.
    // The leak checker's suppression names that load's function, which only a full unwind of each
    // allocation reaches (cheap in a program this short); without the sanitizer nothing reads it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + u':') + QStringLiteral("fast_unwind_on_malloc=0:malloc_context_size=64"));
    app.setProcessEnvironment(environment);
    app.start();
    QVERIFY(app.waitForFinished(30000));
    const QString output = QString::fromUtf8(app.readAllStandardOutput() + app.readAllStandardError());
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), status);
    QVERIFY2(output.contains(says), qPrintable(output));
}

QTEST_MAIN(TestAppProgram)
#include "test_app_program.moc"

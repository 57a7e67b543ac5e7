// The settings of the build refuse a service URL that would send a member's password in the clear
// across a network, however the URL is dressed up.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestBuildSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    QString m_cmake;
    QString m_script;

    // Runs cmake/Settings.cmake with this service URL; true when it accepts it.
    bool accepts(const QString& url, QString* output)
    {
        QProcess cmake;
        cmake.start(m_cmake, {QStringLiteral("-DZUK_SERVICE_URL=") + url, QStringLiteral("-P"), m_script});
        if (!cmake.waitForFinished(30000))
            return false;
        *output = QString::fromUtf8(cmake.readAllStandardError());
        return cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        m_cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        if (m_cmake.isEmpty())
            QSKIP("cmake is not on the PATH");
        QVERIFY(m_scratch.isValid());
        const QString settings = qEnvironmentVariable("ZUK_SOURCE_DIR") + QStringLiteral("/cmake/Settings.cmake");
        QVERIFY2(QFile::exists(settings), qPrintable(settings));
        m_script = QDir(m_scratch.path()).filePath(QStringLiteral("settings.cmake"));
        QFile script(m_script);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("include(\"" + settings.toUtf8() + "\")\n");
    }

    void serviceUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://example.org/service/index.php" << true;
        QTest::newRow("https with a port") << "https://zuk.example.org:8443/service/index.php" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8517/service/index.php" << true;
        QTest::newRow("http to localhost") << "http://localhost:8517/service/index.php" << true;
        QTest::newRow("http to [::1]") << "http://[::1]:8517/service/index.php" << true;
        QTest::newRow("http to a network host") << "http://example.org/service/index.php" << false;
        QTest::newRow("upper-case scheme to a network host") << "HTTP://example.org/service/index.php" << false;
        QTest::newRow("a name that begins like 127.") << "http://127.example.org/service/index.php" << false;
        QTest::newRow("a name that ends in a loopback address") << "http://127.0.0.1.nip.io/service/index.php" << false;
        QTest::newRow("loopback as a user part") << "http://127.0.0.1@example.org/service/index.php" << false;
        QTest::newRow("a password in the URL") << "https://member:secret@example.org/service/index.php" << false;
        QTest::newRow("no host") << "https:///service/index.php" << false;
        QTest::newRow("another scheme") << "ftp://example.org/service/index.php" << false;
        QTest::newRow("another path") << "https://example.org/index.php" << false;
        QTest::newRow("a query of its own") << "https://example.org/x?p=/service/index.php" << false;
    }

    void serviceUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QString output;
        QCOMPARE(accepts(url, &output), accepted);
        if (!accepted)
            QVERIFY2(output.contains(QStringLiteral("ZUK_SERVICE_URL")), qPrintable(output));
    }
};

QTEST_MAIN(TestBuildSettings)
#include "test_build_settings.moc"

// The settings of the build refuse a service or image URL that would be fetched in the clear
// across a network, however the URL is dressed up, or from a port nothing can listen on.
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

    // Runs cmake/Settings.cmake with this URL for the setting; true when it accepts it.
    bool accepts(const QString& setting, const QString& url, QString* output)
    {
        QProcess cmake;
        cmake.start(m_cmake, {QStringLiteral("-D%1=%2").arg(setting, url), QStringLiteral("-P"), m_script});
        if (!cmake.waitForFinished(30000))
            return false;
        *output = QString::fromUtf8(cmake.readAllStandardError());
        return cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
    }

    // A refusal names the setting it refuses, so it is this URL's own check that said no.
    void check(const QString& setting)
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QString output;
        QCOMPARE(accepts(setting, url, &output), accepted);
        if (!accepted)
            QVERIFY2(output.contains(setting), qPrintable(output));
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
        QTest::newRow("the highest port") << "https://example.org:65535/service/index.php" << true;
        QTest::newRow("port 0") << "http://127.0.0.1:0/service/index.php" << false;
        QTest::newRow("port 65536") << "http://127.0.0.1:65536/service/index.php" << false;
        QTest::newRow("port 99999") << "https://example.org:99999/service/index.php" << false;
        QTest::newRow("a port too long to be a number")
            << "https://example.org:000000000018446744073709551617/service/index.php" << false;
        QTest::newRow("a port that is no number") << "https://example.org:https/service/index.php" << false;
        QTest::newRow("port 0 of [::1]") << "http://[::1]:0/service/index.php" << false;
    }

    void serviceUrl() { check(QStringLiteral("ZUK_SERVICE_URL")); }

    void imageUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the default") << "http://127.0.0.1:8517/img/" << true;
        QTest::newRow("https") << "https://img.example.org/img/" << true;
        QTest::newRow("http to localhost") << "http://localhost:8517/img/" << true;
        QTest::newRow("http to [::1]") << "http://[::1]:8517/img/" << true;
        QTest::newRow("http to a network host") << "http://img.example.org/img/" << false;
        QTest::newRow("a name that begins like 127.") << "http://127.example.org/img/" << false;
        QTest::newRow("loopback as a user part") << "http://127.0.0.1@example.org/img/" << false;
        QTest::newRow("a user in the URL") << "https://member@img.example.org/img/" << false;
        QTest::newRow("no host") << "https:///img/" << false;
        QTest::newRow("another scheme") << "ftp://img.example.org/img/" << false;
        QTest::newRow("not ending in /") << "https://img.example.org/img" << false;
        QTest::newRow("a query of its own") << "https://img.example.org/img/?size=/" << false;
        QTest::newRow("port 0") << "http://127.0.0.1:0/img/" << false;
        QTest::newRow("port 65536") << "https://img.example.org:65536/img/" << false;
        QTest::newRow("a port that is no number") << "http://127.0.0.1:85x7/img/" << false;
    }

    void imageUrl() { check(QStringLiteral("ZUK_IMAGE_URL")); }
};

QTEST_MAIN(TestBuildSettings)
#include "test_build_settings.moc"

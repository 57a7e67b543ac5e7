// Replays the HTTP response reader's seed corpus through the fuzz target's checks, so every build
// runs them.
#include "../fuzz/HttpResponseInvariants.h"
#include <QDir>
#include <QFile>
#include <QTest>

class TestHttpCorpus : public QObject {
    Q_OBJECT

private slots:
    void corpus_data()
    {
        QTest::addColumn<QString>("path");
        // An unset ZUK_SOURCE_DIR reads as an empty string, which turns the path into
        // /fuzz/corpus-http.
        const QDir corpus(qEnvironmentVariable("ZUK_SOURCE_DIR") + QStringLiteral("/fuzz/corpus-http"));
        const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
        // entryList returns an empty list for a missing directory as well; stopping here keeps a
        // wrong path from passing as a run with nothing to check.
        QVERIFY2(!files.isEmpty(), qPrintable("no seed corpus in " + corpus.path()));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << corpus.filePath(file);
    }

    void corpus()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // check answers with the broken rule in words, or an empty string.
        const QString problem = HttpResponseInvariants::check(file.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TestHttpCorpus)
#include "test_http_corpus.moc"

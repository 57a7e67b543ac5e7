// Replays the fuzz target's seed corpus through the same checks, so every build runs them: every
// seed as it is, and one seed of each shape repeated up to the longest input the fuzzer makes.
#include "../fuzz/ReplyInvariants.h"
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

class TestReplyCorpus : public QObject {
    Q_OBJECT

private slots:
    // As in the fuzz target, the picture decoder's own cap must hold without Qt's limit.
    void initTestCase() { QImageReader::setAllocationLimit(0); }

    void corpus_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<bool>("grown");
        const QStringList files = QDir(corpusPath()).entryList(QDir::Files, QDir::Name);
        QVERIFY2(!files.isEmpty(), qPrintable("no seed corpus in " + corpusPath()));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file << false;
        // Growing every seed would take minutes: one long field, many records of many fields,
        // records among runs of separators, and a picture with a megabyte behind it.
        for (const char* file : {"bare-number", "job-ads", "event-starts", "only-separators", "picture-png"})
            QTest::newRow(qPrintable(QStringLiteral("%1, to 1 MB").arg(file))) << QString::fromLatin1(file) << true;
    }

    void corpus()
    {
        QFETCH(QString, seed);
        QFETCH(bool, grown);
        QFile file(corpusPath() + u'/' + seed);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray input = file.readAll();
        // libFuzzer would cut a longer seed, and fuzz from other bytes than the file's.
        QVERIFY2(input.size() <= ReplyInvariants::LONGEST_INPUT, "a seed longer than the fuzzer's inputs");
        if (grown) {
            QVERIFY(!input.isEmpty());
            input = input.repeated(ReplyInvariants::LONGEST_INPUT / input.size() + 1).left(ReplyInvariants::LONGEST_INPUT);
        }
        const QString problem = ReplyInvariants::check(input);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

private:
    static QString corpusPath() { return qEnvironmentVariable("ZUK_SOURCE_DIR") + QStringLiteral("/fuzz/corpus"); }
};

QTEST_MAIN(TestReplyCorpus)
#include "test_reply_corpus.moc"

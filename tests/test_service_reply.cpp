/*
 * Checks how a reply text is cut into records and fields, and how a bare status is told from other
 * replies. A bar parts records and a tilde parts fields: records() and placedRecords() use both,
 * single() uses the tilde alone, and isStatus() compares the whole text. No platform or event loop
 * is involved; a case passes a string and compares what comes back.
 */
#include "net/service/ServiceReply.h"
#include <QTest>
#include <cmath>

using Records = QList<QStringList>;

class TestServiceReply : public QObject {
    Q_OBJECT

    static Records fieldsOf(const QList<ReplyRecord>& records)
    {
        // The rows hold plain string lists, so the records of either reader are turned into those
        // before the comparison.
        Records result;
        for (const ReplyRecord& record : records)
            result << record.fields();
        return result;
    }

private slots:
    void records_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<Records>("records");
        QTest::addColumn<QList<int>>("positions");   // of each record in the split, empty pieces counted
        QTest::newRow("empty") << "" << Records{} << QList<int>{};
        QTest::newRow("only separators") << "|||" << Records{} << QList<int>{};
        QTest::newRow("two records") << "2~Başkan|3~Hukuk" << Records{{"2", "Başkan"}, {"3", "Hukuk"}} << QList<int>{0, 1};
        QTest::newRow("trailing separator gives no record") << "1~a|" << Records{{"1", "a"}} << QList<int>{0};
        // Cut at the bars the text gives five pieces: empty, 1~a, empty, 2~b, empty. The empty
        // ones are dropped but still counted, which leaves the records at positions 1 and 3.
        QTest::newRow("empty records inside are skipped")
            << "|1~a||2~b|" << Records{{"1", "a"}, {"2", "b"}} << QList<int>{1, 3};
        // Three tildes make four fields. Dropping the empty ones would shift the index of every
        // field behind them.
        QTest::newRow("empty fields are kept") << "~~x~" << Records{{"", "", "x", ""}} << QList<int>{0};
        QTest::newRow("a record without separator") << "r=x" << Records{{"r=x"}} << QList<int>{0};
        // Only the bar and the tilde cut, so a reader of the last field has to expect a line break
        // at its end.
        QTest::newRow("line breaks stay in the fields")
            << "1~a\n|2~b\r\n" << Records{{"1", "a\n"}, {"2", "b\r\n"}} << QList<int>{0, 1};
    }

    // Both readers give the same records; the placed one also tells where each piece stood.
    void records()
    {
        QFETCH(QString, reply);
        QFETCH(Records, records);
        QFETCH(QList<int>, positions);
        QCOMPARE(fieldsOf(ServiceReply::records(reply)), records);
        const QList<ServiceReply::PlacedRecord> placed = ServiceReply::placedRecords(reply);
        QList<ReplyRecord> placedFields;
        QList<int> placedPositions;
        for (const ServiceReply::PlacedRecord& piece : placed) {
            placedFields << piece.record;
            placedPositions << int(piece.position);
        }
        QCOMPARE(fieldsOf(placedFields), records);
        QCOMPARE(placedPositions, positions);
    }

    void single_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("profile-like") << "123~12345678901~a@b.com" << QStringList{"123", "12345678901", "a@b.com"};
        QTest::newRow("a bar is no separator here") << "0~a|b" << QStringList{"0", "a|b"};
        // An empty text still makes one record with one empty field, whereas records() gives no
        // record for it.
        QTest::newRow("empty") << "" << QStringList{""};
    }

    void single()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, fields);
        QCOMPARE(ServiceReply::single(reply).fields(), fields);
    }

    // A short record reads as empty fields (numbers 0) wherever it ends.
    void missingFields()
    {
        // Fields 0 and 1 exist; an index past the end or below zero reads as empty text.
        const ReplyRecord record = ServiceReply::single("5~x");
        QCOMPARE(record.size(), 2);
        QCOMPARE(record.field(0), QStringLiteral("5"));
        QCOMPARE(record.number(0), 5.0);
        // A field that is present but holds no number reads as NaN, while the missing field 18
        // below reads as 0. Callers can tell the two apart.
        QVERIFY(std::isnan(record.number(1)));
        QCOMPARE(record.field(2), QString());
        QCOMPARE(record.field(100), QString());
        QCOMPARE(record.field(-1), QString());
        QCOMPARE(record.number(18), 0.0);
        QVERIFY(!record.has(2));
        QCOMPARE(ReplyRecord().field(0), QString());
    }

    // The match is exact: letter case, blanks and anything behind the code count. A reply such as
    // r=2~x, which merely starts with the code, is therefore no status.
    void isStatus_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("matches");
        QTest::newRow("exact") << "r=s" << "r=s" << true;
        QTest::newRow("line break after") << "r=s\n" << "r=s" << false;
        QTest::newRow("blank before") << " r=2" << "r=2" << false;
        QTest::newRow("upper case") << "R=S" << "r=s" << false;
        QTest::newRow("a longer reply") << "r=2~x" << "r=2" << false;
        QTest::newRow("empty") << "" << "r=s" << false;
    }

    void isStatus()
    {
        QFETCH(QString, reply);
        QFETCH(QString, code);
        QFETCH(bool, matches);
        QCOMPARE(ServiceReply::isStatus(reply, code), matches);
    }
};

QTEST_MAIN(TestServiceReply)
#include "test_service_reply.moc"

/*
 * Checks the Dialogs functions against fake native dialogs that record what was shown and let the
 * test answer in the member's place. Tests with an available column run the same call twice over:
 * with dialogs they check the recorded texts and then answer, without them they check that nothing
 * was shown and what the fallback did. Callbacks collect into lists or counters, so a missing call
 * and a doubled one both fail. Availability is set before the call under test, since it decides
 * which path is taken.
 */
#include "support/TestPlatform.h"
#include "utils/Dialogs.h"
#include <QTest>

class TestServiceDialogs : public QObject {
    Q_OBJECT

private slots:
    void connectionFailedWording()
    {
        TestPlatform p;
        int dismissed = 0;
        // The callback belongs to the dismissal, not to the showing: dismissed is still 0 while
        // the alert is open and 1 after "Tamam" and settle().
        Dialogs::connectionFailed([&] { ++dismissed; });
        QCOMPARE(p.dialogs.shown.size(), 1);
        const auto shown = p.dialogs.last();
        QCOMPARE(shown.kind, QStringLiteral("alert"));
        QCOMPARE(shown.title, QStringLiteral("Bağlantı Sağlanamadı!"));
        QCOMPARE(shown.message, QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. "
                                               "Lütfen daha sonra tekrar deneyiniz."));
        QCOMPARE(shown.buttons, QStringList{"Tamam"});
        QCOMPARE(dismissed, 0);
        QVERIFY(p.dialogs.answer("Tamam"));
        QVERIFY(p.settle());
        QCOMPARE(dismissed, 1);
        QCOMPARE(Dialogs::UNEXPECTED_ERROR,
                 QStringLiteral("Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."));
    }

    // Without native dialogs a message is skipped and what follows it happens at once.
    void alertWithoutDialogs()
    {
        TestPlatform p;
        p.dialogs.setAvailable(false);
        int dismissed = 0;
        Dialogs::alert("Bilgi!", "Mesajınız gönderildi.", "Tamam", [&] { ++dismissed; });
        // No settle() comes first: the callback has already run inside alert(), so a caller must
        // have its state ready before the call.
        QCOMPARE(dismissed, 1);
        QVERIFY(p.dialogs.shown.isEmpty());
        Dialogs::connectionFailed();   // no follow-up: nothing at all
        QVERIFY(p.dialogs.shown.isEmpty());
    }

    void confirm_data()
    {
        QTest::addColumn<bool>("available");
        // In the rows with dialogs the fallback disagrees with the button, so a result taken from
        // it would show: "Evet" goes with DoNothing, which would give no answer, and "Hayır" with
        // AnswerYes, which would give Yes.
        QTest::addColumn<Dialogs::WithoutDialogs>("fallback");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<Dialogs::Answer>>("answers");
        using A = Dialogs::Answer;
        QTest::newRow("yes") << true << Dialogs::WithoutDialogs::DoNothing << "Evet" << QList<A>{A::Yes};
        QTest::newRow("no") << true << Dialogs::WithoutDialogs::AnswerYes << "Hayır" << QList<A>{A::No};
        QTest::newRow("no dialogs: yes at once") << false << Dialogs::WithoutDialogs::AnswerYes << ""
                                                 << QList<A>{A::Yes};
        // The callback is not called, not even with No, so code that waits for an answer gets
        // none.
        QTest::newRow("no dialogs: nothing") << false << Dialogs::WithoutDialogs::DoNothing << "" << QList<A>{};
    }

    void confirm()
    {
        QFETCH(bool, available);
        QFETCH(Dialogs::WithoutDialogs, fallback);
        QFETCH(QString, button);
        QFETCH(QList<Dialogs::Answer>, answers);
        TestPlatform p;
        p.dialogs.setAvailable(available);
        QList<Dialogs::Answer> seen;
        Dialogs::confirm("Uyarı", "Emin misiniz?", "Evet", "Hayır", [&](Dialogs::Answer answer) { seen << answer; },
                         fallback);
        // With dialogs the answer is awaited, so seen is empty until a button is pressed. Without
        // them a fallback answer is there as soon as confirm() returns, and no settle() is needed.
        if (available) {
            QCOMPARE(p.dialogs.last().buttons, (QStringList{"Evet", "Hayır"}));
            QVERIFY(seen.isEmpty());
            QVERIFY(p.dialogs.answer(button));
            QVERIFY(p.settle());
        } else {
            QVERIFY(p.dialogs.shown.isEmpty());
        }
        QCOMPARE(seen, answers);
    }

    // The picker opens where the choice stands and reports the option taken, or its cancel;
    // without native dialogs each call takes the next option, round to the first.
    void pick_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("choice");   // what the member picks; -1 cancels
        // Rows without dialogs put -1 here; neither this column nor choice is read for them.
        QTest::addColumn<int>("opensAt");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("cancelled");
        const QStringList three{"Çalışıyorum", "İş Arıyorum", "Çalışmıyorum"};
        QTest::newRow("taken") << true << three << 1 << 2 << 1 << QList<int>{2} << 0;
        // Picking the option that is already selected is still reported, so a caller cannot take
        // the callback as proof of a change.
        QTest::newRow("the same again") << true << three << 1 << 1 << 1 << QList<int>{1} << 0;
        QTest::newRow("cancelled") << true << three << 1 << -1 << 1 << QList<int>{} << 1;
        // A selected of -1 is no valid position, so the picker opens at 0, and the option taken
        // there is reported as usual.
        QTest::newRow("none chosen yet: opens at the first") << true << three << -1 << 0 << 0 << QList<int>{0} << 0;
        QTest::newRow("no dialogs: the next") << false << three << 0 << 0 << -1 << QList<int>{1} << 0;
        // The step wraps around: 2 + 1 lies past the last index of three options, so 0 is
        // reported. From -1 the same step also gives 0.
        QTest::newRow("no dialogs: after the last, the first") << false << three << 2 << 0 << -1 << QList<int>{0} << 0;
        QTest::newRow("no dialogs: none chosen yet, the first") << false << three << -1 << 0 << -1 << QList<int>{0}
                                                                << 0;
        // An empty list has no next option, so neither callback runs: chosen stays empty and
        // cancelled stays 0.
        QTest::newRow("no dialogs, no options: nothing") << false << QStringList{} << 0 << 0 << -1 << QList<int>{}
                                                         << 0;
    }

    void pick()
    {
        QFETCH(bool, available);
        QFETCH(QStringList, options);
        QFETCH(int, selected);
        QFETCH(int, choice);
        QFETCH(int, opensAt);
        QFETCH(QList<int>, chosen);
        QFETCH(int, cancelled);
        TestPlatform p;
        p.dialogs.setAvailable(available);
        QList<int> seen;
        int cancels = 0;
        Dialogs::pick("Birim", options, selected, "Tamam", "Vazgeç", [&](int index) { seen << index; },
                      [&] { ++cancels; });
        if (available) {
            QCOMPARE(p.dialogs.shown.size(), 1);
            const auto shown = p.dialogs.last();
            QCOMPARE(shown.kind, QStringLiteral("pick"));
            QCOMPARE(shown.title, QStringLiteral("Birim"));
            // For a picker the record keeps the options under buttons and the texts for accept and
            // cancel under labels.
            QCOMPARE(shown.buttons, options);
            QCOMPARE(shown.selected, opensAt);
            QCOMPARE(shown.labels, (QStringList{"Tamam", "Vazgeç"}));
            QVERIFY(seen.isEmpty());
            // Unlike the alert and confirm tests there is no settle() after the answer: one of the
            // two callbacks must have run when choose() returns.
            QVERIFY(p.dialogs.choose(choice));
        } else {
            QVERIFY(p.dialogs.shown.isEmpty());
        }
        // Both are compared in every row, so a choice that also counted as a cancel, or the
        // reverse, would fail.
        QCOMPARE(seen, chosen);
        QCOMPARE(cancels, cancelled);
    }

    void numberEntry_data()
    {
        QTest::addColumn<bool>("available");
        // Read only when dialogs are available; the last row's true has no effect, as there is
        // nothing to confirm.
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QStringList>("entered");
        QTest::newRow("confirmed") << true << true << QStringList{"42"};
        QTest::newRow("cancelled") << true << false << QStringList{};
        QTest::newRow("no dialogs: nothing asked") << false << true << QStringList{};
    }

    void numberEntry()
    {
        QFETCH(bool, available);
        QFETCH(bool, confirmed);
        QFETCH(QStringList, entered);
        TestPlatform p;
        p.dialogs.setAvailable(available);
        QStringList seen;
        // "5" is the text the field starts with and 3 the most digits it takes; both are checked
        // in the record below.
        Dialogs::numberEntry("Proje Yinelem Sayisi", "Lütfen uygulama sayısını giriniz", "Tamam", "Vazgeç", "5", 3,
                             [&](const QString& text) { seen << text; });
        if (available) {
            const auto shown = p.dialogs.last();
            QCOMPARE(shown.kind, QStringLiteral("number"));
            QCOMPARE(shown.title, QStringLiteral("Proje Yinelem Sayisi"));
            QCOMPARE(shown.message, QStringLiteral("Lütfen uygulama sayısını giriniz"));
            QCOMPARE(shown.buttons, (QStringList{"Tamam", "Vazgeç"}));
            QCOMPARE(shown.text, QStringLiteral("5"));
            QCOMPARE(shown.maxDigits, 3);
            // Entering "42" reports the new text in place of the initial "5". Cancelling runs no
            // callback, so seen stays empty and does not receive an empty text.
            QVERIFY(confirmed ? p.dialogs.enter("42") : p.dialogs.cancel());
        } else {
            QVERIFY(p.dialogs.shown.isEmpty());
        }
        QCOMPARE(seen, entered);
    }
};

QTEST_MAIN(TestServiceDialogs)
#include "test_service_dialogs.moc"

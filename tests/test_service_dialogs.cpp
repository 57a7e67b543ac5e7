/*
 * Checks the wording of the shared message boxes and what their callbacks do, both when native
 * dialogs can be shown and when they cannot. The fake records a dialog as shown; the test then
 * presses a button through answer() and lets settle() bring the callback. Without dialogs the
 * callback runs inside the call itself or not at all, so those paths are checked without settling.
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
        Dialogs::connectionFailed([&] { ++dismissed; });
        QCOMPARE(p.dialogs.shown.size(), 1);
        const auto shown = p.dialogs.last();
        QCOMPARE(shown.kind, QStringLiteral("alert"));
        QCOMPARE(shown.title, QStringLiteral("Bağlantı Sağlanamadı!"));
        QCOMPARE(shown.message, QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. "
                                               "Lütfen daha sonra tekrar deneyiniz."));
        QCOMPARE(shown.buttons, QStringList{"Tamam"});
        // Showing the message is not yet dismissing it: the follow-up waits for the button.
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
        QCOMPARE(dismissed, 1);
        QVERIFY(p.dialogs.shown.isEmpty());
        Dialogs::connectionFailed();   // no follow-up: nothing at all
        QVERIFY(p.dialogs.shown.isEmpty());
    }

    // The fallback counts only where dialogs are missing. The first two rows set it against the
    // button pressed, "Evet" under DoNothing and "Hayır" under AnswerYes, so a fallback applied by
    // mistake would show in the answers.
    void confirm_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<Dialogs::WithoutDialogs>("fallback");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("yes") << true << Dialogs::WithoutDialogs::DoNothing << "Evet" << QStringList{"Evet"};
        QTest::newRow("no") << true << Dialogs::WithoutDialogs::AnswerYes << "Hayır" << QStringList{"Hayır"};
        // The fallback hands over the label of the yes button, so the caller's comparison works as
        // it does after a real press.
        QTest::newRow("no dialogs: yes at once") << false << Dialogs::WithoutDialogs::AnswerYes << ""
                                                 << QStringList{"Evet"};
        QTest::newRow("no dialogs: nothing") << false << Dialogs::WithoutDialogs::DoNothing << "" << QStringList{};
    }

    void confirm()
    {
        QFETCH(bool, available);
        QFETCH(Dialogs::WithoutDialogs, fallback);
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        TestPlatform p;
        p.dialogs.setAvailable(available);
        QStringList seen;
        Dialogs::confirm("Uyarı", "Emin misiniz?", "Evet", "Hayır", [&](const QString& label) { seen << label; },
                         fallback);
        // With dialogs nothing may arrive before the button is pressed. Without them the block is
        // passed over, since confirm() has by then either answered or decided to stay silent.
        if (available) {
            QCOMPARE(p.dialogs.last().buttons, (QStringList{"Evet", "Hayır"}));
            QVERIFY(seen.isEmpty());
            QVERIFY(p.dialogs.answer(button));
            QVERIFY(p.settle());
        }
        QCOMPARE(seen, answers);
    }
};

QTEST_MAIN(TestServiceDialogs)
#include "test_service_dialogs.moc"

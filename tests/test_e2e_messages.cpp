// The messages end to end, through real HTTP on the loopback interface against the demo member
// service: from the home grid to an office with unread answers, its thread, an answer that shows
// after the reload, back to the conversation now read, and a first message to an office without
// any, listed once the form closes. Pictures of each screen go to $ZUK_TEST_ARTEFACTS.
#include "component/ReplyBar/ReplyBar.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "objects/EmptyState.h"
#include "platform/display/Asset.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/TextLabel.h"
#include "screens/Inbox.h"
#include "screens/InboxList.h"
#include "screens/InboxMenu.h"
#include "screens/InboxMenuList.h"
#include "screens/InboxNew.h"
#include "screens/InboxRead.h"
#include "screens/InboxReadList.h"
#include "screens/list/InboxListClip.h"
#include "screens/list/InboxReadListClip.h"
#include "screens/list/MenuListClip.h"
#include "screens/list/SubjectLabel.h"
#include "support/DemoRoad.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
struct Road : DemoRoad {
    explicit Road(const QSize& screen) : DemoRoad(screen) {}

    template <class Row> QList<Row*> rowsOf(const DisplayObject* list_mc) const
    {
        QList<Row*> rows;
        for (DisplayObject* child : list_mc->children())
            rows << static_cast<Row*>(child);
        return rows;
    }
    QList<InboxListClip*> conversations() const
    {
        return rowsOf<InboxListClip>(screen<Inbox>(QStringLiteral("Inbox"))->list()->list_mc);
    }
    QList<InboxReadListClip*> bubbles() const
    {
        return rowsOf<InboxReadListClip>(screen<InboxRead>(QStringLiteral("InboxRead"))->list()->list_mc);
    }
    bool openOffice(const QString& name)
    {
        for (MenuListClip* tile : rowsOf<MenuListClip>(screen<InboxMenu>(QStringLiteral("InboxMenu"))->list()->list_mc)) {
            if (tile->name_txt->text() == name) {
                Tap::at(Tap::centreOf(tile));
                return waitFor([this] { return listed(); });
            }
        }
        return false;
    }
    // The conversations have come: rows or the empty state.
    bool listed() const
    {
        const Inbox* inbox = screen<Inbox>(QStringLiteral("Inbox"));
        return inbox->isVisible() && (inbox->list()->isVisible() || inbox->emptyState()->isVisible());
    }
    bool threadShown() const
    {
        const InboxRead* read = screen<InboxRead>(QStringLiteral("InboxRead"));
        return read->isVisible() && read->headerShown();
    }
    double messagesBadge() const { return Menu_db::list_ar.at(Menu_db::indexOf(1)).count; }
};
}  // namespace

class TestE2eMessages : public QObject {
    Q_OBJECT
private slots:
    void answerAThreadAndWriteToAnOffice_data();
    void answerAThreadAndWriteToAnOffice();
};

void TestE2eMessages::answerAThreadAndWriteToAnOffice_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestE2eMessages::answerAThreadAndWriteToAnOffice()
{
    QFETCH(QSize, screen);
    Road road(screen);
    QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
    QCOMPARE(road.messagesBadge(), 3.0);
    QVERIFY(road.openTile(1));
    QVERIFY(road.waitFor([&] { return road.shown("InboxMenu"); }));
    road.savePicture("e2e_inbox_menu");

    // The training office's conversation, unread; the badge keeps the other office's answer.
    QVERIFY(road.openOffice(QStringLiteral("Eğitim / Kurs Talebi")));
    QCOMPARE(road.conversations().size(), 1);
    QCOMPARE(road.conversations().first()->icon->assetName(), QString("messageNewIcon"));
    QCOMPARE(road.messagesBadge(), 1.0);
    road.savePicture("e2e_inbox");

    Tap::at(Tap::centreOf(road.conversations().first()));
    QVERIFY(road.waitFor([&] { return road.threadShown(); }));
    QCOMPARE(road.bubbles().size(), 3);
    road.savePicture("e2e_inbox_read");

    // The answer, then the thread again with it at the end.
    auto* thread = road.screen<InboxRead>(QStringLiteral("InboxRead"));
    thread->replyBar()->setText(QStringLiteral("Kayıt için hangi belgeler gerekiyor?"));
    QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
    QVERIFY(road.waitFor([&] { return road.platform.dialogs.isOpen(); }));
    QCOMPARE(road.platform.dialogs.current().message, QString("Mesajınız başarıyla gönderildi."));
    QVERIFY(road.platform.dialogs.answer(QStringLiteral("Kapat")));
    QVERIFY(road.waitFor([&] { return road.threadShown() && road.bubbles().size() == 4; }));
    QCOMPARE(road.bubbles().last()->msg_txt->text(), QString("Kayıt için hangi belgeler gerekiyor?"));
    QVERIFY(road.bubbles().last()->own);
    QCOMPARE(thread->replyBar()->text(), QString("Cevap Yaz"));

    // Back: the conversation is read now.
    road.backKey();
    QVERIFY(road.waitFor([&] { return road.listed(); }));
    QCOMPARE(road.conversations().first()->icon->assetName(), QString("messageReadIcon"));

    // An office without conversations: the empty state, and a first message from its button.
    road.backKey();
    QVERIFY(road.waitFor([&] { return road.shown("InboxMenu"); }));
    QVERIFY(road.openOffice(QStringLiteral("Hukuk Bürosu")));
    QVERIFY(road.screen<Inbox>(QStringLiteral("Inbox"))->emptyState()->isVisible());
    road.savePicture("e2e_inbox_empty");
    QVERIFY(Tap::on(QStringLiteral("yeni_btn")));
    QVERIFY(road.platform.settle());
    auto* form = road.screen<InboxNew>(QStringLiteral("InboxNew"));
    QVERIFY(form->isVisible());
    form->konu()->field()->typeText(QStringLiteral("Sözleşme incelemesi"));
    form->mesaj()->field()->typeText(QStringLiteral("Bir hizmet sözleşmesini inceletmek istiyorum."));
    road.savePicture("e2e_inbox_new");
    QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
    QVERIFY(road.waitFor([&] { return road.platform.dialogs.isOpen(); }));
    QVERIFY(road.platform.dialogs.answer(QStringLiteral("Kapat")));
    QVERIFY(road.waitFor([&] { return !form->isVisible() && road.listed() && road.conversations().size() == 1; }));
    QCOMPARE(road.conversations().first()->msg_txt->shownText(), QString("Sözleşme incelemesi"));
    QCOMPARE(road.conversations().first()->name_txt->text(), QString("Hukuk Bürosu"));
}

QTEST_MAIN(TestE2eMessages)
#include "test_e2e_messages.moc"

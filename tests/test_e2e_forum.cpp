// The forum and the suggestion form end to end, through real HTTP on the loopback interface
// against the demo member service: the topics, a thread that scrolls, an answer that is confirmed
// but not listed, a new topic from the compose form, and a suggestion from the home page.
// Pictures of the forum screens with the demo data go to $ZUK_TEST_ARTEFACTS.
#include "DemoService.h"
#include "component/ReplyBar/ReplyBar.h"
#include "component/ScrollList/ScrollList.h"
#include "data/SSS_db.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/TextLabel.h"
#include "screens/Help.h"
#include "screens/InboxNew.h"
#include "screens/SSS.h"
#include "screens/SSSList.h"
#include "screens/SSSOku.h"
#include "screens/SSSOkuList.h"
#include "screens/list/SSSListClip.h"
#include "screens/list/SSSOkuListClip.h"
#include "support/DemoRoad.h"
#include "support/Tap.h"
#include "utils/FormField.h"
#include <QtTest>

namespace {
constexpr int FORUM_TILE = 7;

struct Road : DemoRoad {
    explicit Road(const QSize& screen = QSize(640, 1136)) : DemoRoad(screen) {}

    SSS* forum() const { return screen<SSS>(QStringLiteral("SSS")); }
    SSSOku* thread() const { return screen<SSSOku>(QStringLiteral("SSSOku")); }
    int rows() const { return forum()->list()->isVisible() ? forum()->list()->list_mc->numChildren() : 0; }
    // The answers the thread shows (drawn as the list reaches them).
    int bubbles() const { return int(SSS_db::read_ar.size()) - 1; }
    bool threadLoaded() const { return shown("SSSOku") && thread()->replyBar()->isVisible(); }
    bool dialogSays(const QString& message) const
    {
        return platform.dialogs.isOpen() && platform.dialogs.current().message == message;
    }
    QList<QStringList>& awaiting() { return demo().data().table(QStringLiteral("forum_awaiting_approval")); }

    bool openForum()
    {
        return waitFor([this] { return gridDrawn(); }) && openTile(FORUM_TILE)
            && waitFor([this] { return shown("SSS") && forum()->yeni_btn->isVisible(); });
    }
    // Taps the topic with that id in the list and waits for its thread.
    bool openTopic(const QString& id)
    {
        for (DisplayObject* child : forum()->list()->list_mc->children()) {
            auto* row = static_cast<SSSListClip*>(child);
            if (SSS_db::list_ar.value(row->index).id == id) {
                Tap::at(Tap::centreOf(row));
                return waitFor([this] { return threadLoaded(); });
            }
        }
        return false;
    }
};
}  // namespace

class TestE2eForum : public QObject {
    Q_OBJECT
private slots:
    void answerATopicAndStartOne();
    void sendASuggestion();
    void pictures_data();
    void pictures();
};

void TestE2eForum::answerATopicAndStartOne()
{
    Road road;
    QVERIFY(road.openForum());
    QCOMPARE(road.rows(), 6);

    // The thread that scrolls: its header, then its answers, opened at the top.
    QVERIFY(road.openTopic(QStringLiteral("107")));
    const auto header = road.thread()->list()->headerValues;
    QCOMPARE(header.at(0)->text(), QString("Ayşe Demir"));
    QVERIFY(header.at(2)->text().startsWith("Yangın tesisatı projelerinde"));
    const int answers = road.bubbles();
    QCOMPARE(answers, 9);
    QVERIFY(road.thread()->list()->scrollList()->contentHeight() > road.thread()->list()->scrollList()->visibleRect().height());

    // An answer: confirmed, awaiting approval, so the reloaded thread does not list it yet.
    road.thread()->replyBar()->input()->setText(QStringLiteral("Bizde de idare aynı şeyi istedi."));
    QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
    QVERIFY(road.waitFor([&] { return road.dialogSays(SSSOku::SENT); }));
    QVERIFY(road.waitFor([&] { return road.threadLoaded(); }));
    QCOMPARE(road.bubbles(), answers);
    QCOMPARE(road.thread()->replyBar()->text(), QString("Cevap Yaz"));
    QCOMPARE(road.awaiting().size(), 1);
    QCOMPARE(road.awaiting().at(0).at(0), QString("107"));
    QVERIFY(road.platform.dialogs.answer("Kapat"));

    // Back to the topics, which reload; a new topic from the compose form in mode "forum".
    road.backKey();
    QVERIFY(road.waitFor([&] { return road.shown("SSS") && road.forum()->yeni_btn->isVisible(); }));
    QVERIFY(Tap::on(QStringLiteral("yeni_btn")));
    auto* form = road.screen<InboxNew>(QStringLiteral("InboxNew"));
    QVERIFY(road.waitFor([&] { return road.shown("InboxNew"); }));
    QCOMPARE(form->sceneHandler, QString("forum"));
    form->konu()->field()->typeText(QStringLiteral("Deprem yönetmeliği semineri"));
    form->mesaj()->field()->typeText(QStringLiteral("Yeni yönetmelik için bir seminer düzenlenebilir mi?"));
    QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
    QVERIFY(road.waitFor([&] { return road.platform.dialogs.isOpen(); }));
    QCOMPARE(road.platform.dialogs.current().title, QString("Bilgi"));
    QVERIFY(road.platform.dialogs.answer("Kapat"));
    QVERIFY(road.waitFor([&] { return !road.shown("InboxNew"); }));
    QVERIFY(road.shown("SSS"));
    QCOMPARE(road.rows(), 6);
    QCOMPARE(road.awaiting().size(), 2);
    QCOMPARE(road.awaiting().at(1).at(0), QString("0"));
    QCOMPARE(road.awaiting().at(1).at(3), QString("Deprem yönetmeliği semineri"));
}

void TestE2eForum::sendASuggestion()
{
    Road road;
    QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
    QVERIFY(Tap::on(QStringLiteral("help_btn")));
    auto* form = road.screen<Help>(QStringLiteral("Help"));
    QVERIFY(road.waitFor([&] { return road.shown("Help"); }));
    form->mesaj()->field()->typeText(QStringLiteral("Takvim ekranı eklenebilir mi?"));
    QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
    QVERIFY(road.waitFor([&] { return road.dialogSays(QStringLiteral("Mesajınız başarıyla gönderildi.")); }));
    QVERIFY(road.platform.dialogs.answer("Kapat"));
    QVERIFY(road.waitFor([&] { return !road.shown("Help"); }));
    QVERIFY(road.shown("AnaSayfa"));
    const auto& kept = road.demo().data().table(QStringLiteral("suggestions"));
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.at(0), QStringList({DemoRoad::MEMBER, QString(), QStringLiteral("Takvim ekranı eklenebilir mi?")}));
}

void TestE2eForum::pictures_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestE2eForum::pictures()
{
    QFETCH(QSize, screen);
    Road road(screen);
    QVERIFY(road.openForum());
    road.savePicture(QStringLiteral("e2e_forum"));
    QVERIFY(road.openTopic(QStringLiteral("108")));
    road.savePicture(QStringLiteral("e2e_forum_thread"));
    road.backKey();
    QVERIFY(road.waitFor([&] { return road.shown("SSS") && road.forum()->yeni_btn->isVisible(); }));
    QVERIFY(road.openTopic(QStringLiteral("104")));
    QCOMPARE(road.bubbles(), 0);
    road.savePicture(QStringLiteral("e2e_forum_thread_without_answers"));
}

QTEST_MAIN(TestE2eForum)
#include "test_e2e_forum.moc"

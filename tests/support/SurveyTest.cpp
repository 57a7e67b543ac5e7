/*
 * Drives the survey screens as a member would: scripts the service's reply, navigates or taps, and
 * reads back what is drawn. The member is logged in by the constructor; openList() has to come
 * before openSurvey(), which taps a row of that list, and the option and page taps need the
 * question view that this opens.
 */
#include "support/SurveyTest.h"
#include "data/Menu_db.h"
#include "events/NavigationId.h"
#include "platform/display/TextLabel.h"
#include "screens/AnaSayfa.h"
#include "screens/Anket.h"
#include "screens/AnketOku.h"
#include "screens/AnketSoru.h"
#include "screens/MenuList.h"
#include "screens/list/MenuListClip.h"
#include "support/Tap.h"
#include <QtTest>

SurveyTest::SurveyTest(const QSize& screen, bool nativeDialogs)
    : ScreenTest(Device::Desktop, QString(), [screen, nativeDialogs](TestPlatform& p) {
          // Applied before the app starts, so the app is built with this screen size and dialog
          // setting.
          p.device.screen = screen;
          p.dialogs.setAvailable(nativeDialogs);
      })
{
    logInMember();
    record(QStringLiteral("AnketOku"));
}

Anket* SurveyTest::list() const { return screen<Anket>(QStringLiteral("Anket")); }
AnketOku* SurveyTest::pages() const { return screen<AnketOku>(QStringLiteral("AnketOku")); }
AnketSoru* SurveyTest::view() const { return pages()->soru(); }

void SurveyTest::openList(const QString& reply)
{
    platform.service.reply(QStringLiteral("surveylist"), reply);
    navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);
}

void SurveyTest::openSurvey(int row, const QString& questions)
{
    // Null and empty differ: QString() keeps the scripted reply, while "" scripts an empty one.
    if (!questions.isNull())
        platform.service.reply(QStringLiteral("surveyquestions"), questions);
    const QList<DisplayObject*> rows = list()->findByName(QStringLiteral("list_mc"))->children();
    QVERIFY(row < rows.size());
    Tap::at(Tap::centreOf(rows.at(row)));
    QVERIFY(platform.settle());
}

void SurveyTest::choose(char option) { tap(QString(QChar::fromLatin1(option)) + QStringLiteral("_btn")); }
void SurveyTest::tapNext() { tap(QStringLiteral("next_btn")); }
void SurveyTest::tapPrev() { tap(QStringLiteral("prev_btn")); }

void SurveyTest::answerAll(const QString& letters)
{
    for (int i = 0; i < letters.size(); ++i) {
        choose(letters.at(i).toLatin1());
        // No step after the last letter: "bad" taps b, next, a, next, d and stays on the third
        // page.
        if (i + 1 < letters.size())
            tapNext();
    }
}

QString SurveyTest::badge(int entryId) const
{
    auto* home = screen<AnaSayfa>(QStringLiteral("AnaSayfa"));
    for (DisplayObject* child : home->menuList()->list_mc->children()) {
        auto* clip = static_cast<MenuListClip*>(child);
        // bg_num is the tile's index into the menu list, which is how a drawn tile is matched to
        // its entry id.
        if (Menu_db::list_ar.value(clip->bg_num).id != entryId)
            continue;
        if (!clip->counter_mc || !clip->counter_mc->isVisible())
            return QString();
        return clip->my_txt->text();
    }
    // An entry without a tile gives the same null string as a hidden badge.
    return QString();
}

namespace {
// The title is the child named after the button: "next_btn" holds "next_btn_txt". The cast is
// unchecked, so that child has to exist and be a TextLabel.
QString titleOf(const DisplayObject* button)
{
    if (!button->isVisible())
        return QString();
    return static_cast<TextLabel*>(button->childByName(button->name() + QStringLiteral("_txt")))->text();
}
}  // namespace

QString SurveyTest::leftTitle() const { return titleOf(view()->prev_btn); }
QString SurveyTest::rightTitle() const { return titleOf(view()->next_btn); }

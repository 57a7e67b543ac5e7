/*
 * Holds one or more lists on one screen and shows one at a time, each with its own load state.
 * fetch changes a view's state, and render turns the states into what is visible: list, spinner or
 * empty text. Views are numbered in the order of addView, which comes first; addedToStage then
 * makes the parts render uses, so a fetch must come after both.
 */
#include "screens/CardListScreen.h"
#include "component/ScrollList/ListView.h"
#include "events/NavigationEvent.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

CardListScreen::CardListScreen(const QString& name, const QString& requestLabel, const QString& requestId)
    : ServiceScreen(name), m_requestLabel(requestLabel), m_requestId(requestId)
{
}

void CardListScreen::addView(ListView* list, const QString& title, const QString& emptyText)
{
    addChild(list);
    list->disposeTemporarily();
    m_views.append(View{list, title, emptyText});
}

void CardListScreen::addedToStage()
{
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), QColor(0xDC, 0xDE, 0xE3));
    ScreenFrame::titleBar(this, m_views.value(0).title, [this] { backClick(); });
    title_txt = static_cast<TextLabel*>(childByName(QStringLiteral("title_txt")));
    talep_btn = footButton(QStringLiteral("talep_btn"), m_requestLabel);
    talep_btn->onTap([this] { NavigationEvent::send(this, m_requestId); });
    load_mc = new Spinner(this, Spinner::belowTitleBar());
    empty_mc = new EmptyState(this, Spinner::belowTitleBar());
}

DisplayObject* CardListScreen::footButton(const QString& name, const QString& label)
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    // 90 high from 110 above the foot leaves a margin of 20 below, the same as at the sides.
    return ScreenFrame::button(this, name, QRectF(20 * s, screen.height() - 110 * s, screen.width() - 40 * s, 90 * s),
                               ColorSettings::button_blue, label, FontSettings::textSize(28));
}

void CardListScreen::disposeTemporarily()
{
    Screen::disposeTemporarily();
    for (const View& view : std::as_const(m_views))
        view.list->disposeTemporarily();
}

void CardListScreen::fetch(int view, RequestOwner& owner, const PhpData::Pairs& pairs,
                           std::function<bool(const QString&)> read)
{
    m_views[view].state = State::Loading;
    render();
    PhpData::request(
        owner.receiver(), pairs,
        [this, view, read = std::move(read)](const QString& reply) {
            // read must store the reply before the list is initialized, so that the list starts
            // from the new data; its result says whether there is anything to show.
            const bool any = read(reply);
            m_views[view].list->initialize();
            m_views[view].state = any ? State::List : State::Empty;
            render();
        },
        [this, view] {
            // A failed view shows neither list, spinner nor empty text. The alert comes even when
            // another view is on screen.
            m_views[view].state = State::Failed;
            render();
            Dialogs::connectionFailed();
        });
}

void CardListScreen::render()
{
    const View& shown = m_views.at(m_shown);
    title_txt->setText(shown.title);
    talep_btn->setVisible(m_shown == 0);
    if (shown.state == State::Loading)
        load_mc->show();
    else
        load_mc->hide();
    // A view off screen may finish loading: its state is kept and its list stays hidden until it
    // becomes the shown one.
    for (int i = 0; i < m_views.size(); ++i)
        m_views.at(i).list->setVisible(i == m_shown && m_views.at(i).state == State::List);
    if (shown.state == State::Empty)
        empty_mc->show(shown.emptyText);
    else
        empty_mc->hide();
}

#include "screens/FetchedListScreen.h"
#include "component/ScrollList/ListView.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Stage.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

FetchedListScreen::FetchedListScreen(const QString& name, const QString& title, const QString& emptyText,
                                     ListView* list)
    : ServiceScreen(name), m_list(list), m_title(title), m_emptyText(emptyText)
{
    addChild(m_list);
    m_list->disposeTemporarily();
}

void FetchedListScreen::addedToStage()
{
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), Qt::white);
    ScreenFrame::titleBar(this, m_title, [this] { backClick(); });
    load_mc = new Spinner(this, Spinner::belowTitleBar());
    empty_mc = new EmptyState(this, Spinner::belowTitleBar());
}

void FetchedListScreen::initialize()
{
    if (refreshFlag())
        fetch();
    Screen::initialize();
}

void FetchedListScreen::fetch()
{
    empty_mc->hide();
    load_mc->show();
    // The login's: the list is filled and the flag cleared whenever the reply comes, also on a
    // hidden screen, but never for the next member.
    PhpData::request(
        login().receiver(), request(),
        [this](const QString& reply) {
            const bool any = readReply(reply);
            load_mc->hide();
            if (any) {
                showRows();
            } else {
                listView()->removeRows();
                empty_mc->show(m_emptyText);
            }
            refreshFlag() = false;
        },
        [this] {
            load_mc->hide();
            Dialogs::connectionFailed();
        });
}

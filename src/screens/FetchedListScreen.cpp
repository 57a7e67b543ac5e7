#include "screens/FetchedListScreen.h"
#include "component/ScrollList/ListView.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"
#include <QPointer>

using Fetch = FetchedListScreen::Options::Fetch;
using Failure = FetchedListScreen::Options::Failure;

FetchedListScreen::FetchedListScreen(const QString& name, const QString& title, const QString& emptyText,
                                     ListView* list, const Options& options)
    : ServiceScreen(name), m_list(list), m_title(title), m_emptyText(emptyText), m_options(options)
{
    // Under the title bar, which the rows scroll beneath.
    addChild(m_list);
    m_list->disposeTemporarily();
}

void FetchedListScreen::addedToStage()
{
    const auto scaled = GeneralSettings::scaled;
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), Qt::white);
    ScreenFrame::titleBar(this, m_title, [this] { backClick(); });
    drawTitleBarParts();
    if (m_options.spinner)
        load_mc = new Spinner(this, Spinner::belowTitleBar());
    empty_mc = new EmptyState(this, scaled(ScreenFrame::TITLE_BAR_HEIGHT + m_options.emptyIconGap));
    empty_mc->alert_txt->setY(empty_mc->alertIcon->y() + empty_mc->alertIcon->height()
                              + scaled(m_options.emptyTextGap));
}

void FetchedListScreen::initialize()
{
    opening().renew();
    switch (m_options.fetch) {
    case Fetch::WhileFlagSet:
        if (flagSet())
            fetch(false);   // the rows of an earlier load stay under the spinner until the reply
        break;
    case Fetch::EveryOpening:
        // A reply that came after the screen was hidden may have rebuilt the list: it waits for
        // this opening's.
        m_list->disposeTemporarily();
        empty_mc->hide();
        fetch(false);
        break;
    case Fetch::EveryOpeningQuietly:
        if (flagSet()) {
            fetch(false);
        } else {
            fetch(true);
            showRows();
        }
        break;
    }
    Screen::initialize();
}

void FetchedListScreen::disposeTemporarily()
{
    // A spinner under a hidden screen would go on turning for nobody; the next fetch shows it again.
    if (load_mc)
        load_mc->hide();
    if (m_options.fetch == Fetch::EveryOpening && empty_mc) {   // built at the first showing
        m_list->disposeTemporarily();
        empty_mc->hide();
    }
    opening().end();
    Screen::disposeTemporarily();
}

void FetchedListScreen::fetch(bool quietly)
{
    if (!quietly) {
        empty_mc->hide();
        if (load_mc)
            load_mc->show();
    }
    RequestOwner& owner = m_options.owner == RequestOwner::Life::Opening ? opening() : login();
    const QPointer<QObject> askedFrom = opening().current();
    PhpData::request(
        owner.receiver(), request(), [this, askedFrom](const QString& reply) { replied(reply, !askedFrom.isNull()); },
        [this, askedFrom] { failed(!askedFrom.isNull()); });
}

void FetchedListScreen::replied(const QString& reply, bool openingLasts)
{
    if (isRefusal(reply)) {
        if (openingLasts) {
            stopWaiting();
            tellRefused();
        }
        return;
    }
    const bool any = readReply(reply);
    stopWaiting();
    if (any) {
        empty_mc->hide();
        showRows();
    } else {
        // A list built for an earlier reply must not show through under the empty state.
        m_list->removeRows();
        showEmpty();
    }
    if (m_options.reloadFlag)
        *m_options.reloadFlag = false;
}

void FetchedListScreen::failed(bool openingLasts)
{
    if (m_options.failure == Failure::WhileFlagSet && !flagSet())
        return;
    if (m_options.failure == Failure::WhileOpeningLasts && !openingLasts)
        return;
    stopWaiting();
    Dialogs::connectionFailed();
}

void FetchedListScreen::showEmpty() { empty_mc->show(m_emptyText); }

void FetchedListScreen::stopWaiting()
{
    if (load_mc)
        load_mc->hide();
}

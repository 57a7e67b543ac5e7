#include "screens/ServiceScreen.h"
#include "events/NavigationEvent.h"
#include "utils/Dialogs.h"

ServiceScreen::ServiceScreen(const QString& name) : Screen(name) {}

ServiceScreen::~ServiceScreen() = default;

void ServiceScreen::showInputs()
{
    for (const QPointer<QObject>& life : std::as_const(m_waiting))
        if (life)
            return;
    if (isVisible())
        setInputsVisible(true);
}

void ServiceScreen::waitRequest(RequestOwner& owner, const QString& message, const PhpData::Pairs& pairs,
                                std::function<AfterReply(const QString&)> onReply, std::function<void()> onFailure)
{
    setInputsVisible(false);
    const int ticket = NavigationEvent::loaderOnFor(this, message);
    // The request itself belongs to the screen, so that its overlay still goes when the owner's
    // life has ended (the member stepped back while it was up); the handlers belong to the owner.
    const QPointer<QObject> life = owner.current();
    m_waiting.append(life);
    // Takes the request's own overlay down; true when the result is still the owner's to handle.
    auto settle = [this, ticket, life] {
        m_waiting.removeOne(life);
        m_waiting.removeAll(nullptr);
        NavigationEvent::loaderOff(this, ticket);
        if (life)
            return true;
        showInputs();
        return false;
    };
    PhpData::request(
        this, pairs,
        [this, settle, onReply = std::move(onReply)](const QString& reply) {
            if (!settle())
                return;
            if (onReply(reply) == AfterReply::ShowInputs)
                showInputs();
        },
        [this, settle, onFailure = std::move(onFailure)] {
            if (!settle())
                return;
            showInputs();
            if (onFailure)
                onFailure();
            Dialogs::connectionFailed();
        });
}


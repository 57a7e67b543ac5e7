#include "screens/ThreadScreen.h"
#include "component/ReplyBar/ReplyBar.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "objects/Spinner.h"
#include "utils/Dialogs.h"

ThreadScreen::ThreadScreen(const QString& name, Answer answer) : ServiceScreen(name), m_answer(std::move(answer)) {}

ThreadScreen::~ThreadScreen() = default;

void ThreadScreen::addReplyBar()
{
    m_bar = new ReplyBar([this] { mesajGonder(); });
    m_bar->hideBar();
    addChild(m_bar);
    m_spinner = new Spinner(this, Spinner::belowTitleBar());
}

void ThreadScreen::initialize()
{
    opening().renew();
    opened();
    m_bar->setInputVisible(false);
    Screen::initialize();
    loadThread();
}

void ThreadScreen::disposeTemporarily()
{
    opening().end();
    // A load dropped by closing would leave its spinner turning in the hidden screen.
    if (m_spinner)
        m_spinner->hide();
    Screen::disposeTemporarily();
}

void ThreadScreen::setInputsVisible(bool visible) { m_bar->setInputVisible(visible); }

// What is shown stays as it is meanwhile: nothing at an opening, the old thread while reloading
// after an answer, with the input still shown.
void ThreadScreen::loadThread()
{
    hideThread();
    m_bar->hideBar();
    m_spinner->show();
    PhpData::request(
        opening().receiver(), threadRequest(),
        [this](const QString& reply) {
            m_spinner->hide();
            showThread(reply);
        },
        [this] {
            NavigationEvent::send(this, NavigationId::LoaderOff);
            m_spinner->hide();
            Dialogs::connectionFailed();
        });
}

void ThreadScreen::showThread(const QString& reply)
{
    m_bar->setPlaceholder();
    showInputs();
    fillThread(reply);
    m_bar->showBar();
}

void ThreadScreen::mesajGonder()
{
    m_bar->send([this](const QString& answer) {
        const QPointer<QObject> sentFrom = opening().current();
        waitRequest(login(), Dialogs::SENDING_MESSAGE, answerRequest(answer),
                    [this, sentFrom](const QString& reply) { return answered(reply, sentFrom); });
    });
}

ServiceScreen::AfterReply ThreadScreen::answered(const QString& reply, const QPointer<QObject>& sentFrom)
{
    const bool taken = reply == m_answer.taken;
    if (taken)
        Dialogs::alert(Dialogs::SENT_TITLE, m_answer.sent, Dialogs::CLOSE);
    else
        Dialogs::alert(Dialogs::WARNING_TITLE, m_answer.failed, Dialogs::OK);
    if (!sentFrom)
        return AfterReply::KeepInputsHidden;
    if (taken) {
        m_bar->setText(ReplyBar::PLACEHOLDER);
        // Without waiting for the dialog: the answer shows once the service lists it.
        loadThread();
    }
    return AfterReply::ShowInputs;
}

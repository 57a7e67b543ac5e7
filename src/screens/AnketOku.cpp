/*
 * Runs a survey from opening to paging: initialize copies the tapped survey and asks for its
 * questions, and questionsLoaded puts the reply into Anket_db and fills the dots and the question
 * view. From then on the question view reports taps as DataEvents and soruHandlerData turns them
 * into a page change. Both sides share Anket_db::soruPageNumber, so it must hold the new page
 * before m_soru->initialize() reads it.
 */
#include "screens/AnketOku.h"
#include "component/PageIndicator/PageIndicator.h"
#include "data/Anket_db.h"
#include "net/service/SurveysClient.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/AnketSoru.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/ScreenFrame.h"

namespace {
const auto scaled = GeneralSettings::scaled;
const QColor LINE_COLOUR(0xCC, 0xCC, 0xCC);
const QColor DOT_COLOUR(0x99, 0x99, 0x99);
}  // namespace

AnketOku::AnketOku() : ServiceScreen(QStringLiteral("AnketOku")) {}

AnketOku::~AnketOku() = default;

void AnketOku::addedToStage()
{
    drawGame();
}

void AnketOku::drawGame()
{
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, QString(), FontSettings::textSize(34), QStringLiteral("center"),
                            FontSettings::semiBoldFont, screen.width(), 0, 0,
                            scaled(ScreenFrame::TITLE_BAR_HEIGHT) + scaled(30), ColorSettings::button_red, true);
    addChild(name_txt);
    line_mc = new DisplayObject(QStringLiteral("line_mc"));
    line_mc->setTapEnabled(false);
    line_mc->graphics().fillRect(QRectF(0, 0, screen.width(), 1), LINE_COLOUR);
    addChild(line_mc);

    m_soru = new AnketSoru();
    addChild(m_soru);
    m_soru->disposeTemporarily();
    m_soru->addEventListener(DataEvent::DATA,
                             [this](Event& e) { soruHandlerData(static_cast<DataEvent&>(e).text()); });

    m_dots = new PageIndicator(screen.width(), screen.height(), 0, DOT_COLOUR, ColorSettings::logo_color);
    addChild(m_dots);

    // A question too tall for its room runs up over the name; the bar stays above it.
    ScreenFrame::titleBar(this, TITLE, [this] { backClick(); });
    placeName();
}

// Runs once while building, with an empty name, and again when the name is set, since a taller
// name pushes the line down. It must come before m_soru->initialize(), whose layout subtracts the
// view's own y from the screen height.
void AnketOku::placeName()
{
    line_mc->setY(name_txt->y() + name_txt->textHeight() + scaled(30));
    m_soru->setY(line_mc->y() + scaled(20));
}

void AnketOku::initialize()
{
    opening().renew();
    // value() yields a default record when nothing stands at the selected index.
    m_survey = Anket_db::list_ar.value(Anket_db::list_selected);
    m_soru->setSurvey(m_survey);
    // The last opening's name and question go now, so nothing of them shows while the new
    // questions load.
    name_txt->setText(QString());
    m_soru->disposeTemporarily();
    Screen::initialize();
    anketSoruService();
}

void AnketOku::disposeTemporarily()
{
    opening().end();
    name_txt->setText(QString());
    m_soru->disposeTemporarily();
    Screen::disposeTemporarily();
}

void AnketOku::anketSoruService()
{
    // This opening's: the questions are the survey copied when it began, and every opening starts
    // afresh; a reply that comes once the pages closed, or another survey opened since, would put
    // its questions under the wrong name and send the answers for the wrong survey. Its overlay
    // still goes, and never one raised since.
    waitRequest(opening(), QStringLiteral("Sorular Yükleniyor\n\nLütfen Bekleyiniz."),
                SurveysClient::surveyQuestions(m_survey.id),
                [this](const QString& reply) {
                    questionsLoaded(reply);
                    return AfterReply::ShowInputs;
                });
}

void AnketOku::questionsLoaded(const QString& reply)
{
    Anket_db::readSurveyQuestions(reply);
    Anket_db::soruPageNumber = 1;
    m_dots->update(int(Anket_db::soru_ar.size()));
    name_txt->setText(m_survey.name);
    placeName();
    // With no question the view would be shown still holding its former texts, because its
    // updateData returns early; it is hidden instead.
    if (Anket_db::soru_ar.isEmpty())
        m_soru->disposeTemporarily();
    else
        m_soru->initialize();
}

void AnketOku::soruHandlerData(const QString& text)
{
    const int n = int(Anket_db::soru_ar.size());
    int& page = Anket_db::soruPageNumber;
    // Pages run from 1 to n: with 3 questions, NEXT on page 3 and PREV on page 1 leave the number
    // alone and only redraw the same page.
    if (text == AnketSoru::NEXT) {
        if (page < n)
            ++page;
    } else if (text == AnketSoru::PREV) {
        if (page != 1)
            --page;
    } else if (text == AnketSoru::SORU) {
        const int gap = Anket_db::firstUnanswered();
        // 0 stands for no gap; any other value is already a page number.
        if (gap == 0)
            return;
        page = gap;
    } else {
        return;
    }
    m_soru->initialize();
    m_dots->select(page);
}

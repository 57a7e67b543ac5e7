/*
 * Shows the question at Anket_db::soruPageNumber and writes the chosen letter straight into that
 * record, so the answers outlive a page turn and are read back from Anket_db when sent. initialize
 * refills the view: reset, texts, layout, then either the earlier choice is replayed through
 * cevapClick or nextBtnShow runs alone. Page turns go out through report and come back as the
 * owner's call of initialize. The display objects are made once in drawGame, so it must run before
 * the first initialize.
 */
#include "screens/AnketSoru.h"
#include "data/Anket_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/SurveysClient.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"
#include "utils/ScreenFrame.h"
#include <QPointer>
#include <algorithm>

namespace {
const auto scaled = GeneralSettings::scaled;
const QColor LINE_COLOUR(0xCC, 0xCC, 0xCC);
const QColor UNCHOSEN(0x93, 0x99, 0xA5);
const QStringList LETTERS = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
constexpr qreal BUTTON_HEIGHT = 80;

// Returns a reference into the record; 3 and any other number give d, so callers keep to 0 to 3.
QString& optionText(AnketSoruRecord& q, int option)
{
    switch (option) {
    case 0: return q.a;
    case 1: return q.b;
    case 2: return q.c;
    default: return q.d;
    }
}

qreal screenWidth() { return Stage::current()->size().width(); }
qreal screenHeight() { return Stage::current()->size().height(); }

// The page's question, or null when the page has none.
AnketSoruRecord* currentQuestion()
{
    // The page number counts from 1: page 3 of 5 is index 2, while page 0 or 6 gives null. The
    // pointer goes into the list itself, so it must not be kept across a change of the list.
    const int p = Anket_db::soruPageNumber;
    if (p < 1 || p > Anket_db::soru_ar.size())
        return nullptr;
    return &Anket_db::soru_ar[p - 1];
}
}  // namespace

AnketSoru::AnketSoru() : ServiceScreen(QStringLiteral("AnketSoru")) {}

AnketSoru::~AnketSoru() = default;

void AnketSoru::addedToStage()
{
    drawGame();
}

void AnketSoru::drawGame()
{
    const qreal width = screenWidth();
    // One line in the question's font and size, measured once; layOut subtracts it to learn how
    // much taller a wrapped question is.
    TextLabel probe;
    probe.setFont(FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(30)));
    probe.setText(QStringLiteral("A"));
    m_lineHeight = probe.textHeight();

    soru_txt = new TextLabel(QStringLiteral("soru_txt"));
    soru_txt->setTapEnabled(false);
    CreateTextField::action(soru_txt, QString(), FontSettings::textSize(30), QStringLiteral("left"),
                            FontSettings::semiBoldFont, width - scaled(40), 0, scaled(20), 0, Qt::black, true);

    line1_mc = new DisplayObject(QStringLiteral("line1_mc"));
    line1_mc->setTapEnabled(false);
    line1_mc->graphics().fillRect(QRectF(0, 0, width, 1), LINE_COLOUR);
    line2_mc = new DisplayObject(QStringLiteral("line2_mc"));
    line2_mc->setTapEnabled(false);
    line2_mc->graphics().fillRect(QRectF(0, 0, width, 1), LINE_COLOUR);

    // The bands lie under everything: a tap on a mark or a text reaches its band.
    for (const QString& letter : LETTERS) {
        auto* band = new DisplayObject(letter + QStringLiteral("_btn"));
        // The capture reads bands.size() before the band is appended, which numbers the options 0
        // to 3.
        band->onTap([this, option = int(bands.size())] { cevapClick(option); });
        addChild(band);
        bands << band;
    }
    addChild(line1_mc);
    addChild(line2_mc);
    for (const QString& letter : LETTERS) {
        auto* mark = new Asset(QStringLiteral("cevap_mc"), letter + QStringLiteral("_mc"));
        mark->setTapEnabled(false);
        mark->setScale(GeneralSettings::scaleFactor);
        addChild(mark);
        marks << mark;
        auto* text = new TextLabel(letter + QStringLiteral("_txt"));
        text->setTapEnabled(false);
        CreateTextField::action(text, QString(), FontSettings::textSize(28), QStringLiteral("left"),
                                FontSettings::regularFont, width - scaled(110), 0, 0, 0, UNCHOSEN, true);
        addChild(text);
        texts << text;
    }
    // The bands can be filled only now that a mark's height is known. Each is the mark plus 40
    // above and 40 below, the same pitch layOut uses, so neighbouring bands meet without a gap or
    // overlap. Opacity 0 keeps them unseen.
    const qreal mark = marks.first()->height();
    for (int i = 0; i < 4; ++i)
        bands[i]->graphics().fillRect(QRectF(0, 0, width, mark + scaled(80)), Qt::black, 0.0);
    addChild(soru_txt);

    const QRectF half(scaled(20), 0, width / 2 - scaled(30), scaled(BUTTON_HEIGHT));
    prev_btn = ScreenFrame::button(this, QStringLiteral("prev_btn"), half, ColorSettings::button_red, ONCEKI,
                                   FontSettings::textSize(28), FontSettings::regularFont);
    prev_btn->onTap([this] { report(PREV); });
    next_btn = ScreenFrame::button(this, QStringLiteral("next_btn"), half, ColorSettings::button_blue, DEVAM,
                                   FontSettings::textSize(28), FontSettings::regularFont);
    next_btn->onTap([this] { m_finishing ? anketiBitir() : report(NEXT); });
    const auto icon = [this](const QString& name) {
        auto* asset = new Asset(name);
        asset->setTapEnabled(false);
        asset->setScale(GeneralSettings::scaleFactor);
        addChild(asset);
        return asset;
    };
    prevIcon = icon(QStringLiteral("prevIcon"));
    nextIcon = icon(QStringLiteral("nextIcon"));
    finishIcon = icon(QStringLiteral("finishIcon"));
    hideButtons();
}

void AnketSoru::report(const QString& text)
{
    DataEvent e(text);
    dispatchEvent(e);
}

void AnketSoru::initialize()
{
    updateData();
    Screen::initialize();
}

void AnketSoru::updateData()
{
    AnketSoruRecord* q = currentQuestion();
    if (!q)
        return;
    resetOptions();
    soru_txt->setText(q->soru);
    for (int i = 0; i < 4; ++i) {
        texts[i]->setText(optionText(*q, i));
        // An option without a text is not offered; its place stays empty.
        const bool offered = i < 2 || !optionText(*q, i).isEmpty();
        // Options a and b show even without a text; c and d need one.
        marks[i]->setVisible(offered);
        texts[i]->setVisible(offered);
        bands[i]->setVisible(offered);
    }
    layOut();
    hideButtons();
    // indexOf gives -1 for a question with no answer yet. A stored answer is replayed as a tap,
    // which writes the same letter again and ends in nextBtnShow, so both branches leave the
    // buttons set.
    const int chosen = int(LETTERS.indexOf(q->cevap));
    if (chosen >= 0)
        cevapClick(chosen);
    else
        nextBtnShow();
}

void AnketSoru::layOut()
{
    const qreal width = screenWidth();
    const qreal mark = marks.first()->height();
    const qreal q = soru_txt->textHeight();
    const qreal extra = q > m_lineHeight ? q - m_lineHeight : 0;
    const qreal free = screenHeight() - (y() + scaled(10) + 5 * mark + scaled(450) + extra);
    soru_txt->setY(free / 2 - q / 2);
    line1_mc->setY(q + free);

    qreal top = line1_mc->y() + scaled(40);
    for (int i = 0; i < 4; ++i) {
        marks[i]->setPos(scaled(20), top);
        texts[i]->setPos(scaled(20) + marks[i]->width() + scaled(20), top + (mark - texts[i]->textHeight()) / 2);
        bands[i]->setY(top - scaled(40));
        if (i < 3)
            top += mark + scaled(80);
    }
    // Hidden options are placed too, so a question with two options has its line and buttons where
    // one with four has them.
    line2_mc->setY(marks[3]->y() + mark + scaled(40));
    const qreal buttons = line2_mc->y() + scaled(20);
    prev_btn->setY(buttons);
    next_btn->setY(buttons);
    for (Asset* icon : {prevIcon, nextIcon, finishIcon})
        icon->setY(buttons + (scaled(BUTTON_HEIGHT) - icon->height()) / 2);
    prevIcon->setX(scaled(20));
    nextIcon->setX(width - scaled(40) - nextIcon->width());
    finishIcon->setX(width - scaled(40) - finishIcon->width());
}

void AnketSoru::resetOptions()
{
    for (int i = 0; i < 4; ++i) {
        // Frame 1 in UNCHOSEN is the look of an option not taken, frame 2 in logo_color that of
        // the chosen one.
        marks[i]->setFrame(1);
        FormatUtil::movieClipColorChange(marks[i], UNCHOSEN);
        texts[i]->setColor(UNCHOSEN);
    }
}

// A tap on the chosen option keeps it: an answer can be changed, not withdrawn.
void AnketSoru::cevapClick(int option)
{
    AnketSoruRecord* q = currentQuestion();
    if (!q)
        return;
    resetOptions();
    marks[option]->setFrame(2);
    FormatUtil::movieClipColorChange(marks[option], ColorSettings::logo_color);
    texts[option]->setColor(ColorSettings::logo_color);
    // Stored before nextBtnShow asks allAnswered: the answer that fills the last gap brings the
    // finish button to full opacity at once.
    q->cevap = LETTERS[option];
    nextBtnShow();
}

void AnketSoru::hideButtons()
{
    for (DisplayObject* element : {prev_btn, next_btn, static_cast<DisplayObject*>(prevIcon),
                                   static_cast<DisplayObject*>(nextIcon), static_cast<DisplayObject*>(finishIcon)})
        element->setVisible(false);
}

void AnketSoru::drawButton(DisplayObject* button, const QRectF& rect, const QColor& fill, qreal opacity,
                           const QString& title)
{
    // Only the fill fades: the title and the icon stay as they are, and a faded button still
    // takes taps.
    button->graphics().clear();
    // Drawn from the button's own origin after the clear, or a full-width fill from page 1 would
    // remain beneath a half-width one. The y that layOut gave the button stays.
    button->graphics().fillRect(QRectF(QPointF(0, 0), rect.size()), fill, opacity);
    button->setX(rect.x());
    auto* label = static_cast<TextLabel*>(button->childByName(button->name() + QStringLiteral("_txt")));
    label->setText(title);
    label->setBoxWidth(rect.width());
    label->setY((rect.height() - label->textHeight()) / 2);
    button->setVisible(true);
}

void AnketSoru::nextBtnShow()
{
    const int n = int(Anket_db::soru_ar.size());
    const int p = Anket_db::soruPageNumber;
    const qreal width = screenWidth();
    const qreal height = scaled(BUTTON_HEIGHT);
    // At scale 1 and width 640, full spans 20 to 620, and right spans 330 to 620, beside prev_btn
    // at 20 to 310.
    const QRectF full(scaled(20), 0, width - scaled(40), height);
    const QRectF left(scaled(20), 0, width / 2 - scaled(30), height);
    const QRectF right(width / 2 + scaled(10), 0, width / 2 - scaled(30), height);
    // A survey of one question is first and last at once: no way back, and a full-width finish
    // button.
    const bool first = p == 1;
    m_finishing = p == n;
    m_finishOpacity = Anket_db::allAnswered() ? 1.0 : UNFINISHED_OPACITY;

    prev_btn->setVisible(!first);
    prevIcon->setVisible(!first);
    if (m_finishing) {
        drawButton(next_btn, first ? full : right, ColorSettings::button_green, m_finishOpacity, BITIR);
    } else {
        drawButton(next_btn, first ? full : right, ColorSettings::button_blue, 1.0, DEVAM);
    }
    nextIcon->setVisible(!m_finishing);
    finishIcon->setVisible(m_finishing);
}

void AnketSoru::anketiBitir()
{
    if (Anket_db::allAnswered()) {
        anketiBitirService();
        return;
    }
    // The page turns to the first gap before the alert comes up, so closing it leaves the member
    // at the question to answer.
    report(SORU);
    Dialogs::alert(Dialogs::WARNING_TITLE, QStringLiteral("Lütfen anketteki tüm soruları cevaplayınız."),
                   QStringLiteral("Kapat"));
}

void AnketSoru::anketiBitirService()
{
    const PhpData::Pairs pairs = SurveysClient::surveyAnswer(User_db::IDENT_ID, m_survey.id, Anket_db::answerString());
    // The member's: the service took the answers whether or not the pages are still open, so a
    // reply of this login is told even after the member left; a reply, or a closing, after a
    // logout or another member's login is dropped. The wait overlay covers the view until the reply, so the answers cannot go twice.
    waitRequest(login(), QStringLiteral("Anket Gönderiliyor\n\nLütfen Bekleyiniz."), pairs, [this](const QString& reply) {
        // Any reply other than this exact text counts as a failure: the answers stay in Anket_db
        // and the list is not marked.
        if (reply == SurveysClient::ANSWERS_TAKEN) {
            Anket_db::list_refresh = true;
            // QPointer becomes null when the login's object is destroyed, so an alert closed after
            // that navigates nowhere.
            const QPointer<QObject> member = login().current();
            Dialogs::alert(QStringLiteral("Anket Bitti"), QStringLiteral("Anketimize katıldığınız için teşekkür ederiz."),
                           QStringLiteral("Kapat"), [this, member] {
                               // Closing from the home page would open the list over it.
                               if (member && surveyScreensShown())
                                   NavigationEvent::send(this, NavigationId::AnketOkuClose);
                           });
        } else {
            Dialogs::alert(QStringLiteral("Hata"), QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz."),
                           QStringLiteral("Kapat"));
        }
        return AfterReply::ShowInputs;
    });
}

// Looks first at its parent, the survey pages, then at their sibling named Anket. A missing
// parent, shell or list counts as not shown.
bool AnketSoru::surveyScreensShown() const
{
    const DisplayObject* pages = parentObject();
    if (!pages)
        return false;
    if (pages->isVisible())
        return true;
    const DisplayObject* shell = pages->parentObject();
    const DisplayObject* list = shell ? shell->childByName(QStringLiteral("Anket")) : nullptr;
    return list && list->isVisible();
}

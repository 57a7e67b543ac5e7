#pragma once
#include "data/AnketRecord.h"
#include "screens/ServiceScreen.h"
#include <QList>

class Asset;
class TextLabel;

// The question view of the survey pages: one question with up to four options and the buttons
// to page, built once and filled again for each page (Anket_db::soruPageNumber). Choosing marks
// one option and stores its letter as the question's answer; "Anketi Bitir" sends the answers
// once every question has one, and otherwise sends its owner to the first gap.
//
// It reports to its owner with a non-bubbling DataEvent: NEXT, PREV or SORU (the first
// unanswered question).
//
// The answer block (the two lines, the options and the buttons) stands at the same place on
// every page, its foot at the screen height less (M + 40 - L), M being an option mark's height
// and L one line of the question; the question stands above it, and runs up when it is taller
// than the room there.
class AnketSoru : public ServiceScreen {
    Q_OBJECT
public:
    static inline const QString NEXT = QStringLiteral("next");
    static inline const QString PREV = QStringLiteral("prev");
    static inline const QString SORU = QStringLiteral("soru");

    static inline const QString DEVAM = QStringLiteral("Devam Et");
    static inline const QString ONCEKI = QStringLiteral("Önceki Soru");
    static inline const QString BITIR = QStringLiteral("Anketi Bitir");
    static constexpr qreal UNFINISHED_OPACITY = 0.3;

    AnketSoru();
    ~AnketSoru() override;

    // The survey the answers are sent for, as its owner copied it at opening.
    void setSurvey(const AnketRecord& survey) { m_survey = survey; }

    // Fills the view for the page on screen and shows it.
    void initialize() override;

    // The right-hand button's role on the page, and the look it has there.
    bool finishing() const { return m_finishing; }
    qreal finishOpacity() const { return m_finishOpacity; }

    TextLabel* soru_txt = nullptr;
    DisplayObject* line1_mc = nullptr;
    DisplayObject* line2_mc = nullptr;
    QList<Asset*> marks;          // a_mc .. d_mc
    QList<TextLabel*> texts;      // a_txt .. d_txt
    QList<DisplayObject*> bands;  // a_btn .. d_btn
    DisplayObject* prev_btn = nullptr;
    DisplayObject* next_btn = nullptr;
    Asset* prevIcon = nullptr;
    Asset* nextIcon = nullptr;
    Asset* finishIcon = nullptr;

protected:
    void addedToStage() override;

private:
    void drawGame();
    void updateData();
    void layOut();
    void resetOptions();
    void cevapClick(int option);
    void hideButtons();
    void nextBtnShow();
    void drawButton(DisplayObject* button, const QRectF& rect, const QColor& fill, qreal opacity,
                    const QString& title);
    void anketiBitir();
    void anketiBitirService();
    void report(const QString& text);
    // Whether the survey pages or the survey list are on screen, for a late reply's close.
    bool surveyScreensShown() const;

    AnketRecord m_survey;
    bool m_finishing = false;
    qreal m_finishOpacity = 1;
    qreal m_lineHeight = 0;   // one line of the question
};

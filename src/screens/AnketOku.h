#pragma once
#include "data/AnketRecord.h"
#include "screens/ServiceScreen.h"

class AnketSoru;
class DisplayObject;
class PageIndicator;
class TextLabel;

// The survey pages: the tapped survey's name, its questions one page at a time in the one
// question view, and a row of page dots at the foot of the screen. Every opening fetches the
// questions again and starts on page 1 with no answer; the questions of an opening that ended are
// dropped.
//
// The survey is copied when the pages open: a survey list that arrives later replaces the list
// the tap was made in, and must not change the name shown or the survey the answers go to.
class AnketOku : public ServiceScreen {
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Anketler");

    AnketOku();
    ~AnketOku() override;

    void initialize() override;
    void disposeTemporarily() override;

    const AnketRecord& survey() const { return m_survey; }
    AnketSoru* soru() const { return m_soru; }
    PageIndicator* dots() const { return m_dots; }
    TextLabel* name_txt = nullptr;
    DisplayObject* line_mc = nullptr;

protected:
    void addedToStage() override;

private:
    void drawGame();
    void anketSoruService();
    void questionsLoaded(const QString& reply);
    void placeName();
    void soruHandlerData(const QString& text);

    AnketRecord m_survey;
    AnketSoru* m_soru = nullptr;
    PageIndicator* m_dots = nullptr;
};

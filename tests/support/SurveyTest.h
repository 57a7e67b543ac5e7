#pragma once
#include "support/ScreenTest.h"
#include <QSize>
#include <QString>

class Anket;
class AnketOku;
class AnketSoru;

// A logged-in member on the home page, ready to open the survey list and a survey; navigation
// ids are recorded on the survey pages (where the question view's ids rise through too).
//
//   SurveyTest app;
//   app.openList("11~Memnuniyet");
//   app.openSurvey(0, "1~Soru~A~B~C~D");
//   app.choose('b'); app.tapNext();
class SurveyTest : public ScreenTest {
public:
    explicit SurveyTest(const QSize& screen = QSize(640, 1136), bool nativeDialogs = true);

    // The survey list opened from the home grid with this "surveylist" reply.
    void openList(const QString& reply);
    // The row of that index tapped, and the survey's pages opened with this "surveyquestions" reply
    // (a null one keeps what is scripted).
    void openSurvey(int row, const QString& questions = QString());

    // Taps on the question view.
    void choose(char option);   // 'a' to 'd'
    void tapNext();
    void tapPrev();
    void answerAll(const QString& letters);   // "bad": b on page 1, a on page 2, ... then stays

    // The home grid's badge as drawn on the tile of that entry: its text, or "" when hidden.
    QString badge(int entryId) const;
    // The buttons' titles as drawn, left to right ("" where a button is hidden).
    QString leftTitle() const;
    QString rightTitle() const;

    Anket* list() const;
    AnketOku* pages() const;
    AnketSoru* view() const;
};

#pragma once
#include "screens/FetchedListScreen.h"
#include <QStringList>

class IlanList;
class TextLabel;

// The job ads ("joblist2"), fetched at the first opening, after a failed fetch and after the
// shell marked them on a return from a long pause, with the member's job-seeking status in a bar
// at the foot. "Değiştir" picks a new status, which is posted at once ("chjobst") and shown at
// once; that request is one nobody waits for: no spinner, and a failure says nothing.
class Ilan : public FetchedListScreen {
    Q_OBJECT
public:
    Ilan();

    void initialize() override;
    void backClick() override;

    // The label of a status code in the bar; nothing for a code that is none of "0" to "3".
    static QString statusLabel(const QString& code);

    IlanList* const ilanList;
    TextLabel* durumTitle_txt = nullptr;
    DisplayObject* talep_btn = nullptr;

    const QStringList talep_vc;
    int talep_sc = 0;   // the option chosen last in this run: the picker's start, the stepping's base

protected:
    void addedToStage() override;
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;

private:
    void updateData();
    void talepClick();
    void choose(int option);
    void listClick();
};

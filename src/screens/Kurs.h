#pragma once
#include "screens/CardListScreen.h"

class KursList;

// The course list "Kurslar": every opening asks for the member's courses and shows them as
// picture cards; a card opens the course detail over the list, the button at the foot asks the
// shell for the course request form. While open it is loading (the spinner), showing its cards,
// empty ("Henüz bir kurs yok.") or failed (the title bar and the button only). A reply that comes
// late, even while the screen is hidden, is read all the same within the member's login: the last
// to arrive decides.
class Kurs : public CardListScreen {
    Q_OBJECT
public:
    Kurs();

    void initialize() override;

    State state() const { return stateOf(COURSES); }
    KursList* kursList() const { return m_list; }

    static inline const QString EMPTY_TEXT = QStringLiteral("Henüz bir kurs yok.");

private:
    void kursService();

    static constexpr int COURSES = 0;

    KursList* m_list;
};

#pragma once
#include "screens/ServiceScreen.h"

class EmptyState;
class KursList;
class Spinner;
class TextLabel;

// The course list "Kurslar": every opening asks for the member's courses and shows them as
// picture cards; a card opens the course detail over the list, the button at the foot asks the
// shell for the course request form. While open it is loading (the spinner), showing its cards,
// empty ("Henüz bir kurs yok.") or failed (the title bar and the button only). A reply that comes
// late, even while the screen is hidden, is read all the same within the member's login: the last
// to arrive decides.
class Kurs : public ServiceScreen {
    Q_OBJECT
public:
    Kurs();

    void initialize() override;
    void disposeTemporarily() override;

    enum class State { Loading, List, Empty, Failed };
    State state() const { return m_state; }

    KursList* kursList() const { return m_list; }
    Spinner* load_mc = nullptr;
    EmptyState* empty_mc = nullptr;
    DisplayObject* talep_btn = nullptr;

    static inline const QString EMPTY_TEXT = QStringLiteral("Henüz bir kurs yok.");

protected:
    void addedToStage() override;

private:
    void kursService();
    void phpSuccess(const QString& reply);
    void phpError();
    void render();

    KursList* m_list = nullptr;
    State m_state = State::Loading;
};

#pragma once
#include "screens/CardListScreen.h"

class EtkinlikGecmisList;
class EtkinlikList;

// The events "Etkinlikler": every opening asks for the upcoming events and shows them as picture
// cards under an entry row into the past events; a card opens the event detail over the screen,
// the button at the foot asks the shell for the event request form. Past mode ("Geçmiş
// Etkinlikler", from the entry row or from the empty state's button) asks for the past events
// anew each time; back leaves it for the events view as it was.
//
// Each of the two views keeps its own state (loading, list, empty, failed), and the screen shows
// the state of the view it is in. Within one opening a reply is read whenever it comes, the last
// to arrive deciding: one for the view not shown fills its holder and its hidden list only. A
// reply that comes after its opening ended is dropped.
class Etkinlik : public CardListScreen {
    Q_OBJECT
public:
    Etkinlik();

    void initialize() override;
    void disposeTemporarily() override;
    void backClick() override;

    bool pastMode() const { return shownView() == PAST; }
    State eventsState() const { return stateOf(EVENTS); }
    State pastState() const { return stateOf(PAST); }

    EtkinlikList* etkinlikList() const { return m_list; }
    EtkinlikGecmisList* gecmisList() const { return m_gecmisList; }
    DisplayObject* gecmis_btn = nullptr;

    static inline const QString TITLE = QStringLiteral("Etkinlikler");
    static inline const QString PAST_TITLE = QStringLiteral("Geçmiş Etkinlikler");
    static inline const QString EMPTY_TEXT = QStringLiteral("Henüz bir etkinlik yok.");
    static inline const QString PAST_EMPTY_TEXT = QStringLiteral("Geçmiş etkinlik bulunamadı.");

protected:
    void addedToStage() override;
    void render() override;

private:
    void listClick(const QString& text);
    void eventService();
    void gecmisService();

    static constexpr int EVENTS = 0;
    static constexpr int PAST = 1;

    EtkinlikList* m_list;
    EtkinlikGecmisList* m_gecmisList;
};

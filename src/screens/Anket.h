#pragma once
#include "screens/ServiceScreen.h"

class AnketList;
class EmptyState;
class Spinner;

// The survey list "Anketler": fetched again at every opening, one row per open survey, and the
// surveys tile's badge kept equal to their number. A tapped survey opens its pages in place of
// the list.
class Anket : public ServiceScreen {
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Anketler");
    static inline const QString EMPTY_TEXT = QStringLiteral("Henüz bir anket oluşturulmadı.");

    Anket();
    ~Anket() override;

    // The argument the shell passes from the home grid or from the closed survey pages changes
    // nothing: every opening fetches.
    void initialize() override;
    void disposeTemporarily() override;

    AnketList* anketList() const { return m_list; }
    Spinner* load_mc = nullptr;
    EmptyState* empty_mc = nullptr;

protected:
    void addedToStage() override;

private:
    void drawGame();
    void anketService();
    void listLoaded(const QString& reply);

    AnketList* m_list = nullptr;
};

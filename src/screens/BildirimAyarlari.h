#pragma once
#include "objects/Screen.h"

class BildirimAyarlariList;

// The notification settings: one switch per topic of Tags_db, each change set at once on the
// push service (where the push client runs). Opened from the home page ("menu") or from the
// notifications ("bildirim"); where it was opened from decides where its way back leads.
class BildirimAyarlari : public Screen {
    Q_OBJECT
public:
    BildirimAyarlari();
    ~BildirimAyarlari() override;

    // Remembers the origin, rebuilds the rows from Tags_db and shows the screen.
    void open(const QString& origin);
    void initialize() override;
    // Back to the home page when opened from it, otherwise back to the notifications.
    void backClick() override;

    QString screen;   // the origin last given to open
    BildirimAyarlariList* list() const { return m_list; }

protected:
    void addedToStage() override;

private:
    BildirimAyarlariList* m_list = nullptr;
};

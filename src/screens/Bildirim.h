#pragma once
#include "screens/ServiceScreen.h"

class BildirimList;
class EmptyState;
class Spinner;

// The chamber's notifications: the notices the service holds for the member and the member's
// group, the new ones bold, each opening its link where it has one. Every opening asks the
// service again; while the list is marked for reloading the member sees the spinner and hears
// of a failure, otherwise the held list shows at once and is reloaded behind it.
class Bildirim : public ServiceScreen {
    Q_OBJECT
public:
    Bildirim();
    ~Bildirim() override;

    void initialize() override;

    static inline const QString EMPTY_TEXT = QStringLiteral("Henüz yeni bir bildirim yok.\n\n");

    BildirimList* list() const { return m_list; }
    Spinner* spinner() const { return m_spinner; }
    EmptyState* emptyState() const { return m_empty; }

protected:
    void addedToStage() override;

private:
    void drawGame();
    void notificationService();
    void notificationSuccess(const QString& reply);
    void notificationError();

    BildirimList* m_list = nullptr;
    Spinner* m_spinner = nullptr;
    EmptyState* m_empty = nullptr;
};

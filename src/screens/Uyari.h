#pragma once
#include "screens/ServiceScreen.h"

class EmptyState;
class UyariList;

// The certificate warnings: one card for the SİM certificate and one for the İTB certificate, as
// this screen reads the "simitb" reply, the SİM card with a blinking alert in its last 29 days.
// Every opening empties the cards and asks again; until the reply comes the body stays empty,
// with no spinner.
class Uyari : public ServiceScreen {
    Q_OBJECT
public:
    Uyari();
    ~Uyari() override;

    void initialize() override;
    void disposeTemporarily() override;

    static inline const QString NOT_FOUND = QStringLiteral("SİM ve İTB kaydınız bulunamadı");
    static inline const QString EMPTY_TEXT = NOT_FOUND + QStringLiteral("\n\n");

    UyariList* list() const { return m_list; }
    EmptyState* emptyState() const { return m_empty; }

protected:
    void addedToStage() override;

private:
    void uyariService();
    // `askedFrom`: the opening that asked, gone once the screen was closed.
    void uyariSuccess(const QString& reply, const QPointer<QObject>& askedFrom);
    void uyariError(const QPointer<QObject>& askedFrom);

    UyariList* m_list = nullptr;
    EmptyState* m_empty = nullptr;
};

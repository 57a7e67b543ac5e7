#pragma once
#include "data/KursRecord.h"
#include "screens/ServiceScreen.h"

class KursOkuList;

// The course detail "Kurslar", over the course list. Each opening takes its own copy of the
// tapped course, asks whether the member is pre-registered for it, and on the answer (or a
// failure, silently) shows the body built from that copy; until then the screen is blank under
// its title bar. A list fetched again meanwhile never changes the course shown, and an answer that
// comes after its opening ended is dropped.
class KursOku : public ServiceScreen {
    Q_OBJECT
public:
    KursOku();

    void initialize() override;
    void disposeTemporarily() override;

    KursOkuList* kursOkuList() const { return m_list; }
    const KursRecord& record() const { return m_record; }

protected:
    void addedToStage() override;

private:
    void kursStatusService();
    void buildBody();

    KursOkuList* m_list = nullptr;
    int m_index = -1;
    bool m_hasRecord = false;
    KursRecord m_record;   // this opening's copy of the tapped course
};

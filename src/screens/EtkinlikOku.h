#pragma once
#include "data/EtkinlikRecord.h"
#include "data/TappedRecord.h"
#include "screens/PictureDetailScreen.h"

class EtkinlikOkuList;

// The event detail "Etkinlikler", over the event list, with a share button in its title bar.
// Each opening takes its own copy of the tapped event, hands its name and picture address to the
// share fields (no picture yet, so an early share never carries an event opened before), asks
// for the member's attendance and the counts, and on the answer (or, silently, a failure) shows
// the body built from that copy. Choices step the copy and are written back into the list while
// it still holds the event; back posts the last choice of this opening's body. An answer that
// comes after its opening ended is dropped.
class EtkinlikOku : public PictureDetailScreen {
    Q_OBJECT
public:
    EtkinlikOku();

    void disposeTemporarily() override;
    void backClick() override;
    void paylasClick();

    EtkinlikOkuList* etkinlikOkuList() const { return m_list; }
    const EtkinlikRecord& record() const { return m_tapped.record(); }

protected:
    void addedToStage() override;
    bool takeRecord() override;
    PhpData::Pairs statusRequest() const override;
    void readStatus(const QString& reply) override;
    void buildBody() override;

private:
    void writeBack();

    EtkinlikOkuList* m_list;
    bool m_bodyBuilt = false;   // the body of this opening, its choice not posted yet
    TappedRecord<EtkinlikRecord> m_tapped;
};

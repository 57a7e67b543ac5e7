#pragma once
#include "data/KursRecord.h"
#include "data/TappedRecord.h"
#include "screens/PictureDetailScreen.h"

class KursOkuList;

// The course detail "Kurslar", over the course list. Each opening takes its own copy of the
// tapped course, asks whether the member is pre-registered for it, and on the answer (or a
// failure, silently) shows the body built from that copy; until then the screen is blank under
// its title bar. A list fetched again meanwhile never changes the course shown, and an answer that
// comes after its opening ended is dropped.
class KursOku : public PictureDetailScreen {
    Q_OBJECT
public:
    KursOku();

    KursOkuList* kursOkuList() const { return m_list; }
    const KursRecord& record() const { return m_tapped.record(); }

protected:
    bool takeRecord() override;
    PhpData::Pairs statusRequest() const override;
    void readStatus(const QString& reply) override;
    void buildBody() override;

private:
    KursOkuList* m_list;
    TappedRecord<KursRecord> m_tapped;
};

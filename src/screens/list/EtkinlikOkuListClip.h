#pragma once
#include "data/EtkinlikRecord.h"
#include "platform/display/DisplayObject.h"
#include "screens/list/DetailHeader.h"
#include <functional>

class Asset;
class TextLabel;

// The event detail's body: the picture, the start day and month, the name, the dates and the
// place, the attendance selector ("Gidiyorum", "Gitmiyorum", "Belki") with the going and maybe
// counts, the description and, when the event has one, the link. It keeps this opening's
// attendance: each choice steps the counts of its own record, hands the record to `changed` and
// marks the body changed, and etkinlikBackUpdate then posts the last choice.
//
// A tap on the selector reports its code (by the third of the screen it falls in) as a DataEvent
// for the holder to pass on unless the list was dragged; the link opens on a tap even after one.
class EtkinlikOkuListClip : public DisplayObject {
    Q_OBJECT
public:
    EtkinlikOkuListClip(int bg_num, const EtkinlikRecord& record,
                        std::function<void(const EtkinlikRecord&)> changed = {});

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    void statusChange(const QString& code, bool markChanged = true);
    void etkinlikBackUpdate();

    const EtkinlikRecord& record() const { return m_record; }
    // The code a tap at that stage x means: "1" left third, "3" middle third, "2" right third.
    static QString codeAt(qreal stageX, qreal screenWidth);

    const int bg_num;
    bool degisiklikVarmi = false;
    DetailHeader::Parts header;
    Asset* gidiyorumIcon = nullptr;
    Asset* gitmiyorumIcon = nullptr;
    Asset* belkiIcon = nullptr;
    TextLabel* gidiyorum_txt = nullptr;
    TextLabel* gitmiyorum_txt = nullptr;
    TextLabel* belki_txt = nullptr;
    TextLabel* gidenler_txt = nullptr;
    TextLabel* dusunenler_txt = nullptr;
    DisplayObject* katilim_btn = nullptr;
    DisplayObject* link_btn = nullptr;

    static inline const QColor HIGHLIGHT{0x01, 0x29, 0x5A};
    static inline const QColor LABEL_GREY{0x93, 0x99, 0xA5};
    static inline const QColor RESET_TINT{0xCC, 0xCC, 0xCC};

protected:
    void addedToStage() override;

private:
    void highlight(const QString& code);
    void showCounts();

    EtkinlikRecord m_record;
    std::function<void(const EtkinlikRecord&)> m_changed;
};

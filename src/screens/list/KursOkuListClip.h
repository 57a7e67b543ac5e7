#pragma once
#include "data/KursRecord.h"
#include "platform/display/DisplayObject.h"
#include "screens/list/DetailHeader.h"

class Asset;
class TextLabel;

// The course detail's body: the picture, the start day and month, the name, the registration
// and course dates, the place, the member's registration line, the capacity, the description
// and, when the course has one, the link. A tap on the link opens it outside the app (also after
// a drag that began and ended on it); every other tap, the registration line's included, does
// nothing.
class KursOkuListClip : public DisplayObject {
    Q_OBJECT
public:
    KursOkuListClip(int bg_num, const KursRecord& record);

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    // The registration line's text and colour by the course's `st`.
    static QString registrationText(const QString& st);
    static QColor registrationColour(const QString& st);

    const int bg_num;
    DetailHeader::Parts header;
    TextLabel* kayit_txt = nullptr;
    TextLabel* kapasite_txt = nullptr;
    TextLabel* desc_txt = nullptr;
    TextLabel* link_txt = nullptr;
    DisplayObject* katilim_btn = nullptr;
    DisplayObject* link_btn = nullptr;

protected:
    void addedToStage() override;

private:
    KursRecord m_record;
};

#pragma once
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// A past event's card: the name, the start as sent, the presentation on the left half and, when
// the event has one, the video on the right half. A tap on either half chooses that link and
// reports it to the list view (a DataEvent), which then calls sendUrl; a tap elsewhere does
// nothing.
class EtkinlikGecmisListClip : public DisplayObject {
    Q_OBJECT
public:
    explicit EtkinlikGecmisListClip(int bg_num);

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    // Opens the link chosen by the last tap outside the app; an empty link opens nothing.
    void sendUrl();

    const int bg_num;
    TextLabel* name_txt = nullptr;
    TextLabel* tarih_txt = nullptr;
    Asset* pdfIcon = nullptr;
    Asset* videoIcon = nullptr;
    DisplayObject* sunum_btn = nullptr;
    DisplayObject* video_btn = nullptr;

protected:
    void addedToStage() override;

private:
    // The half tapped: its link is the chosen one, reported to the list view.
    void choose(const QString& link);

    QString m_link;
    QString m_videoLink;
    QString m_chosen;
};

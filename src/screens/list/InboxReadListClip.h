#pragma once
#include "platform/display/DisplayObject.h"

class TextLabel;

// One message of the open thread as a chat bubble, drawn from its record of Inbox_db::read_ar:
// a name line (the name at the bubble's left edge, the date at its right) over a rounded bubble
// with the white text. The member's own messages stand on the right in green under the member's
// name; the office's stand on the left in blue under the office's name, an empty one saying so.
class InboxReadListClip : public DisplayObject {
    Q_OBJECT
public:
    static inline const QColor OWN_GREEN{0x87, 0xBB, 0x71};
    static inline const QColor OTHER_BLUE{0x77, 0xA7, 0xD4};
    static inline const QString UNANSWERED = QStringLiteral("Sorunu henüz cevaplamadım.");

    // otherName: the name over every bubble of the other side (the conversation's office).
    InboxReadListClip(int bg_num, const QString& otherName);

    void initialize();
    void disposeTemporarily();

    // The bubble's width for the screen: its width less 140 design pixels.
    static qreal bubbleWidth();
    // One line of the name's face: the bubble starts below it.
    static qreal nameLineHeight();
    // itemHeight for the message at that index, guessed before it is drawn.
    static qreal estimatedHeight(int index, qreal nameLine);

    int bg_num;
    bool own = false;
    qreal itemHeight = 0;   // the name line and the bubble
    DisplayObject* bubble = nullptr;
    TextLabel* name_txt = nullptr;
    TextLabel* tarih_txt = nullptr;
    TextLabel* msg_txt = nullptr;

protected:
    void addedToStage() override;

private:
    QString m_otherName;
};

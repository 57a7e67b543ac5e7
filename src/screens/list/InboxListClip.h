#pragma once
#include "platform/display/DisplayObject.h"
#include <functional>

class Asset;
class TextLabel;

// One row of the conversation list, drawn from its record of Inbox_db::list_ar: the read or
// unread envelope, the other party's name and the date over the subject, and an arrow at the
// right end. An unread subject is semibold and dark blue, a read one regular and grey. Only the
// subject is cut to the row; a tap notes the row as the selected one and reports its index.
class InboxListClip : public DisplayObject {
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 130;   // design pixels
    static inline const QColor UNREAD_BLUE{0x00, 0x12, 0x95};
    static inline const QColor READ_GREY{0x88, 0x8A, 0x8B};

    InboxListClip(int bg_num, qreal width);

    void initialize();
    void disposeTemporarily();

    // A subject no wider than the limit, whole; otherwise the longest prefix that, followed by
    // "...", is narrower than the limit, followed by "...". widthOf measures a text as drawn.
    static QString subjectCut(const QString& subject, qreal limit, const std::function<qreal(const QString&)>& widthOf);

    int bg_num;
    Asset* icon = nullptr;   // messageNewIcon or messageReadIcon
    TextLabel* name_txt = nullptr;
    TextLabel* tarih_txt = nullptr;
    TextLabel* msg_txt = nullptr;
    Asset* arrow = nullptr;
    qreal subjectLimit() const;

protected:
    void addedToStage() override;

private:
    qreal m_width;
};

#pragma once
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// One tile of a service grid: the icon, the name under it and the badge. In mode "menu" it draws
// an entry of the home grid (Menu_db), in mode "inbox" one of the chamber's offices (Inbox_db).
// The tile reads its row once, when it is drawn. A tap reports, as a non-bubbling DataEvent, the
// row's id (after noting the office as the chosen one in mode "inbox").
class MenuListClip : public DisplayObject {
    Q_OBJECT
public:
    static inline const QString MENU = QStringLiteral("menu");
    static inline const QString INBOX = QStringLiteral("inbox");

    MenuListClip(int bg_num, qreal tileWidth, qreal tileHeight, const QString& mode = MENU);

    void initialize();
    void disposeTemporarily();
    // Shows the badge with the row's count when it is above 0, hides it otherwise.
    void countUpdate();

    int bg_num;
    QString mode() const { return m_mode; }
    DisplayObject* counter_mc = nullptr;
    TextLabel* my_txt = nullptr;
    Asset* icon = nullptr;
    TextLabel* name_txt = nullptr;

protected:
    void addedToStage() override;

private:
    struct Row {
        QString id;
        QString name;
        int bg = 0;
        double count = 0;
    };
    bool readRow();
    void drawCounter();

    qreal m_width;
    qreal m_height;
    QString m_mode;
    Row m_row;
};

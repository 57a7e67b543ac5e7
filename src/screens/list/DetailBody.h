#pragma once
#include "platform/display/DisplayObject.h"
#include <QHash>

class Asset;
class TextLabel;

// What the job-ad and institution details share: blocks laid down from the top, each a grey
// title over its value with a separator under it, and then one contact row per contact that is
// given, whose tap target reports its name to the list view as a non-bubbling DataEvent. The
// body takes its record when it is drawn and keeps its own copy, so a list fetched again while it
// is shown changes neither its texts nor its links.
class DetailBody : public DisplayObject {
    Q_OBJECT
public:
    // Opens the link of the contact row whose tap target has that name; any other name, and a row
    // without a link, does nothing.
    void clickSend(const QString& target);

protected:
    explicit DetailBody(const QString& name);

    static qreal screenWidth();
    TextLabel* addText(const QString& name, const QString& text, const QString& fontName, qreal designSize,
                       const QColor& colour, const QString& align, qreal width, qreal x, qreal y);
    // Ends a block that began at the cursor and is that high: the separator under it where asked,
    // and the cursor moved to where the next block begins.
    void endBlock(qreal height, bool separator);
    // A titled block at the cursor: the title, and the value 20 below it.
    void addBlock(const QString& title, const QString& value, bool separator = true);
    // A contact row under the last block, or under the contact row before, that opens link (none
    // when empty); nothing for an empty text.
    void addContactRow(const QString& iconName, const QString& target, const QString& text,
                       const QString& link = {});

    qreal cursor = 0;   // where the next block begins

private:
    qreal m_contactY = -1;   // where the next contact row's icon stands
    QHash<QString, QString> m_links;   // by the name of the row's tap target
};

#pragma once
#include "platform/display/DisplayObject.h"
#include <QColor>
#include <QFont>
#include <QTextLayout>

// A drawn, non-editable text: one font, one colour, one alignment, wrapped at its width (a "\n"
// breaks the line). Its height follows its lines. textWidth and textHeight are exact measures of
// what is drawn.
class TextLabel : public DisplayObject {
    Q_OBJECT
public:
    enum class Align { Left, Center, Right };

    explicit TextLabel(const QString& name = {});

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    Align align() const { return m_align; }
    void setAlign(Align align);
    qreal boxWidth() const { return m_width; }
    void setBoxWidth(qreal width);
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap);

    qreal textWidth() const;    // the widest line
    qreal textHeight() const;   // all lines
    int lineCount() const;

protected:
    QRectF ownBounds() const override;
    bool ownContains(const QPointF& local) const override;
    void paintContent(QPainter* painter) override;

private:
    void relayout();

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    Align m_align = Align::Left;
    qreal m_width = 100;
    bool m_wrap = true;
    QTextLayout m_layout;
    qreal m_textWidth = 0;
    qreal m_textHeight = 0;
};

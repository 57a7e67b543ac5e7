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
    // How far the first line's text reaches before that character position: the width of the
    // text before it, on a label that does not wrap.
    qreal cursorX(int position) const;
    // The character position on the first line nearest to x, from the line's start.
    int cursorAt(qreal x) const;

protected:
    // What is laid out and drawn: the text itself, unless a label that shows it in another form
    // says otherwise. Asked only when the label is laid out, on its first measure or paint.
    virtual QString layoutText() const { return m_text; }
    // Glyphs are drawn one by one; a kept picture of them is put down in one blend.
    bool paintsFasterThanPicture() const override { return false; }
    QRectF ownBounds() const override;
    bool ownContains(const QPointF& local) const override;
    void paintContent(QPainter* painter) override;

private:
    // Setters only mark the layout stale; it is redone once, on the first measure or paint after
    // them. Configuring a label (font, alignment, width, text) then costs one layout, and a label
    // that is never shown or measured loads no font at all.
    void invalidateLayout() { m_layoutDirty = true; }
    void ensureLayout() const;
    void relayout() const;

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    Align m_align = Align::Left;
    qreal m_width = 100;
    bool m_wrap = true;
    mutable QTextLayout m_layout;
    mutable qreal m_textWidth = 0;
    mutable qreal m_textHeight = 0;
    mutable bool m_layoutDirty = true;
};

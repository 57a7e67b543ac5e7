#pragma once
#include "platform/display/DisplayObject.h"
#include <QColor>
#include <QFont>
#include <QTextLayout>
#include <memory>

// A drawn, non-editable text: one font, one colour, one alignment, wrapped at its width (a "\n"
// breaks the line; a word wider than the line breaks inside the word). Its height follows its
// lines. textWidth and textHeight are exact measures of what is drawn.
//
// Laying out costs time in proportion to the text's length, so a text of any size keeps the
// interface responsive: beyond MAX_LAID_OUT characters only its beginning is laid out and drawn,
// followed by "…". text() stays the whole text.
class TextLabel : public DisplayObject {
    Q_OBJECT
public:
    enum class Align { Left, Center, Right };
    static constexpr qsizetype MAX_LAID_OUT = 100000;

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
    // What is laid out and drawn: the text, cut when it is longer than MAX_LAID_OUT, with each
    // line break made one U+2028.
    QString laidOutText() const;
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
    // The lines of a text with what they were laid out for.
    struct Layout;

    // Setters only mark the layout stale; it is redone once, on the first measure or paint after
    // them. Configuring a label (font, alignment, width, text) then costs one layout, and a label
    // that is never shown or measured loads no font at all.
    void invalidateLayout() { m_layoutDirty = true; }
    void ensureLayout() const;
    void relayout() const;
    // The latest long text laid out: a list measures a row's text with one label before it draws
    // it with another, and the second then takes the first one's lines.
    static std::shared_ptr<const Layout>& lastLongLayout();

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    Align m_align = Align::Left;
    qreal m_width = 100;
    bool m_wrap = true;
    mutable std::shared_ptr<const Layout> m_layout;
    mutable bool m_layoutDirty = true;
};

#pragma once
#include <QString>

// How tall a wrapped text of one face, size and width will be, guessed from its length alone:
// a list places the rows it has not drawn by such guesses, and lays out only the texts of the
// rows it draws. The guess takes the face's average advance over ordinary Turkish prose and the
// room a word wrap leaves at a line's end; a text with line breaks or unusual letters comes out
// taller or shorter, and the list corrects the row once it is drawn.
class TextEstimate {
public:
    // The guess for a face (FontSettings' names), a size in pixels and a wrapping width; kept
    // for the run, so that guessing a row costs a few multiplications.
    static const TextEstimate& of(const QString& fontName, qreal pixelSize, qreal width);

    // A text of that many characters: its lines (one at least) times the height of a line.
    qreal height(qsizetype length) const;
    qreal lineHeight() const { return m_lineHeight; }

private:
    TextEstimate(const QString& fontName, qreal pixelSize, qreal width);

    QString m_fontName;
    qreal m_pixelSize;
    qreal m_width;
    qreal m_lineHeight = 0;
    qreal m_charsPerLine = 1;
};

#pragma once
#include "platform/display/TextLabel.h"
#include <functional>
#include <optional>

// The subject of a conversation row, on one line within its limit: a subject no wider than the
// limit is shown whole; a wider one, as the longest prefix that followed by "..." is narrower than
// the limit, followed by "...". The cut is made when the label is first laid out (measured or
// drawn), so that a row built out of view measures nothing until it is shown.
class SubjectLabel : public TextLabel {
    Q_OBJECT
public:
    explicit SubjectLabel(const QString& name = {});

    // The whole subject and the limit (device pixels), which is also the label's width.
    void setSubject(const QString& subject, qreal limit);
    QString subject() const { return text(); }
    // What the label shows: the subject, whole or cut.
    QString shownText() const;

    // The rule: widthOf measures a text as drawn. hintOf, asked only when the subject is cut,
    // guesses the length of the prefix shown; the search starts there, and finds the same prefix
    // from any guess.
    static QString cut(const QString& subject, qreal limit, const std::function<qreal(const QString&)>& widthOf,
                       const std::function<qsizetype()>& hintOf = {});

protected:
    QString layoutText() const override;

private:
    static qsizetype hint(const QString& subject, const QFont& font, qreal limit);

    qreal m_limit = 0;
    mutable std::optional<QString> m_shown;
    mutable QString m_shownFor;   // the face and limit the cut was made for
};

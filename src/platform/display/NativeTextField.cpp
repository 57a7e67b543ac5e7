#include "platform/display/NativeTextField.h"
#include "platform/display/Stage.h"
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace {
// A line edit that tells the input method which return key to show.
class LineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Written by setReturnKey and handed out when the input method queries the widget.
    Qt::EnterKeyType enterKey = Qt::EnterKeyDefault;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        if (query == Qt::ImEnterKeyType)
            return int(enterKey);
        return QLineEdit::inputMethodQuery(query);
    }
};

class TextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    Qt::EnterKeyType enterKey = Qt::EnterKeyDefault;
    // The text area inside the field begins that far below the field's top.
    void setTopInset(int inset) { setViewportMargins(0, inset, 0, 0); }
    int topInset() const { return viewportMargins().top(); }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        if (query == Qt::ImEnterKeyType)
            return int(enterKey);
        return QPlainTextEdit::inputMethodQuery(query);
    }
};

Qt::EnterKeyType enterKeyOf(NativeTextField::ReturnKey key)
{
    switch (key) {
    case NativeTextField::ReturnKey::Done: return Qt::EnterKeyDone;
    case NativeTextField::ReturnKey::Next: return Qt::EnterKeyNext;
    case NativeTextField::ReturnKey::Send: return Qt::EnterKeySend;
    case NativeTextField::ReturnKey::Go: return Qt::EnterKeyGo;
    case NativeTextField::ReturnKey::Default: break;
    }
    return Qt::EnterKeyDefault;
}

// The field has no background of its own: the screen's drawing shows through it. Done with the
// palette, not a style sheet, which would give each field a style of its own to build.
void showWhatLiesBehind(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::transparent);
    p.setColor(QPalette::Window, Qt::transparent);
    w->setPalette(p);
    w->setAutoFillBackground(false);
}
}  // namespace

// The widget belongs to its host as a child, so the host may destroy it first. The QPointers then
// turn null, which is why the methods check before using them. Only one of line and area is ever
// set.
struct NativeTextField::Private {
    QPointer<LineEdit> line;
    QPointer<TextEdit> area;
    QObject* watched = nullptr;
    QString lastText;
};

NativeTextField::NativeTextField(bool multiline, QWidget* host) : m_multiline(multiline), d(std::make_unique<Private>())
{
    // Without a given host the field sits on the current stage's viewport; with no stage either,
    // the widget has no parent and becomes a window of its own.
    if (!host && Stage::current())
        host = Stage::current()->fieldHost();
    QWidget* w = nullptr;
    if (multiline) {
        d->area = new TextEdit(host);
        d->area->setFrameShape(QFrame::NoFrame);
        d->area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        showWhatLiesBehind(d->area);
        // A text edit paints its text on a separate viewport widget, which needs the transparent
        // palette as well.
        showWhatLiesBehind(d->area->viewport());
        // Unlike textEdited below, textChanged also fires when the program sets the text, so
        // m_applying keeps applyText from coming back in here.
        connect(d->area, &QPlainTextEdit::textChanged, this, [this] {
            if (m_applying)
                return;
            // Typed and pasted text alike pass the same limits.
            const QString now = d->area->toPlainText();
            // The signal can also come without a change of text, for formatting alone; comparing
            // with lastText keeps onChange for real edits.
            if (now != d->lastText) {
                // The whole text is filtered, not just the new part. Without a limit the room
                // equals the text's length, so it never cuts anything.
                QString kept = filtered(now, m_maxChars > 0 ? m_maxChars : int(now.size()));
                if (kept != now) {
                    applyText(kept);
                    d->area->moveCursor(QTextCursor::End);
                }
                d->lastText = d->area->toPlainText();
                if (onChange)
                    onChange();
            }
        });
        w = d->area;
    } else {
        d->line = new LineEdit(host);
        d->line->setFrame(false);
        showWhatLiesBehind(d->line);
        connect(d->line, &QLineEdit::textEdited, this, [this](const QString& now) {
            const QString kept = filtered(now, m_maxChars > 0 ? m_maxChars : int(now.size()));
            // Setting the text moves the cursor to the end, so its place is worked out first. With
            // digits only, typing "a" inside "12" gives "1a2" with the cursor at 2; one character
            // is dropped and the cursor returns to 1.
            if (kept != now) {
                // The dropped characters were the ones just typed or pasted, in front of the cursor.
                const int cursor = d->line->cursorPosition() - int(now.size() - kept.size());
                applyText(kept);
                d->line->setCursorPosition(qBound(0, cursor, int(kept.size())));
            }
            if (onChange)
                onChange();
        });
        w = d->line;
    }
    d->watched = w;
    w->installEventFilter(this);
    // A child added to a host that is already on screen stays hidden until shown; this also
    // matches m_visible, which starts true.
    w->show();
}

NativeTextField::~NativeTextField()
{
    // The filter goes first: while a widget is being destroyed it is no longer a line edit.
    QWidget* w = widget();
    // Null when the host has already destroyed the widget.
    if (w) {
        w->removeEventFilter(this);
        delete w;
    }
}

QWidget* NativeTextField::widget() const
{
    if (d->line)
        return d->line;
    return d->area;
}

void NativeTextField::setViewPort(const QRectF& rect)
{
    // Remembered unrounded, while the widget gets whole pixels: x 10.4 and width 99.5 become 10
    // and 100.
    m_viewPort = rect;
    if (QWidget* w = widget())
        w->setGeometry(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height()));
}

qreal NativeTextField::firstLineMiddle() const
{
    if (d->line)
        return d->line->height() / 2.0;
    if (!d->area)
        return 0;
    // The cursor at the start stands on the first line, in the text area's own coordinates.
    const QRect first = d->area->cursorRect(QTextCursor(d->area->document()));
    return d->area->viewport()->geometry().top() + first.top() + first.height() / 2.0;
}

void NativeTextField::setFirstLineMiddle(qreal y)
{
    m_firstLineMiddle = y;
    if (!d->area)
        return;
    d->area->setTopInset(0);
    // The frame's own top and the document's margin stay; only the difference is added.
    d->area->setTopInset(qMax(0, qRound(y - firstLineMiddle())));
}

QString NativeTextField::text() const
{
    if (d->line)
        return d->line->text();
    if (d->area)
        return d->area->toPlainText();
    return {};
}

// Replaces the text without filtering it and without calling onChange. Callers that apply an edit
// call onChange themselves afterwards.
void NativeTextField::applyText(const QString& text)
{
    m_applying = true;
    if (d->line)
        d->line->setText(text);
    else if (d->area)
        d->area->setPlainText(text);
    d->lastText = text;
    m_applying = false;
}

void NativeTextField::setText(const QString& text) { applyText(text); }

void NativeTextField::setFont(const QFont& font)
{
    if (QWidget* w = widget())
        w->setFont(font);
    if (m_firstLineMiddle >= 0)
        setFirstLineMiddle(m_firstLineMiddle);
}

QFont NativeTextField::font() const
{
    if (QWidget* w = widget())
        return w->font();
    return {};
}

void NativeTextField::setColor(const QColor& color)
{
    if (QWidget* w = widget()) {
        // Starts from the widget's present palette so that the transparent background roles
        // survive.
        QPalette p = w->palette();
        p.setColor(QPalette::Text, color);
        w->setPalette(p);
    }
}

void NativeTextField::setKeyboard(Keyboard keyboard)
{
    m_keyboard = keyboard;
    applyHints();
}

// The keyboard kind, masking and auto-correction together decide what the input method is told,
// so that setting one of them never undoes another.
void NativeTextField::applyHints()
{
    Qt::InputMethodHints hints = Qt::ImhNone;
    if (m_keyboard == Keyboard::Number)
        hints = Qt::ImhDigitsOnly;
    else if (m_keyboard == Keyboard::NumbersAndPunctuation)
        hints = Qt::ImhFormattedNumbersOnly;
    else if (m_keyboard == Keyboard::Email)
        hints = Qt::ImhEmailCharactersOnly;
    // Masking switches prediction off even while auto-correction is on.
    if (m_masked)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    if (!m_autoCorrect)
        hints |= Qt::ImhNoPredictiveText;
    if (QWidget* w = widget())
        w->setInputMethodHints(hints);
}

void NativeTextField::setRestrict(const QString& characterSet)
{
    m_restrict = characterSet;
    // The set goes into the brackets unescaped, so "0-9" works as a range, and characters special
    // to a character class keep their special meaning.
    m_allowed = characterSet.isEmpty() ? QRegularExpression()
                                       : QRegularExpression(QStringLiteral("[%1]").arg(characterSet));
}

void NativeTextField::setMaxChars(int maxChars)
{
    // Counted in UTF-16 units, so an emoji outside the basic plane uses two. The line edit also
    // enforces the limit itself; the text area has no such setting and relies on filtered().
    m_maxChars = maxChars;
    if (d->line)
        d->line->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void NativeTextField::setDisplayAsPassword(bool masked)
{
    m_masked = masked;
    // Only the line edit can hide its characters; for a text area masking affects the input hints
    // alone.
    if (d->line)
        d->line->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    applyHints();
}

void NativeTextField::setReturnKey(ReturnKey key)
{
    m_returnKey = key;
    if (d->line)
        d->line->enterKey = enterKeyOf(key);
    if (d->area)
        d->area->enterKey = enterKeyOf(key);
}

void NativeTextField::setAutoCorrect(bool on)
{
    m_autoCorrect = on;
    applyHints();
}

void NativeTextField::setVisible(bool visible)
{
    m_visible = visible;
    if (QWidget* w = widget())
        w->setVisible(visible);
}

void NativeTextField::assignFocus()
{
    if (QWidget* w = widget())
        w->setFocus(Qt::OtherFocusReason);
}

bool NativeTextField::hasFocus() const
{
    QWidget* w = widget();
    return w && w->hasFocus();
}

// Returns the characters of incoming that the restriction allows, in order, up to room UTF-16
// units.
QString NativeTextField::filtered(const QString& incoming, int room) const
{
    QString kept;
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        // A character outside the basic plane is two code units; it is kept or dropped whole,
        // never cut in half by the limit. Half of one (left by the widget's own length cut) is
        // no text at all and goes.
        const bool pair = incoming.at(i).isHighSurrogate() && i + 1 < incoming.size()
                          && incoming.at(i + 1).isLowSurrogate();
        if (!pair && incoming.at(i).isSurrogate())
            continue;
        const qsizetype units = pair ? 2 : 1;
        const QString c = incoming.mid(i, units);
        // Steps over the second half of a pair, which has been taken already.
        i += units - 1;
        // Checked before the room, so dropped characters use none of it: "a12" with digits only
        // and room 2 gives "12".
        if (m_allowed.isValid() && !m_restrict.isEmpty() && !m_allowed.match(c).hasMatch())
            continue;
        // Stops instead of skipping, so no later, shorter character slips in. With room 3, "ab"
        // plus an emoji keeps "ab", as 2 + 2 exceeds 3.
        if (kept.size() + units > room)
            break;
        kept.append(c);
    }
    return kept;
}

void NativeTextField::typeText(const QString& typed)
{
    const QString current = text();
    // setText may have left more than the limit, hence the floor of 0. With a limit of 5 and
    // "abcd" present, room is 1 and typing "xyz" adds "x".
    const int room = m_maxChars > 0 ? qMax(0, m_maxChars - int(current.size())) : int(typed.size());
    const QString kept = filtered(typed, room);
    if (kept.isEmpty())
        return;
    // Typed text goes at the end, wherever the cursor is. applyText is silent, so onChange is
    // called here, once for the whole string.
    applyText(current + kept);
    if (onChange)
        onChange();
}

bool NativeTextField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == static_cast<QObject*>(d->watched)) {
        if (event->type() == QEvent::FocusIn && onFocusIn)
            onFocusIn();
        else if (event->type() == QEvent::FocusOut && onFocusOut)
            onFocusOut();
    }
    // The base class returns false, so the widget still handles the event, after the callback has
    // run.
    return QObject::eventFilter(watched, event);
}

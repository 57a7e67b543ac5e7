#pragma once
#include <QFont>
#include <QObject>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

// A real text-entry field of the platform, floating above everything drawn on the stage (it is
// not part of the display tree). Screens place it over their drawn box in stage pixels and hide
// it whenever their screen is hidden or covered by one of the app's own overlays.
class NativeTextField : public QObject {
    Q_OBJECT
public:
    // NumbersAndPunctuation: digits with the decimal point and signs, for measured values.
    enum class Keyboard { Default, Number, Email, NumbersAndPunctuation };
    enum class ReturnKey { Default, Done, Next, Send, Go };

    explicit NativeTextField(bool multiline = false, QWidget* host = nullptr);
    ~NativeTextField() override;

    bool multiline() const { return m_multiline; }
    QWidget* widget() const;

    void setViewPort(const QRectF& rect);   // stage pixels
    QRectF viewPort() const { return m_viewPort; }
    // Where the middle of the first line of text lies, in pixels below the field's top. A
    // one-line field centres its line on its height; a many-line field starts its text at its
    // top unless told otherwise.
    qreal firstLineMiddle() const;
    // Moves a many-line field's text down inside the field, so that its first line's middle lies
    // that far below the field's top; the field keeps its place and size, and lines scrolled up
    // go out of sight there; a later font keeps the first line's middle there. Without effect on a
    // one-line field, and a middle above the natural one leaves the text at the field's top.
    void setFirstLineMiddle(qreal y);

    QString text() const;
    void setText(const QString& text);      // as given; the limits apply to what is typed or pasted

    void setFont(const QFont& font);
    QFont font() const;
    void setColor(const QColor& color);

    void setKeyboard(Keyboard keyboard);
    Keyboard keyboard() const { return m_keyboard; }
    // The characters that may be typed, as a set for a character class ("0-9", "a-zA-Z0-9");
    // empty allows any.
    void setRestrict(const QString& characterSet);
    QString restrict() const { return m_restrict; }
    void setMaxChars(int maxChars);          // 0: no limit
    int maxChars() const { return m_maxChars; }
    void setDisplayAsPassword(bool masked);
    bool displayAsPassword() const { return m_masked; }
    void setReturnKey(ReturnKey key);
    ReturnKey returnKey() const { return m_returnKey; }
    void setAutoCorrect(bool on);

    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    void assignFocus();
    bool hasFocus() const;

    // What a member types reaches the field as this; tests type through it too. Characters that
    // the field does not allow, and any beyond its maximum length, are dropped.
    void typeText(const QString& text);

    std::function<void()> onChange;
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

private:
    QString filtered(const QString& incoming, int room) const;
    void applyText(const QString& text);
    void applyHints();
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool m_multiline;
    struct Private;
    std::unique_ptr<Private> d;
    QRectF m_viewPort;
    Keyboard m_keyboard = Keyboard::Default;
    ReturnKey m_returnKey = ReturnKey::Default;
    QString m_restrict;
    QRegularExpression m_allowed;
    int m_maxChars = 0;
    bool m_masked = false;
    bool m_autoCorrect = true;
    bool m_visible = true;
    bool m_applying = false;
    qreal m_firstLineMiddle = -1;   // < 0: the text at the field's top
};

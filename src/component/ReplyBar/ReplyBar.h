#pragma once
#include "platform/display/DisplayObject.h"
#include <QColor>
#include <QString>
#include <functional>
#include <memory>

class NativeTextField;

// The bar along the bottom of a thread where the member answers: a white band 90 design pixels
// high with a grey line along its top, the one-line reply input (mesaj_st) floating over its left
// part and the blue "Gönder" button (gonder_btn) at its right. The input's placeholder is its own
// text, "Cevap Yaz" in grey: taking the focus clears it, leaving the input empty brings it back.
//
// The bar places itself at the bottom of the screen it is added to. The band with its button and
// the input are shown and hidden apart: a thread hides the band while it reloads and keeps the
// input as it was. Its screen hides the input whenever the screen is hidden or covered.
class ReplyBar : public DisplayObject {
    Q_OBJECT
public:
    static inline const QString PLACEHOLDER = QStringLiteral("Cevap Yaz");
    static inline const QString TOO_SHORT = QStringLiteral("Lütfen mesajı cevaplamak için bir şeyler yazınız.");
    static inline const QColor PLACEHOLDER_GREY{0x88, 0x8A, 0x8B};
    static inline const QColor TEXT_COLOUR{0x30, 0x31, 0x31};
    static inline const QColor LINE_GREY{0xB8, 0xBB, 0xBC};
    static constexpr qreal HEIGHT = 90;      // design pixels
    static constexpr int MAX_CHARS = 1000;

    // send: what a tap on the button does.
    explicit ReplyBar(std::function<void()> send = {});
    ~ReplyBar() override;

    NativeTextField* input() const { return m_input.get(); }
    DisplayObject* button() const { return m_button; }

    // The band and its button.
    void showBar() { setVisible(true); }
    void hideBar() { setVisible(false); }
    void setInputVisible(bool visible);

    // The input shows the placeholder, in grey.
    void setPlaceholder();
    QString text() const;
    void setText(const QString& text);
    // Whether the input holds an answer worth sending: not the placeholder, and two characters or
    // more as typed (before "~" and "|" are taken out, so "||" passes and is sent empty).
    bool hasReply() const;
    // The answer as it is posted: every "~" and "|" removed.
    QString postedText() const;
    // The member's "Gönder": an answer worth sending goes to post as it is posted; anything less is
    // refused with the request to write one, and nothing is posted.
    void send(const std::function<void(const QString& answer)>& post) const;

protected:
    void addedToStage() override;

private:
    std::unique_ptr<NativeTextField> m_input;
    std::function<void()> m_send;
    DisplayObject* m_button = nullptr;
};

#pragma once
#include "screens/FormScreen.h"

class TextLabel;

// The form in which the member writes to the chamber, laid over the screen that asked for it:
// a white page, the title bar with the back arrow and, at its right, the white "Gönder" box
// (gonder_btn) inside a wider hit area (gonder_mc); under it three captioned boxes, each 30
// design pixels below the one before: the fixed recipient ("Kime"), the subject (konu_mc, one
// line, at most 150 characters) and the message (mesaj_mc, many lines, at most 1000). The box is
// drawn at 70% opacity until both inputs hold more than one character, and sends at either.
//
// The compose form and the suggestion form are this form with their own texts and request.
class MessageForm : public FormScreen {
    Q_OBJECT
public:
    explicit MessageForm(const QString& name, const QString& screenView = QString());
    ~MessageForm() override;

    static constexpr int SUBJECT_MAX_CHARS = 150;
    static constexpr int MESSAGE_MAX_CHARS = 1000;
    static constexpr qreal DIMMED = 0.7;
    static inline const QColor VALUE_COLOUR{0x30, 0x31, 0x31};

    // Shows the form, emptied (resetScene).
    void initialize() override;
    void disposeTemporarily() override;

    FormField* konu() const { return m_konu; }
    FormField* mesaj() const { return m_mesaj; }
    DisplayObject* gonderButton() const { return m_gonder; }
    TextLabel* titleLabel() const { return m_title; }
    TextLabel* recipientLabel() const { return m_recipient; }
    TextLabel* recipientCaption() const { return m_recipientCaption; }
    // The foot of the message box, in the screen's pixels: where a form's further text goes.
    qreal boxesBottom() const;

protected:
    // Builds the layout with the form's first texts; a form that adds more calls it first.
    void drawGame() override;
    void stageTextLoader() override;
    // What gonder_btn and gonder_mc do (konu_mc and mesaj_mc give their input the focus).
    virtual void gonderClick() = 0;

    // Empties both inputs and shows them, both placeholders shown, both underlines grey, the
    // "Gönder" box dimmed. A form sets its texts and then calls this.
    void resetFields() override;

    void setTitle(const QString& title);
    void setRecipient(const QString& recipient);

    // Posts what the member wrote under the wait overlay. Done: the form is emptied, the
    // confirmation (title "Bilgi", button "Kapat") shows and its dismissal closes the form; any
    // other reply shows the warning with the unexpected-error text and keeps the texts; a
    // transport failure shows the connection message. A reply that comes after the form was closed
    // (back works under the wait overlay) shows its dialog and nothing more: the form it was sent
    // from is gone, and a reopened form keeps what is typed in it.
    void send(const PhpData::Pairs& pairs, const QString& sentMessage);

private:
    void updateButton();

    TextLabel* m_title = nullptr;
    TextLabel* m_recipientCaption = nullptr;
    TextLabel* m_recipient = nullptr;
    FormField* m_konu = nullptr;
    FormField* m_mesaj = nullptr;
    DisplayObject* m_gonder = nullptr;
};

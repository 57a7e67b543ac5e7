#pragma once
#include "platform/NativeDialogs.h"
#include <QPointer>

class QDialog;
class QWidget;

// Qt's own dialogs in the role of the phone's. Each is shown modal over the app's window and
// returns at once; the answer arrives when the user dismisses it.
//
// They are set as a phone sets its own dialogs beside its screen, not in the desktop's small
// type: in the app's embedded face, the message and the buttons as large as the app's body text,
// a picker's rows as tall as a row of the app's own picker, and each as wide as the app's window
// less a margin at either side, all at the app's scale.
class QtNativeDialogs : public NativeDialogs {
public:
    static constexpr qreal BODY_TEXT_SIZE = 28;        // design pixels
    static constexpr qreal PICKER_ROW_HEIGHT = 100;    // design pixels
    static constexpr qreal WINDOW_MARGIN = 40;         // design pixels left free at either side
    static constexpr int PICKER_ROWS_SHOWN = 5;        // rows a picker shows before it scrolls

    bool available() const override { return true; }
    void alert(const QString& title, const QString& message, const QString& button, Dismissed done = {}) override;
    void confirm(const QString& title, const QString& message, const QString& yes, const QString& no,
                 Dismissed done = {}) override;
    void pick(const QString& title, const QStringList& options, int selected, const QString& confirm,
              const QString& cancel, Picked done = {}) override;
    void closePicker() override;
    void numberEntry(const QString& title, const QString& message, const QString& ok, const QString& cancel,
                     const QString& text, int maxDigits, Entered done = {}) override;

private:
    static QWidget* window();
    // The app's scale, or the design's own sizes before the app has a screen.
    static qreal scale();
    // The width of every dialog over the app's window; 0 without one.
    static int dialogWidth();
    // The face and the width every dialog takes, then shows it.
    static void present(QDialog* dialog);
    void messageBox(const QString& title, const QString& message, const QStringList& buttons, Dismissed done);

    QPointer<QDialog> m_picker;
};

#pragma once
#include "platform/NativeDialogs.h"
#include <QPointer>

class QDialog;
class QWidget;

// Qt's own dialogs in the role of the phone's. Each is shown modal over the app's window and
// returns at once; the answer arrives when the user dismisses it.
class QtNativeDialogs : public NativeDialogs {
public:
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
    static void present(QDialog* dialog);
    void messageBox(const QString& title, const QString& message, const QStringList& buttons, Dismissed done);

    QPointer<QDialog> m_picker;
};

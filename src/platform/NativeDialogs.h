#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The phone's modal dialogs. Each is non-blocking: the call returns at once and the answer comes
// later through the callback, with the label of the button that dismissed the dialog.
class NativeDialogs {
public:
    using Dismissed = std::function<void(const QString& label)>;
    using Picked = std::function<void(int index)>;        // -1 when cancelled
    using Entered = std::function<void(bool ok, const QString& text)>;

    virtual ~NativeDialogs() = default;
    virtual bool available() const = 0;
    virtual void alert(const QString& title, const QString& message, const QString& button, Dismissed done = {}) = 0;
    virtual void confirm(const QString& title, const QString& message, const QString& yes, const QString& no,
                         Dismissed done = {}) = 0;
    // A single choice among options, opening at selected, with its confirm and cancel labels.
    virtual void pick(const QString& title, const QStringList& options, int selected, const QString& confirm,
                      const QString& cancel, Picked done = {}) = 0;
    virtual void closePicker() = 0;
    // A whole-number entry on a digits keyboard: it opens holding text and takes at most maxDigits
    // digits (0: any number of them).
    virtual void numberEntry(const QString& title, const QString& message, const QString& ok, const QString& cancel,
                             const QString& text, int maxDigits, Entered done = {}) = 0;
};

/*
 * Passes each dialog request to the platform's native dialogs, or applies that dialog's fallback
 * when there are none. Each request checks available() first, and callbacks may be left empty
 * because they are tested before being called.
 */
#include "utils/Dialogs.h"
#include "platform/Platform.h"

// False both when the platform has no dialogs object and when that object reports itself
// unavailable; the other methods rely on this before they dereference the pointer.
bool Dialogs::available()
{
    const NativeDialogs* dialogs = Platform::current().dialogs;
    return dialogs && dialogs->available();
}

void Dialogs::alert(const QString& title, const QString& message, const QString& button,
                    std::function<void()> dismissed)
{
    if (!available()) {
        if (dismissed)
            dismissed();
        return;
    }
    Platform::current().dialogs->alert(title, message, button, [dismissed](const QString&) {
        if (dismissed)
            dismissed();
    });
}

void Dialogs::confirm(const QString& title, const QString& message, const QString& yes, const QString& no,
                      std::function<void(Answer)> answered, WithoutDialogs fallback)
{
    if (!available()) {
        // With DoNothing the callback is not called at all, not even with No.
        if (fallback == WithoutDialogs::AnswerYes && answered)
            answered(Answer::Yes);
        return;
    }
    // The phone tells the label of the button that dismissed the question; only here is it read.
    Platform::current().dialogs->confirm(title, message, yes, no, [answered, yes](const QString& label) {
        // The answer is told by label text alone, so yes and no need different labels; with equal
        // ones either button would count as Yes.
        if (answered)
            answered(label == yes ? Answer::Yes : Answer::No);
    });
}

void Dialogs::pick(const QString& title, const QStringList& options, int selected, const QString& confirm,
                   const QString& cancel, std::function<void(int)> chosen, std::function<void()> cancelled)
{
    if (!available()) {
        // With three options, selected 0 takes 1, selected 2 wraps to 0, and -1 takes 0. An empty
        // list calls neither callback.
        if (!options.isEmpty() && chosen)
            chosen(selected >= 0 && selected + 1 < options.size() ? selected + 1 : 0);
        return;
    }
    // The native picker is given a real position, so -1 for no choice becomes 0.
    Platform::current().dialogs->pick(title, options, qMax(selected, 0), confirm, cancel,
                                      [chosen, cancelled](int index) {
                                          // A negative index is how the picker reports a cancel.
                                          if (index >= 0) {
                                              if (chosen)
                                                  chosen(index);
                                          } else if (cancelled) {
                                              cancelled();
                                          }
                                      });
}

void Dialogs::numberEntry(const QString& title, const QString& message, const QString& ok, const QString& cancel,
                          const QString& text, int maxDigits, std::function<void(const QString&)> entered)
{
    if (!available())
        return;
    Platform::current().dialogs->numberEntry(title, message, ok, cancel, text, maxDigits,
                                             [entered](bool confirmed, const QString& typed) {
                                                 // A cancelled entry is dropped here, so the caller
                                                 // hears nothing about it.
                                                 if (confirmed && entered)
                                                     entered(typed);
                                             });
}

void Dialogs::connectionFailed(std::function<void()> dismissed)
{
    alert(CONNECTION_TITLE, CONNECTION_MESSAGE, OK, std::move(dismissed));
}

void Dialogs::closePicker()
{
    if (!available())
        return;
    try {
        Platform::current().dialogs->closePicker();
    } catch (...) {
        // Whatever the picker does, the page that asked is going away.
    }
}

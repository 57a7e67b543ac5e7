#include "utils/Dialogs.h"
#include "platform/Platform.h"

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
                      std::function<void(const QString&)> answered, WithoutDialogs fallback)
{
    if (!available()) {
        if (fallback == WithoutDialogs::AnswerYes && answered)
            answered(yes);
        return;
    }
    Platform::current().dialogs->confirm(title, message, yes, no, [answered](const QString& label) {
        if (answered)
            answered(label);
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

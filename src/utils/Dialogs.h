#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The app's one way to the native modal dialogs, so that a phone without them behaves the same
// on every screen: a one-button message is skipped and what follows its dismissal happens at
// once; a question either takes its yes answer at once or does nothing, as the caller says; a
// picker takes the option after the one chosen at each tap; a number entry is not asked.
class Dialogs {
public:
    enum class WithoutDialogs { AnswerYes, DoNothing };
    // How a question was answered: with its yes button, or any other way.
    enum class Answer { Yes, No };

    // A field check before a request is information; a refusal or failure is a warning.
    static inline const QString INFO_TITLE = QStringLiteral("Bilgi!");
    static inline const QString WARNING_TITLE = QStringLiteral("Uyarı");
    static inline const QString CONNECTION_TITLE = QStringLiteral("Bağlantı Sağlanamadı!");
    static inline const QString CONNECTION_MESSAGE = QStringLiteral(
        "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
    static inline const QString OK = QStringLiteral("Tamam");
    static inline const QString UNEXPECTED_ERROR =
        QStringLiteral("Beklenmeyen bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    // A message, a topic or an answer that the member wrote: the wait overlay while it is sent,
    // and the confirmation once the service took it.
    static inline const QString SENDING_MESSAGE = QStringLiteral("Mesajınız gönderiliyor\n\nLütfen Bekleyiniz.");
    static inline const QString SENT_TITLE = QStringLiteral("Bilgi");
    static inline const QString MESSAGE_SENT = QStringLiteral("Mesajınız başarıyla gönderildi.");
    static inline const QString CLOSE = QStringLiteral("Kapat");

    static bool available();

    static void alert(const QString& title, const QString& message, const QString& button,
                      std::function<void()> dismissed = {});

    // answered hears whether the button that dismissed the question was the yes one.
    static void confirm(const QString& title, const QString& message, const QString& yes, const QString& no,
                        std::function<void(Answer)> answered, WithoutDialogs fallback);

    // A single choice among options, opening at selected (at the first option while none is chosen
    // yet, -1), with its confirm and cancel labels. chosen gets the index of the option taken; a
    // cancelled picker calls cancelled instead. Without native dialogs nothing is shown and the
    // option after selected is taken at once, the first one after the last.
    static void pick(const QString& title, const QStringList& options, int selected, const QString& confirm,
                     const QString& cancel, std::function<void(int index)> chosen,
                     std::function<void()> cancelled = {});

    // A whole-number entry on a digits keyboard, opening with text and taking at most maxDigits
    // digits (0: any number). entered gets the text confirmed; a cancelled entry calls nothing.
    // Without native dialogs nothing is asked and nothing is entered.
    static void numberEntry(const QString& title, const QString& message, const QString& ok, const QString& cancel,
                            const QString& text, int maxDigits, std::function<void(const QString& text)> entered);

    // The message of a request that could not reach the service.
    static void connectionFailed(std::function<void()> dismissed = {});

    // Closes the native single-choice picker, where the phone has one. A page closes it as it
    // goes, and goes all the same when the closing fails: its inputs hidden, the back step or
    // the shell's hiding carried through.
    static void closePicker();
};

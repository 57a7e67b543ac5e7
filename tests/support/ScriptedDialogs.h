#pragma once
#include "platform/NativeDialogs.h"
#include <QList>
#include <QObject>
#include <QQueue>

// The native dialogs in a test. Every dialog asked for is recorded (even while the dialogs are
// switched off, so a test can see that a screen skipped them) and stays open until answered:
//
//   dialogs.answer("Evet");   the open dialog is dismissed now with that button; with none open,
//                             the next dialog to be shown is dismissed on a later turn
//   dialogs.choose(2);        the open picker picks option 2 (-1 cancels)
//   dialogs.enter("42");      the open number entry is confirmed with that text
//
// A label that is none of the dialog's buttons fails the running test.
class ScriptedDialogs : public NativeDialogs {
public:
    struct Shown {
        QString kind;        // "alert", "confirm", "pick" or "number"
        QString title;
        QString message;
        QStringList buttons;  // alert: one; confirm: yes, no; number: ok, cancel; pick: the options
        int selected = -1;    // pick only
        QStringList labels;   // pick only: its confirm and cancel labels
        QString text;         // number: what the entry opens with
        int maxDigits = 0;    // number: its length limit
    };

    bool available() const override { return m_available; }
    void setAvailable(bool available) { m_available = available; }

    void alert(const QString& title, const QString& message, const QString& button, Dismissed done = {}) override;
    void confirm(const QString& title, const QString& message, const QString& yes, const QString& no,
                 Dismissed done = {}) override;
    void pick(const QString& title, const QStringList& options, int selected, const QString& confirm,
              const QString& cancel, Picked done = {}) override;
    void closePicker() override;
    void numberEntry(const QString& title, const QString& message, const QString& ok, const QString& cancel,
                     const QString& text, int maxDigits, Entered done = {}) override;

    bool answer(const QString& label);
    bool choose(int index);
    bool enter(const QString& text);
    bool cancel();   // the number entry's cancel, or a picker cancelled

    QList<Shown> shown;          // everything asked for, in order
    int openCount() const { return int(m_open.size()); }
    bool isOpen() const { return !m_open.isEmpty(); }
    Shown current() const;       // the latest dialog still open
    Shown last() const { return shown.isEmpty() ? Shown() : shown.last(); }
    int closedPickers = 0;       // pickers closed by the app itself

private:
    struct Open {
        Shown shown;
        Dismissed dismissed;
        Picked picked;
        Entered entered;
    };
    void open(Open dialog);
    void dismiss(Open dialog, const QString& label);

    bool m_available = true;
    QList<Open> m_open;
    QQueue<QString> m_scripted;
    QObject m_later;
};

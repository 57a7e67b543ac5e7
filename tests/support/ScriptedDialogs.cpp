/*
 * Stands in for the native dialogs by turning each request into one record: what was shown, plus
 * the one callback that fits its kind. open() appends the record to the history and to the list of
 * unanswered dialogs. Answering, choosing, entering or cancelling takes a record off that list
 * before its callback runs, because the callback may open another dialog. Labels given while
 * nothing is open wait in a queue for later dialogs other than pickers.
 */
#include "support/ScriptedDialogs.h"
#include <QTest>
#include <QTimer>

void ScriptedDialogs::alert(const QString& title, const QString& message, const QString& button, Dismissed done)
{
    open({{QStringLiteral("alert"), title, message, {button}, -1, {}, {}, 0}, std::move(done), {}, {}});
}

void ScriptedDialogs::confirm(const QString& title, const QString& message, const QString& yes, const QString& no,
                              Dismissed done)
{
    open({{QStringLiteral("confirm"), title, message, {yes, no}, -1, {}, {}, 0}, std::move(done), {}, {}});
}

void ScriptedDialogs::pick(const QString& title, const QStringList& options, int selected, const QString& confirm,
                           const QString& cancel, Picked done)
{
    open({{QStringLiteral("pick"), title, {}, options, selected, {confirm, cancel}, {}, 0}, {}, std::move(done), {}});
}

void ScriptedDialogs::closePicker()
{
    // Runs backwards so that a removal does not shift the indexes still to be visited. The
    // picker's callback is not called: the app closed it, the user chose nothing.
    for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
        if (m_open.at(i).shown.kind == QLatin1String("pick")) {
            m_open.removeAt(i);
            ++closedPickers;
        }
    }
}

void ScriptedDialogs::numberEntry(const QString& title, const QString& message, const QString& ok,
                                  const QString& cancel, const QString& text, int maxDigits, Entered done)
{
    open({{QStringLiteral("number"), title, message, {ok, cancel}, -1, {}, text, maxDigits}, {}, {}, std::move(done)});
}

void ScriptedDialogs::open(Open dialog)
{
    shown.append(dialog.shown);
    m_open.append(dialog);
    // A picker leaves the queue alone, since answer() refuses pickers; the label waits for the
    // next dialog that has buttons.
    if (m_scripted.isEmpty() || dialog.shown.kind == QLatin1String("pick"))
        return;
    const QString label = m_scripted.dequeue();
    // Deferred to a later turn so the code that asked for the dialog returns before its callback
    // runs. m_later is the timer's context: once it is destroyed with this object, a pending
    // answer is dropped.
    QTimer::singleShot(0, &m_later, [this, label] { answer(label); });
}

ScriptedDialogs::Shown ScriptedDialogs::current() const
{
    return m_open.isEmpty() ? Shown() : m_open.last().shown;
}

bool ScriptedDialogs::answer(const QString& label)
{
    if (m_open.isEmpty()) {
        // The label is kept although the result is false: nothing was dismissed yet.
        m_scripted.enqueue(label);
        return false;
    }
    const Open& top = m_open.last();
    if (!top.shown.buttons.contains(label) || top.shown.kind == QLatin1String("pick")) {
        QTest::qFail(qPrintable(QStringLiteral("no button \"%1\" on the %2 \"%3\"")
                                    .arg(label, top.shown.kind, top.shown.title)),
                     __FILE__, __LINE__);
        return false;
    }
    dismiss(m_open.takeLast(), label);
    return true;
}

void ScriptedDialogs::dismiss(Open dialog, const QString& label)
{
    // Taken off the open list first: the answer may well open the next dialog.
    if (dialog.dismissed)
        dialog.dismissed(label);
    // The first button counts as confirmed and the other as cancelled. The text is empty either
    // way; enter() is the way to pass one.
    if (dialog.entered)
        dialog.entered(label == dialog.shown.buttons.value(0), QString());
}

bool ScriptedDialogs::choose(int index)
{
    for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
        if (m_open.at(i).shown.kind != QLatin1String("pick"))
            continue;
        Open picker = m_open.takeAt(i);
        // The options count from 0, so with three of them an index of 3 fails the test. The picker
        // is off the list by then and its callback is not run.
        if (index >= picker.shown.buttons.size()) {
            QTest::qFail("no such option in the picker", __FILE__, __LINE__);
            return false;
        }
        if (picker.picked)
            picker.picked(index < 0 ? -1 : index);
        return true;
    }
    return false;
}

bool ScriptedDialogs::enter(const QString& text)
{
    if (m_open.isEmpty() || m_open.last().shown.kind != QLatin1String("number"))
        return false;
    Open entry = m_open.takeLast();
    if (entry.entered)
        entry.entered(true, text);
    return true;
}

bool ScriptedDialogs::cancel()
{
    if (m_open.isEmpty())
        return false;
    const QString kind = m_open.last().shown.kind;
    if (kind == QLatin1String("pick"))
        return choose(-1);
    if (kind != QLatin1String("number"))
        return false;
    Open entry = m_open.takeLast();
    if (entry.entered)
        entry.entered(false, QString());
    return true;
}

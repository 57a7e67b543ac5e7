/*
 * Builds each question as a Qt dialog, connects its finished signal to the caller's callback and
 * shows it without blocking. Message boxes answer with a button's label, the picker with an index,
 * and the number entry with a flag and a text. m_picker remembers the open picker so that the app
 * can close it, and a new pick() replaces the one before it.
 */
#include "platform/qt/QtNativeDialogs.h"
#include "platform/display/Stage.h"
#include <QGraphicsView>
#include <QInputDialog>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QMessageBox>
#include <QPushButton>

QWidget* QtNativeDialogs::window()
{
    Stage* stage = Stage::current();
    // Without a stage the dialog gets no parent and opens as a window of its own.
    return stage ? stage->view() : nullptr;
}

void QtNativeDialogs::present(QDialog* dialog)
{
    // The dialog frees itself once it closes, so the callers keep no owning pointer to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void QtNativeDialogs::alert(const QString& title, const QString& message, const QString& button, Dismissed done)
{
    messageBox(title, message, {button}, std::move(done));
}

void QtNativeDialogs::confirm(const QString& title, const QString& message, const QString& yes, const QString& no,
                              Dismissed done)
{
    // The order matters: the first label becomes the accepting default button, the last one the
    // answer for Escape.
    messageBox(title, message, {yes, no}, std::move(done));
}

// The last button is the one that closing the dialog (Escape, the window's close box) stands for.
void QtNativeDialogs::messageBox(const QString& title, const QString& message, const QStringList& buttons,
                                 Dismissed done)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, message, QMessageBox::NoButton, window());
    QHash<QAbstractButton*, QString> labels;
    for (int i = 0; i < buttons.size(); ++i) {
        const bool last = i == buttons.size() - 1;
        // With a single button, as from alert(), index 0 is also the last, so that button is both
        // the default and the escape button.
        QPushButton* button = box->addButton(buttons.at(i), i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        labels.insert(button, buttons.at(i));
        if (i == 0)
            box->setDefaultButton(button);
        if (last)
            box->setEscapeButton(button);
    }
    // Labels are looked up by button and not read back from its face, so the caller gets exactly
    // the text it passed in. When no known button was clicked, the last label is the answer.
    QObject::connect(box, &QMessageBox::finished, box, [box, labels, fallback = buttons.last(), done = std::move(done)] {
        const QString label = labels.value(box->clickedButton(), fallback);
        if (done)
            done(label);
    });
    present(box);
}

void QtNativeDialogs::pick(const QString& title, const QStringList& options, int selected, const QString& confirm,
                           const QString& cancel, Picked done)
{
    // One picker at a time: an earlier one that is still open goes away without its callback being
    // run.
    closePicker();
    auto* dialog = new QInputDialog(window());
    dialog->setWindowTitle(title);
    dialog->setLabelText(title);
    dialog->setComboBoxItems(options);
    dialog->setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog->setOkButtonText(confirm);
    dialog->setCancelButtonText(cancel);
    // An index outside the list, such as -1, is skipped, because options.at() needs a valid one.
    if (selected >= 0 && selected < options.size())
        dialog->setTextValue(options.at(selected));
    QObject::connect(dialog, &QInputDialog::finished, dialog, [dialog, options, done = std::move(done)](int result) {
        // The dialog reports the chosen text, so the index is found by searching the options: "B"
        // out of A, B, C gives 1. Cancelling gives -1.
        const int index = result == QDialog::Accepted ? options.indexOf(dialog->textValue()) : -1;
        if (done)
            done(index);
    });
    m_picker = dialog;
    present(dialog);
}

void QtNativeDialogs::closePicker()
{
    // Closed by the app, not by the member: nobody is told.
    if (m_picker) {
        // This has to come before close(): closing rejects the dialog, which emits finished and
        // would call the callback with -1.
        QObject::disconnect(m_picker, &QInputDialog::finished, nullptr, nullptr);
        m_picker->close();
    }
    // Deletion on close is deferred, so the pointer would still name the closed dialog for a
    // while. Once cleared, a second call finds nothing to close.
    m_picker.clear();
}

void QtNativeDialogs::numberEntry(const QString& title, const QString& message, const QString& ok,
                                  const QString& cancel, const QString& text, int maxDigits, Entered done)
{
    auto* dialog = new QInputDialog(window());
    dialog->setWindowTitle(title);
    dialog->setLabelText(message);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setInputMethodHints(Qt::ImhDigitsOnly);
    dialog->setOkButtonText(ok);
    dialog->setCancelButtonText(cancel);
    // The dialog makes its line edit when the input mode is set.
    if (auto* edit = dialog->findChild<QLineEdit*>()) {
        // A limit of 4 gives the pattern [0-9]{0,4}; a limit of zero or less allows any number of
        // digits. Both patterns accept an empty entry too.
        const QString digits = maxDigits > 0 ? QStringLiteral("[0-9]{0,%1}").arg(maxDigits) : QStringLiteral("[0-9]*");
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(digits), edit));
        if (maxDigits > 0)
            edit->setMaxLength(maxDigits);
    }
    dialog->setTextValue(text);
    QObject::connect(dialog, &QInputDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const bool accepted = result == QDialog::Accepted;
        // After a cancel the typed text is dropped and the callback gets false with an empty
        // string.
        if (done)
            done(accepted, accepted ? dialog->textValue() : QString());
    });
    present(dialog);
}

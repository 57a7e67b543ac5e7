#include "platform/qt/QtNativeDialogs.h"
#include "platform/display/Stage.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include <QEvent>
#include <QGraphicsView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {
// A message box of a set width. The desktop's box sizes itself by the desktop's screen whenever
// its layout is redone; this one then takes the width given back, with the height its wrapped
// text needs at that width. Without a width it is the desktop's box.
class MessageBox : public QMessageBox {
public:
    MessageBox(const QString& title, const QString& message, int width, QWidget* parent)
        : QMessageBox(QMessageBox::NoIcon, title, message, QMessageBox::NoButton, parent), m_width(width)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        // Read first: a deferred delete ends the box inside the base's handling.
        const bool relaid = event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show;
        const bool handled = QMessageBox::event(event);
        if (relaid && m_width > 0)
            keepWidth();
        return handled;
    }

private:
    void keepWidth()
    {
        if (auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); text && !text->wordWrap())
            text->setWordWrap(true);
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(m_width)
                                                         : layout()->totalMinimumSize().height();
        if (size() == QSize(m_width, height))
            return;
        setFixedSize(m_width, height);
        // Placed for the desktop's size: centred again over the app's window, as far as the
        // screen lets it, as a dialog is placed.
        if (const QWidget* over = parentWidget()) {
            QRect frame = frameGeometry();
            frame.moveCenter(over->mapToGlobal(over->rect().center()));
            if (const QScreen* desktop = over->screen()) {
                const QRect room = desktop->availableGeometry();
                frame.moveLeft(qMax(room.left(), qMin(frame.left(), room.right() + 1 - frame.width())));
                frame.moveTop(qMax(room.top(), qMin(frame.top(), room.bottom() + 1 - frame.height())));
            }
            move(frame.topLeft());
        }
    }

    int m_width;
};

// Rows at least as tall as the app's own list rows, whatever the text's height.
class RowHeight : public QStyledItemDelegate {
public:
    RowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        return {natural.width(), qMax(natural.height(), m_height)};
    }

private:
    int m_height;
};
}  // namespace

QWidget* QtNativeDialogs::window()
{
    Stage* stage = Stage::current();
    // Without a stage the dialog gets no parent and opens as a window of its own.
    return stage ? stage->view() : nullptr;
}

int QtNativeDialogs::dialogWidth()
{
    const QWidget* over = window();
    return over ? qMax(1, qRound(over->width() - 2 * WINDOW_MARGIN * scale())) : 0;
}

qreal QtNativeDialogs::scale() { return GeneralSettings::scaleFactor > 0 ? GeneralSettings::scaleFactor : 1.0; }

void QtNativeDialogs::present(QDialog* dialog)
{
    // Its children take the face from it, unless one has a face of its own.
    dialog->setFont(FontSettings::font(FontSettings::regularFont, BODY_TEXT_SIZE * scale()));
    if (const int width = dialogWidth(); width > 0) {
        // The input dialogs' layouts would set the window to their own width.
        if (QLayout* layout = dialog->layout())
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        dialog->setFixedWidth(width);
    }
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
    auto* box = new MessageBox(title, message, dialogWidth(), window());
    QHash<QAbstractButton*, QString> labels;
    for (int i = 0; i < buttons.size(); ++i) {
        const bool last = i == buttons.size() - 1;
        QPushButton* button = box->addButton(buttons.at(i), i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        labels.insert(button, buttons.at(i));
        if (i == 0)
            box->setDefaultButton(button);
        if (last)
            box->setEscapeButton(button);
    }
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
    closePicker();
    auto* dialog = new QInputDialog(window());
    dialog->setWindowTitle(title);
    dialog->setLabelText(title);
    dialog->setComboBoxItems(options);
    dialog->setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog->setOkButtonText(confirm);
    dialog->setCancelButtonText(cancel);
    if (selected >= 0 && selected < options.size())
        dialog->setTextValue(options.at(selected));
    // The dialog makes its list when the items are set.
    if (auto* list = dialog->findChild<QListView*>()) {
        const int row = qRound(PICKER_ROW_HEIGHT * scale());
        list->setItemDelegate(new RowHeight(row, list));
        list->setUniformItemSizes(true);
        const int shown = qMax(1, qMin(int(options.size()), PICKER_ROWS_SHOWN));
        list->setMinimumHeight(shown * row + 2 * list->frameWidth());
    }
    QObject::connect(dialog, &QInputDialog::finished, dialog, [dialog, options, done = std::move(done)](int result) {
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

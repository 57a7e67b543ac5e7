#pragma once
#include "screens/ServiceScreen.h"
#include "utils/FormField.h"
#include <QColor>
#include <memory>
#include <vector>

class Asset;
class TextLabel;

// A page made of input fields and a send button: the sign-up, activation-mail, forgotten-password,
// login and password-change pages. It keeps its fields, hides and shows their native inputs with
// the page and its wait overlay, empties them on every opening, and lays out the boxes, the button
// and the grey hint below them the same way on every form.
class FormScreen : public ServiceScreen {
    Q_OBJECT
public:
    // screenView: the name the analytics service hears at each opening; empty for none.
    explicit FormScreen(const QString& name, const QString& screenView = QString());
    ~FormScreen() override;

    // Empties every field, then shows the page and reports its view.
    void initialize() override;

protected:
    // Builds the page (drawGame) and sets up its native inputs (stageTextLoader). A form binds each
    // of its tap targets where it makes it.
    void addedToStage() override;
    virtual void drawGame() = 0;
    virtual void stageTextLoader() = 0;

    // The message of a request that went through; its dismissal closes the page.
    void closeAfterMessage(const QString& message);

    // A field's box of the form's width, centred across the screen, with its top at top (pixels).
    static QRectF fieldBox(qreal top);
    static qreal fieldHeight();
    static qreal buttonHeight();

    FormField* addField(const QString& boxName, const QRectF& box, const QString& placeholder,
                        bool multiline = false);
    // A captioned box (the message forms); height 0: as high as its texts plus 40 design pixels.
    FormField* addCaptionedField(const QString& boxName, const QPointF& topLeft, qreal width, const QString& caption,
                                 const QString& placeholder, qreal height = 0, bool multiline = false);
    // The send button under the boxes, as wide as they are.
    DisplayObject* addSendButton(const QString& name, qreal top, const QString& label, const QColor& fill);
    // The grey explanation under the button.
    TextLabel* addHint(const QString& text, qreal top);
    // The entry forms' frame: the band with the title and the back arrow, which steps back, and the
    // page's icon under it. Returns where the first field's box starts.
    qreal drawEntryFrame(const QString& title, const QString& iconName);

    // What every field of a form takes; a form changes what differs for each field.
    static FormField::Setup fieldSetup();

    void setInputsVisible(bool visible) override;
    // Empties every field (placeholder shown, underline inactive).
    virtual void resetFields();

private:
    std::vector<std::unique_ptr<FormField>> m_fields;
    QString m_screenView;
};

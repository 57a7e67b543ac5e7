#pragma once
#include "screens/MessageForm.h"

class TextLabel;

// The suggestion form, opened from the home page's title bar over the home page: a subject and a
// message for the app's support team, sent with "helpmsg". The subject may be empty; every
// opening starts with an empty form.
class Help : public MessageForm {
    Q_OBJECT
public:
    Help();
    ~Help() override;

    TextLabel* info_txt = nullptr;

    static inline const QString NO_MESSAGE = QStringLiteral("Lütfen mesajınızı yazınız");

protected:
    void drawGame() override;
    void gonderClick() override;
};

/*
 * Fills the general message form with the texts of a suggestion and sends what the member wrote.
 * Drawing lets the base form lay out its boxes, then adds an explanation under them; a tap on send
 * checks the message and hands the request to the base form's send.
 */
#include "screens/Help.h"
#include "data/User_db.h"
#include "net/service/ForumClient.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/FormatUtil.h"

namespace {
const auto scaled = GeneralSettings::scaled;
const QString INFO = QStringLiteral(
    "Görüşleriniz bizim için önemli. Gördüğünüz hataları ya da uygulama hakkındaki fikir ve düşüncelerinizi bizimle "
    "paylaşarak, geliştirmeye katkıda bulunabilirsiniz.");
}  // namespace

Help::Help() : MessageForm(QStringLiteral("Help")) {}

Help::~Help() = default;

void Help::drawGame()
{
    // The base draws first, because the lines below change its boxes and place the info text by
    // their bottom edge.
    MessageForm::drawGame();
    setTitle(QStringLiteral("Öneri ve Görüş"));
    setRecipient(QStringLiteral("Destek Ekibi"));
    konu()->setPlaceholderText(QStringLiteral("Lütfen Bir Konu Başlığı Yazınız"));
    mesaj()->setPlaceholderText(QStringLiteral("Yardım, Öneri ve Görüşlerinizi Buraya Yazabilirsiniz."));

    // The 40 taken off here and the x of 20 below leave 20 design pixels free on each side.
    const qreal width = Stage::current()->size().width() - scaled(40);
    info_txt = new TextLabel(QStringLiteral("info_txt"));
    info_txt->setTapEnabled(false);
    CreateTextField::action(info_txt, INFO, FontSettings::textSize(28), QStringLiteral("center"),
                            FontSettings::semiBoldFont, width, 0, scaled(20), boxesBottom() + scaled(30),
                            QColor(0x41, 0x41, 0x41));
    addChild(info_txt);
}

// Only the message is required: a suggestion may come without a subject.
void Help::gonderClick()
{
    if (mesaj()->text().isEmpty()) {
        Dialogs::alert(Dialogs::INFO_TITLE, NO_MESSAGE, Dialogs::OK);
        return;
    }
    // Both texts pass through postedText before they go into the request, the subject even when it
    // is empty.
    send(ForumClient::suggestion(User_db::IDENT_ID, FormatUtil::postedText(konu()->text()),
                                 FormatUtil::postedText(mesaj()->text())),
         Dialogs::MESSAGE_SENT);
}

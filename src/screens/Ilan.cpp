/*
 * Fetches the job ads into Ilan_db, shows them in ilanList and keeps a bar at the foot for the
 * member's own status. The base class drives the fetch through request(), readReply() and
 * showRows(). The status lives in User_db::IS_DURUM as a code, which updateData() turns into the
 * bar's text. A change goes from talepClick() through the picker to choose(), which stores the
 * code, refreshes the bar and posts it.
 */
#include "screens/Ilan.h"
#include "data/Ilan_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/ReferenceClient.h"
#include "objects/EmptyState.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/IlanList.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"
#include <QHash>
#include <QPointer>

namespace {
const QString STATUS_PREFIX = QStringLiteral("İş Durumunuz : ");
}  // namespace

// The new list is handed to the base, which is built first, and read back through listView() to
// keep a pointer of its own type.
Ilan::Ilan()
    : FetchedListScreen(QStringLiteral("Ilan"), QStringLiteral("İş İlanları"), QStringLiteral("Henüz bir iş ilanı yok."),
                        new IlanList(),
                        {.reloadFlag = &Ilan_db::list_refresh}),
      ilanList(static_cast<IlanList*>(listView())),
      talep_vc{QStringLiteral("Çalışıyorum"), QStringLiteral("İş Arıyorum"), QStringLiteral("Çalışmıyorum")}
{
    ilanList->addEventListener(DataEvent::DATA, [this](Event&) { listClick(); });
}

void Ilan::addedToStage()
{
    FetchedListScreen::addedToStage();
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    // This screen's empty-state text is larger than the others'.
    empty_mc->alert_txt->setFont(FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(32)));

    auto* line = new DisplayObject(QStringLiteral("bar_line"));
    line->setTapEnabled(false);
    line->graphics().fillRect(QRectF(0, 0, screen.width(), 1), QColor(0xBB, 0xBB, 0xBB));
    // The bar is 130 high: 20, the button's 90 and 20 again. On a screen 1280 high at scale 1, the
    // line lies at 1150 and the button spans 1170 to 1260. IlanList leaves the same 130 free, so
    // the two must change together.
    line->setY(screen.height() - 130 * s);
    addChild(line);

    const QRectF button(screen.width() - 20 * s - 150 * s, screen.height() - 20 * s - 90 * s, 150 * s, 90 * s);
    talep_btn = ScreenFrame::button(this, QStringLiteral("talep_btn"), button, ColorSettings::button_blue,
                                    QStringLiteral("Değiştir"), FontSettings::textSize(28));
    talep_btn->onTap([this] { talepClick(); });
    durumTitle_txt = new TextLabel(QStringLiteral("durumTitle_txt"));
    durumTitle_txt->setTapEnabled(false);
    CreateTextField::action(durumTitle_txt, STATUS_PREFIX, FontSettings::textSize(28), QStringLiteral("left"),
                            FontSettings::semiBoldFont, button.left(), 0, 20 * s, 0, QColor(0x33, 0x33, 0x33));
    addChild(durumTitle_txt);
    updateData();
}

PhpData::Pairs Ilan::request() const { return ReferenceClient::jobList(User_db::IDENT_ID); }

bool Ilan::readReply(const QString& reply)
{
    Ilan_db::readJobList(reply);
    return !Ilan_db::list_ar.isEmpty();
}

void Ilan::showRows() { ilanList->initialize(); }

void Ilan::initialize()
{
    updateData();
    FetchedListScreen::initialize();
}

QString Ilan::statusLabel(const QString& code)
{
    static const QHash<QString, QString> labels = {{QStringLiteral("0"), QStringLiteral("Belirtilmemiş")},
                                                   {QStringLiteral("1"), QStringLiteral("Çalışıyor")},
                                                   {QStringLiteral("2"), QStringLiteral("İş Arıyorum")},
                                                   {QStringLiteral("3"), QStringLiteral("Çalışmıyorum")}};
    // An unknown code gives an empty string, which leaves only the prefix in the bar. Codes "1" to
    // "3" are the picker's options counted from one; "0" has no option there.
    return labels.value(code);
}

void Ilan::updateData()
{
    // Until addedToStage() has made the bar there is nothing to set. The label is made after
    // talep_btn, so testing it covers both.
    if (!durumTitle_txt)
        return;
    durumTitle_txt->setText(STATUS_PREFIX + statusLabel(User_db::IS_DURUM));
    durumTitle_txt->setY(talep_btn->y() + (talep_btn->height() - durumTitle_txt->textHeight()) / 2);
}

void Ilan::talepClick()
{
    // The picker may outlast the screen, so its answer goes through a guarded pointer.
    const QPointer<Ilan> self(this);
    Dialogs::pick(QString(), talep_vc, talep_sc, Dialogs::OK, QStringLiteral("Vazgeç"), [self](int option) {
        if (self)
            self->choose(option);
    });
}

void Ilan::choose(int option)
{
    talep_sc = option;
    // Option 1, "İş Arıyorum", becomes code "2". It is stored before the request is built, since
    // that reads the code from IS_DURUM.
    User_db::IS_DURUM = QString::number(option + 1);
    updateData();
    // The login's: every change gets its own dialog, also after the screen closed.
    PhpData::request(login().receiver(), ReferenceClient::changeJobStatus(User_db::IDENT_ID, User_db::IS_DURUM),
                     // Any reply at all is the service's yes.
                     [](const QString&) {
                         Dialogs::alert(QStringLiteral("Bilgi"), QStringLiteral("İş durumunuz başarıyla değiştirildi."),
                                        Dialogs::OK);
                     });
}

void Ilan::listClick()
{
    // An open picker could still reach choose() while this object lives, so it is closed before
    // leaving.
    Dialogs::closePicker();
    NavigationEvent::send(this, NavigationId::IlanOkuStart);
}

void Ilan::backClick()
{
    Dialogs::closePicker();
    FetchedListScreen::backClick();
}

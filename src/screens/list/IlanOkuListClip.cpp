/*
 * Writes one job ad from top to bottom, from a record taken out of Ilan_db in the constructor.
 * Choosing another ad later therefore leaves this body as it is. The blocks and contact rows
 * appear in the order of the calls in addedToStage.
 */
#include "screens/list/IlanOkuListClip.h"
#include "data/Ilan_db.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Links.h"

// value() yields an empty record when list_selected is outside the list.
IlanOkuListClip::IlanOkuListClip()
    : DetailBody(QStringLiteral("ilan_body")), m_record(Ilan_db::list_ar.value(Ilan_db::list_selected))
{
}

void IlanOkuListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = screenWidth();
    const QColor colour(0x30, 0x31, 0x31);
    addText(QStringLiteral("id_txt"), QStringLiteral("İlan No : ") + m_record.id, FontSettings::semiBoldFont, 26,
            colour, QStringLiteral("left"), w - 20 * s, 0, cursor);
    TextLabel* date = addText(QStringLiteral("tarih_txt"), QStringLiteral("Tarih : ") + m_record.tarih,
                              FontSettings::semiBoldFont, 26, colour, QStringLiteral("right"), w - 40 * s, 0, cursor);
    // Number and date form one block, left and right aligned from the same cursor, and the date's
    // height plus 10 closes it.
    endBlock(date->textHeight() + 10 * s, true);
    addBlock(QStringLiteral("Firma"), m_record.firma);
    addBlock(QStringLiteral("Açıklama"), m_record.aciklama);
    addBlock(QStringLiteral("Faaliyet Alanı"), m_record.alan);
    addBlock(QStringLiteral("Yetkili"), m_record.yetkili, false);
    addContactRow(QStringLiteral("telefonIcon"), QStringLiteral("telefon_btn"), m_record.telefon,
                  Links::phone(m_record.telefon, true));
    addContactRow(QStringLiteral("mailIcon"), QStringLiteral("mail_btn"), m_record.mail, Links::mail(m_record.mail));
    addContactRow(QStringLiteral("webIcon"), QStringLiteral("web_btn"), m_record.web, Links::web(m_record.web));
}

/*
 * Lays out one institution's details as text blocks followed by contact rows, all from a record
 * copied at construction, so Kurum_db::list_selected must be set before the object is made.
 */
#include "screens/list/KurumOkuListClip.h"
#include "data/Kurum_db.h"
#include "utils/Links.h"

// value() gives a default-constructed record when list_selected is out of range, so no bounds
// check is needed here.
KurumOkuListClip::KurumOkuListClip()
    : DetailBody(QStringLiteral("kurum_body")), m_record(Kurum_db::list_ar.value(Kurum_db::list_selected))
{
}

void KurumOkuListClip::addedToStage()
{
    addBlock(QStringLiteral("Kurum"), m_record.kurum);
    addBlock(QStringLiteral("Açıklama"), m_record.indirim);
    addBlock(QStringLiteral("Adres"), m_record.adres);
    addBlock(QStringLiteral("Yetkili"), m_record.yetkili, false);
    addContactRow(QStringLiteral("telefonIcon"), QStringLiteral("telefon_btn"), m_record.telefon,
                  Links::phone(m_record.telefon, false));
    // The fax row only shows the number.
    addContactRow(QStringLiteral("faxIcon"), QStringLiteral("fax_btn"), m_record.fax);
    addContactRow(QStringLiteral("mailIcon"), QStringLiteral("mail_btn"), m_record.mail, Links::mail(m_record.mail));
    addContactRow(QStringLiteral("webIcon"), QStringLiteral("web_btn"), m_record.web, Links::web(m_record.web));
}

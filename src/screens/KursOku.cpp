#include "screens/KursOku.h"
#include "data/Kurs_db.h"
#include "data/User_db.h"
#include "net/service/CoursesClient.h"
#include "screens/KursOkuList.h"

KursOku::KursOku() : PictureDetailScreen(QStringLiteral("KursOku"), QStringLiteral("Kurslar")), m_list(new KursOkuList())
{
    setBodyList(m_list);
}

bool KursOku::takeRecord() { return m_tapped.take(Kurs_db::list_ar, Kurs_db::list_selected); }

PhpData::Pairs KursOku::statusRequest() const
{
    return CoursesClient::courseStatus(User_db::IDENT_ID, m_tapped.record().id);
}

void KursOku::readStatus(const QString& reply)
{
    m_tapped.record().my = reply == CoursesClient::REGISTERED ? QStringLiteral("1") : QStringLiteral("0");
    m_tapped.writeBack(Kurs_db::list_ar, [](KursRecord& held, const KursRecord& copy) { held.my = copy.my; });
}

void KursOku::buildBody() { m_list->build(m_tapped.index(), m_tapped.record()); }

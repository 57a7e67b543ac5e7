/*
 * Fetches the legislation documents into Mevzuat_db and lets the list draw its rows from there.
 * The rows are shown from that shared data, not from the reply.
 */
#include "screens/Mevzuat.h"
#include "data/Mevzuat_db.h"
#include "net/service/ReferenceClient.h"
#include "screens/MevzuatList.h"

Mevzuat::Mevzuat()
    : FetchedListScreen(QStringLiteral("Mevzuat"), QStringLiteral("Mevzuat Belgeleri"),
                        QStringLiteral("Mevzuat değişikliğine dair bir dosya bulunamadı.\n\n"), new MevzuatList(),
                        {.reloadFlag = &Mevzuat_db::list_refresh}),
      mevzuatList(static_cast<MevzuatList*>(listView()))
{
}

PhpData::Pairs Mevzuat::request() const { return ReferenceClient::legislation(); }

bool Mevzuat::readReply(const QString& reply)
{
    Mevzuat_db::readDocuments(reply);
    // Tests the list after parsing, so a reply without documents counts as an empty result.
    return !Mevzuat_db::list_ar.isEmpty();
}

void Mevzuat::showRows() { mevzuatList->initialize(); }

#include "screens/Mevzuat.h"
#include "data/Mevzuat_db.h"
#include "screens/MevzuatList.h"

Mevzuat::Mevzuat()
    : FetchedListScreen(QStringLiteral("Mevzuat"), QStringLiteral("Mevzuat Belgeleri"),
                        QStringLiteral("Mevzuat değişikliğine dair bir dosya bulunamadı.\n\n")),
      mevzuatList(new MevzuatList())
{
}

ListView* Mevzuat::listView() const { return mevzuatList; }

PhpData::Pairs Mevzuat::request() const { return {{QStringLiteral("do"), QStringLiteral("mevzuat")}}; }

bool& Mevzuat::refreshFlag() { return Mevzuat_db::list_refresh; }

bool Mevzuat::readReply(const QString& reply)
{
    Mevzuat_db::readDocuments(reply);
    return !Mevzuat_db::list_ar.isEmpty();
}

void Mevzuat::showRows() { mevzuatList->initialize(); }

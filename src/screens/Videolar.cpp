/*
 * Supplies FetchedListScreen with the videos request, the reading of its reply into Videolar_db
 * and the list that shows the result.
 */
#include "screens/Videolar.h"
#include "data/Videolar_db.h"
#include "net/service/ReferenceClient.h"
#include "screens/VideolarList.h"

Videolar::Videolar()
    : FetchedListScreen(QStringLiteral("Videolar"), QStringLiteral("Videolar"),
                        QStringLiteral("Gösterilecek video bulunamadı.\n\n"), new VideolarList(),
                        {.reloadFlag = &Videolar_db::list_refresh}),
      videolarList(static_cast<VideolarList*>(listView()))
{
}

PhpData::Pairs Videolar::request() const { return ReferenceClient::videos(); }

bool Videolar::readReply(const QString& reply)
{
    Videolar_db::readVideos(reply);
    // True only when the read left at least one video to show.
    return !Videolar_db::list_ar.isEmpty();
}

void Videolar::showRows() { videolarList->initialize(); }

/*
 * Fetches the partner institutions into Kurum_db and lets the list draw its rows from there.
 * readReply fills the data that showRows then relies on.
 */
#include "screens/Kurum.h"
#include "data/Kurum_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/ReferenceClient.h"
#include "platform/display/DataEvent.h"
#include "screens/KurumList.h"

Kurum::Kurum()
    : FetchedListScreen(QStringLiteral("Kurum"), QStringLiteral("Anlaşmalı Kurumlar"),
                        QStringLiteral("Anlaşmalı kurum bulunamadı.\n\n"), new KurumList(),
                        {.reloadFlag = &Kurum_db::list_refresh}),
      kurumList(static_cast<KurumList*>(listView()))
{
    // The list's data event only starts the navigation here; its content is not read.
    kurumList->addEventListener(DataEvent::DATA,
                                [this](Event&) { NavigationEvent::send(this, NavigationId::KurumOkuStart); });
}

PhpData::Pairs Kurum::request() const { return ReferenceClient::foundations(); }

bool Kurum::readReply(const QString& reply)
{
    Kurum_db::readFoundations(reply);
    // Judged after parsing, so a reply that yields no institution counts as an empty result.
    return !Kurum_db::list_ar.isEmpty();
}

void Kurum::showRows() { kurumList->initialize(); }

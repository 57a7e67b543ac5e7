/*
 * Shows the catalogue at the level named by listType, which a tap on a group row sets and going
 * back clears; each change rebuilds the list view from the records already loaded.
 */
#include "screens/Ajanda.h"
#include "data/Teknik_db.h"
#include "net/service/ReferenceClient.h"
#include "platform/display/DataEvent.h"
#include "screens/AjandaList.h"

Ajanda::Ajanda()
    : FetchedListScreen(QStringLiteral("Ajanda"), QStringLiteral("Teknik Bilgiler"),
                        QStringLiteral("Teknik Bilgiler dizini boş.\n\n"), new AjandaList(),
                        {.reloadFlag = &Teknik_db::list_refresh}),
      ajandaList(static_cast<AjandaList*>(listView()))
{
    ajandaList->addEventListener(DataEvent::DATA, [this](Event&) { listClick(); });
}

PhpData::Pairs Ajanda::request() const { return ReferenceClient::technicalDocuments(); }

bool Ajanda::readReply(const QString& reply)
{
    Teknik_db::readCatalogue(reply);
    return !Teknik_db::list_ar.isEmpty();
}

void Ajanda::showRows() { ajandaList->initialize(listType); }

void Ajanda::listClick()
{
    // list_selected has to point at a record of the tapped group by now; value() answers an index
    // out of range with a default-built record.
    listType = Teknik_db::list_ar.value(Teknik_db::list_selected).group;
    ajandaList->initialize(listType);
}

void Ajanda::backClick()
{
    if (listType.isEmpty()) {
        FetchedListScreen::backClick();
        return;
    }
    // Cleared even when there are no rows to show, so the next back leaves the screen.
    listType.clear();
    // After an empty reply there is no top level to show, only the empty state.
    if (!Teknik_db::list_ar.isEmpty())
        ajandaList->initialize(listType);
}

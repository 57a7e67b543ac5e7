/*
 * Makes a new body at each call, without telling it which institution to show.
 */
#include "screens/KurumOkuList.h"
#include "screens/list/KurumOkuListClip.h"

KurumOkuList::KurumOkuList() : DetailList(QStringLiteral("KurumOkuList")) {}

DetailBody* KurumOkuList::makeBody() { return new KurumOkuListClip(); }

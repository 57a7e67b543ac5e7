/*
 * Plugs the job-ad body into the scrolling holder DetailList provides.
 */
#include "screens/IlanOkuList.h"
#include "screens/list/IlanOkuListClip.h"

IlanOkuList::IlanOkuList() : DetailList(QStringLiteral("IlanOkuList")) {}

DetailBody* IlanOkuList::makeBody() { return new IlanOkuListClip(); }

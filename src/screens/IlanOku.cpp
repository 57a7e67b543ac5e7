/*
 * Sets up the job-ad detail screen by giving DetailScreen its title and list.
 */
#include "screens/IlanOku.h"
#include "screens/IlanOkuList.h"

IlanOku::IlanOku() : DetailScreen(QStringLiteral("IlanOku"), QStringLiteral("İş İlanları"), new IlanOkuList()) {}

IlanOkuList* IlanOku::ilanOkuList() const { return static_cast<IlanOkuList*>(list()); }

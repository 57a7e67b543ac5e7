/*
 * Joins the common detail screen to the institution's list; the cast below holds because the
 * constructor passes in a KurumOkuList.
 */
#include "screens/KurumOku.h"
#include "screens/KurumOkuList.h"

KurumOku::KurumOku()
    : DetailScreen(QStringLiteral("KurumOku"), QStringLiteral("Anlaşmalı Kurumlar"), new KurumOkuList())
{
}

KurumOkuList* KurumOku::kurumOkuList() const { return static_cast<KurumOkuList*>(list()); }

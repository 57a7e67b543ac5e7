/*
 * Holds the course to be shown and makes its body on demand: build stores it, and initialize leads
 * to makeBody.
 */
#include "screens/KursOkuList.h"
#include "screens/list/KursOkuListClip.h"

KursOkuList::KursOkuList() : PictureDetailList(QStringLiteral("KursOkuList")) {}

void KursOkuList::build(int index, const KursRecord& record)
{
    // Index and record must be stored before initialize, because makeBody takes no arguments and
    // reads them.
    m_index = index;
    m_record = record;
    initialize();
}

// The cast relies on makeBody creating nothing but a KursOkuListClip.
KursOkuListClip* KursOkuList::kursBody() const { return static_cast<KursOkuListClip*>(body()); }

DisplayObject* KursOkuList::makeBody() { return new KursOkuListClip(m_index, m_record); }

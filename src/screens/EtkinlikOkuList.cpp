/*
 * Holds the event, its index and the change callback between build and makeBody, and passes taps
 * and the closing post on to the body.
 */
#include "screens/EtkinlikOkuList.h"
#include "screens/list/EtkinlikOkuListClip.h"

EtkinlikOkuList::EtkinlikOkuList() : PictureDetailList(QStringLiteral("EtkinlikOkuList")) {}

void EtkinlikOkuList::build(int index, const EtkinlikRecord& record,
                            std::function<void(const EtkinlikRecord&)> changed)
{
    // Stored first, because makeBody takes no arguments and reads its event from these members.
    m_index = index;
    m_record = record;
    m_changed = std::move(changed);
    initialize();
}

EtkinlikOkuListClip* EtkinlikOkuList::etkinlikBody() const { return static_cast<EtkinlikOkuListClip*>(body()); }

void EtkinlikOkuList::etkinlikKatilimUpdate()
{
    // Without a body there is no choice to post.
    if (EtkinlikOkuListClip* b = etkinlikBody())
        b->etkinlikBackUpdate();
}

DisplayObject* EtkinlikOkuList::makeBody()
{
    auto* b = new EtkinlikOkuListClip(m_index, m_record, m_changed);
    return b;
}

void EtkinlikOkuList::clickBtn(DisplayObject* row, const QString& text)
{
    static_cast<EtkinlikOkuListClip*>(row)->statusChange(text);
}

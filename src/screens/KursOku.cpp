/*
 * Copies the selected course out of Kurs_db, asks the service for its status and builds the body
 * from the copy. The index and the record taken in initialize are shared by the steps after it:
 * the reply updates the copy, then buildBody hands both to the list.
 */
#include "screens/KursOku.h"
#include "crypto/Crypto.h"
#include "data/Kurs_db.h"
#include "data/User_db.h"
#include "net/service/ServiceReply.h"
#include "platform/display/Stage.h"
#include "screens/KursOkuList.h"
#include "utils/ScreenFrame.h"

KursOku::KursOku() : ServiceScreen(QStringLiteral("KursOku")) {}

void KursOku::addedToStage()
{
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), Qt::white);
    ScreenFrame::titleBar(this, QStringLiteral("Kurslar"), [this] { backClick(); });
    m_list = new KursOkuList();
    addChild(m_list);
    m_list->disposeTemporarily();
}

void KursOku::initialize()
{
    // Comes before kursStatusService, which ties its request to this opening's receiver.
    opening().renew();
    m_index = Kurs_db::list_selected;
    // With five courses, an index of -1 or 5 gives an empty record: no request is sent and no body
    // is built.
    m_hasRecord = m_index >= 0 && m_index < Kurs_db::list_ar.size();
    m_record = m_hasRecord ? Kurs_db::list_ar.at(m_index) : KursRecord();
    m_list->disposeTemporarily();
    if (m_hasRecord)
        kursStatusService();
    Screen::initialize();
}

void KursOku::disposeTemporarily()
{
    opening().end();
    Screen::disposeTemporarily();
    m_list->disposeTemporarily();
}

void KursOku::kursStatusService()
{
    // This opening's: the answer speaks of the course copied when it began, so once the detail is
    // closed (or opened for another course) it is dropped, failure included.
    PhpData::request(
        opening().receiver(),
        {{QStringLiteral("do"), QStringLiteral("coursestatus")},
         {QStringLiteral("identid"), Crypto::encrypt(User_db::IDENT_ID)},
         {QStringLiteral("courseid"), Crypto::encrypt(m_record.id)}},
        [this](const QString& reply) {
            m_record.my = ServiceReply::isStatus(reply, QStringLiteral("r=1")) ? QStringLiteral("1")
                                                                                : QStringLiteral("0");
            // The list may have changed while the request ran, so the status goes back into it
            // only if the index still exists and still holds the same course id.
            if (m_index < Kurs_db::list_ar.size() && Kurs_db::list_ar.at(m_index).id == m_record.id)
                Kurs_db::list_ar[m_index].my = m_record.my;
            buildBody();
        },
        [this] { buildBody(); });
}

void KursOku::buildBody()
{
    m_list->build(m_index, m_record);
}

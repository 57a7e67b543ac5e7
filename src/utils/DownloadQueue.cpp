#include "utils/DownloadQueue.h"
#include "platform/Platform.h"
#include <cmath>
#include <memory>

// One download out. Its slot is freed when the answer has come or, should the transport go
// without answering (a test's fake service, the app closing), when the callback holding it goes.
class DownloadQueue::Slot {
public:
    explicit Slot(int& running) : m_running(running) { ++m_running; }
    ~Slot() { free(); }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    void free()
    {
        if (m_freed)
            return;
        m_freed = true;
        --m_running;
    }

private:
    int& m_running;
    bool m_freed = false;
};

DownloadQueue& DownloadQueue::instance()
{
    // Never destroyed: a transport may still hold a slot while the program ends.
    static auto* queue = new DownloadQueue;
    return *queue;
}

void DownloadQueue::get(QObject* owner, const QUrl& url, Distance distance, HttpTransport::Done done)
{
    const quint64 id = m_nextId++;
    Waiting& download = m_waiting[id];
    download.url = url;
    download.distance = std::move(distance);
    download.done = std::move(done);
    if (owner)
        download.ownerGone =
            QObject::connect(owner, &QObject::destroyed, &m_context, [this, id] { m_waiting.erase(id); });
    startWhatFits();
}

void DownloadQueue::startWhatFits()
{
    while (m_running < MAX_RUNNING && !m_waiting.empty()) {
        const auto next = nearest();
        if (next == m_waiting.end())
            break;
        Waiting download = std::move(next->second);
        m_waiting.erase(next);
        QObject::disconnect(download.ownerGone);
        start(std::move(download));
    }
}

std::map<quint64, DownloadQueue::Waiting>::iterator DownloadQueue::nearest()
{
    auto best = m_waiting.end();
    qreal bestDistance = 0;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        const qreal distance = it->second.distance ? it->second.distance() : 0;
        if (std::isinf(distance)) {
            QObject::disconnect(it->second.ownerGone);
            it = m_waiting.erase(it);
            continue;
        }
        if (best == m_waiting.end() || distance < bestDistance) {
            best = it;
            bestDistance = distance;
        }
        // Nothing is nearer than the view, and of those in it the first asked goes first.
        if (bestDistance <= 0)
            break;
        ++it;
    }
    return best;
}

void DownloadQueue::start(Waiting download)
{
    HttpTransport* http = Platform::current().http;
    if (!http)
        return;
    auto slot = std::make_shared<Slot>(m_running);
    http->get(download.url, [this, slot, done = std::move(download.done)](const HttpTransport::Result& result) {
        slot->free();
        if (done)
            done(result);
        startWhatFits();
    });
}

#pragma once
#include "platform/HttpTransport.h"
#include <QMetaObject>
#include <QObject>
#include <QUrl>
#include <functional>
#include <map>

// The app's picture downloads, a few at a time. A list that asked for all its pictures at once
// would hold a connection, and a file handle, for every card, and a long one would run out of
// the handles an app may hold. So at most MAX_RUNNING downloads are out; the others wait, and
// each time one ends the waiting download nearest to the view goes next (among those equally
// near, the one asked first).
//
// A waiting download is dropped when its owner goes (a list rebuilt before its pictures came), or
// when its place has left the display (a rebuilt list's rows waiting to be freed).
// A download already out runs to its end, frees its slot and hands its answer on: the callback
// looks itself whether what it fills is still there.
class DownloadQueue {
public:
    static constexpr int MAX_RUNNING = 6;

    // How far, in pixels, the picture's place lies from what the member sees: 0 in view;
    // infinite once its place has left the display for good (its list dropped it), which drops
    // the download.
    using Distance = std::function<qreal()>;

    static DownloadQueue& instance();

    // A GET through the platform's transport. Without a distance the download is as near as any.
    void get(QObject* owner, const QUrl& url, Distance distance, HttpTransport::Done done);

private:
    struct Waiting {
        QUrl url;
        Distance distance;
        HttpTransport::Done done;
        QMetaObject::Connection ownerGone;
    };
    class Slot;

    DownloadQueue() = default;
    void startWhatFits();
    std::map<quint64, Waiting>::iterator nearest();
    void start(Waiting download);

    std::map<quint64, Waiting> m_waiting;   // by the order they were asked in
    quint64 m_nextId = 0;
    int m_running = 0;
    QObject m_context;   // of the owners' connections
};

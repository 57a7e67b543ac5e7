#pragma once
#include "platform/HttpTransport.h"
#include <QElapsedTimer>
#include <QList>

// The benchmarks' HTTP: every request to the service fails, on a later turn of the event loop (a
// screen that fetches keeps the rows its holder already has), and pictures are answered from
// memory, on a later turn as the phone's stack answers, or held unanswered.
class PictureTransport : public HttpTransport {
public:
    // The picture every GET is answered with.
    QByteArray body;
    // Milliseconds between two answers: with a spacing they come one after another, as over a
    // network, not all at once.
    int spacingMs = 0;
    // Pictures asked for are never answered: a list of any length then holds its cards without
    // their pictures (which would take a fitted frame each), and its downloads stay in flight.
    bool holdPictures = false;
    // Answers not delivered yet (held pictures are not counted: they never come).
    int pending = 0;

    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done) override;
    void get(const QUrl& url, Done done) override;

private:
    QElapsedTimer m_clock;
    qint64 m_nextAnswer = 0;
    QList<Done> m_held;
};

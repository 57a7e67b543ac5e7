#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <utility>

// One HTTP/1.1 response, read as its bytes arrive. Each byte is looked at once, whatever pieces
// the bytes come in, and the reader holds no more than the body so far and the unfinished line of
// framing (a head, a chunk's size line, a trailer field).
//
// What it promises:
// - Complete: the final response's head and whole body are in. Its status is from 200 to 999:
//   interim responses (1xx) are passed over, a status line without a three-digit status of at
//   least 100 is malformed. A body framed by a length or by chunks is complete without a close;
//   one framed by neither ends when the server closes. 204 and 304 have no body.
// - The outcome depends only on the bytes, never on how they were cut into pieces; once it is no
//   longer Incomplete it stays as it is, and later bytes are ignored.
// - The size limit: a body longer than the limit, or a response whose heads and framing besides
//   the body come to more than the limit, is TooLarge the moment that shows (a length announced
//   beyond it at once). Everything held is dropped then, so a reply without an end stops costing
//   memory at the limit.
class HttpResponseReader {
public:
    enum class Progress { Incomplete, Complete, Malformed, TooLarge };

    explicit HttpResponseReader(qint64 limit);

    // The next bytes received.
    Progress take(QByteArrayView bytes);
    // The server has closed the connection: that ends a body framed by neither a length nor
    // chunks; any other response still incomplete stays so.
    Progress close();

    Progress progress() const { return m_progress; }
    int status() const { return m_status; }       // of the final response, once its head is in; else 0
    const QByteArray& body() const { return m_body; }   // the body so far; all of it once complete
    QByteArray takeBody() { return std::move(m_body); }
    qint64 held() const { return m_pending.size() + m_body.size(); }   // bytes the reader keeps now

private:
    enum class Phase { Head, Length, UntilClose, ChunkLine, ChunkData, ChunkEnd, Trailer, Done };

    void readHead(QByteArrayView head);
    void readChunkLine(QByteArrayView line);
    void takeBodyBytes(qsizetype& at);
    void finish(Progress progress);

    qint64 m_limit;
    Progress m_progress = Progress::Incomplete;
    Phase m_phase = Phase::Head;
    int m_status = 0;
    QByteArray m_pending;     // received bytes not read yet
    qsizetype m_scanned = 0;  // in m_pending: where the search for the current line's end goes on
    qint64 m_framing = 0;     // bytes of heads and framing read so far
    qint64 m_remaining = 0;   // of the body (Length) or of the current chunk (ChunkData)
    QByteArray m_body;
};

/*
 * Parses an HTTP/1.x response with a phase machine that can pause at any byte. take appends the
 * new bytes to m_pending and advances a local read position through them, handing framing lines to
 * readHead and readChunkLine and body bytes to takeBodyBytes; these choose the next phase or call
 * finish, which ends the loop. What is left unread waits in m_pending for the next call. Body
 * bytes and framing bytes are counted apart, each against the same limit.
 */
#include "platform/qt/HttpResponseReader.h"
#include <QList>

HttpResponseReader::HttpResponseReader(qint64 limit) : m_limit(limit) {}

HttpResponseReader::Progress HttpResponseReader::take(QByteArrayView bytes)
{
    if (m_progress != Progress::Incomplete)
        return m_progress;
    m_pending.append(bytes);
    qsizetype at = 0;
    while (m_progress == Progress::Incomplete) {
        if (m_phase == Phase::Length || m_phase == Phase::UntilClose || m_phase == Phase::ChunkData) {
            takeBodyBytes(at);
            // When takeBodyBytes has finished the response, m_pending is empty and the position
            // may lie past its end; the loop then ends here or at its condition.
            if (at == m_pending.size())
                break;
            continue;
        }
        if (m_phase == Phase::ChunkEnd) {
            // A lone first byte stays in m_pending until its partner comes.
            if (m_pending.size() - at < 2)
                break;
            // Counted before it is looked at, as for a line: what a byte costs must not depend on
            // whether the next one has come.
            m_framing += 2;
            if (m_framing > m_limit) {
                finish(Progress::TooLarge);
                break;
            }
            if (m_pending.at(at) != '\r' || m_pending.at(at + 1) != '\n') {
                finish(Progress::Malformed);
                break;
            }
            at += 2;
            m_phase = Phase::ChunkLine;
            m_scanned = at;
            continue;
        }

        // A line of framing: a whole head, a chunk's size line or a trailer field.
        const QByteArrayView terminator = m_phase == Phase::Head ? QByteArrayView("\r\n\r\n") : QByteArrayView("\r\n");
        const qsizetype end = m_pending.indexOf(terminator, qMax(at, m_scanned));
        if (end < 0) {
            // The terminator may be cut between two pieces, so all but its last byte are searched
            // again: a head of 10 bytes so far that ends in "\r\n\r" is searched from 10 - 4 + 1 =
            // 7, where that beginning lies.
            m_scanned = qMax(at, m_pending.size() - terminator.size() + 1);
            break;
        }
        // This views m_pending, which finish clears; readHead and readChunkLine therefore copy the
        // line before they can call finish.
        const QByteArrayView line = QByteArrayView(m_pending).sliced(at, end - at);
        m_framing += line.size() + terminator.size();
        at = end + terminator.size();
        m_scanned = at;
        // The limit is tested before the line is read, so a line that is both over it and
        // malformed gives TooLarge. A trailer field that is not empty matches no branch: it is
        // counted and dropped.
        if (m_framing > m_limit)
            finish(Progress::TooLarge);
        else if (m_phase == Phase::Head)
            readHead(line);
        else if (m_phase == Phase::ChunkLine)
            readChunkLine(line);
        else if (line.isEmpty())   // the empty line after the trailer fields ends the message
            finish(Progress::Complete);
    }

    if (m_progress != Progress::Incomplete)
        return m_progress;
    // An unfinished line counts against the limit as it grows, so a head or a chunk's size line
    // without an end is cut off there as well.
    if (m_framing + (m_pending.size() - at) > m_limit) {
        finish(Progress::TooLarge);
        return m_progress;
    }
    if (at == m_pending.size())
        m_pending.clear();
    else if (at > 0)
        m_pending = m_pending.sliced(at);   // a copy of what is left, so the bytes read are freed
    // Moved along with the shortened buffer. Body bytes advance the position without touching
    // m_scanned, so the difference can be negative.
    m_scanned = qMax<qsizetype>(0, m_scanned - at);
    return m_progress;
}

HttpResponseReader::Progress HttpResponseReader::close()
{
    if (m_progress == Progress::Incomplete && m_phase == Phase::UntilClose)
        finish(Progress::Complete);
    return m_progress;
}

void HttpResponseReader::takeBodyBytes(qsizetype& at)
{
    const qsizetype available = m_pending.size() - at;
    // Only this phase checks the limit here: an announced length or chunk size was checked before
    // its first byte was taken.
    if (m_phase == Phase::UntilClose) {
        if (m_body.size() + available > m_limit) {
            finish(Progress::TooLarge);
            return;
        }
        m_body.append(m_pending.constData() + at, available);
        at += available;
        return;
    }
    // With 10 bytes remaining and 4 available, 4 are taken and 6 stay due; bytes beyond the
    // remaining ones are left for the next phase.
    const qsizetype n = qsizetype(qMin<qint64>(m_remaining, available));
    m_body.append(m_pending.constData() + at, n);
    at += n;
    m_remaining -= n;
    if (m_remaining > 0)
        return;
    if (m_phase == Phase::Length)
        finish(Progress::Complete);
    else
        m_phase = Phase::ChunkEnd;
}

void HttpResponseReader::readHead(QByteArrayView head)
{
    // Splitting at "\n" leaves a "\r" at the end of the lines, which the trimming below removes.
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    bool numeric = false;
    const int status = statusLine.size() >= 2 && statusLine[0].startsWith("HTTP/1.") && statusLine[1].size() == 3
                           ? statusLine[1].toInt(&numeric)
                           : 0;
    // numeric is still false when the status line has the wrong shape, so this one test covers
    // that case too.
    if (!numeric || status < 100) {
        finish(Progress::Malformed);
        return;
    }
    // The phase stays Head, so the loop in take reads the next head; the interim one leaves
    // m_status at 0 and its fields unread.
    if (status < 200)   // an interim response: the final one follows
        return;
    m_status = status;

    // -1 means that no Content-Length was seen, which must differ from an announced 0.
    qint64 length = -1;
    QByteArray transferCoding;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0) {
            finish(Progress::Malformed);
            return;
        }
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        if (name == "transfer-encoding") {
            transferCoding = value.toLower().split(',').last().trimmed();
        } else if (name == "content-length") {
            bool valid = false;
            const qint64 announced = value.toLongLong(&valid);
            // A repeated length has to agree with the first: 5 and 5 pass, 5 and 6 are malformed.
            if (!valid || announced < 0 || (length >= 0 && announced != length)) {
                finish(Progress::Malformed);
                return;
            }
            length = announced;
        }
    }

    // The order decides: 204 and 304 end here even if they announce a length, since waiting for
    // that body would never end, and a transfer coding takes precedence over a length.
    if (status == 204 || status == 304) {
        finish(Progress::Complete);
    } else if (!transferCoding.isEmpty()) {
        // Only chunks: the request asked for no content coding.
        if (transferCoding == "chunked")
            m_phase = Phase::ChunkLine;
        else
            finish(Progress::Malformed);
    } else if (length > m_limit) {
        finish(Progress::TooLarge);
    } else if (length == 0) {
        finish(Progress::Complete);
    } else if (length > 0) {
        m_remaining = length;
        m_phase = Phase::Length;
    } else {
        m_phase = Phase::UntilClose;
    }
}

void HttpResponseReader::readChunkLine(QByteArrayView line)
{
    QByteArray sizeField = line.toByteArray();
    // The size is hexadecimal and may be followed by extensions: "1a;x=y" is a chunk of 26 bytes.
    if (const qsizetype extensions = sizeField.indexOf(';'); extensions >= 0)
        sizeField.truncate(extensions);
    bool valid = false;
    const qlonglong size = sizeField.trimmed().toLongLong(&valid, 16);
    if (!valid || size < 0) {
        finish(Progress::Malformed);
        return;
    }
    // The chunk is compared with the room left, as adding a huge size to the body's could
    // overflow: with a limit of 100 and 70 bytes held, a chunk of 40 exceeds the 30 left.
    if (size == 0) {
        m_phase = Phase::Trailer;   // trailer fields, if any, then the empty line that ends the message
    } else if (size > m_limit - m_body.size()) {
        finish(Progress::TooLarge);
    } else {
        m_remaining = size;
        m_phase = Phase::ChunkData;
    }
}

// Ends the reading for good: take returns at once from now on. m_status is kept, so a response
// that fails after its head still reports its status, while a body survives only Complete.
void HttpResponseReader::finish(Progress progress)
{
    m_progress = progress;
    m_phase = Phase::Done;
    m_pending.clear();
    if (progress != Progress::Complete)
        m_body.clear();
}

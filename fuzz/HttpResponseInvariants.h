#pragma once
// What must hold for the HTTP response reader whatever bytes a server sends: the fuzz target
// drives it with generated input, and the corpus test replays the seed corpus through it in every
// ordinary build. Each input is read under the size limit the app uses and under a small one, so
// that the limit's paths are reached by short inputs too.
//
// The reader's contract, as checked here:
// - A complete response has a status from 200 to 999 and a body no longer than the limit.
// - The outcome (progress, status, body) depends only on the bytes, not on the pieces they come
//   in; a prefix that reads as anything but incomplete reads the same as the whole, so a
//   complete prefix gives the whole's status and body, and a failure is final.
// - A close changes only a body framed by neither length nor chunks, and a complete response
//   not at all. Bytes after the end change nothing.
// - After a failure nothing is held; while the response is under way no more than the body so
//   far (at most the limit) and framing of at most the limit.
// - A larger limit changes nothing for a response the smaller one did not find too large.
#include "platform/qt/HttpResponseReader.h"
#include "settings/GeneralSettings.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>

class HttpResponseInvariants {
public:
    static constexpr qint64 SMALL_LIMIT = 256;

    // An empty text when every rule holds, otherwise the first one broken.
    static QString check(const QByteArray& input)
    {
        QString problem = checkUnder(input, SMALL_LIMIT);
        if (problem.isEmpty())
            problem = checkUnder(input, GeneralSettings::DEFAULT_REPLY_LIMIT);
        if (!problem.isEmpty())
            return problem;

        for (const bool closed : {false, true}) {
            const Outcome small = atOnce(input, closed, SMALL_LIMIT);
            const Outcome large = atOnce(input, closed, GeneralSettings::DEFAULT_REPLY_LIMIT);
            if (small.progress != Progress::TooLarge && !(small == large))
                return QStringLiteral("a larger limit changed a response within the smaller one");
            if (large.progress == Progress::TooLarge && small.progress != Progress::TooLarge)
                return QStringLiteral("too large for a larger limit but not for a smaller one");
        }
        return {};
    }

private:
    using Progress = HttpResponseReader::Progress;

    struct Outcome {
        Progress progress = Progress::Incomplete;
        int status = 0;
        QByteArray body;
        bool operator==(const Outcome&) const = default;
    };

    static Outcome outcomeOf(const HttpResponseReader& reader)
    {
        return {reader.progress(), reader.status(), reader.body()};
    }

    static Outcome atOnce(QByteArrayView input, bool closed, qint64 limit)
    {
        HttpResponseReader reader(limit);
        reader.take(input);
        if (closed)
            reader.close();
        return outcomeOf(reader);
    }

    static QString checkUnder(const QByteArray& input, qint64 limit)
    {
        const QString under = QStringLiteral(" (limit %1)").arg(limit);
        HttpResponseReader reader(limit);
        reader.take(input);
        const Outcome open = outcomeOf(reader);
        HttpResponseReader closing = reader;
        closing.close();
        const Outcome closed = outcomeOf(closing);

        for (const Outcome& outcome : {open, closed}) {
            if (outcome.progress == Progress::Complete && (outcome.status < 200 || outcome.status > 999))
                return QStringLiteral("a complete response with the status %1").arg(outcome.status) + under;
            if (outcome.body.size() > limit)
                return QStringLiteral("a body beyond the limit") + under;
            if ((outcome.progress == Progress::Malformed || outcome.progress == Progress::TooLarge)
                && !outcome.body.isEmpty())
                return QStringLiteral("a failed response kept its body") + under;
        }
        if (reader.progress() != Progress::Incomplete && reader.progress() != Progress::Complete && reader.held() != 0)
            return QStringLiteral("a failed response holds %1 bytes").arg(reader.held()) + under;
        if (reader.held() > 2 * limit)
            return QStringLiteral("%1 bytes held under way").arg(reader.held()) + under;
        if (open.progress != Progress::Incomplete && !(closed == open))
            return QStringLiteral("a close changed a response already read") + under;
        if (open.progress == Progress::Incomplete && closed.progress != Progress::Incomplete
            && closed.progress != Progress::Complete)
            return QStringLiteral("a close made a response fail") + under;

        // Bytes after the end change nothing.
        if (open.progress != Progress::Incomplete) {
            HttpResponseReader more = reader;
            more.take(QByteArrayView("HTTP/1.1 200 OK\r\n\r\n"));
            if (!(outcomeOf(more) == open))
                return QStringLiteral("bytes after the end changed the response") + under;
        }

        // The same bytes in pieces: of sizes the input itself gives, and one byte at a time.
        QString problem = checkPieces(input, limit, open, closed, false);
        if (problem.isEmpty() && input.size() <= 65536)
            problem = checkPieces(input, limit, open, closed, true);
        if (!problem.isEmpty())
            return problem + under;

        // Prefixes: one that reads as anything but incomplete reads as the whole does.
        for (const qsizetype cut : {input.size() / 2, input.size() / 3, input.size() - 1, qsizetype(prefixCut(input))}) {
            if (cut <= 0 || cut >= input.size())
                continue;
            const Outcome prefix = atOnce(QByteArrayView(input).first(cut), false, limit);
            if (prefix.progress != Progress::Incomplete && !(prefix == open))
                return QStringLiteral("a prefix of %1 bytes read otherwise than the whole").arg(cut) + under;
        }
        return {};
    }

    static QString checkPieces(const QByteArray& input, qint64 limit, const Outcome& open, const Outcome& closed,
                               bool byteByByte)
    {
        HttpResponseReader reader(limit);
        qsizetype at = 0;
        while (at < input.size()) {
            const qsizetype piece = byteByByte ? 1 : 1 + (static_cast<unsigned char>(input.at(at)) % 61) * (1 + at % 7);
            reader.take(QByteArrayView(input).sliced(at, qMin(piece, input.size() - at)));
            at += piece;
            if (reader.held() > 2 * limit)
                return QStringLiteral("%1 bytes held under way").arg(reader.held());
        }
        if (!(outcomeOf(reader) == open))
            return byteByByte ? QStringLiteral("read byte by byte, the response differs")
                              : QStringLiteral("read in pieces, the response differs");
        reader.close();
        if (!(outcomeOf(reader) == closed))
            return QStringLiteral("closed after pieces, the response differs");
        return {};
    }

    // A cut point of the input's own choosing, so the fuzzer can steer it.
    static qsizetype prefixCut(const QByteArray& input)
    {
        if (input.size() < 4)
            return 0;
        const auto byte = [&input](qsizetype i) { return qsizetype(static_cast<unsigned char>(input.at(i))); };
        return (byte(input.size() - 1) * 256 + byte(input.size() - 2)) % input.size();
    }
};

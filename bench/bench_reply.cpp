// Reading a long reply: the bytes of a 10,000-record list reply turned into records as the app
// turns them (decoded, passed through the wrapper, read by the one reply reader), against a plain
// split of the same bytes on "|" and "~".
#include "crypto/Crypto.h"
#include "net/service/ServiceReply.h"
#include <QByteArray>
#include <QList>
#include <benchmark/benchmark.h>

namespace {
constexpr int RECORDS = 10000;

// A course-list-like reply: id, title, dates, place, state; Turkish letters included.
const QByteArray& longReply()
{
    static const QByteArray reply = [] {
        QByteArray bytes;
        for (int i = 0; i < RECORDS; ++i) {
            bytes += QByteArray::number(1000 + i) + '~';
            bytes += QStringLiteral("Bina Enerji Performansı Uzmanlık Eğitimi %1").arg(i).toUtf8() + '~';
            bytes += "12.03.2025~14.03.2025~";
            bytes += QStringLiteral("Şube Eğitim Salonu, Çarşı Mah.").toUtf8() + '~';
            bytes += QByteArray::number(i % 3) + '|';
        }
        return bytes;
    }();
    return reply;
}

void BM_Reply_Read(benchmark::State& state)
{
    const QByteArray& bytes = longReply();
    for (auto _ : state) {
        const QList<ReplyRecord> records = ServiceReply::records(Crypto::decrypt(QString::fromUtf8(bytes)));
        benchmark::DoNotOptimize(records.constData());
        if (records.size() != RECORDS) {
            state.SkipWithError("wrong number of records");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * RECORDS);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_Reply_Read_Floor(benchmark::State& state)
{
    const QByteArray& bytes = longReply();
    for (auto _ : state) {
        QList<QList<QByteArray>> records;
        for (const QByteArray& record : bytes.split('|')) {
            if (!record.isEmpty())
                records.append(record.split('~'));
        }
        benchmark::DoNotOptimize(records.constData());
        if (records.size() != RECORDS) {
            state.SkipWithError("wrong number of records");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * RECORDS);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
}  // namespace

BENCHMARK(BM_Reply_Read)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reply_Read_Floor)->UseRealTime()->Unit(benchmark::kMillisecond);

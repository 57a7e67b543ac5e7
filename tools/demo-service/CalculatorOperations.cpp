// What the engineering calculators ask of the service.
#include "DemoService.h"
#include <QtMath>
#include <array>
#include <cmath>
#include <optional>

namespace {
// A posted value: the empty text is the one to find, anything else must be a number.
struct Given {
    bool ok = true;
    std::array<std::optional<double>, 3> values;
    int missing = -1;   // the one empty value, -1 unless exactly one is empty
};

Given read(const DemoRequest& request, const std::array<QString, 3>& names)
{
    Given given;
    int empty = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        const QString text = request.value(names[i]).trimmed();
        if (text.isEmpty()) {
            ++empty;
            given.missing = int(i);
            continue;
        }
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value) || value <= 0)
            given.ok = false;
        given.values[i] = value;
    }
    if (empty != 1)
        given.ok = false;
    return given;
}

// One bar's cross-section in cm2, its diameter in mm.
double barArea(double diameter) { return M_PI * diameter * diameter / 400; }
double diameterOf(double area) { return std::sqrt(400 * area / M_PI); }

QString twoDecimals(double value) { return QString::number(value, 'f', 2); }
}  // namespace

static const bool registered = [] {
    // puo.txt: bms~rate. The fee rate of the building class; the area ("ya") does not change it
    // here. A class the table does not hold gets the empty reply.
    DemoService::handle(QStringLiteral("getpuo"), [](const DemoRequest& request, DemoData& data) {
        const QString bms = request.value(QStringLiteral("bms"));
        for (const QStringList& row : data.table(QStringLiteral("puo")))
            if (row.size() >= 2 && row[0] == bms)
                return row[1];
        return QString();
    });

    // (b1 / b2) x m, with twelve significant digits; an empty amount is 0. A factor or amount that
    // is no number gets the empty reply.
    DemoService::handle(QStringLiteral("gethesap"), [](const DemoRequest& request, DemoData&) {
        bool ok1 = false;
        bool ok2 = false;
        bool okM = true;
        const double b1 = request.value(QStringLiteral("b1")).toDouble(&ok1);
        const double b2 = request.value(QStringLiteral("b2")).toDouble(&ok2);
        const QString amount = request.value(QStringLiteral("m")).trimmed();
        const double m = amount.isEmpty() ? 0 : amount.toDouble(&okM);
        if (!ok1 || !ok2 || !okM || b2 == 0)
            return QString();
        return QString::number(b1 / b2 * m, 'g', 12);
    });

    // Section area s (cm2) = bar count n x one bar's area, the bar diameter d in mm; the missing
    // one of the three, to two decimals, a count rounded up to whole bars.
    DemoService::handle(QStringLiteral("gdt"), [](const DemoRequest& request, DemoData&) {
        const Given g = read(request, {QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("n")});
        if (!g.ok)
            return QString();
        switch (g.missing) {
        case 0: return twoDecimals(*g.values[2] * barArea(*g.values[1]));
        case 1: return twoDecimals(diameterOf(*g.values[0] / *g.values[2]));
        // A hair below a whole count is that count, not one bar more.
        default: return QString::number(std::ceil(*g.values[0] / barArea(*g.values[1]) - 1e-9));
        }
    });

    // Area s (cm2) over a metre of slab = (100 / spacing ds in cm) x one bar's area; the missing
    // one, to two decimals.
    DemoService::handle(QStringLiteral("pkda"), [](const DemoRequest& request, DemoData&) {
        const Given g = read(request, {QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("ds")});
        if (!g.ok)
            return QString();
        switch (g.missing) {
        case 0: return twoDecimals(100 / *g.values[2] * barArea(*g.values[1]));
        case 1: return twoDecimals(diameterOf(*g.values[0] * *g.values[2] / 100));
        default: return twoDecimals(100 * barArea(*g.values[1]) / *g.values[0]);
        }
    });
    return true;
}();

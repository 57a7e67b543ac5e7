// What the engineering calculators ask of the service.
#include "DemoService.h"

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
    return true;
}();

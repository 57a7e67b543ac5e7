/*
 * Turns the loaded records into the rows of one level by way of m_records, which maps a row
 * position to an index in Teknik_db::list_ar. The indices hold only for the list they were taken
 * from, so a newly read catalogue needs another initialize.
 */
#include "screens/AjandaList.h"
#include "data/Teknik_db.h"
#include "platform/display/DataEvent.h"
#include "screens/list/AjandaListClip.h"
#include <QSet>

AjandaList::AjandaList() : RowList(QStringLiteral("AjandaList"), 0, 0, true) {}

void AjandaList::initialize(const QString& group)
{
    listGroup = group;
    m_records.clear();
    const QList<TeknikRecord>& all = Teknik_db::list_ar;
    if (group.isEmpty()) {
        // The list is sorted by group, so the groups come in sorted order as they first occur.
        QSet<QString> seen;
        // A group row stands for the first record of its group. With the groups "", "-", "A", "A",
        // "B" at 0 to 4, the top level becomes 2, 4, 0, 1 and group "A" becomes 2, 3.
        for (int i = 0; i < all.size(); ++i) {
            const QString& g = all.at(i).group;
            if (!Teknik_db::ungrouped(g) && !seen.contains(g)) {
                seen.insert(g);
                m_records.append(i);
            }
        }
        for (const QString& none : {QString(), QStringLiteral("-")}) {
            for (int i = 0; i < all.size(); ++i) {
                if (all.at(i).group == none)
                    m_records.append(i);
            }
        }
    } else {
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i).group == group)
                m_records.append(i);
        }
    }
    RowList::initialize();
}

int AjandaList::rowCount() const { return int(m_records.size()); }

DisplayObject* AjandaList::newRow(int position) { return new AjandaListClip(m_records.at(position), listGroup); }

qreal AjandaList::estimatedHeight(int position) const
{
    return AjandaListClip::heightFor(m_records.at(position), listGroup, ListRow::Measure::Estimate);
}

void AjandaList::clickBtn(DisplayObject* row, const QString& text)
{
    auto* clip = static_cast<AjandaListClip*>(row);
    if (clip->isDocument()) {
        clip->sendUrl();
        return;
    }
    // Ajanda answers this event by rebuilding the list, so the row isn't used after the dispatch.
    DataEvent report(text);
    dispatchEvent(report);
}

#pragma once
#include <QList>

// A detail's own copy of the record tapped in a list, with the index it was tapped at. The list
// may be fetched again while the detail is open: the copy never changes with it, and what the
// detail learns of its record goes back into the list only while the list still holds that
// record (by its id) at that index.
template <class Record>
class TappedRecord {
public:
    // Copies list[index]; an empty record, and false, when the list holds no such index.
    bool take(const QList<Record>& list, int index)
    {
        m_index = index;
        const bool held = index >= 0 && index < list.size();
        m_record = held ? list.at(index) : Record();
        return held;
    }

    int index() const { return m_index; }
    const Record& record() const { return m_record; }
    Record& record() { return m_record; }

    // Runs update(held, copy) on the list's record while the list still holds this one.
    template <class Update>
    void writeBack(QList<Record>& list, Update update) const
    {
        if (m_index >= 0 && m_index < list.size() && list.at(m_index).id == m_record.id)
            update(list[m_index], m_record);
    }

private:
    int m_index = -1;
    Record m_record;
};

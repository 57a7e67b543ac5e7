#pragma once
#include <QString>
#include <QStringList>

// One record of a service reply: its fields in reply order, counted from 0. A field that the
// record lacks reads as the empty text (and so as the number 0), so a short record from the
// service never takes a screen down.
class ReplyRecord {
public:
    ReplyRecord() = default;
    explicit ReplyRecord(QStringList fields) : m_fields(std::move(fields)) {}

    QString field(qsizetype index) const;
    double number(qsizetype index) const;   // the field read as a number (FormatUtil::readNumber)
    bool has(qsizetype index) const { return index >= 0 && index < m_fields.size(); }
    qsizetype size() const { return m_fields.size(); }
    const QStringList& fields() const { return m_fields; }

private:
    QStringList m_fields;
};

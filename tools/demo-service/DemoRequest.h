#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The form fields of one POST to the service, in the order they came.
class DemoRequest {
public:
    DemoRequest() = default;
    explicit DemoRequest(QList<QPair<QString, QString>> fields);

    // Reads an application/x-www-form-urlencoded body ("+" is a blank, %XX is a UTF-8 byte).
    static DemoRequest fromFormBody(const QByteArray& body);

    // The value of the last field of that name; "" when there is none.
    QString value(const QString& name) const;
    bool has(const QString& name) const;
    QString operation() const { return value(QStringLiteral("do")); }
    const QList<QPair<QString, QString>>& fields() const { return m_fields; }

private:
    QList<QPair<QString, QString>> m_fields;
};

/*
 * Splits a form body or a page's query into decoded fields, keeping order and duplicates for
 * lookup by exact name.
 */
#include "DemoRequest.h"
#include <QUrl>

DemoRequest::DemoRequest(QList<QPair<QString, QString>> fields) : m_fields(std::move(fields)) {}

static QString decodeFormPart(QByteArray part)
{
    // Must come before percent-decoding, or a literal plus sent as %2B would turn into a blank.
    part.replace('+', ' ');
    return QUrl::fromPercentEncoding(part);
}

DemoRequest DemoRequest::fromFormBody(const QByteArray& body)
{
    QList<QPair<QString, QString>> fields;
    for (const QByteArray& piece : body.split('&')) {
        if (piece.isEmpty())
            continue;
        const qsizetype eq = piece.indexOf('=');
        // Only the first "=" splits: "a=b=c" gives "a" the value "b=c".
        const QByteArray name = eq < 0 ? piece : piece.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : piece.mid(eq + 1);
        fields.append({decodeFormPart(name), decodeFormPart(value)});
    }
    return DemoRequest(std::move(fields));
}

QString DemoRequest::value(const QString& name) const
{
    for (auto it = m_fields.crbegin(); it != m_fields.crend(); ++it) {
        if (it->first == name)
            return it->second;
    }
    return QString();
}

// Tells a field sent empty from a missing one, which value() cannot.
bool DemoRequest::has(const QString& name) const
{
    for (const auto& field : m_fields) {
        if (field.first == name)
            return true;
    }
    return false;
}

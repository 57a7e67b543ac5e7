/*
 * Keeps values in a map and counts writes; a missing key gives nullopt, which differs from a
 * stored empty string.
 */
#include "support/FakeKeyValueStore.h"
#include <QTest>

std::optional<QString> FakeKeyValueStore::value(const QString& key) const
{
    auto it = values.constFind(key);
    if (it == values.constEnd())
        return std::nullopt;
    return it.value();
}

void FakeKeyValueStore::setValue(const QString& key, const QString& value)
{
    // qFail only records the failure, so the write continues.
    if (key == QLatin1String("user_pass"))
        QTest::qFail("the password was written to the plain store", __FILE__, __LINE__);
    ++writes;
    values.insert(key, value);
}

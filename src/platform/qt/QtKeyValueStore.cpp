/*
 * Keeps text settings in an INI file through QSettings. The constructor settles the folder and
 * opens the file there; later reads and writes share that one QSettings object. A write that
 * changes something is flushed with sync(), and its status is checked afterwards, so a failure
 * shows in the log but is not reported to the caller.
 */
#include "platform/qt/QtKeyValueStore.h"
#include <QDir>
#include <QStandardPaths>
#include <QtDebug>

namespace {
const QString SECRET_KEY = QStringLiteral("user_pass");

// The first non-empty choice wins: the argument, then ZUK_STORE_DIR, then the user's configuration
// folder. A variable set to nothing counts as unset.
QString storeDirectory(const QString& given)
{
    if (!given.isEmpty())
        return given;
    const QString fromEnvironment = qEnvironmentVariable("ZUK_STORE_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
}  // namespace

QtKeyValueStore::QtKeyValueStore(const QString& directory)
{
    const QString folder = storeDirectory(directory);
    QDir().mkpath(folder);
    m_settings = std::make_unique<QSettings>(QDir(folder).filePath(NAME + QStringLiteral(".ini")), QSettings::IniFormat);
}

QtKeyValueStore::~QtKeyValueStore() = default;

std::optional<QString> QtKeyValueStore::value(const QString& key) const
{
    // Asking contains() first keeps a key stored with an empty text apart from a key that was
    // never stored.
    if (!m_settings->contains(key))
        return std::nullopt;
    return m_settings->value(key).toString();
}

void QtKeyValueStore::setValue(const QString& key, const QString& value)
{
    if (key == SECRET_KEY) {
        qWarning("plain store: refused to keep %s in the clear", qPrintable(key));
        return;
    }
    // Writing through costs a flush to the disk; a value the store holds already needs none (the
    // home page stores the same identity after every profile it loads).
    if (m_settings->contains(key) && m_settings->value(key).toString() == value)
        return;
    m_settings->setValue(key, value);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qWarning("plain store: could not write %s", qPrintable(m_settings->fileName()));
}

QString QtKeyValueStore::fileName() const { return m_settings->fileName(); }

#include "platform/qt/QtKeyValueStore.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtDebug>

namespace {
const QString SECRET_KEY = QStringLiteral("user_pass");

constexpr QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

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
    const QString path = QDir(folder).filePath(NAME + QStringLiteral(".ini"));
    // The identity number is personal data: the file is for its owner's eyes only. A file left
    // readable by others, as earlier versions wrote it, is tightened before anything is read.
    if (QFile::exists(path) && !QFile::setPermissions(path, OWNER_ONLY))
        qWarning("plain store: could not make %s its owner's alone", qPrintable(path));
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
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
    // Every write replaces the file with a new one that takes the old one's permissions, so the
    // first is made owner-only at its creation, whatever the process's umask would give it.
    QFile file(m_settings->fileName());
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OWNER_ONLY))
        file.close();
    m_settings->setValue(key, value);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qWarning("plain store: could not write %s", qPrintable(m_settings->fileName()));
}

QString QtKeyValueStore::fileName() const { return m_settings->fileName(); }

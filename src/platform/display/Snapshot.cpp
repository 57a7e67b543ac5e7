/*
 * Renders a stage, or takes a ready image, and writes it as a PNG into a folder created on demand.
 */
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include <QDir>
#include <QImage>

QString Snapshot::save(const Stage& stage, const QString& name, const QString& directory)
{
    return save(stage.render(), name, directory);
}

QString Snapshot::save(const QImage& image, const QString& name, const QString& directory)
{
    const QString dir = directory.isEmpty() ? qEnvironmentVariable("ZUK_TEST_ARTEFACTS") : directory;
    if (dir.isEmpty() || image.isNull() || !QDir().mkpath(dir))
        return {};
    // The name becomes one file in that folder, never a path elsewhere.
    QString file = name;
    // "login/error" becomes "login_error.png"; saving the same name again overwrites the earlier
    // picture.
    file.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString path = QDir(dir).filePath(file + QStringLiteral(".png"));
    return image.save(path, "PNG") ? path : QString();
}

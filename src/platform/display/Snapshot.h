#pragma once
#include <QString>

class QImage;
class Stage;

// Saves what the stage shows as a PNG, for people to look at a screen at any device size. The
// picture goes to the given directory, or to $ZUK_TEST_ARTEFACTS when none is given (the tests
// set it to the build's artefacts folder).
class Snapshot {
public:
    // Returns the file's path, or the empty text when nothing could be written.
    static QString save(const Stage& stage, const QString& name, const QString& directory = {});
    static QString save(const QImage& image, const QString& name, const QString& directory = {});
};

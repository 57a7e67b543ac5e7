/*
 * Appends the settings of every create call, even while supported returns false, so a test can
 * detect a prompt made without checking support.
 */
#pragma once
#include "platform/RatingPrompt.h"
#include <QList>

// Records each rating prompt created, with its settings.
class RatingRecorder : public RatingPrompt {
public:
    bool supported() const override { return m_supported; }
    void setSupported(bool supported) { m_supported = supported; }
    void create(const Settings& settings) override { created.append(settings); }

    QList<Settings> created;

private:
    bool m_supported = true;
};

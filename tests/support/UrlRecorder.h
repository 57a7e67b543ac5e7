#pragma once
#include "platform/UrlOpener.h"
#include <QList>

// Records every link opened outside the app.
class UrlRecorder : public UrlOpener {
public:
    void open(const QUrl& url) override { opened.append(url); }

    QList<QUrl> opened;
};

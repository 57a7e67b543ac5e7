#pragma once
#include <QUrl>

// Opens web pages, documents, videos, "tel:" and "mailto:" links outside the app.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

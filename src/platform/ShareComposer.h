#pragma once
#include <QImage>
#include <QString>

// The system's composer for sharing to the social network.
class ShareComposer {
public:
    virtual ~ShareComposer() = default;
    virtual bool supported() const = 0;                 // the sharing service exists on this platform
    virtual bool facebookAvailable() const = 0;
    virtual void share(const QString& message, const QImage& image, const QString& link) = 0;
};

/*
 * Keeps what share() was given, in call order, and passes nothing on, while two flags that start
 * as true decide what the app is told about the availability of sharing.
 */
#pragma once
#include "platform/ShareComposer.h"
#include <QList>

// Records what was handed to the sharing composer.
class ShareRecorder : public ShareComposer {
public:
    struct Share {
        QString message;
        QImage image;
        QString link;
    };

    bool supported() const override { return m_supported; }
    bool facebookAvailable() const override { return m_facebook; }
    void setSupported(bool supported) { m_supported = supported; }
    void setFacebookAvailable(bool available) { m_facebook = available; }
    void share(const QString& message, const QImage& image, const QString& link) override
    {
        // Recorded whatever the two flags say: they are answers for the caller, not a gate here.
        shares.append({message, image, link});
    }

    QList<Share> shares;

private:
    bool m_supported = true;
    bool m_facebook = true;
};

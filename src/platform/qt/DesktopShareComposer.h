#pragma once
#include "platform/ShareComposer.h"

// A desktop has no sharing composer.
class DesktopShareComposer : public ShareComposer {
public:
    bool supported() const override { return false; }
    bool facebookAvailable() const override { return false; }
    void share(const QString&, const QImage&, const QString&) override {}
};

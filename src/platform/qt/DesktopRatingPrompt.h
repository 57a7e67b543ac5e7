#pragma once
#include "platform/RatingPrompt.h"

// A desktop has no store to rate the app in.
class DesktopRatingPrompt : public RatingPrompt {
public:
    bool supported() const override { return false; }
    void create(const Settings&) override {}
};

#pragma once
#include <QString>

// The store's app-rating prompt; once created it decides on its own when to ask.
class RatingPrompt {
public:
    struct Settings {
        QString storeId, title, message, rateLabel, laterLabel, neverLabel;
        int a = 0, b = 0, c = 0;
    };
    virtual ~RatingPrompt() = default;
    virtual bool supported() const = 0;
    virtual void create(const Settings& settings) = 0;
};

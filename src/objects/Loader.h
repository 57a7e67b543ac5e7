#pragma once
#include "objects/Screen.h"
#include <optional>

class Asset;
class Spinner;
class TextLabel;

// The wait overlay: a dark full-screen backdrop that takes every tap, a spinner that turns by
// itself while it shows, and a white message under it. The shell shows it for "LoaderOn" and
// hides it for "LoaderOff".
class Loader : public Screen {
    Q_OBJECT
public:
    static inline const QString DEFAULT_MESSAGE = QStringLiteral("Lütfen bekleyiniz.");

    Loader();
    ~Loader() override;

    // Shows the message (DEFAULT_MESSAGE when absent) and the spinner when load is "1" or absent.
    void initialize(std::optional<QString> msg, std::optional<QString> load);
    void initialize() override { initialize(std::nullopt, std::nullopt); }
    void disposeTemporarily() override;

    // The ticket of the request whose overlay shows (empty: raised without one, or hidden).
    QString ticket;

    Asset* bg_mc = nullptr;
    Spinner* load_mc = nullptr;
    TextLabel* msg_txt = nullptr;

protected:
    void addedToStage() override;
};

#pragma once
#include "net/service/PhpData.h"
#include "screens/ServiceScreen.h"

class MenuList;

// The home page: the title bar with the help and settings areas, and the service grid with its
// badges. While the member's profile is marked for reloading, an opening runs the start-up chain:
// profile, contacts, certificates, surveys, unread messages, notifications, then the end, each
// request sent when the one before has been answered or has failed.
class AnaSayfa : public ServiceScreen {
    Q_OBJECT
public:
    AnaSayfa();

    void initialize() override;
    // Fetches the unread messages and the notification count again (after a push notification).
    void updateService();

    MenuList* menuList() const { return m_menuList; }

protected:
    void addedToStage() override;

private:
    void drawGame();
    void menuClick(const QString& entryId);

    void profileService();
    void hesabimSuccess(const QString& reply);
    void contactListService();
    void uyariService();
    void uyariSuccess(const QString& reply);
    void anketService();
    void checkServiceStart();
    void checkSuccess(const QString& reply);
    void notificationServiceStart();
    void updateData();
    // A request of the chain or of updateService, dropped when the login has ended meanwhile.
    void chainRequest(const PhpData::Pairs& pairs, std::function<void(const QString&)> loaded,
                      std::function<void()> failed);

    MenuList* m_menuList = nullptr;
};

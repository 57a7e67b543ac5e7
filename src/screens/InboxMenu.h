#pragma once
#include "screens/ServiceScreen.h"

class InboxMenuList;
class TextLabel;

// "İletişim": the chamber's offices as a grid of tiles with their unread badges, under a one-line
// prompt. A tile opens the conversations with that office. The offices are the contacts the home
// page loaded; when it could not, this screen asks for them at its next opening.
class InboxMenu : public ServiceScreen {
    Q_OBJECT
public:
    InboxMenu();
    ~InboxMenu() override;

    // Rebuilds the grid from the contacts (asking for them first while none were read) and shows
    // the screen.
    void initialize() override;

    InboxMenuList* list() const { return m_list; }
    TextLabel* prompt() const { return m_prompt; }

protected:
    void addedToStage() override;

private:
    void contactListService();
    void officeClick(const QString& id);

    InboxMenuList* m_list = nullptr;
    TextLabel* m_prompt = nullptr;
};

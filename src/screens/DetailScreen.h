#pragma once
#include "objects/Screen.h"

class DetailList;

// A detail screen of the reference content: the white screen with its title bar and the detail's
// scrolling holder below it, rebuilt from the chosen record at every opening. It sends nothing.
class DetailScreen : public Screen {
    Q_OBJECT
public:
    void initialize() override;
    DetailList* list() const { return m_list; }

protected:
    // The screen owns the list from here on, also when it never reaches the stage.
    DetailScreen(const QString& name, const QString& title, DetailList* list);
    void addedToStage() override;

private:
    QString m_title;
    DetailList* m_list;
};

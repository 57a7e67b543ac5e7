#pragma once
#include "net/service/PhpData.h"
#include "screens/ServiceScreen.h"

class PictureDetailList;

// What the course and event details share: the white screen under its title bar with the list
// view of one body, and an opening that works on its own copy of the tapped record. Each opening
// drops the body of the one before, takes its copy and, when the list still held the record, asks
// the service about it; on the answer (or, silently, a failure) the body is built from the copy.
// Until then the screen is blank under its title bar. An answer that comes after its opening
// ended is dropped.
class PictureDetailScreen : public ServiceScreen {
    Q_OBJECT
public:
    void initialize() override;
    void disposeTemporarily() override;

protected:
    PictureDetailScreen(const QString& name, const QString& title);
    // The list view of the body, set once by the constructor of the concrete detail; the screen
    // owns it from here on, also when it never reaches the stage.
    void setBodyList(PictureDetailList* list);

    // The title bar, whose back arrow steps back; a detail adds its own parts after.
    void addedToStage() override;

    // Takes this opening's copy of the tapped record; false when the list no longer holds it.
    virtual bool takeRecord() = 0;
    // What the opening asks about its copy.
    virtual PhpData::Pairs statusRequest() const = 0;
    // Reads the answer into the copy, and into the list while it still holds the record.
    virtual void readStatus(const QString& reply) = 0;
    // Builds this opening's body from the copy and shows it.
    virtual void buildBody() = 0;

private:
    PictureDetailList* m_list = nullptr;
    QString m_title;
};

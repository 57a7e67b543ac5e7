#pragma once
#include "component/ScrollList/ListView.h"

// A list view that holds one full-width body at its top, under the title bar, scrolled down to
// the screen's foot: the course and event details. Each build drops the body before (which ends
// whatever it waited for) and shows the new one from its top.
class PictureDetailList : public ListView {
    Q_OBJECT
public:
    explicit PictureDetailList(const QString& name);

    // Drops the body and hides the view.
    void clearBody();
    DisplayObject* body() const;

protected:
    // The concrete view's body for this build.
    virtual DisplayObject* makeBody() = 0;
    void listLoader() final;
};

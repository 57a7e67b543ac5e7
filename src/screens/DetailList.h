#pragma once
#include "component/ScrollList/ListView.h"

class DetailBody;

// The scrolling holder of a detail screen: one body per opening, at x 20, y 20 of a container at
// the list view's top (the screen puts the list view at the title bar's foot), painted to the
// body's foot or to the whole visible height when the body is shorter. Every opening throws the
// previous body away and starts at the top. A contact row's tap reaches the body's clickSend
// unless the list is being dragged.
class DetailList : public ListView {
    Q_OBJECT
public:
    DetailBody* body() const { return m_body; }

protected:
    explicit DetailList(const QString& name);

    virtual DetailBody* makeBody() = 0;

    void listLoader() override;
    void clickBtn(DisplayObject* row, const QString& text) override;

private:
    DetailBody* m_body = nullptr;
};

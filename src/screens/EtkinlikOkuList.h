#pragma once
#include "component/ScrollList/PictureDetailList.h"
#include "data/EtkinlikRecord.h"
#include <functional>

class EtkinlikOkuListClip;

// The event detail's scrolling body ("etkinlik_mc"): one EtkinlikOkuListClip for the event it is
// given. A selector tap reaches the body's statusChange unless it ended a drag.
class EtkinlikOkuList : public PictureDetailList {
    Q_OBJECT
public:
    EtkinlikOkuList();

    // Drops the old body and shows a new one for that event; `changed` gets the record after each
    // choice.
    void build(int index, const EtkinlikRecord& record, std::function<void(const EtkinlikRecord&)> changed);
    EtkinlikOkuListClip* etkinlikBody() const;
    // Posts the body's choice, if it has one to post.
    void etkinlikKatilimUpdate();

protected:
    DisplayObject* makeBody() override;
    void clickBtn(DisplayObject* row, const QString& text) override;

private:
    int m_index = -1;
    EtkinlikRecord m_record;
    std::function<void(const EtkinlikRecord&)> m_changed;
};

#pragma once
#include "component/ScrollList/PictureDetailList.h"
#include "data/KursRecord.h"

class KursOkuListClip;

// The course detail's scrolling body: one KursOkuListClip for the course it is given.
class KursOkuList : public PictureDetailList {
    Q_OBJECT
public:
    KursOkuList();

    // Drops the old body and shows a new one for that course.
    void build(int index, const KursRecord& record);
    KursOkuListClip* kursBody() const;

protected:
    DisplayObject* makeBody() override;

private:
    int m_index = -1;
    KursRecord m_record;
};

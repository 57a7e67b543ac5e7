/*
 * Puts one kind's list on the stage, and takes the stage down before emptying the records.
 */
#include "KindFixture.h"
#include "component/ScrollList/ListView.h"

KindFixture::KindFixture(const ListKind& listKind) : kind(listKind)
{
    list = kind.make();
    stage->root()->addChild(list);
    settle();
}

KindFixture::~KindFixture()
{
    stage.reset();
    settle();
    kind.fill(0);
}

void KindFixture::open()
{
    list->initialize();
    show();
}

#pragma once
#include "BenchStage.h"
#include "ListKind.h"

class ListView;

// A list view of one kind on the benchmarks' stage, as its screen holds it.
class KindFixture : public BenchStage {
public:
    explicit KindFixture(const ListKind& kind);
    ~KindFixture() override;

    // The list opened as its screen opens it, and its first frame shown.
    void open();

    const ListKind& kind;
    ListView* list = nullptr;
};

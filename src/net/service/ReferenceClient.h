#pragma once
#include "net/service/PhpData.h"
#include <QString>

// The member service's reference content: the job ads with the member's job status, the partner
// institutions, the legislation, the technical documents and the videos. The job ads and the
// videos are asked for with the app's own version.
class ReferenceClient {
public:
    // "joblist2".
    static PhpData::Pairs jobList(const QString& identId);
    // "chjobst": the member's job status, counted from 1; any reply is the service's yes.
    static PhpData::Pairs changeJobStatus(const QString& identId, const QString& status);

    // "foundations", "mevzuat", "teknik" and "videos".
    static PhpData::Pairs foundations();
    static PhpData::Pairs legislation();
    static PhpData::Pairs technicalDocuments();
    static PhpData::Pairs videos();
};

/*
 * Reads a field by position, giving empty text outside the record's range.
 */
#include "net/service/ReplyRecord.h"
#include "utils/FormatUtil.h"

QString ReplyRecord::field(qsizetype index) const { return has(index) ? m_fields.at(index) : QString(); }

double ReplyRecord::number(qsizetype index) const { return FormatUtil::readNumber(field(index)); }

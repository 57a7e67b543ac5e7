/*
 * Draws one record of Teknik_db::list_ar as a document row or a group row. The kind is settled
 * once, in the constructor, and decides both the text and the icon. heightFor works the kind out
 * again from the same index and group, so a list can size a row that does not exist yet.
 */
#include "screens/list/AjandaListClip.h"
#include "data/Teknik_db.h"
#include "platform/display/TextLabel.h"
#include "settings/GeneralSettings.h"
#include "utils/Links.h"

AjandaListClip::AjandaListClip(int index, const QString& listGroup)
    : ListRow(QStringLiteral("ajanda_clip"), index), m_document(documentRow(index, listGroup))
{
}

// In a list built for group "A", a record of "A" is a document row and one of "B" a group row.
// With an empty listGroup only ungrouped records are documents.
bool AjandaListClip::documentRow(int index, const QString& listGroup)
{
    static const QString none;
    const QString& group = index >= 0 && index < Teknik_db::list_ar.size() ? Teknik_db::list_ar.at(index).group : none;
    return Teknik_db::ungrouped(group) || (!listGroup.isEmpty() && group == listGroup);
}

qreal AjandaListClip::heightFor(int index, const QString& listGroup, Measure how)
{
    const qreal s = GeneralSettings::scaleFactor;
    static const TeknikRecord none;
    const TeknikRecord& record = index >= 0 && index < Teknik_db::list_ar.size() ? Teknik_db::list_ar.at(index) : none;
    // Text choice, size 26, wrap width and the 60 of padding must match addedToStage, or rows
    // would be placed by a height they do not have.
    return labelHeight(documentRow(index, listGroup) ? record.name : record.group, 26, rowWidth() - 90 * s, how)
        + 60 * s;
}

void AjandaListClip::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const TeknikRecord record = Teknik_db::list_ar.value(bg_num);
    name_txt = addLabel(QStringLiteral("name_txt"), m_document ? record.name : record.group, 26,
                        QColor(0x30, 0x31, 0x31), 10 * s, 30 * s, rowWidth() - 90 * s);
    finish(name_txt->textHeight() + 60 * s, m_document ? QStringLiteral("pdfIcon") : QStringLiteral("rightIcon"));
}

void AjandaListClip::tapped() { Teknik_db::list_selected = bg_num; }

void AjandaListClip::sendUrl() { Links::open(Teknik_db::list_ar.value(bg_num).url); }

/*
 * Holds the fixed tables and the run-long choices of the calculators, and turns service replies
 * into the text shown. A converter page asks birimTablosu for its quantity and gets pointers into
 * the static members, so a unit it picks is written straight into this class. The conversion
 * arithmetic is not done here: factors stay decimal text, and the reply comes back through
 * readConversion or readReinforcement. Much of the data is parallel lists joined only by position,
 * so a row added, removed or moved in one list needs the same change in its partner. reset repeats
 * the starting values by hand and has to stay in step with the definitions.
 */
#include "data/Hesap_db.h"
#include "data/Holders.h"
#include "utils/FormatUtil.h"

namespace {
// Built during static initialization, ahead of the tables below it. Only the address of reset is
// handed over here; reset itself works on objects defined further down, hizmet_ar among them, so
// it is meant to run once static initialization is over.
const Holders::Registration registration(&Hesap_db::reset);
}  // namespace

// --- The calculator list ---

const QList<HesapMenuRecord> Hesap_db::menu_ar = {
    {QStringLiteral("Proje ve F.M.H. Bedelleri")},
    {QStringLiteral("Genel Donatı Tahvili")},
    {QStringLiteral("Plaka Genişlik Donatı Alanı Hesabı")},
    {QStringLiteral("Tekil Yük")},
    {QStringLiteral("Düzgün Yayılı Yük")},
    {QStringLiteral("Düzgün Yayılı Alan Yükü")},
    {QStringLiteral("Gerilme veya Dayanım")},
    {QStringLiteral("Moment")},
    {QStringLiteral("Alan Ölçümleri")},
    {QStringLiteral("Hacim Ölçümleri")},
    {QStringLiteral("Uzunluk Ölçümleri")},
};

// An index into menu_ar, so reordering the rows above changes which calculator a stored number
// means: 0 is the fee calculator, 3 is "Tekil Yük".
int Hesap_db::menu_selected = 0;

// --- The unit conversions ---
// Each factor is the size of one unit in its table's base unit (the row whose factor is "1"),
// written as the service expects it.

// alan: area
const QList<HesapBirimRecord> Hesap_db::alan_ar = {
    {QStringLiteral("Femtometrekare"), QStringLiteral("0.000000000000000000000000000001")},
    {QStringLiteral("Pikometrekare"), QStringLiteral("0.000000000000000000000001")},
    {QStringLiteral("Nanometrekare"), QStringLiteral("0.000000000000000001")},
    {QStringLiteral("Mikrometrekare"), QStringLiteral("0.000000000001")},
    {QStringLiteral("Milimetrekare"), QStringLiteral("0.000001")},
    {QStringLiteral("Santimetrekare"), QStringLiteral("0.0001")},
    {QStringLiteral("Desimetrekare"), QStringLiteral("0.01")},
    {QStringLiteral("Metrekare"), QStringLiteral("1")},
    {QStringLiteral("Dekametrekare"), QStringLiteral("100")},
    {QStringLiteral("Hektometrekare"), QStringLiteral("10000")},
    {QStringLiteral("Kilometrekare"), QStringLiteral("1000000")},
    {QStringLiteral("Megametrekare"), QStringLiteral("1000000000000")},
    {QStringLiteral("Gigametrekare"), QStringLiteral("1000000000000000000")},
    {QStringLiteral("Terametrekare"), QStringLiteral("1000000000000000000000000")},
    {QStringLiteral("Petametrekare"), QStringLiteral("1000000000000000000000000000000")},
};
// Same length and order as alan_ar, because one index serves both: the picker shows the name found
// here, and HesapBirimTablosu::from() and to() read the row at that index. Index 7 is "Metrekare"
// in both lists, with the factor "1". A name inserted here alone would pair every later name with
// its neighbour's factor.
const QStringList Hesap_db::alan_vc = {
    QStringLiteral("Femtometrekare"),
    QStringLiteral("Pikometrekare"),
    QStringLiteral("Nanometrekare"),
    QStringLiteral("Mikrometrekare"),
    QStringLiteral("Milimetrekare"),
    QStringLiteral("Santimetrekare"),
    QStringLiteral("Desimetrekare"),
    QStringLiteral("Metrekare"),
    QStringLiteral("Dekametrekare"),
    QStringLiteral("Hektometrekare"),
    QStringLiteral("Kilometrekare"),
    QStringLiteral("Megametrekare"),
    QStringLiteral("Gigametrekare"),
    QStringLiteral("Terametrekare"),
    QStringLiteral("Petametrekare"),
};
// The opening pair is rows 0 and 1, Femtometrekare to Pikometrekare. The same two numbers stand in
// reset, so a new default has to be written in both places.
int Hesap_db::alan_1_selected = 0;
// Must stay within alan_ar, as to() reads the row with at(), which does not accept an index
// outside the list.
int Hesap_db::alan_2_selected = 1;

// hacim: volume
const QList<HesapBirimRecord> Hesap_db::hacim_ar = {
    {QStringLiteral("Mikrolitre"), QStringLiteral("0.000001")},
    {QStringLiteral("Mililitre"), QStringLiteral("0.001")},
    {QStringLiteral("Santilitre"), QStringLiteral("0.01")},
    {QStringLiteral("Desilitre"), QStringLiteral("0.1")},
    {QStringLiteral("Litre"), QStringLiteral("1")},
    {QStringLiteral("Dekalitre"), QStringLiteral("10")},
    {QStringLiteral("Hektolitre"), QStringLiteral("100")},
    {QStringLiteral("Kilolitre"), QStringLiteral("1000")},
    {QStringLiteral("Megalitre"), QStringLiteral("1000000")},
};
// Parallel to hacim_ar, row for row; the base unit "Litre" is index 4 in both. Two factors are
// enough to relate any two units: Hektolitre "100" against Dekalitre "10" makes one hectolitre ten
// decalitres.
const QStringList Hesap_db::hacim_vc = {
    QStringLiteral("Mikrolitre"),
    QStringLiteral("Mililitre"),
    QStringLiteral("Santilitre"),
    QStringLiteral("Desilitre"),
    QStringLiteral("Litre"),
    QStringLiteral("Dekalitre"),
    QStringLiteral("Hektolitre"),
    QStringLiteral("Kilolitre"),
    QStringLiteral("Megalitre"),
};
// Opens on Mikrolitre to Mililitre, a ratio of 0.000001 / 0.001 = 0.001.
int Hesap_db::hacim_1_selected = 0;
int Hesap_db::hacim_2_selected = 1;

// uzun: length
const QList<HesapBirimRecord> Hesap_db::uzun_ar = {
    {QStringLiteral("Femtometre"), QStringLiteral("0.000000000000001")},
    {QStringLiteral("Pikometre"), QStringLiteral("0.000000000001")},
    {QStringLiteral("Nanometre"), QStringLiteral("0.000000001")},
    {QStringLiteral("Mikrometre"), QStringLiteral("0.000001")},
    {QStringLiteral("Milimetre"), QStringLiteral("0.001")},
    {QStringLiteral("Santimetre"), QStringLiteral("0.01")},
    {QStringLiteral("Desimetre"), QStringLiteral("0.1")},
    {QStringLiteral("Metre"), QStringLiteral("1")},
    {QStringLiteral("Dekametre"), QStringLiteral("10")},
    {QStringLiteral("Hektometre"), QStringLiteral("100")},
    {QStringLiteral("Kilometre"), QStringLiteral("1000")},
    {QStringLiteral("Megametre"), QStringLiteral("1000000")},
    {QStringLiteral("Gigametre"), QStringLiteral("1000000000")},
    {QStringLiteral("Terametre"), QStringLiteral("1000000000000")},
    {QStringLiteral("Petametre"), QStringLiteral("1000000000000000")},
};
// Parallel to uzun_ar, with the base unit "Metre" at index 7. The factors beside these names are
// text for a reason that shows at the ends of the table: a double formatted back to text can turn
// 0.000000000000001 into exponent notation, while the stored string keeps its plain digits.
const QStringList Hesap_db::uzun_vc = {
    QStringLiteral("Femtometre"),
    QStringLiteral("Pikometre"),
    QStringLiteral("Nanometre"),
    QStringLiteral("Mikrometre"),
    QStringLiteral("Milimetre"),
    QStringLiteral("Santimetre"),
    QStringLiteral("Desimetre"),
    QStringLiteral("Metre"),
    QStringLiteral("Dekametre"),
    QStringLiteral("Hektometre"),
    QStringLiteral("Kilometre"),
    QStringLiteral("Megametre"),
    QStringLiteral("Gigametre"),
    QStringLiteral("Terametre"),
    QStringLiteral("Petametre"),
};
// Femtometre to Pikometre at the start, rows 0 and 1 as in the area and volume tables.
int Hesap_db::uzun_1_selected = 0;
int Hesap_db::uzun_2_selected = 1;

// tekilYuk: point load
const QList<HesapBirimRecord> Hesap_db::tekilYuk_ar = {
    {QStringLiteral("Newton"), QStringLiteral("101.97162129779")},
    {QStringLiteral("Kilonewton"), QStringLiteral("101971.62129779")},
    {QStringLiteral("Meganewton"), QStringLiteral("101971621.29779")},
    {QStringLiteral("Gram f"), QStringLiteral("1")},
    {QStringLiteral("Kilogram f"), QStringLiteral("1000")},
    {QStringLiteral("Ton"), QStringLiteral("1000000")},
};
// Parallel to tekilYuk_ar. The base unit is "Gram f" at index 3, not the first row, and the newton
// factors come from standard gravity: 1000 / 9.80665 = 101.97162129779 gram-force to one newton.
const QStringList Hesap_db::tekilYuk_vc = {
    QStringLiteral("Newton"),
    QStringLiteral("Kilonewton"),
    QStringLiteral("Meganewton"),
    QStringLiteral("Gram f"),
    QStringLiteral("Kilogram f"),
    QStringLiteral("Ton"),
};
int Hesap_db::tekilYuk_1_selected = 0;
// Row 3 is "Gram f", the base unit, so the opening pair converts one newton by its own factor,
// 101.97162129779 / 1. If rows are inserted before it, this index and the one in reset have to
// move along.
int Hesap_db::tekilYuk_2_selected = 3;

// duzgunYuk: line load; each per-metre unit is one hundredth of the matching per-centimetre unit
const QList<HesapBirimRecord> Hesap_db::duzgunYuk_ar = {
    {QStringLiteral("Newton/cm"), QStringLiteral("101.9716212978")},
    {QStringLiteral("Kilonewton/cm"), QStringLiteral("101971.6212978")},
    {QStringLiteral("Meganewton/cm"), QStringLiteral("101971621.2978")},
    {QStringLiteral("Newton/m"), QStringLiteral("1.019716212978")},
    {QStringLiteral("Kilonewton/m"), QStringLiteral("1019.716212978")},
    {QStringLiteral("Meganewton/m"), QStringLiteral("1019716.212978")},
    {QStringLiteral("gf/cm"), QStringLiteral("1")},
    {QStringLiteral("kgf/cm"), QStringLiteral("1000")},
    {QStringLiteral("t/cm"), QStringLiteral("1000000")},
    {QStringLiteral("gf/m"), QStringLiteral("0.01")},
    {QStringLiteral("kgf/m"), QStringLiteral("10")},
    {QStringLiteral("t/m"), QStringLiteral("10000")},
};
// Parallel to duzgunYuk_ar, with the base unit "gf/cm" at index 6. The three per-centimetre newton
// units come first, then the three per-metre ones, then the gram-force units in the same two
// groups.
const QStringList Hesap_db::duzgunYuk_vc = {
    QStringLiteral("Newton/cm"),
    QStringLiteral("Kilonewton/cm"),
    QStringLiteral("Meganewton/cm"),
    QStringLiteral("Newton/m"),
    QStringLiteral("Kilonewton/m"),
    QStringLiteral("Meganewton/m"),
    QStringLiteral("gf/cm"),
    QStringLiteral("kgf/cm"),
    QStringLiteral("t/cm"),
    QStringLiteral("gf/m"),
    QStringLiteral("kgf/m"),
    QStringLiteral("t/m"),
};
int Hesap_db::duzgunYuk_1_selected = 0;
// Row 6 is "gf/cm", the row with the factor "1".
int Hesap_db::duzgunYuk_2_selected = 6;

// duzgunAlanYuk: area load
const QList<HesapBirimRecord> Hesap_db::duzgunAlanYuk_ar = {
    {QStringLiteral("Newton/cm2"), QStringLiteral("101.9716212978")},
    {QStringLiteral("Kilonewton/cm2"), QStringLiteral("101971.6212978")},
    {QStringLiteral("Meganewton/cm2"), QStringLiteral("101971621.2978")},
    {QStringLiteral("Newton/m2"), QStringLiteral("0.010197162129779")},
    {QStringLiteral("Kilonewton/m2"), QStringLiteral("10.197162129779")},
    {QStringLiteral("Meganewton/m2"), QStringLiteral("10197.162129779")},
    {QStringLiteral("gf/cm2"), QStringLiteral("1")},
    {QStringLiteral("kgf/cm2"), QStringLiteral("1000")},
    {QStringLiteral("t/cm2"), QStringLiteral("1000000")},
    {QStringLiteral("gf/m2"), QStringLiteral("0.0001")},
    {QStringLiteral("kgf/m2"), QStringLiteral("0.1")},
    {QStringLiteral("t/m2"), QStringLiteral("100")},
};
// Parallel to duzgunAlanYuk_ar, with the base unit "gf/cm2" at index 6. A square metre holds 10000
// square centimetres, so each per-m2 factor is the matching per-cm2 factor divided by 10000:
// kgf/cm2 is "1000" and kgf/m2 is "0.1".
const QStringList Hesap_db::duzgunAlanYuk_vc = {
    QStringLiteral("Newton/cm2"),
    QStringLiteral("Kilonewton/cm2"),
    QStringLiteral("Meganewton/cm2"),
    QStringLiteral("Newton/m2"),
    QStringLiteral("Kilonewton/m2"),
    QStringLiteral("Meganewton/m2"),
    QStringLiteral("gf/cm2"),
    QStringLiteral("kgf/cm2"),
    QStringLiteral("t/cm2"),
    QStringLiteral("gf/m2"),
    QStringLiteral("kgf/m2"),
    QStringLiteral("t/m2"),
};
int Hesap_db::duzgunAlanYuk_1_selected = 0;
// Row 6 is "gf/cm2". The index equals that of the line-load table only because both tables list
// their units in the same pattern.
int Hesap_db::duzgunAlanYuk_2_selected = 6;

// gerilim: stress or strength
const QList<HesapBirimRecord> Hesap_db::gerilim_ar = {
    {QStringLiteral("Pascal"), QStringLiteral("0.010197162129779")},
    {QStringLiteral("Kilopascal"), QStringLiteral("10.197162129779")},
    {QStringLiteral("Megapascal"), QStringLiteral("10197.162129779")},
    {QStringLiteral("gf/cm2"), QStringLiteral("1")},
    {QStringLiteral("kgf/cm2"), QStringLiteral("1000")},
    {QStringLiteral("t/cm2"), QStringLiteral("1000000")},
    {QStringLiteral("gf/m2"), QStringLiteral("0.0001")},
    {QStringLiteral("kgf/m2"), QStringLiteral("0.1")},
    {QStringLiteral("t/m2"), QStringLiteral("100")},
};
// Parallel to gerilim_ar, with the base unit "gf/cm2" at index 3. One pascal is one newton per
// square metre, so Pascal, Kilopascal and Megapascal carry the same factors as the Newton/m2,
// Kilonewton/m2 and Meganewton/m2 rows of the area-load table; a corrected digit belongs in both.
const QStringList Hesap_db::gerilim_vc = {
    QStringLiteral("Pascal"),
    QStringLiteral("Kilopascal"),
    QStringLiteral("Megapascal"),
    QStringLiteral("gf/cm2"),
    QStringLiteral("kgf/cm2"),
    QStringLiteral("t/cm2"),
    QStringLiteral("gf/m2"),
    QStringLiteral("kgf/m2"),
    QStringLiteral("t/m2"),
};
int Hesap_db::gerilim_1_selected = 0;
// Row 3 is "gf/cm2", so the page opens on Pascal against the base unit.
int Hesap_db::gerilim_2_selected = 3;

// moment: moment
const QList<HesapBirimRecord> Hesap_db::moment_ar = {
    {QStringLiteral("kNcm"), QStringLiteral("1.0197162129779")},
    {QStringLiteral("kNm"), QStringLiteral("101.97162129779")},
    {QStringLiteral("kgf.m"), QStringLiteral("1")},
    {QStringLiteral("tcm"), QStringLiteral("10")},
    {QStringLiteral("tm"), QStringLiteral("1000")},
};
// Parallel to moment_ar, with the base unit "kgf.m" at index 2. The factors combine force and arm:
// a tcm is 1000 kgf on 0.01 m, hence "10", and a tm is 1000 kgf on 1 m, hence "1000".
const QStringList Hesap_db::moment_vc = {
    QStringLiteral("kNcm"),
    QStringLiteral("kNm"),
    QStringLiteral("kgf.m"),
    QStringLiteral("tcm"),
    QStringLiteral("tm"),
};
int Hesap_db::moment_1_selected = 0;
// Row 2 is "kgf.m"; the opening pair is kNcm to kgf.m.
int Hesap_db::moment_2_selected = 2;

// Compares the key with each known one and bundles the addresses of that quantity's four members.
// The result owns nothing and copies no table: writing through fromSelected or toSelected changes
// the class itself, so the choice is still there at the next call, and a bundle kept across reset
// sees the restored defaults.
std::optional<HesapBirimTablosu> Hesap_db::birimTablosu(const QString& pageKey)
{
    // Two keys of the list differ from the names of their tables.
    const auto table = [](const QStringList& vc, const QList<HesapBirimRecord>& ar, int& from, int& to) {
        // The parameters have to be references, since their addresses outlive the call; taken by
        // value they would leave pointers to dead locals. The braces fill the struct by position,
        // so this order must follow the field order of HesapBirimTablosu.
        return HesapBirimTablosu{&vc, &ar, &from, &to};
    };
    // Whole-text, case-sensitive match: "Alan" or "alan " finds no table.
    if (pageKey == QLatin1String("alan"))
        return table(alan_vc, alan_ar, alan_1_selected, alan_2_selected);
    if (pageKey == QLatin1String("hacim"))
        return table(hacim_vc, hacim_ar, hacim_1_selected, hacim_2_selected);
    if (pageKey == QLatin1String("uzun"))
        return table(uzun_vc, uzun_ar, uzun_1_selected, uzun_2_selected);
    if (pageKey == QLatin1String("tekilYuk"))
        return table(tekilYuk_vc, tekilYuk_ar, tekilYuk_1_selected, tekilYuk_2_selected);
    // The key is not the member prefix here or in the "duzgunAlan" case: asking for "duzgunYuk" or
    // "duzgunAlanYuk" ends at the empty result.
    if (pageKey == QLatin1String("duzgunYayili"))
        return table(duzgunYuk_vc, duzgunYuk_ar, duzgunYuk_1_selected, duzgunYuk_2_selected);
    if (pageKey == QLatin1String("duzgunAlan"))
        return table(duzgunAlanYuk_vc, duzgunAlanYuk_ar, duzgunAlanYuk_1_selected, duzgunAlanYuk_2_selected);
    if (pageKey == QLatin1String("gerilim"))
        return table(gerilim_vc, gerilim_ar, gerilim_1_selected, gerilim_2_selected);
    if (pageKey == QLatin1String("moment"))
        return table(moment_vc, moment_ar, moment_1_selected, moment_2_selected);
    // An unknown or empty key ends here. Callers have to test the optional before use; a
    // default-made HesapBirimTablosu would be no substitute, as its pointers are null and count(),
    // from() and to() follow them unchecked.
    return std::nullopt;
}

// No trimming and no parsing: an empty reply gives an empty text, and blanks or line ends in the
// reply stay in.
QString Hesap_db::readConversion(const QString& reply) { return reply; }

// A comparison of text, not of value: "0.0", "00" and " 0" all count as filled. reinforcementField
// relies on this test to find the value the member wants computed.
bool Hesap_db::isEmptyReinforcementValue(const QString& text) { return text.isEmpty() || text == QLatin1String("0"); }

// Scans from the front and stops at the first field that passes isEmptyReinforcementValue, so with
// several empty ones the lowest index wins: {"12", "0", ""} gives 1, not 2.
int Hesap_db::reinforcementField(const QStringList& fields)
{
    // The size is narrowed to int to match the returned index, which needs -1 as its "none" value.
    for (int i = 0; i < int(fields.size()); ++i)
        if (isEmptyReinforcementValue(fields.at(i)))
            return i;
    // Also the answer for an empty list. The caller must check for it before using the result as
    // an index.
    return -1;
}

// Builds the line in two steps, the second only on request. A reply "12" with the unit "cm" gives
// "12 cm"; with barCount and a spacing that reads as 20, a blank line and "Çubuk Sayısı = "
// follow, with the text of 100 / 20 = 5.
QString Hesap_db::readReinforcement(const QString& reply, const QString& unit, bool barCount, const QString& spacing)
{
    QString text = reply + QStringLiteral(" ") + unit;
    // The spacing is read only inside this branch, so a caller that passes barCount as false may
    // leave it empty.
    if (barCount)
        text += QStringLiteral("\n\nÇubuk Sayısı = ") + FormatUtil::numberText(100 / FormatUtil::readNumber(spacing));
    return text;
}

// Writes each starting value again instead of deriving it from the definitions, so any new piece
// of run state needs a line here as well as its own initial value. The constant tables are left
// alone.
void Hesap_db::reset()
{
    menu_selected = 0;
    alan_1_selected = 0;
    // In the area, volume and length tables the second unit starts one row after the first, so the
    // two differ.
    alan_2_selected = 1;
    hacim_1_selected = 0;
    hacim_2_selected = 1;
    uzun_1_selected = 0;
    uzun_2_selected = 1;
    tekilYuk_1_selected = 0;
    // From the load tables on, the second index is the row whose factor is "1": 3, 6, 6, 3 and 2
    // in turn. These numbers follow the row order of each table.
    tekilYuk_2_selected = 3;
    duzgunYuk_1_selected = 0;
    duzgunYuk_2_selected = 6;
    duzgunAlanYuk_1_selected = 0;
    duzgunAlanYuk_2_selected = 6;
    gerilim_1_selected = 0;
    gerilim_2_selected = 3;
    moment_1_selected = 0;
    moment_2_selected = 2;
    // Clears the ticks in place, through a reference; a loop over copies would change nothing. The
    // rows themselves stay, which keeps them aligned with hizmet_num.
    for (PickerItem& item : hizmet_ar)
        item.secim = false;
    // The fees go together with their detail texts, so no detail is left beside an emptied fee.
    projeUcreti.clear();
    fenniMesuliyetUcreti.clear();
    hesapCarpanPuDetay.clear();
    hesapCarpanFuDetay.clear();
}

// --- The project and site-supervision fee calculator ---

const QStringList Hesap_db::projeSube_vc = {
    QStringLiteral("Akvadi"),
    QStringLiteral("Belemir"),
    QStringLiteral("Cevizkaya"),
    QStringLiteral("Çamlıvar"),
    QStringLiteral("Derinsu"),
    QStringLiteral("Erenköz"),
    QStringLiteral("Fındıkova"),
    QStringLiteral("Gölbaşar"),
    QStringLiteral("Halvetli"),
    QStringLiteral("Ilgınova"),
    QStringLiteral("İlkova"),
    QStringLiteral("Karadolu"),
    QStringLiteral("Kestelli"),
    QStringLiteral("Lalebey"),
    QStringLiteral("Meşeli"),
    QStringLiteral("Narlıkent"),
    QStringLiteral("Ortayaka"),
    QStringLiteral("Ömerce"),
    QStringLiteral("Pınarbeli"),
    QStringLiteral("Sarıyazı"),
    QStringLiteral("Şelaleli"),
    QStringLiteral("Tuzburun"),
    QStringLiteral("Ulukavak"),
    QStringLiteral("Üzümlük"),
    QStringLiteral("Veskar"),
    QStringLiteral("Yeşilvadi"),
};

// Each row holds a branch, its districts and their coefficients, the last two as comma-separated
// texts matched by position: in the Cevizkaya row "Dutluca" is third and so is its 0.85. Both
// texts of a row must keep the same number of entries. The comma is the only separator, so
// coefficients need a decimal point, and names such as "Yeni Veskar" may contain a blank. The
// first district repeats the branch name.
const QList<ProjeSubeRecord> Hesap_db::projeSubeIl_ar = {
    {QStringLiteral("Akvadi"), QStringLiteral("Akvadi,Kuzeyova,Taşlıdere,Kavakyazı,Erikli,Sazlıbel,Yukarıçamlık,Dikmentepe"), QStringLiteral("1.00,0.85,0.80,0.75,0.70,0.60,0.55,0.50")},
    {QStringLiteral("Belemir"), QStringLiteral("Belemir,Göktaşlı,Bademli,Kırkpınar,Çalıöz,Yelkaya"), QStringLiteral("0.80,0.75,0.70,0.60,0.55,0.50")},
    {QStringLiteral("Cevizkaya"), QStringLiteral("Cevizkaya,Armutlubağ,Dutluca,Yenikavak,Sarıçay,Kozluova,Ilıcaköy,Tepeören,Karaburç"), QStringLiteral("1.00,0.85,0.85,0.80,0.75,0.70,0.60,0.55,0.50")},
    {QStringLiteral("Çamlıvar"), QStringLiteral("Çamlıvar,Kestaneli,Soğuksu,Gelinkaya,Ardıçlı"), QStringLiteral("0.75,0.70,0.60,0.55,0.50")},
    {QStringLiteral("Derinsu"), QStringLiteral("Derinsu,Çakıllıova,Değirmenaltı,Karaağıl,Söğütyazı,Eğribel,Tozluca"), QStringLiteral("1.00,0.85,0.80,0.75,0.70,0.60,0.50")},
    {QStringLiteral("Erenköz"), QStringLiteral("Erenköz"), QStringLiteral("1.00")},
    {QStringLiteral("Fındıkova"), QStringLiteral("Fındıkova,Yassıkaya,Hanözü,Gürgenli,Topraklıtepe,Sulucaova"), QStringLiteral("0.70,0.60,0.60,0.55,0.50,0.50")},
    {QStringLiteral("Gölbaşar"), QStringLiteral("Gölbaşar,Kumdere,Beşpınar,Alaçamlık,Ilgıt Yaylası,Deveboynu,Kuşlukaya,Sakızlı,Ormanaltı,Yelbeli"), QStringLiteral("1.00,0.85,0.85,0.80,0.75,0.75,0.70,0.60,0.55,0.50")},
    {QStringLiteral("Halvetli"), QStringLiteral("Halvetli,Çiçekyazı,Akpınarlı,Kayalıbağ"), QStringLiteral("0.80,0.75,0.60,0.50")},
    {QStringLiteral("Ilgınova"), QStringLiteral("Ilgınova"), QStringLiteral("1.00")},
    {QStringLiteral("İlkova"), QStringLiteral("İlkova,Sarıkavak,Hisarönü,Güneyyaka,Kirazlıdere,Bozalan,Tuzlacık"), QStringLiteral("1.00,0.85,0.80,0.75,0.70,0.55,0.50")},
    {QStringLiteral("Karadolu"), QStringLiteral("Karadolu,Aşağıkent,Yukarıkent,Çınarlıbağ,Demirkapı,Kuyucaklı,Göçerli,Samanyolu,Yarımtepe,Çobanpınar,Kocaören,Sinekli"), QStringLiteral("1.00,0.85,0.85,0.80,0.80,0.75,0.75,0.70,0.60,0.60,0.55,0.50")},
    {QStringLiteral("Kestelli"), QStringLiteral("Kestelli,Karaçalı,Harmanlı,Doğancık,Kepezli"), QStringLiteral("0.75,0.70,0.60,0.55,0.50")},
    {QStringLiteral("Lalebey"), QStringLiteral("Lalebey"), QStringLiteral("0.70")},
    {QStringLiteral("Meşeli"), QStringLiteral("Meşeli,Altınyazı,Koyunbeli,Ballıca,Geyikli,Kızılçukur"), QStringLiteral("1.00,0.85,0.80,0.70,0.60,0.50")},
    {QStringLiteral("Narlıkent"), QStringLiteral("Narlıkent,Zeytinova,Limanköy,Mercanlı,Deniztepe,Kumsalyaka,Sünbüllü,Yalıçam"), QStringLiteral("1.00,0.85,0.85,0.80,0.75,0.70,0.55,0.50")},
    {QStringLiteral("Ortayaka"), QStringLiteral("Ortayaka,Taşoba,Yeşilbel,Kuzgunlu"), QStringLiteral("0.80,0.70,0.55,0.50")},
    {QStringLiteral("Ömerce"), QStringLiteral("Ömerce"), QStringLiteral("0.75")},
    {QStringLiteral("Pınarbeli"), QStringLiteral("Pınarbeli,Akkuyu,Gölcükbaşı,Serinyayla,Çeşmeli,Kayacık,Ulukır"), QStringLiteral("1.00,0.85,0.80,0.75,0.70,0.60,0.50")},
    {QStringLiteral("Sarıyazı"), QStringLiteral("Sarıyazı,Buğdaylı,Harmantepe,Başakova,Değirmendere,Tarlabaşı,Ekinli,Kepenekli,Yonca"), QStringLiteral("1.00,0.85,0.80,0.80,0.75,0.70,0.60,0.55,0.50")},
    {QStringLiteral("Şelaleli"), QStringLiteral("Şelaleli,Çağlayık,Kayşatlı"), QStringLiteral("0.70,0.60,0.50")},
    {QStringLiteral("Tuzburun"), QStringLiteral("Tuzburun,Fenerköy,Dalgalı,Martıkaya,Kıyıbeli,Süngerli"), QStringLiteral("1.00,0.85,0.80,0.75,0.60,0.50")},
    {QStringLiteral("Ulukavak"), QStringLiteral("Ulukavak,Dereboyu,Alıçlı,Hasırlı,Çakırbel"), QStringLiteral("0.80,0.75,0.70,0.60,0.55")},
    {QStringLiteral("Üzümlük"), QStringLiteral("Üzümlük"), QStringLiteral("0.75")},
    {QStringLiteral("Veskar"), QStringLiteral("Veskar,Yeni Veskar,Liman,Kaleiçi,Sanayi,Çarşıbaşı,Bağlarbaşı,Osmanağa,Kavaklıdere,Cumayeri,Eskiharman,Yaylacık,Ormanköy,Gölyaka,Taşkesen"), QStringLiteral("1.00,0.85,0.85,0.85,0.80,0.80,0.75,0.75,0.70,0.70,0.60,0.60,0.55,0.55,0.50")},
    {QStringLiteral("Yeşilvadi"), QStringLiteral("Yeşilvadi,Fidanlık,Çayırbaşı"), QStringLiteral("0.70,0.60,0.50")},
};

// The position of a group is its column in every list of yapiGrubu_maliyet: "3-A" is index 5,
// which for 2016 gives 630. A new group therefore needs a value at the same place in each year's
// list.
const QStringList Hesap_db::yapiGrubu_vc = {
    QStringLiteral("1-A"), QStringLiteral("1-B"), QStringLiteral("2-A"), QStringLiteral("2-B"), QStringLiteral("2-C"),
    QStringLiteral("3-A"), QStringLiteral("3-B"), QStringLiteral("4-A"), QStringLiteral("4-B"), QStringLiteral("4-C"),
    QStringLiteral("5-A"), QStringLiteral("5-B"), QStringLiteral("5-C"), QStringLiteral("5-D"),
};

// These texts are the keys of yapiGrubu_maliyet, so a year added here needs an entry there under
// exactly the same text. QHash keeps no order of its own; the newest-first order comes from this
// list. There happen to be fourteen years and fourteen groups, so swapping the two indexes would
// not go out of range, only give a wrong cost.
const QStringList Hesap_db::yapiGrubu_yil_vc = {
    QStringLiteral("2016"), QStringLiteral("2015"), QStringLiteral("2014"), QStringLiteral("2013"),
    QStringLiteral("2012"), QStringLiteral("2011"), QStringLiteral("2010"), QStringLiteral("2009"),
    QStringLiteral("2008"), QStringLiteral("2007"), QStringLiteral("2006"), QStringLiteral("2005"),
    QStringLiteral("2004"), QStringLiteral("2003"),
};

// Group "2-C" has no unit cost before 2011.
const QHash<QString, QList<double>> Hesap_db::yapiGrubu_maliyet = {
    {QStringLiteral("2016"), {118, 180, 290, 390, 460, 630, 750, 800, 920, 1030, 1320, 1610, 1835, 2150}},
    {QStringLiteral("2015"), {110, 170, 270, 370, 430, 590, 700, 750, 860, 960, 1230, 1500, 1710, 2040}},
    {QStringLiteral("2014"), {100, 160, 250, 350, 400, 550, 650, 700, 800, 900, 1150, 1400, 1600, 1900}},
    {QStringLiteral("2013"), {85, 145, 235, 320, 370, 490, 585, 650, 730, 840, 1040, 1270, 1450, 1750}},
    {QStringLiteral("2012"), {80, 140, 225, 305, 360, 475, 560, 615, 695, 800, 1015, 1240, 1400, 1690}},
    {QStringLiteral("2011"), {80, 137, 216, 297, 343, 482, 565, 625, 701, 819, 1035, 1235, 1415, 1710}},
    {QStringLiteral("2010"), {73, 127, 201, 276, 0, 448, 511, 577, 640, 761, 945, 1144, 1279, 1559}},
    {QStringLiteral("2009"), {71, 123, 195, 268, 0, 437, 498, 561, 622, 746, 926, 1122, 1279, 1528}},
    {QStringLiteral("2008"), {65, 112, 178, 245, 0, 399, 455, 513, 568, 682, 846, 1025, 1169, 1396}},
    {QStringLiteral("2007"), {61, 105, 167, 230, 0, 375, 427, 482, 533, 640, 794, 962, 1098, 1311}},
    {QStringLiteral("2006"), {54, 94, 149, 205, 0, 334, 381, 430, 475, 571, 708, 858, 979, 1169}},
    {QStringLiteral("2005"), {51000000, 89000000, 141000000, 193000000, 0, 315000000, 359000000, 406000000, 448000000, 539000000, 668000000, 809000000, 924000000, 1103000000}},
    {QStringLiteral("2004"), {46000000, 80000000, 127000000, 173000000, 0, 283000000, 322000000, 364000000, 402000000, 483000000, 599000000, 725000000, 828000000, 989000000}},
    {QStringLiteral("2003"), {43000000, 75000000, 118000000, 161000000, 0, 264000000, 300000000, 339000000, 375000000, 450000000, 558000000, 676000000, 772000000, 922000000}},
};

// The position is the s of the coefficient lookup: 0, 1 or 2.
const QStringList Hesap_db::tasiyici_vc = {
    QStringLiteral("Kagir"), QStringLiteral("Betorname"), QStringLiteral("Çelik"),
};

// The position is the t of the coefficient lookup: 0 for a shallow foundation, 1 for a deep one.
const QStringList Hesap_db::temel_vc = {
    QStringLiteral("Yüzeysel Temel"), QStringLiteral("Derin Temel"),
};

// Looked up with s + t + 2, which runs from 2 to 5 for valid choices. "Çelik" on "Derin Temel" is
// 2 + 1 + 2 = 5 and gives 1.2; "Betorname" on it is 4 and gives 1.1; "Kagir" on "Yüzeysel Temel"
// is 2 and gives 1. The first two entries are not reached that way, but removing them would shift
// the rest.
const QList<double> Hesap_db::tasiyici_katsayi = {1, 1, 1, 1, 1.1, 1.2};

// Row for row with projeYineleme_katsayi; the last row stands for the fifth application and all
// after it.
const QStringList Hesap_db::projeYineleme_vc = {
    QStringLiteral("1. Uygulama"), QStringLiteral("2. Uygulama"), QStringLiteral("3. Uygulama"),
    QStringLiteral("4. Uygulama"), QStringLiteral("5 ve daha büyük uygulama"),
};

// From three applications on, 0.15 more for each: built from whole hundredths, so that each entry
// is the double nearest its decimal value (1.75 + 0.15 * 9 would give 3.0999999999999996).
const QList<double> Hesap_db::projeYineleme_artis = [] {
    // The entries for one and two applications, which do not follow the even 0.15 step of the
    // loop.
    QList<double> artis{1, 1.5};
    // Adds entry n - 1 for each n, ending with 99 entries: n = 3 gives 175 / 100.0 = 1.75, n = 5
    // gives 205 / 100.0 = 2.05 and n = 99 gives 1615 / 100.0 = 16.15. The divisor must be 100.0,
    // as dividing by the integer 100 would cut 1.75 down to 1.
    for (int n = 3; n <= 99; ++n)
        artis << (175 + 15 * (n - 3)) / 100.0;
    return artis;
}();

// The running sums of these are the opening entries of projeYineleme_artis: 1, 1.5, 1.75, 1.9 and
// 2.05. The two lists are written separately, so changing a step here means changing the formula
// there.
const QList<double> Hesap_db::projeYineleme_katsayi = {1, 0.5, 0.25, 0.15, 0.15};

// Rows 0 to 4 combine; each of rows 5 to 8 is chosen alone.
QList<PickerItem> Hesap_db::hizmet_ar = {
    {QStringLiteral("Öneri Raporu"), QStringLiteral("1"), false},
    {QStringLiteral("Ön Proje"), QStringLiteral("1"), false},
    {QStringLiteral("Uygulama Projesi ve Detayları"), QStringLiteral("1"), false},
    {QStringLiteral("Metraj (Kalıp, demir, beton, duvar)"), QStringLiteral("1"), false},
    {QStringLiteral("Fenni Mesuliyet"), QStringLiteral("1"), false},
    {QStringLiteral("Güçlendirme Projesi"), QStringLiteral("0"), false},
    {QStringLiteral("Performans Analizi"), QStringLiteral("0"), false},
    {QStringLiteral("Röleve Hazırlanması"), QStringLiteral("0"), false},
    {QStringLiteral("Tadilat"), QStringLiteral("0"), false},
};

// Matched with hizmet_ar by position. Rows 0 to 3 add up to 1 (0.1 + 0.15 + 0.6 + 0.15), while row
// 4, "Fenni Mesuliyet", has its own 0.6 on top; rows 1 and 2 together make 0.75.
const QList<double> Hesap_db::hizmet_num = {0.1, 0.15, 0.6, 0.15, 0.6, 0.5, 0.5, 1, 0.6};

// Empty until a fee is computed, and empty again after reset; the same holds for the three texts
// that follow.
QString Hesap_db::projeUcreti;
QString Hesap_db::fenniMesuliyetUcreti;
QString Hesap_db::hesapCarpanPuDetay;
QString Hesap_db::hesapCarpanFuDetay;

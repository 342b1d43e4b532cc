/*
 * Pins down, column by column, the grid layouts that GridLayoutOf returns for the measurement
 * kinds, and how a result table loads such a layout into a grid. Each column is flattened to a
 * short text, so a table of cases can state a whole layout as strings and a mismatch shows which
 * column differs. A layout has the running number in front and the result column at the end, and
 * the tests index from these two fixed ends to reach the kind's own columns. Pick lists, menus,
 * check boxes and hints are not part of the text form and have their own table of cases. Titles
 * and decimal marks follow the current language, which is shared state, so the tests that switch
 * it set it again when they end.
 */
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/translations.h"
#include "verdicts/gridlayouts.h"
#include "verdicts/resulttable.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// One column as "field header/caption* align width flags": * marks the
// "Symbol" title font, L/C the alignment, the width is base or base/min/max,
// flags r read-only, e ellipsis, h hidden.
QString describe(const GridColumn& c)
{
    // For example, field value1 with header In, caption [A, RCD mA], base width 100, no limits,
    // read-only and ellipsis becomes "value1 In/[A, RCD mA] C100re".
    QString s = c.field + QLatin1Char(' ');
    // The header and its slash appear only when there is a header, so "string1 Typ C100re" means a
    // column with a caption alone.
    if (!c.header.isEmpty())
        s += c.header + QLatin1Char('/');
    // A line break in the caption is written as a backslash and an n, so each description stays on
    // one line. The kind 34 column with the caption Przycisk and Test on two lines depends on
    // this. replace() works in place, hence the copy of the const member.
    s += QString(c.caption).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    if (c.titleFont == QLatin1String("Symbol"))
        s += QLatin1Char('*');
    else
        EXPECT_EQ(c.titleFont, "Arial") << c.field.toStdString();
    // Only Left is told apart here; another alignment would print as C.
    s += QLatin1String(c.align == ColumnAlign::Left ? " L" : " C");
    // -1 stands for a limit that is not set. As soon as one of the two limits is set, all three
    // numbers are printed, as in "C64/100/200".
    s += c.widthMin == -1 && c.widthMax == -1
        ? QString::number(c.widthBase)
        : QStringLiteral("%1/%2/%3").arg(c.widthBase).arg(c.widthMin).arg(c.widthMax);
    // The flags are appended in the fixed order r, e, h, so an expected text must say "re" and not
    // "er".
    if (c.readOnly)
        s += QLatin1Char('r');
    if (c.ellipsis)
        s += QLatin1Char('e');
    if (!c.visible)
        s += QLatin1Char('h');
    // The size is the same for the described columns, so it is checked here instead of being
    // printed. EXPECT does not stop the function, so the description is still returned after a
    // mismatch.
    EXPECT_EQ(c.fontSize, 8);
    return s;
}

// Joins the descriptions of the half-open range from..to with "; ". With from equal to to the
// result is empty, which is how a kind without columns of its own is matched.
std::string describeAll(const std::vector<GridColumn>& cols, size_t from, size_t to)
{
    QStringList parts;
    // The index is not checked against the size, so callers must keep to within cols.size().
    for (size_t i = from; i < to; ++i)
        parts << describe(cols[i]);
    // A std::string is returned because GoogleTest prints it as readable text when a comparison
    // fails.
    return parts.join(QStringLiteral("; ")).toStdString();
}

// One row of the layout table. The texts are UTF-8 literals with Polish letters and units, so they
// have to go through QString::fromUtf8.
struct LayoutCase {
    // Also serves as a key: the test's expected() compares it to choose joined layouts, so
    // renaming the rows RCD, STYCZ, WYL or BKR changes what they are compared with.
    const char* name;
    GridSwitches switches;
    // Holds just the caption of the circuit column; the test adds the field name, the width and
    // the symbol column around it.
    const char* lead; // the columns before the kind's own: symbol and circuit
    // Empty where expected() joins the text from shared parts, and for kind 15, which has no
    // columns between circuit and result.
    const char* columns; // the kind's own columns, up to the result column
};

// Ends with "; " because the text of the circuit column is appended straight after it.
constexpr const char* Sym = "symbol Symbol C64/100/200; ";
// The same field and widths under another caption, used for kinds 23, 28, 29 and 30.
constexpr const char* Desig = "symbol Oznaczenie C64/100/200; ";

// Switches not set here keep the defaults of GridSwitches, so a case names only what it varies.
GridSwitches net(MeasKind kind, int netId)
{
    GridSwitches s;
    s.kind = kind;
    s.netId = netId;
    return s;
}
// Network 2 is the one used where the case is not about the network. It does matter for kind 2:
// network 2 gives L1-PEN, network 5 gives L1-PE.
GridSwitches kind(MeasKind k)
{
    return net(k, 2);
}
// Works on a copy and returns it, so it can be used inside the case table. The setter is a plain
// function pointer, so a lambda passed here must not capture anything.
GridSwitches with(GridSwitches s, void (*set)(GridSwitches&))
{
    set(s);
    return s;
}

// Kind 4 under networks 0, 1 and 3. The asterisk after [W] matters to the reader of the grid: in
// the Symbol font the letter W is drawn as Ω.
constexpr const char* Tn
    = "string1 Typ zabezpieczenia C100re; value1 In/[A, RCD mA] C100re; value2 Ia/[A] C100re; "
      "value6 Ta/[s] C100re; value3 Zsz/[W]* C100; value4 Zs/[W]* C100re";
// Kind 4 under networks 4 and 6. Compared with Tn it drops Ta and adds Ul and Re, and the fields
// value3 and value4 carry other titles.
constexpr const char* Tt
    = "string1 Typ zabezpieczenia C100re; value1 In/[A, RCD mA] C100re; value2 Ia/[A] C100re; "
      "value5 Ul/[V] C100; value3 Raz/[W]* C100; value7 Re/[W]* C100re; value4 Ra/[W]* C100re";
// The whole list when only the test is shown, and the start of the full kind 5 layout. It has no
// separator at its end, so the continuation must begin with "; ".
constexpr const char* RcdHead
    = "string1 Typ C100re; value8 Selektywny/[Tak/Nie] C100; string2 Przycisk TEST C100; "
      "value7 In/[A] C100; value1 IΔn/[mA] C100re";
// Shared by kinds 18 and 19. Neighbouring columns repeat one title in groups of three, value4 to
// value6, value7 to value9 and value10 to value12, so only the field tells them apart.
constexpr const char* Contacts
    = "value4 Rezystancja styków zwartych Rstyk/W* C64; value5 Rezystancja styków zwartych Rstyk/W* C64; "
      "value6 Rezystancja styków zwartych Rstyk/W* C64; value7 Rezystancja styków rozwartych Rsk/MW* C64; "
      "value8 Rezystancja styków rozwartych Rsk/MW* C64; value9 Rezystancja styków rozwartych Rsk/MW* C64; "
      "value10 Rezystancja izolacji pomiędzy rozwartymi stykami Rss/MW* C64; "
      "value11 Rezystancja izolacji pomiędzy rozwartymi stykami Rss/MW* C64; "
      "value12 Rezystancja izolacji pomiędzy rozwartymi stykami Rss/MW* C64";
// Shared by the kind 39 layouts after their first three columns. Some descriptions are split over
// two literals, such as "[Ω] " and "C64; "; the compiler joins them, so the space at the break is
// part of the text.
constexpr const char* BankTail
    = "value4 Zmierzona rezystancja stycznika|RL1/[Ω] C64; value5 Zmierzona rezystancja stycznika|RL2/[Ω] "
      "C64; "
      "value6 Zmierzona rezystancja stycznika|RL3/[Ω] C64; value7 Zmierzony czas rozładowania|tL1/[s] C64; "
      "value8 Zmierzony czas rozładowania|tL2/[s] C64; value9 Zmierzony czas rozładowania|tL3/[s] C64; "
      "value10 tw/[s] C64";
// Shared by kinds 29 and 30. Their value4 columns still differ in pick list and hint, which this
// text does not show and the table of Extras checks.
constexpr const char* StepVoltage = "string1 Metoda/pomiaru C100; value1 Iz/[A] C100; value2 Ip/[A] C100; "
                                    "value3 Uz/[V] C100; value4 Ud/[V] C100";

// Adds no separator of its own, so one of the two parts has to bring the "; ".
QString cat(const char* a, const char* b)
{
    return QString::fromUtf8(a) + QString::fromUtf8(b);
}

} // namespace

// Compares each case in three pieces: the two outer columns, the lead columns, and the kind's own
// columns. A failure in one piece does not stop the others from being compared.
TEST(GridLayouts, ColumnsOfEveryKindAndSwitch)
{
    // Switches show in two ways. For kind 12 the columns value2 and value6 stay in place and
    // change from C100h to C100, while for kind 6 the switch adds a column, string1. Indexes after
    // a hidden column therefore do not move, but those after an added one do.
    const LayoutCase cases[] = {
        { "RI-TNC TN", kind(2), "Oznacznie obwodu",
            "value1 L1-L2/MW* C64; value2 L2-L3/MW* C64; value3 L3-L1/MW* C64; value4 L1-PEN/MW* C64; "
            "value5 L2-PEN/MW* C64; value6 L3-PEN/MW* C64; value11 Rw/MW* C64" },
        { "RI-TNC IT", net(2, 5), "Oznacznie obwodu",
            "value1 L1-L2/MW* C64; value2 L2-L3/MW* C64; value3 L3-L1/MW* C64; value4 L1-PE/MW* C64; "
            "value5 L2-PE/MW* C64; value6 L3-PE/MW* C64; value11 Rw/MW* C64" },
        { "RI-TNS", kind(3), "Oznacznie obwodu",
            "value1 L1-L2/MW* C64; value2 L2-L3/MW* C64; value3 L3-L1/MW* C64; value4 L1-PE/MW* C64; "
            "value5 L2-PE/MW* C64; value6 L3-PE/MW* C64; value7 L1-N/MW* C64; value8 L2-N/MW* C64; "
            "value9 L3-N/MW* C64; value10 PE-N/MW* C64; value11 Rw/MW* C64" },
        { "RIURZ", kind(16), "Nazwa urządzania",
            "value1 U-V/MW* C64; value2 V-W/MW* C64; value3 W-U/MW* C64; value4 U-PE/MW* C64; value5 "
            "V-PE/MW* C64; "
            "value6 W-PE/MW* C64; value7 U-N/MW* C64; value8 V-N/MW* C64; value9 W-N/MW* C64; "
            "value10 N-PE/MW* C64; value11 Rw/MW* C64" },
        { "RI-ZWAR", kind(20), "Obwód lub urządzenie", "value1 Rz/[MW]* C100; value11 Rw/[MW]* C100" },
        { "RI-PODL", kind(21), "Punkt pomiaru",
            "value1 Rz/[MW]* C100; value2 Temperatura/[°C] C100; value3 Wilgotność/[%] C100; "
            "value10 Rw.min/[MW]* C100; value11 Rw.max/[MW]* C100" },
        { "SWZ TN-C", net(4, 1), "Obwód lub urządzenie", Tn },
        { "SWZ TN-C-S", net(4, 3), "Obwód lub urządzenie", Tn },
        { "SWZ without network", net(4, 0), "Obwód lub urządzenie", Tn },
        { "SWZ TT", net(4, 4), "Obwód lub urządzenie", Tt },
        { "SWZ above IT", net(4, 6), "Obwód lub urządzenie", Tt },
        { "SWZ IT", net(4, 5), "Obwód lub urządzenie",
            "value8 Pierwsze doziemienie/I [mA] C64/100/200; value9 Pierwsze doziemienie/R [Ohm] "
            "C64/100/200; "
            "string2 Pierwsze doziemienie/Ocena C64/100/200; string1 Typ zabezpieczenia C100re; "
            "value1 In/[A, RCD mA] C100re; value2 Ia/[A] C100re; value5 Ul/[V] C100; value3 Zsz/[W]* C100; "
            "value4 Zs/[W]* C100re" },
        { "SWZL", kind(31), "Obwód lub urządzenie",
            "string1 Typ zabezpieczenia C100re; value1 In/[A, RCD mA] C100re; value2 Ia/[A] C100re; "
            "value5 Ul/[V] C100h; value6 Ta/[s] C100re; value7 Z L1-L2/[W]* C100; value8 Z L2-L3/[W]* C100; "
            "value9 Z L3-L1/[W]* C100; value4 Zs/[W]* C100re" },
        { "RCD", kind(5), "Opis", "" },
        { "RCD test only", with(kind(5), [](GridSwitches& s) { s.rcdTestOnly = true; }), "Opis", RcdHead },
        { "ODBRCD", kind(12), "Nazwa odbiornika",
            "string1 Oznaczenie RCD L120; value2 IΔ/[mA] C100h; value6 TΔ/[ms] C100h; value5 Ud/[V] C100; "
            "value7 Rez/[W]* C100; value4 Re dop/[W]* C100" },
        { "ODBRCD with IΔ and TΔ", with(kind(12), [](GridSwitches& s) { s.odbRcdShowIdTd = true; }),
            "Nazwa odbiornika",
            "string1 Oznaczenie RCD L120; value2 IΔ/[mA] C100; value6 TΔ/[ms] C100; value5 Ud/[V] C100; "
            "value7 Rez/[W]* C100; value4 Re dop/[W]* C100" },
        { "ODGR", kind(6), "Oznaczenie obwodu",
            "value1 Ruz/[W]* C100; value2 kr/[-] C100; value3 Ru/[W]* C100r; value4 Rdop/[W]* C100" },
        { "ODGR with continuity", with(kind(6), [](GridSwitches& s) { s.showOdgrCont = true; }),
            "Oznaczenie obwodu",
            "value1 Ruz/[W]* C100; value2 kr/[-] C100; value3 Ru/[W]* C100r; value4 Rdop/[W]* C100; "
            "string1 Ciągłość/[Tak/Nie] C100" },
        { "UZIOM", kind(14), "Obwód", "value1 Ruz/[W]* C100; value4 Rw/[W]* C100" },
        { "POCHR", kind(11), "Element instalacji",
            "string3 Rodzaj przewodu L120; value3 U/[V] C100; value4 Rz/[W]* C100; value5 Rd/[W]* C100e" },
        { "RLO", kind(32), "Obwód lub urządzenie", "value1 Rz/[W]* C100; value2 Rw/[W]* C100" },
        { "KABLE", kind(7), "Oznaczenie kabla lub żyły",
            "string2 Izolacja L100; string1 Ciągłość/[Tak/Nie] C100; value1 L/[m] C100; value2 S/[mm²] C100; "
            "value3 Rz/[MW]* C100; value4 R1km/[MW]* C100r; value5 Rdop/[MW]* C100r" },
        { "KABLE FELV", with(kind(7), [](GridSwitches& s) { s.kableFELV = 1; }), "Oznaczenie kabla lub żyły",
            "string3 Adres sygnału L100; string2 Izolacja L100; string1 Ciągłość/[Tak/Nie] C100; "
            "value2 S/[mm²] C100; value3 Rz/[MW]* C100; value5 Rdop/[MW]* C100r" },
        { "PNK", kind(33), "Oznaczenie kabla, żyły lub powłoki",
            "string1 Metoda/pomiaru C100; value1 Up/[kV] C100; value2 T/[min] C100; value3 Iu/[μA] C100; "
            "value4 Iud/[μA] C100" },
        { "LAN", kind(13), "Obwód",
            "string1 Schemat Połączeń|Początek/[12345678] C120; string2 Schemat Połączeń|Koniec/[12345678] "
            "C120; "
            "value1 Zuzozad dla poszczególnych par przewodów|Długość/[m] C100; "
            "value2 Zuzozad dla poszczególnych par przewodów|Impedancja/[W]* C100; "
            "value3 Zuzozad dla poszczególnych par przewodów|Rezystancja/[W]* C100; "
            "value4 Zuzozad dla poszczególnych par przewodów|Pojemność/[pF] C100; "
            "value5 Zuzozad dla poszczególnych par przewodów|Tłumienność/F [MHz] C100; "
            "value6 Zuzozad dla poszczególnych par przewodów|Tłumienność/Limit [dB] C100; "
            "value7 Zuzozad dla kombinacji par|Przesłuch/F [MHz] C100; "
            "value8 Zuzozad dla kombinacji par|Przesłuch/Limit [dB] C100; "
            "value9 Zuzozad dla kombinacji par|ACR/F [MHz] C100; value10 Zuzozad dla kombinacji "
            "par|ACR/Limit [dB] C100" },
        { "OGL", kind(15), "-", "" },
        { "SPR", kind(34), "Oznaczenie obwodu",
            "string1 Zabezpieczenie nadprądowe|Typ/[-] C100re; value1 Zabezpieczenie nadprądowe|In/[A] "
            "C100re; "
            "value7 Zabezpieczenie nadprądowe|Iz/[kA] C100; string3 Przewody|Ułożenie/[-] C100; "
            "value8 Przewody|S/mm² C100; value9 Przewody|S PE/mm² C100; value11 Ciągłość|R PE/Ω C100; "
            "value12 Rezystancja izolacji|R L-L/MΩ C100; value13 Rezystancja izolacji|R L-PE/MΩ C100; "
            "string4 Polaryzacja/[Tak/Nie] C100; value3 Zs/Ω C100; value14 RCD|In/mA C100; "
            "value15 RCD|T 1xIdn/ms C100; value16 RCD|T 5xIdn/ms C100; string2 RCD/Przycisk\\nTest C100" },
        { "OSW", kind(8), "Miejsce pomiaru",
            "string1 Rodzaj oświetlenia L120; value1 E/[lx] C100; value2 Ewym/[lx] C100" },
        { "OSWT", kind(24), "Oznaczenie lampy", "value1 t/[min] C100; value2 tw/[min] C100" },
        { "OSWL", kind(25), "Miejsce pomiaru", "value1 L/[cd/m²] C100" },
        { "ENARZ", kind(9), "Nazwa, typ, nr fabryczny",
            "string1 Klasa izolacji L120e; string2 Ogl. zewn./[Tak/Nie] C100; string3 Ogl. wew./[Tak/Nie] "
            "C100; "
            "string4 Bieg jałowy/[Tak/Nie] C100; value1 Rz/[MW]* C100; value2 Rw/[MW]* C100" },
        { "SPAW", kind(10), "Nazwa, typ, nr fabryczny",
            "value1 Uoz/[V] C100; value2 Uow/[V] C100; string1 Auto Uo/[Tak/Nie] C100; "
            "string2 Ciągłość PE/[Tak/Nie] C100; string3 Oględziny/[Tak/Nie] C100; value3 A1-A2/[MW]* C100; "
            "value4 A1-Obud/[MW]* C100; value5 A2-Obud/[MW]* C100; value7 Wej-Spaw/[MW]* C100; "
            "value9 Spaw-Obud/[MW]* C100; value11 Spaw-Ster/[MW]* C100; value13 Ster-Obud/[MW]* C100" },
        { "PAT", kind(22), "Opis czynności lub nazwa mierzonego parametru",
            "value1 Wartość/Zmierzona C100; string2 Wartość/Zależność C100; value2 Wartość/wymagana C100; "
            "string1 Wartość/jednostka C100" },
        { "PPE", kind(23), "Nazwa, nr fabryczny",
            "value1 Up/[kV] C100; value2 t/[min] C100; value3 Iu/[mA] C100; value4 Iud/[mA] C100" },
        { "RWEZY", kind(17), "Oznaczenie badanego węża",
            "string1 Oględziny/[Tak/Nie] C100; value1 Rz/[W]* C100; value2 Rdop/[W]* C100" },
        { "STYCZ", kind(18), "Oznaczenie", "" },
        { "WYL", kind(19), "Oznaczenie", "" },
        { "TRRI", kind(26), "Obwód",
            "value1 Temperatura oleju/[°C] C100; value2 R15/[MΩ] C100; value3 R60/[MΩ] C100; "
            "value4 R60/R15/[-] C100; value5 R60/R15 wymagane/[-] C100" },
        { "TRRIS", kind(36), "Obwód",
            "value2 R15/[MΩ] C100; value3 R60/[MΩ] C100; value4 R60/R15/[-] C100; value5 R60/R15 "
            "wymagane/[-] C100" },
        { "TRRIS without ratio", with(kind(36), [](GridSwitches& s) { s.trriShowK = false; }), "Obwód",
            "value2 R15/[MΩ] C100; value3 R60/[MΩ] C100; value4 R60/R15/[-] C100h; "
            "value5 R60/R15 wymagane/[-] C100h" },
        { "TRRU", kind(27), "Obwód",
            "value1 Nr zaczepu/[-] C100; value2 Temperatura/[°C] C100; value3 Zmierzona wartość "
            "rezystancji/[Ω] C100; "
            "value4 Zmierzona wartość rezystancji/[Ω] C100; value5 Zmierzona wartość rezystancji/[Ω] C100" },
        { "RO", kind(28), "Miejsce pomiaru", "value1 Roz/[Ωm] C100; value2 Row/[Ωm] C100" },
        { "UKROK", kind(29), "Miejsce pomiaru", StepVoltage },
        { "UDOT", kind(30), "Miejsce pomiaru", StepVoltage },
        { "PV", kind(35), "Oznaczenie szeregu",
            "value1 Rpe/[Ω] C100; value2 lp/[W/m²] C100; value3 Uoc/[V] C100; value4 Isc/[A] C100; "
            "value5 Riso/[MW]* C100; value6 To/[°C] C100; value7 Tpv/[°C] C100; value8 Kąt/[°] C100; "
            "value9 Azymut/[°] C100" },
        { "AKU", kind(37), "Typ akumulatora/przeznaczenie",
            "value1 Rwz/[mΩ] C100; value2 Rww/[mΩ] C100; value3 U/[V] C100; value4 T/[°C] C100; value5 Q/[%] "
            "C100" },
        { "BKR power", with(kind(39), [](GridSwitches& s) { s.bkrtMainValue = 1; }), "Nazwa obwodu", "" },
        { "BKR capacitance", with(kind(39), [](GridSwitches& s) { s.bkrtMainValue = 2; }), "Nazwa obwodu",
            "" },
        { "BKR default", kind(39), "Nazwa obwodu", "" },
    };
    // Layouts long enough to be built from shared parts.
    const auto expected = [&](const LayoutCase& c) -> QString {
        // Names with Greek letters occur in the table, so the comparison is made on the decoded
        // text.
        const QString name = QString::fromUtf8(c.name);
        // The match is exact, so "RCD test only" does not enter here and is compared with RcdHead
        // from its own row.
        if (name == QLatin1String("RCD"))
            return cat(RcdHead, "; value2 IΔ/[mA] C100; value3 tΔ/[ms] C100; value4 Ud/[V] C100");
        // Kinds 18 and 19 differ by value3 alone. The shared columns begin at value4 in both, so
        // kind 19 skips a field number.
        if (name == QLatin1String("STYCZ"))
            return cat("value1 Un/V C64; value2 In/A C64; value3 Rc/W* C64; ", Contacts);
        if (name == QLatin1String("WYL"))
            return cat("value1 Un/V C64; value2 In/A C64; ", Contacts);
        // Must come before the prefix test below, which would match this name too and expect
        // capacitances.
        if (name == QLatin1String("BKR power"))
            return cat("value1 Zmierzona moc|PL1/[kW] C64; value2 Zmierzona moc|PL2/[kW] C64; "
                       "value3 Zmierzona moc|PL3/[kW] C64; ",
                BankTail);
        // Takes the two remaining kind 39 rows, so bkrtMainValue 2 and an untouched bkrtMainValue
        // are held to the same layout.
        if (name.startsWith(QLatin1String("BKR")))
            return cat("value1 Zmierzona pojemność|QL1/[μF] C64; value2 Zmierzona pojemność|QL2/[μF] C64; "
                       "value3 Zmierzona pojemność|QL3/[μF] C64; ",
                BankTail);
        return QString::fromUtf8(c.columns);
    };

    for (const LayoutCase& c : cases) {
        // Adds the case name to each failure message in this pass, since the same assertions run
        // for all rows.
        SCOPED_TRACE(c.name);
        const std::vector<GridColumn> cols = GridLayoutOf(c.switches);
        // Guards front(), back() and the unsigned size() - 1 below. Three is the smallest layout
        // in the table: kind 15 has the running number, the circuit and the result.
        ASSERT_GE(cols.size(), 3u);
        // Base, minimum and maximum width are all 40, so this column keeps one width.
        EXPECT_EQ(describe(cols.front()).toStdString(), "lp_txt lp. L40/40/40r");
        EXPECT_EQ(describe(cols.back()).toStdString(), "result Ocena/Tak/Nie C64/100/200");

        const MeasKind k = c.switches.kind;
        const bool designation = k == 23 || k == 28 || k == 29 || k == 30;
        // These kinds go straight from the running number to the circuit column, which shifts
        // their own columns one place to the left.
        const bool noSymbol = k == 15 || k == 26 || k == 27 || k == 36 || k == 37;
        // Kind 15 has its caption set here, so the "-" in its row is a filler that is never
        // compared.
        const QString circuit = k == 15 ? QStringLiteral("Przedmiot oględzin") : QString::fromUtf8(c.lead);
        const QString lead = QString::fromUtf8(noSymbol ? ""
                                     : designation      ? Desig
                                                        : Sym)
            + QStringLiteral("circuit ") + circuit + QStringLiteral(" L200e");
        // Must agree with the choice of lead above: it sets where the kind's own columns begin, at
        // index 2 without a symbol and at index 3 with one.
        const size_t leadCount = noSymbol ? 1 : 2;
        EXPECT_EQ(describeAll(cols, 1, 1 + leadCount), lead.toStdString());
        // Ends one short of the size, as the result column was compared already. For kind 15 the
        // range is 2 to 2 and the text is empty.
        EXPECT_EQ(describeAll(cols, 1 + leadCount, cols.size() - 1), expected(c).toStdString());
    }
}

// A kind number without a layout, even a negative one, still yields a usable grid with the two
// outer columns and no failure.
TEST(GridLayouts, KindsWithoutLayoutGetLpAndResult)
{
    for (MeasKind k : { 1, 38, 0, -1, 40 }) {
        SCOPED_TRACE(k);
        const std::vector<GridColumn> cols = GridLayoutOf(kind(k));
        // ASSERT rather than EXPECT, because the next lines index both columns.
        ASSERT_EQ(cols.size(), 2u);
        EXPECT_EQ(cols[0].field, "lp_txt");
        EXPECT_EQ(cols[1].field, "result");
    }
}

// Hiding keeps the column in the layout at index 1, so the positions of the columns after it do
// not depend on the switch.
TEST(GridLayouts, SymbolSwitchHidesOnlyTheSymbolColumn)
{
    // Mixes both symbol captions. Kinds whose layout hides a column by itself, such as 12 and 31,
    // are not listed, because the loop below expects the remaining columns to be visible.
    for (MeasKind k : { 2, 13, 23, 28, 29, 30, 39 }) {
        SCOPED_TRACE(k);
        GridSwitches s = kind(k);
        s.showSymbol = false;
        const std::vector<GridColumn> cols = GridLayoutOf(s);
        ASSERT_EQ(cols[1].field, "symbol");
        // The switch acts on the column titled Symbol. For kinds 23, 28, 29 and 30 the same field
        // is titled Oznaczenie and stays visible although showSymbol is false.
        EXPECT_EQ(cols[1].visible, cols[1].caption == QLatin1String("Oznaczenie"));
        for (size_t i = 2; i < cols.size(); ++i)
            EXPECT_TRUE(cols[i].visible) << cols[i].field.toStdString();
    }
}

namespace
{

// One column picked out of a layout, with the properties that describe() leaves out.
struct Extras {
    const char* name;
    GridSwitches switches;
    const char* field;
    const char* header; // tells apart columns of one field
    // A leading "|" means that the first item is empty, as in "|I|II|III", which lets the user
    // choose a blank entry.
    const char* pickList; // items joined by "|"; "" none
    // Read by its start and its end: "list+auto" sets both flags, "auto" just the drop-down one,
    // and "-" matches neither.
    const char* listMode; // "list" only the items, "auto" opens on entering, "list+auto", "-" neither
    GridMenu menu;
    // An empty text means that the column must not be a check box; its ticked and cleared values
    // are then not compared.
    const char* check; // "ticked;cleared" or ""
    // May carry the group title before a "|", while hint holds the last part alone, as in the SPR
    // rows.
    const char* headerHint;
    const char* hint;
};

// Field and header must both match. The pointer refers into cols, so it is valid only while that
// vector lives unchanged; nullptr means there is no such column.
const GridColumn* find(const std::vector<GridColumn>& cols, const char* field, const char* header)
{
    for (const GridColumn& c : cols)
        if (c.field == QLatin1String(field) && c.header == QString::fromUtf8(header))
            return &c;
    return nullptr;
}

} // namespace

// The items with a decimal comma, such as "1,15" for kind 36, hold only while the current language
// writes decimals that way.
TEST(GridLayouts, ListsMenusCheckBoxesAndHints)
{
    const GridMenu None = GridMenu::None;
    const Extras cases[] = {
        { "result", kind(4), "result", "Ocena", "Tak|Nie|Uwagi", "auto", GridMenu::Result, "", "", "" },
        { "SWZ Ul", net(4, 4), "value5", "Ul", "25|50", "list", None, "", "", "" },
        { "SWZ In", net(4, 1), "value1", "In", "", "-", None, "", "Prąd znamionowy zabezpieczenia",
            "Prąd znamionowy zabezpieczenia" },
        { "RCD selective", kind(5), "value8", "Selektywny", "", "-", None, "1;0", "", "" },
        { "RCD test button", kind(5), "string2", "", "Tak|Nie", "list+auto", None, "", "", "" },
        { "ODBRCD Re dop", kind(12), "value4", "Re dop", "10|416|833|1666", "auto", None, "",
            "Wartość dopuszczalna Re", "Wartość dopuszczalna Re" },
        { "ODGR kr", kind(6), "value2", "kr", "", "auto", GridMenu::Kr, "", "", "" },
        { "ODGR Rdop", kind(6), "value4", "Rdop", "", "auto", GridMenu::Rdop, "", "", "" },
        { "POCHR conductor", kind(11), "string3", "", "|Przewód ochronny|Połączenie wyrównawcze", "list+auto",
            None, "", "", "" },
        { "PNK method", kind(33), "string1", "Metoda", "AC|DC|AC VLF|CP VLF|DAC", "auto", None, "", "", "" },
        { "SPR polarity", kind(34), "string4", "Polaryzacja", "", "-", None, "Tak;Nie",
            "Sprawdzenie polaryzacji", "Sprawdzenie polaryzacji" },
        { "SPR test button", kind(34), "string2", "RCD", "Tak|Nie", "auto", None, "",
            "Zabezpieczenie różnicowoprądowe|Sprawdzenie przycisku Test", "Sprawdzenie przycisku Test" },
        { "SPR type", kind(34), "string1", "Zabezpieczenie nadprądowe|Typ", "", "-", None, "",
            "Zabezpieczenie nadprądowe|Typ zabezpieczenia nadprądowego", "Typ zabezpieczenia nadprądowego" },
        { "OSW lighting", kind(8), "string1", "",
            "|Ogólne|Obszar zadania|Obszar bezpośredniego otoczenia|Obszar tła|Awaryjne zapasowe|"
            "Droga ewakuacyjna - środek|Droga ewakuacyjna - pas środkowy|Strefa otwarta|Strefa wysokiego "
            "ryzyka|"
            "Otoczenie urządzeń PPOŻ",
            "list+auto", None, "", "", "" },
        { "ENARZ class", kind(9), "string1", "", "|I|II|III", "-", None, "", "", "" },
        { "SPAW auto Uo", kind(10), "string1", "Auto Uo", "Tak|Nie|Nie dotyczy", "list+auto", None, "", "",
            "" },
        { "PAT unit", kind(22), "string1", "Wartość", "mA|A|mV|V|kV|Vac|Vdc|m/min|miliΩ|Ω|kΩ|MΩ|GΩ",
            "list+auto", None, "", "", "" },
        { "TRRIS ratio", kind(36), "value5", "R60/R15 wymagane", "1,15|1,2|1,25|1,3", "list+auto", None, "",
            "", "" },
        { "UKROK Ud", kind(29), "value4", "Ud", "125", "list+auto", None, "", "Napięcie krokowe dopuszczalne",
            "Napięcie krokowe dopuszczalne" },
        { "UDOT Ud", kind(30), "value4", "Ud", "65", "list+auto", None, "", "Napięcie rażenia dopuszczalne",
            "Napięcie rażenia dopuszczalne" },
        { "KABLE section", kind(7), "value2", "S",
            "0,25|0,35|0,5|0,75|1|1,5|2,5|4|6|10|16|25|35|50|70|95|120|150|185|240|300|500|625|700",
            "list+auto", None, "", "", "" },
    };
    for (const Extras& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<GridColumn> cols = GridLayoutOf(c.switches);
        const GridColumn* col = find(cols, c.field, c.header);
        // A wrong field or header in a case ends the test here, before the pointer is used.
        ASSERT_NE(col, nullptr);
        // The items are joined so that their order and number are compared in one go.
        EXPECT_EQ(col->pickList.join(QLatin1Char('|')), QString::fromUtf8(c.pickList));
        const QString mode = QString::fromLatin1(c.listMode);
        EXPECT_EQ(col->pickListOnly, mode.startsWith(QLatin1String("list")));
        EXPECT_EQ(col->autoDropDown, mode.endsWith(QLatin1String("auto")));
        EXPECT_EQ(col->menu, c.menu);
        // The first character decides: "" starts with the terminating zero, so no check box is
        // expected.
        EXPECT_EQ(col->checkBox, *c.check != 0);
        if (col->checkBox) {
            // For "1;0" the ticked state is stored as 1 and the cleared one as 0; for "Tak;Nie"
            // the words themselves are stored.
            EXPECT_EQ(col->checkedValue + QLatin1Char(';') + col->uncheckedValue, QString::fromUtf8(c.check));
        }
        EXPECT_EQ(col->headerHint, QString::fromUtf8(c.headerHint));
        EXPECT_EQ(col->hint, QString::fromUtf8(c.hint));
    }
}

// Every title, caption and hint of every kind's columns has its English and German;
// the pick lists' words stay as the rows store them.
TEST(GridLayouts, TitlesReadInEnglishAndGerman)
{
    // Letters that mark a text as Polish. A text without them, such as a unit or a plain word, is
    // not judged by this test.
    const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    // The order of the three texts must be the same on both sides, because they are compared by
    // position.
    const auto texts = [](const GridColumn& c) { return QStringList { c.header, c.caption, c.headerHint }; };
    // A destructor does the resetting, so it also happens when an ASSERT leaves the test early;
    // otherwise later tests would read translated titles.
    struct BackToPolish {
        ~BackToPolish()
        {
            SetCurrentLanguage(Language::Polish);
            InstallFormTranslations(Language::Polish);
        }
    } back;
    // Runs over the kind numbers themselves rather than a list, so a kind added within the range
    // is covered without a change here.
    for (int k = MeasKinds::General + 1; k <= MeasKinds::Last; ++k) {
        SCOPED_TRACE(k);
        SetCurrentLanguage(Language::Polish);
        ASSERT_TRUE(InstallFormTranslations(Language::Polish));
        // Built while Polish is in force, as the reference for both translations.
        const std::vector<GridColumn> polishCols = GridLayoutOf(kind(MeasKind(k)));
        for (Language language : { Language::English, Language::German }) {
            // Language and translations are set separately, and both must be in place before the
            // layout is built, because the titles are read at that moment.
            SetCurrentLanguage(language);
            ASSERT_TRUE(InstallFormTranslations(language));
            const std::vector<GridColumn> cols = GridLayoutOf(kind(MeasKind(k)));
            // The columns are paired by index below, so the layouts must have the same length in
            // both languages.
            ASSERT_EQ(cols.size(), polishCols.size());
            for (size_t i = 0; i < cols.size(); ++i) {
                const QStringList shown = texts(cols[i]);
                const QStringList own = texts(polishCols[i]);
                for (qsizetype t = 0; t < shown.size(); ++t)
                    if (own[t].contains(polish))
                        EXPECT_FALSE(shown[t].contains(polish)) << shown[t].toStdString();
                // Numbers follow the language's decimal mark; words stay as stored.
                if (!cols[i].field.startsWith(QLatin1String("value")))
                    EXPECT_EQ(cols[i].pickList, polishCols[i].pickList) << cols[i].field.toStdString();
            }
        }
    }
}

// Uses kind 5, whose value7 column offers the rated currents.
TEST(GridLayouts, RatedCurrentsFollowTheDecimalSeparator)
{
    // The language in force decides, not the system's locale.
    const Language saved = CurrentLanguage();
    // One item per language at the same place in the list: index 5 reads 6,3 in Polish and 6.3 in
    // English.
    for (const auto& [language, item] :
        { std::pair { Language::Polish, "6,3" }, std::pair { Language::English, "6.3" } }) {
        SetCurrentLanguage(language);
        const std::vector<GridColumn> cols = GridLayoutOf(kind(5));
        const GridColumn* in = find(cols, "value7", "In");
        ASSERT_NE(in, nullptr);
        // Every item, not only the first one with a separator.
        EXPECT_EQ(in->pickList.value(0), language == Language::Polish ? "0,5" : "0.5");
        // value() returns an empty string beyond the end, so a list that is too short fails the
        // comparison instead of reading out of range.
        EXPECT_EQ(in->pickList.value(5), item);
        EXPECT_EQ(in->pickList.size(), 28);
    }
    // Puts back the language found at the start, whichever it was.
    SetCurrentLanguage(saved);
}

namespace
{

// Records the calls SetupGrid makes.
class RecordingGrid : public ResultGrid
{
public:
    // Drops the columns as a real grid would, so leftovers from before the call cannot pass for
    // new ones.
    void ClearLayout() override
    {
        log << QStringLiteral("clear");
        columns.clear();
    }
    bool StretchColumns() const override { return stretch; }
    void SetStretchColumns(bool on) override
    {
        // The flag is kept as well as logged, so StretchColumns() answers with the current state
        // during the rebuild. The bool prints as 1 or 0.
        stretch = on;
        log << QStringLiteral("stretch %1").arg(on);
    }
    void AddColumn(const GridColumn& column) override
    {
        // Leaves a trace only in the unwanted case. The exact comparison of the log then shows
        // that no column was added while stretching was on.
        if (stretch)
            log << QStringLiteral("added while stretching");
        columns.push_back(column);
    }
    void SetFixedColumns(int count) override { log << QStringLiteral("fixed %1").arg(count); }

    bool stretch = false;
    std::vector<GridColumn> columns;
    QStringList log;
};

} // namespace

// Checks the order of the calls: clear, stretching off, columns added, one fixed column, then
// stretching as it was found.
TEST(GridLayouts, SetupGridRebuildsWithStretchingOff)
{
    TSettings settings;
    settings.RCDTestOnly = true;
    TResultTable table(5, 2, 0, false, QSqlDatabase(), {});

    // With true the old state has to be restored; with false the last step must not turn
    // stretching on.
    for (bool stretch : { true, false }) {
        SCOPED_TRACE(stretch);
        RecordingGrid grid;
        // Seven stale columns, which must be gone before the new ones are added, or the indexes
        // below would hit them.
        grid.columns.resize(7);
        // Set directly and not through the setter, so the log begins with the calls of SetupGrid.
        grid.stretch = stretch;
        table.SetupGrid(grid, settings);
        EXPECT_EQ(grid.log.join(QLatin1Char(',')),
            QStringLiteral("clear,stretch 0,fixed 1,stretch %1").arg(stretch));
        EXPECT_EQ(grid.stretch, stretch);
        // The settings and members of the moment: test only, symbol hidden.
        EXPECT_EQ(describeAll(grid.columns, 1, 3), "symbol Symbol C64/100/200h; circuit Opis L200e");
        // The last column is the result, so this is the last one of the kind: value1 when only the
        // test is shown.
        EXPECT_EQ(grid.columns[grid.columns.size() - 2].field, "value1");
    }

    // A later change reaches the next build.
    settings.RCDTestOnly = false;
    // After this call the symbol column is expected to be visible, where before it was hidden.
    table.SetParams(-1, -1, -1, 1);
    RecordingGrid grid;
    table.SetupGrid(grid, settings);
    EXPECT_TRUE(grid.columns[1].visible);
    // With the test-only setting off, the full kind 5 layout ends with value4 before the result.
    EXPECT_EQ(grid.columns[grid.columns.size() - 2].field, "value4");
}

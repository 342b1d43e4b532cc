/*
 * Holds the fixed list of printout sections and finds a section's descriptor by prefix, or its
 * prefix by kind id. SectionTable() makes the bare rows once; SectionDescriptorOf() runs the
 * registered section functions over the whole table on its first call and caches the results.
 * Captions stay as message ids or source text in that cache and are looked up in resolve(), so a
 * section function that stored resolved text would freeze the language of its first use. Section
 * functions may read SectionTable(), but must not call SectionDescriptorOf(), whose cache is still
 * being initialised while they run.
 */
#include "printout/sectiondescriptor.h"

#include "printout/kinds/kindcolumns.h"

#include "shell/messages.h"

namespace vorlix::printout
{

using report::Align;
using report::HAlign;

// The brackets go on after the lookup, so the stored text and the catalogue entry carry none: when
// the catalogue has no entry, Caption::yesNo(true) falls back to Tak/Nie and comes out as
// [Tak/Nie]. An empty result with the flag set still gives [].
QString Caption::resolve() const
{
    // The shipped Polish titles print in the printout's language.
    const QString t = messageId > 0 ? LoadStringOrDefault(messageId, text) : LoadStrOfText(text);
    return bracketed ? QLatin1Char('[') + t + QLatin1Char(']') : t;
}

ColumnSpec SymbolColumn()
{
    ColumnSpec c;
    c.name = QStringLiteral("Symbol");
    c.align = Align::Left;
    c.header = Caption::literal(QStringLiteral("Symbol"));
    c.data = QStringLiteral("[frx_values_new_view.\"symbol\"]");
    // With this set the width comes from the settings, so widthCm is left at its default.
    c.symbol = true;
    return c;
}

QStringList SectionDescriptor::headerBandNames() const
{
    // The order matters because ColumnSpec::headerRow indexes this list: headerRow 1 in LAN means
    // LANHeader2. A section without its own list, such as INSP, has the single band INSPHeader,
    // and only row 0 is valid there.
    return headerBands.isEmpty() ? QStringList { prefix + QStringLiteral("Header") } : headerBands;
}

QString SectionDescriptor::footerRichName() const
{
    // The two rich view names fall back separately: SNUR overrides only the document one, so it
    // has SNURFooterRich beside Rich2.
    return footerRich.isEmpty() ? prefix + QStringLiteral("FooterRich") : footerRich;
}

QString SectionDescriptor::footerRichDocName() const
{
    return footerRichDoc.isEmpty() ? prefix + QStringLiteral("FooterRichDoc") : footerRichDoc;
}

const std::vector<SectionDescriptor>& SectionTable()
{
    // Filled on the first call and constant afterwards, so references and pointers into it stay
    // valid until the program ends.
    static const std::vector<SectionDescriptor> table = [] {
        struct Row {
            const char* prefix;
            int kind;
            const char* footKey;
            const char* flag;
        };
        // InspSection() takes the first row as its own, so INSP must stay at the front. Foot key
        // and flag need not match the prefix: TRRI is the foot key of SNTRRI, while the section
        // TRRI uses TRRIS. KABLE and KABLESTER share kind 7 and one foot.
        static const Row rows[] = {
            { "INSP", 15, "INSP", "INSP" },
            { "SWZ", 4, "SWZ", "SSW" },
            { "SWZL", 31, "SWZL", "SWZL" },
            { "RCD", 5, "RCD", "RCD" },
            { "KABLE", 7, "KABLE", "KABLE" },
            { "KABLESTER", 7, "KABLE", "KABLE" },
            { "RITNC", 2, "RITNC", "RITNC" },
            { "RITNS", 3, "RITNS", "RITNS" },
            { "RIURZ", 16, "RIURZ", "RIURZ" },
            { "PNK", 33, "PNK", "PNK" },
            { "PAT", 22, "PAT", "PAT" },
            { "RIZWARTE", 20, "RIZWARTE", "RIZWARTE" },
            { "RIPODLOG", 21, "RIPODLOG", "RIPODLOG" },
            { "UZIOM", 14, "UZIOM", "UZIOM" },
            { "ODGR", 6, "ODGR", "ODGR" },
            { "OSW", 8, "OSW", "OSW" },
            { "OSWT", 24, "OSWT", "OSWT" },
            { "OSWL", 25, "OSWL", "OSWL" },
            { "TOOLS", 9, "ENARZ", "ENARZ" },
            { "SPAW", 10, "SPAW", "SPAW" },
            { "POCHR", 11, "POCHR", "POCHR" },
            { "ODBRCD", 12, "ODBRCD", "ODBRCD" },
            { "LAN", 13, "LAN", "LAN" },
            { "RWEZY", 17, "RWEZY", "RWEZY" },
            { "STYCZ", 18, "STYCZ", "STYCZ" },
            { "WYL", 19, "WYL", "WYL" },
            { "PPE", 23, "PPE", "PPE" },
            { "SNTRRI", 26, "TRRI", "SNTRRI" },
            { "TRRI", 36, "TRRIS", "TRRI" },
            { "SNTRRU", 27, "TRRU", "SNTRRU" },
            { "SNUK", 29, "SNUK", "SNUK" },
            { "SNUR", 30, "SNUR", "SNUR" },
            { "RLO", 32, "RLO", "RLO" },
            { "RO", 28, "RO", "RO" },
            { "PV", 35, "PV", "PV" },
            { "SPR", 34, "SPR", "SPR" },
            { "AKU", 37, "AKU", "AKU" },
            { "BKR", 39, "BKR", "BKR" },
            { "DOC", 38, "", "" },
        };
        std::vector<SectionDescriptor> out;
        for (const Row& r : rows) {
            SectionDescriptor d;
            d.prefix = QString::fromLatin1(r.prefix);
            d.kindId = r.kind;
            d.footKey = QString::fromLatin1(r.footKey);
            // DOC has an empty flag and keeps an empty footFlag instead of a name with a gap in
            // it. For SWZ the result is TableFoot_SSW_Custom, although its foot key is SWZ.
            if (*r.flag)
                d.footFlag = QStringLiteral("TableFoot_%1_Custom").arg(QString::fromLatin1(r.flag));
            out.push_back(std::move(d));
        }
        // Band names that break the pattern.
        for (SectionDescriptor& d : out) {
            // Sections not named here keep these fields empty and get names derived from the
            // prefix. In the RIURZ branch a comma joins the two assignments into one statement; a
            // semicolon there would end the branch and leave the next else without an if.
            if (d.prefix == QLatin1String("LAN"))
                d.headerBands = { QStringLiteral("LANHeader1"), QStringLiteral("LANHeader2") };
            else if (d.prefix == QLatin1String("SPR"))
                d.headerBands = { QStringLiteral("SPRHeader"), QStringLiteral("SPRHeader1"),
                    QStringLiteral("SPRHeader2") };
            else if (d.prefix == QLatin1String("RIURZ"))
                d.footerRich = QStringLiteral("RIUFooterRich"),
                d.footerRichDoc = QStringLiteral("RIUFooterRichDoc");
            else if (d.prefix == QLatin1String("SWZ"))
                d.footerRichDoc = QStringLiteral("SWZFooterDoc");
            else if (d.prefix == QLatin1String("SNUR"))
                d.footerRichDoc = QStringLiteral("Rich2");
        }
        return out;
    }();
    return table;
}

const SectionDescriptor* SectionTableRow(const QString& prefix)
{
    // The prefix must match exactly, case included. An unknown one gives null, where
    // SectionDescriptorOf() gives an empty descriptor.
    for (const SectionDescriptor& d : SectionTable())
        if (d.prefix == prefix)
            return &d;
    return nullptr;
}

const SectionDescriptor& SectionDescriptorOf(const QString& prefix)
{
    using Build = SectionDescriptor (*)();
    // A new section needs a row in SectionTable() and an entry here under the same prefix: without
    // the row its function is not called from here, without the entry it has no columns.
    static const QHash<QString, Build> builders {
        { QStringLiteral("LAN"), LanSection },
        { QStringLiteral("SPR"), SprSection },
        { QStringLiteral("TOOLS"), ToolsSection },
        { QStringLiteral("SPAW"), SpawSection },
        { QStringLiteral("STYCZ"), StyczSection },
        { QStringLiteral("WYL"), WylSection },
        { QStringLiteral("SNTRRI"), SntrriSection },
        { QStringLiteral("TRRI"), TrriSection },
        { QStringLiteral("SNTRRU"), SntrruSection },
        { QStringLiteral("INSP"), InspSection },
        { QStringLiteral("SWZ"), SwzSection },
        { QStringLiteral("SWZL"), SwzlSection },
        { QStringLiteral("RCD"), RcdSection },
        { QStringLiteral("KABLE"), KableSection },
        { QStringLiteral("KABLESTER"), KablesterSection },
        { QStringLiteral("RITNC"), RitncSection },
        { QStringLiteral("RITNS"), RitnsSection },
        { QStringLiteral("RIURZ"), RiurzSection },
        { QStringLiteral("PNK"), PnkSection },
        { QStringLiteral("PAT"), PatSection },
        { QStringLiteral("RIZWARTE"), RizwarteSection },
        { QStringLiteral("RIPODLOG"), RipodlogSection },
        { QStringLiteral("UZIOM"), UziomSection },
        { QStringLiteral("ODGR"), OdgrSection },
        { QStringLiteral("OSW"), OswSection },
        { QStringLiteral("OSWT"), OswtSection },
        { QStringLiteral("OSWL"), OswlSection },
        { QStringLiteral("POCHR"), PochrSection },
        { QStringLiteral("ODBRCD"), OdbrcdSection },
        { QStringLiteral("RWEZY"), RwezySection },
        { QStringLiteral("PPE"), PpeSection },
        { QStringLiteral("SNUK"), SnukSection },
        { QStringLiteral("SNUR"), SnurSection },
        { QStringLiteral("RLO"), RloSection },
        { QStringLiteral("RO"), RoSection },
        { QStringLiteral("PV"), PvSection },
        { QStringLiteral("AKU"), AkuSection },
        { QStringLiteral("BKR"), BkrSection },
    };
    // Built once: a descriptor is plain data, read by every printout's start.
    static const QHash<QString, SectionDescriptor> built = [] {
        QHash<QString, SectionDescriptor> out;
        for (const SectionDescriptor& row : SectionTable()) {
            // value() yields a null pointer for a prefix with no entry, as for DOC, and the bare
            // row is stored instead. The key is the row's prefix, so a section function must
            // return a descriptor with that same prefix, from which the band names are derived.
            const Build b = builders.value(row.prefix);
            out.insert(row.prefix, b ? b() : row);
        }
        return out;
    }();
    // Static because a reference to it is returned. A caller can tell an unknown prefix by the
    // empty prefix and kindId 0 of the result.
    static const SectionDescriptor none;
    const auto it = built.constFind(prefix);
    return it == built.constEnd() ? none : *it;
}

QString SectionPrefixOfKind(int kindId, bool kableFelv)
{
    // Two rows carry kind 7, and the search below would stop at KABLE whatever kableFelv says. The
    // other kind ids occur once each, so there the first match is the only one.
    if (kindId == 7)
        return kableFelv ? QStringLiteral("KABLESTER") : QStringLiteral("KABLE");
    for (const SectionDescriptor& d : SectionTable())
        if (d.kindId == kindId)
            return d.prefix;
    // A kind with no row, such as 0, gives an empty prefix.
    return {};
}

SectionDescriptor InspSection()
{
    // A copy, so the shared row stays without columns while prefix, kind and foot keys are carried
    // over.
    SectionDescriptor d = SectionTable().front();
    ColumnSpec lp;
    lp.name = QStringLiteral("Lp");
    lp.align = Align::Left;
    lp.widthCm = 1;
    lp.header = Caption::message(25130, QStringLiteral("lp."));
    lp.data = QStringLiteral("[frx_values_new_view.\"lp_txt\"]");

    ColumnSpec circuit;
    circuit.name = QStringLiteral("Circuit");
    // The fill column: Lp holds 1 cm on the left and Result 3 cm on the right, and this one takes
    // the width between them, so its own widthCm has no effect.
    circuit.align = Align::Width;
    circuit.widthCm = 1;
    circuit.header = Caption::message(
        26000, QStringLiteral("Przedmiot oględzin")); // untranslated: the default of message 26000
    circuit.data = QStringLiteral("[frx_values_new_view.\"circuit\"]");
    circuit.hAlign = HAlign::Left;

    ColumnSpec result;
    result.name = QStringLiteral("Result");
    result.align = Align::Right;
    result.widthCm = 3;
    result.header = Caption::message(25140, QStringLiteral("Ocena"));
    result.units = Caption::message(25150, QStringLiteral("Pomiaru"));
    result.data = QStringLiteral("[frx_values_new_view.\"result\"]");

    d.columns = { lp, circuit, result };
    return d;
}

} // namespace vorlix::printout

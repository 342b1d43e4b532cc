/*
 * Builds the list of kind tables once and finds tables in it by kind. The data files describe
 * their tables through the small helpers here, which turn UTF-8 literals into QString and fill a
 * descriptor without checking it. On the first lookup the two Add functions fill the list; only
 * then are the headings over several columns laid on it, since a kind must be present before its
 * spans can be added. After that the list is constant and callers share pointers into it.
 */
#include "reports/kinds/kindtable.h"

namespace vorlix::reports::kinds
{

Cell cell(const char* text, const char* name, unsigned flags, int net, const char* netText)
{
    return Cell { QString::fromUtf8(text), QString::fromUtf8(name), flags, net, QString::fromUtf8(netText) };
}

// The NoMemo flag is what makes the builder skip this line over the column; an empty text alone
// would still get a memo.
Cell none()
{
    return Cell { {}, {}, NoMemo, 0, {} };
}

KindTable table(int kind)
{
    KindTable t;
    t.kind = kind;
    return t;
}

Column col(const char* name, Cell heading, Cell units, const char* field, double mm, report::HAlign align,
    Dock dock, QStringList scripts, bool zeroBlank, const char* rule, bool hidden)
{
    Column c;
    c.name = QString::fromUtf8(name);
    c.heading = std::move(heading);
    c.units = std::move(units);
    c.field = QString::fromUtf8(field);
    c.mm = mm;
    c.align = align;
    c.dock = dock;
    c.scripts = std::move(scripts);
    c.zeroBlank = zeroBlank;
    c.rule = QString::fromUtf8(rule);
    c.hidden = hidden;
    return c;
}

namespace
{

    // The pointer reaches into the vector, so it holds only until another table is added.
    KindTable* find(std::vector<KindTable>& pages, int kind)
    {
        for (KindTable& p : pages)
            if (p.kind == kind)
                return &p;
        return nullptr;
    }

    // Group headings over several columns.
    void addSpans(std::vector<KindTable>& pages)
    {
        // untranslated from here: span captions, printed through the catalogue in the printout's language
        if (KindTable* p = find(pages, 4)) {
            // The IT network's first-fault columns (3 to 5), shown by Page1OnBeforePrint.
            p->spans.push_back({ 0, 3, 3, QStringLiteral("Pierwsze doziemienie"), QStringLiteral("SSWHeaderITMemo"),
                Hidden });
            // Two spans with the same line, first column and count each get a memo, in this order.
            // On the units line a span must bring its own width, here 7 and 6 mm.
            p->spans.push_back(
                { 1, 4, 1, QString::fromUtf8("[Ω]"), QStringLiteral("SSWUnits2Value9Memo"), Hidden | Symbol, 7 });
            p->spans.push_back({ 1, 4, 1, QStringLiteral("R"), QStringLiteral("SSWUnitsValue9Memo"), Hidden, 6 });
        }
        if (KindTable* p = find(pages, 34)) {
            p->headerLines = 1;
            p->spans.push_back({ 0, 3, 3, QStringLiteral("Zabezpieczenie"), {}, 0 });
            p->spans.push_back({ 1, 3, 3, QString::fromUtf8("nadprądowe"), {}, 0 });
            p->spans.push_back({ 0, 6, 3, QStringLiteral("Przewody"), {}, 0 });
            p->spans.push_back({ 1, 7, 2, QStringLiteral("Przekroje"), {}, 0 });
            p->spans.push_back({ 0, 10, 2, QStringLiteral("Rezystancja"), {}, 0 });
            p->spans.push_back({ 1, 10, 2, QStringLiteral("izolacji"), {}, 0 });
            p->spans.push_back({ 0, 14, 4, QStringLiteral("RCD"), {}, 0 });
            p->spans.push_back({ 1, 15, 2, QString::fromUtf8("Czas działania"), {}, 0 });
        }
        if (KindTable* p = find(pages, 13)) {
            p->headerLines = 2;
            p->spans.push_back({ 0, 3, 2, QString::fromUtf8("Połączenie"), {}, 0 });
            p->spans.push_back({ 0, 5, 6, QString::fromUtf8("Zuzozad dla poszczególnych par"), {}, 0 });
            p->spans.push_back({ 0, 11, 4, QString::fromUtf8("Zuzozad dla kombinacji par"), {}, 0 });
            p->spans.push_back({ 0, 15, 1, QStringLiteral("Ocena"), {}, 0 });
            p->columns[15].heading.text = QStringLiteral("pomiaru");
        }
        // untranslated to here
    }

    std::vector<KindTable> makeTables()
    {
        std::vector<KindTable> pages;
        AddInstallationTables(pages);
        AddEquipmentTables(pages);
        addSpans(pages);
        return pages;
    }

} // namespace

const std::vector<KindTable>& KindTables()
{
    // Filled on the first call. The Add functions must not call back into KindTables(), as the
    // static is still being initialised then.
    static const std::vector<KindTable> tables = makeTables();
    return tables;
}

const KindTable* KindTableOf(int kind)
{
    for (const KindTable& t : KindTables())
        if (t.kind == kind)
            return &t;
    return nullptr;
}

} // namespace vorlix::reports::kinds

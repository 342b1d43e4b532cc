/*
 * Turns a measurement kind and a table's switches into its title, its symbol and the columns of
 * its grid. The constructor works out Title and Symbol; SetParams leaves both as they are, and
 * CreatedKind keeps the first kind. SetupGrid goes through Switches, so the columns follow the
 * members and settings at the time of the call.
 */
#include "verdicts/resulttable.h"

#include "base/prompt.h"
#include "shell/settings.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vorlix
{

TResultTable::TResultTable(MeasKind kind, int netId, int kableFELV, bool showSymbol, const QSqlDatabase& db,
    const TableTitleSource& titles)
    : Kind(kind)
    , NetId(netId)
    , KableFELV(kableFELV)
    , Title(KindTitle(kind, titles))
    , Symbol(KindSymbol(kind, db))
    , CreatedKind(kind)
    , ShowSymbol(showSymbol)
{
}

void TResultTable::SetParams(MeasKind kind, int netId, int kableFELV, int showSymbol)
{
    if (kind >= 0)
        Kind = kind;
    if (netId >= 0)
        NetId = netId;
    if (kableFELV >= 0)
        KableFELV = kableFELV;
    if (showSymbol >= 0)
        ShowSymbol = showSymbol == 1;
}

QString TResultTable::KindSymbol(MeasKind kind, const QSqlDatabase& db)
{
    QString symbol = QStringLiteral("BRAK");
    // A closed database gives the fallback without a message, unlike a failed prepare or exec.
    if (!db.isOpen())
        return symbol;
    QSqlQuery q(db);
    // Has to be set before the query is prepared; it suffices because the rows are read only with
    // next().
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT symbol FROM p_kind WHERE id = ?"))) {
        Prompt::current().error(q.lastError().text());
        return symbol;
    }
    q.addBindValue(kind);
    if (!q.exec()) {
        Prompt::current().error(q.lastError().text());
        return symbol;
    }
    if (q.next()) {
        const QString found = q.value(0).toString();
        // The symbol counts only when its row is the single one: two rows of the same id leave
        // "BRAK".
        if (!q.next())
            symbol = found;
    }
    return symbol;
}

QString TResultTable::KindTitle(MeasKind kind, const TableTitleSource& titles)
{
    // An empty std::function tests false here; calling it would throw.
    if (MeasKinds::titleFromSettings(kind) && titles)
        return titles(kind);
    return MeasKinds::titleInLanguage(MeasKinds::defaultTitle(kind));
}

} // namespace vorlix

namespace vorlix
{

TableTitleSource TResultTable::TitlesOf(const TSettings& settings)
{
    // The settings are captured by reference, so they must outlive the returned source.
    return [&settings](MeasKind kind) {
        const QString title = settings.TableTitleOfKind(kind);
        // A title the user never changed reads in the language in force; one he gave stays his.
        const std::optional<TableSlot> slot = tableSlotOfKind(kind);
        // A kind without a slot keeps its title, as the test stops before the slot is
        // dereferenced.
        return slot && title == settings.StandardTableTitles[size_t(slotIndex(*slot))]
            ? MeasKinds::titleInLanguage(title)
            : title;
    };
}

GridSwitches TResultTable::Switches(const TSettings& settings) const
{
    GridSwitches s;
    s.kind = Kind;
    s.netId = NetId;
    s.kableFELV = KableFELV;
    s.showSymbol = ShowSymbol;
    s.rcdTestOnly = settings.RCDTestOnly;
    s.showOdgrCont = settings.ShowODGRCont;
    s.odbRcdShowIdTd = settings.OdbRCDShowIdTd;
    s.trriShowK = settings.TRRIShowK;
    s.bkrtMainValue = settings.BkrtMainValue;
    return s;
}

void TResultTable::SetupGrid(ResultGrid& grid, const TSettings& settings) const
{
    grid.ClearLayout();
    // Read before stretching is switched off, or the old mode would be lost.
    const bool stretch = grid.StretchColumns();
    grid.SetStretchColumns(false);
    grid.AddColumns(GridLayoutOf(Switches(settings)));
    grid.SetFixedColumns(1);
    grid.SetStretchColumns(stretch);
}

} // namespace vorlix

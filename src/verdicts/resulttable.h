#pragma once
// The descriptor of one result table: its kind, the protocol's network type
// and FELV flag, the symbol column switch, and the kind's title and symbol.
// The structure tree keeps one per table node and the editor lays out its
// result grid through it.

#include "verdicts/gridlayouts.h"
#include "verdicts/measkind.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace vorlix
{

class TSettings;

// The user's table title of a kind 2-22 as the settings hold it now.
using TableTitleSource = std::function<QString(MeasKind kind)>;

class TResultTable
{
public:
    // Symbol from p_kind of db, Title from titles (the built-in title when
    // no source is given).
    TResultTable(MeasKind kind, int netId, int kableFELV, bool showSymbol, const QSqlDatabase& db,
        const TableTitleSource& titles);

    // Each argument below 0 leaves its member; showSymbol shows the symbol
    // column exactly when it is 1.
    void SetParams(MeasKind kind, int netId, int kableFELV, int showSymbol);
    void SetTitle(const QString& title) { Title = title; }

    // The p_kind symbol of the kind, "BRAK" when p_kind has no row for it.
    // A database error is shown to the user and gives "BRAK".
    static QString KindSymbol(MeasKind kind, const QSqlDatabase& db);
    // Read afresh on every call: kinds 2-22 from the titles source, the
    // others built in, in the language in force.
    static QString KindTitle(MeasKind kind, const TableTitleSource& titles);
    // The table titles the settings object holds at the time of each call;
    // a standard one in the language in force.
    static TableTitleSource TitlesOf(const TSettings& settings);

    // What the layout of Kind depends on: the members and the settings now.
    GridSwitches Switches(const TSettings& settings) const;
    // Rebuilds the grid's columns for Kind from nothing. The grid does not
    // stretch while they are added; its stretch mode is restored after.
    void SetupGrid(ResultGrid& grid, const TSettings& settings) const;

    MeasKind Kind;
    int NetId;
    int KableFELV;
    QString Title;
    QString Symbol;
    const MeasKind CreatedKind;
    bool ShowSymbol;
};

} // namespace vorlix

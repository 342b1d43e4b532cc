#pragma once
// What the main window uses of the database module. The program hands the
// main window a maker of the real module; the module is made at the first
// show and connects there. Operations of subsystems not built yet answer
// as "nothing to do".

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

namespace vorlix
{

class TSettings;

class AppDatabase
{
public:
    virtual ~AppDatabase() = default;

    // The connection loop with the stored settings first (useStored) or the
    // database dialog; 1 connected and ready, 0 no database.
    virtual int ConnectDatabase(bool useStored) = 0;
    virtual bool Connected() const = 0;
    virtual QSqlDatabase Connection() const = 0;
    // The database's name for the status bar; "0" while the module holds none.
    virtual QString GetDatabaseName() const = 0;

    // The alarm count the last refresh stored (-1 before any).
    virtual int AlarmCount() const { return -1; }
    // Refreshes the alarms and returns their count.
    virtual int RefreshAlarms() { return AlarmCount(); }

    // The protocol list query: reopened keeping its row by id, and texts of its current row.
    virtual void ReopenProtocolList() { }
    virtual QString CurrentProtocolText(const QString& field) const { return {}; }
    // Sets the protocol's printed mark and reopens the list query on its
    // row; false when the database refused.
    virtual bool MarkProtocolPrinted(int protId) { return true; }

    // Imports a protocol exchange file as a new protocol; reports its own errors.
    virtual bool ImportProtocolXml(const QString& path) { return false; }

    // Writes the per-kind table titles into the database's settings table.
    virtual void SaveTableTitles() { }
    // Asked once a new connection is open and before it replaces the working
    // one (the pages on the old one close); false keeps the working one.
    virtual void SetBeforeConnectionChange(std::function<bool()> ask) { }
};

using AppDatabaseMaker = std::function<std::unique_ptr<AppDatabase>(TSettings&)>;

} // namespace vorlix

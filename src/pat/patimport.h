#pragma once
// Tester results into appliance protocols (measurement kind 22). Each
// import builds one plan per marked test; a plan is written whole, with the
// customer, appliance, meter and performer rows it adds, in one transaction.

#include "pat/amprobe.h"
#include "pat/mcustomer.h"
#include "pat/mmeter.h"
#include "pat/mobject.h"
#include "pat/muser.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>

#include <functional>
#include <optional>

namespace vorlix
{

class AppServices;
class NewProtocolWriter;
class TDataProt;
class TSettings;

inline constexpr int ApplianceKind = 22;

struct PatProtocolPlan {
    // Found by code, or inserted as given when its code is not empty.
    TMCustomer customer;
    // Found by (customer, code), or inserted under the customer.
    TMObject object;
    std::optional<TMMeter> meter; // found by serial and type, or inserted
    std::optional<TMUser> user; // found by last name, or inserted (none for an empty name)
    bool defaultMeters = false;
    bool defaultUsers = false;
    QDateTime measDate;
    std::vector<PatResultRow> rows;
    // A closing row "Ocena końcowa" with the overall verdict, the decision and the notes.
    bool closing = false;
    QString notes;
    // The tester's results the plan does not take, by name; the run names them.
    QStringList notRead;
};

// The plan's customer, appliance, meter and performer as found, or added
// when missing (-1: none); false with *error.
struct PatRegisterIds {
    int customer = -1;
    int object = -1;
    int meter = -1;
    int user = -1;
};
// What a run found or added so far, by the codes as given: its rows stay
// (a run only adds), so a run looks each one up once. A failed protocol
// ends the run, and these with it.
struct PatRunRegisters {
    QHash<QString, int> customers;
    QHash<QPair<int, QString>, int> objects; // by (customer, code)
    QSet<int> added; // the customers the run added
};
bool FindOrAddRegisters(const QSqlDatabase& db, const PatProtocolPlan& plan, PatRegisterIds* ids, QString* error,
    PatRunRegisters* known = nullptr);

// Writes one plan through the run's writer; the new protocol's id, or -1
// with *error set and the program's database as it was.
int WritePatProtocol(TDataProt& database, NewProtocolWriter& writer, const TSettings& settings,
    const PatProtocolPlan& plan, QString* error, PatRunRegisters* known = nullptr);

struct PatImportOutcome {
    QList<int> ids; // the protocols made, in order
    QString error; // the first error; the run stopped there
    bool stopped = false; // Esc
    // "appliance, date: the results not read" for the protocols made; shown at the end.
    QStringList notRead;
};

// 1: *plan holds a protocol to write; 0: nothing for this item; -1: *error.
using PlanMaker = std::function<int(int item, PatProtocolPlan* plan, QString* error)>;

// Items 0..count-1 through the status-bar progress (Esc stops between
// protocols); an error stops the run and is shown once with the protocols made.
PatImportOutcome RunPatImport(
    TDataProt& database, TSettings& settings, AppServices& app, int count, const PlanMaker& makePlan);

// The object of that customer whose code equals code (case ignored, lowest id); -1 when none.
int FindCustomerObject(const QSqlDatabase& db, int customerId, const QString& code);

// --- Amprobe ---
PatProtocolPlan AmprobePlan(const QStringList& line, const TSettings& settings);

} // namespace vorlix

namespace vorlix
{

// --- Benning ST 755 ---
struct St755Listing {
    qint64 resultIndex = 0;
    QDateTime date;
    QString deviceCode;
    QString deviceSerial;
    QString customerName;
    qint64 customerIndex = 0;
    qint64 deviceIndex = 0;
};
// The tables an ST 755 import reads.
QStringList St755ImportTables();
// One row per result; false: db.Error().
bool ListSt755(TesterDb& db, std::vector<St755Listing>* rows);
int St755Plan(TesterDb& db, const St755Listing& listed, const TSettings& settings, PatProtocolPlan* plan,
    QString* error);

// --- Megger PAT 450 ---
struct Pat450Listing {
    qint64 assetIndex = 0;
    QString assetId;
    QString assetSerial;
    qint64 testResultIndex = 0;
    QDateTime date;
    QString clientId;
    qint64 clientIndex = 0;
};
QStringList Pat450ImportTables();
// The PAT 450's table of each test group's tests and their limits, under the
// tester's own name (the file's layout fixes it).
QString Pat450LimitsTable();
bool ListPat450(TesterDb& db, std::vector<Pat450Listing>* rows);
int Pat450Plan(TesterDb& db, const Pat450Listing& listed, const TSettings& settings, PatProtocolPlan* plan,
    QString* error);
QString IndividualTestName(int index, int subtype);
// A PAT 450 measurement text ("0.12Ω", ">299MΩ"); -1 when it is no number.
double MeggerValue(const QString& text);

} // namespace vorlix

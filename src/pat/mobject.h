#pragma once
// One portable appliance between the program's objects table and a tester's
// database: Megger PAT 450 (Asset, Location, TestGroup) or Benning ST 755
// (Geraete). The appliance code joins the sides.

#include "pat/benningsequence.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace vorlix
{

class TesterDb;

class TMObject
{
public:
    // Program side.
    int Load(const QSqlDatabase& db, int key);
    // The rows of many keys in a few statements, in the order read; missing
    // keys are left out, repeated ones read once.
    static std::vector<TMObject> LoadMany(const QSqlDatabase& db, const QList<int>& keys);
    // id below 0: Insert, keeping its id; otherwise the result of Update(key).
    int Save(const QSqlDatabase& db, int key);
    int Insert(const QSqlDatabase& db);
    int Update(const QSqlDatabase& db, int key);
    int FindByCode(const QSqlDatabase& db, const QString& code) const;

    // Megger PAT 450.
    qint64 FindInMegger(TesterDb& db, const QString& code) const;
    qint64 SaveToMegger(TesterDb& db, qint64 key);
    qint64 InsertIntoMegger(TesterDb& db);
    qint64 FindTestGroupInMegger(TesterDb& db, const QString& code) const;

    // Benning ST 755.
    qint64 FindInBenning(TesterDb& db, const QString& code) const;
    qint64 LoadFromBenning(TesterDb& db, qint64 key);
    qint64 SaveToBenning(TesterDb& db, qint64 key);
    qint64 InsertIntoBenning(TesterDb& db);

    // The protection class and test standard a Benning steps word gives.
    static QString ClassOfSteps(qint64 steps);
    static QString StandardOfSteps(qint64 steps);
    // Megger's DateTimeAdded: the local wall time counted as seconds since 1970.
    static qint64 MeggerSeconds(const QDateTime& local);

    // From the settings (MeggerCustomerLocation): a new asset stands at its
    // client's only site instead of a site of its own.
    bool MeggerCustomerLocation = true;
    // Set by an export writing many assets: each client's only site, kept
    // as found or added, so that it is not looked up for every asset.
    QHash<qint64, qint64>* MeggerSites = nullptr;

    qint64 id = -1;
    qint64 customer_id = -1;
    QString description;
    QString address;
    QString voltage;
    QString id_txt;
    int type = 0;
    QString serial_number;
    QString appliance_class;
    double nominal_power = -1.0;
    double line_length = -1.0;
    int line_cross = -1;
    int conductors_number = -1;
    double output_voltage = -1.0;
    QString test_stadard;
    int test_interval = -1;
    QDateTime test_date;
    QDateTime test_nextdate;
    double nominal_current = -1.0;
    double impedance_voltage = -1.0;
    QString benning_sequence;
    QString trafo_couplage;

    TBenningSquence sequence;
};

} // namespace vorlix

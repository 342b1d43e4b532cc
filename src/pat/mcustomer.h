#pragma once
// One customer between the program's customers table and a tester's
// database: Megger PAT 450 (Client and Location) or Benning ST 755 (Kunden).
// The customer code joins the sides. Writers write every set (non-empty)
// field; id -1 means the record stands for no row.

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorlix
{

class TesterDb;

class TMCustomer
{
public:
    // Program side.
    int Load(const QSqlDatabase& db, int key);
    // The rows of many keys in a few statements, by id; missing keys are left out.
    static QHash<int, TMCustomer> LoadMany(const QSqlDatabase& db, const QList<int>& keys);
    int FindByCode(const QSqlDatabase& db, const QString& code) const;
    // id below 0: Insert and keep its id; otherwise Update(key). Answers id.
    int Save(const QSqlDatabase& db, int key);
    int Insert(const QSqlDatabase& db);
    int Update(const QSqlDatabase& db, int key);
    // Ids of this customer's objects (of the type when 0 or more); none on an error.
    std::optional<QStringList> GetObjectIds(const QSqlDatabase& db, int type) const;
    static QString ComposeAddress(const QString& street, const QString& zip, const QString& post);

    // Megger PAT 450.
    qint64 FindInMegger(TesterDb& db, const QString& code) const;
    qint64 SaveToMegger(TesterDb& db, qint64 key);
    qint64 InsertIntoMegger(TesterDb& db);
    qint64 UpdateInMegger(TesterDb& db, qint64 key);

    // Benning ST 755.
    qint64 FindInBenning(TesterDb& db, const QString& code) const;
    qint64 LoadFromBenning(TesterDb& db, qint64 key);
    qint64 SaveToBenning(TesterDb& db, qint64 key);
    qint64 InsertIntoBenning(TesterDb& db);
    qint64 UpdateInBenning(TesterDb& db, qint64 key);

    qint64 id = -1;
    QString id_txt;
    QString firm;
    QString address;
    QString street;
    QString zip;
    QString post;
    QString nip;
    QString firstname;
    QString lastname;
    QString phone;
    QString fax;
    QString email;
};

} // namespace vorlix

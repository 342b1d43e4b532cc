#pragma once
// The operator of a tester's result as a performer of the program's users
// table. The password is only carried: never derived, shown or logged.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

namespace vorlix
{

class TesterDb;

class TMUser
{
public:
    int Save(const QSqlDatabase& db, int key);
    // An empty last name adds no performer: -1, nothing written.
    int Insert(const QSqlDatabase& db);
    int Update(const QSqlDatabase& db, int key);
    // The one user of that last name; -1 for none, several or an empty name.
    int FindIdByLastname(const QSqlDatabase& db, const QString& name) const;

    // Fill the record from one test result; both answer -1. A negative
    // index leaves the record as it was.
    int ReadFromMegger(TesterDb& db, qint64 testResultIndex);
    int ReadFromBenning(TesterDb& db, qint64 resultIndex);

    qint64 id = -1;
    QString firstname;
    QString lastname;
    QString firm;
    QString street;
    QString zip;
    QString post;
    QString nip;
    QString leg_name;
    QString leg_no;
    QString password;
    int leg_datecheck = 0;
    QDateTime leg_date;
    int add2newprot = 0;
    QString func;
    QString leg_doc;
    int leg_print = 0;
    QString leg_name2;
    QString leg_no2;
    QDateTime leg_date2;
    int isadmin = 0;
    QString leg_stamp;
    int notactive = 0;
};

} // namespace vorlix

#pragma once
// The tester of an import as a meter of the program's catalogue. Imports
// match a meter by its serial number, or by its type when it has none.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

namespace vorlix
{

class TesterDb;

class TMMeter
{
public:
    // The first meter whose serial equals serial, or with an empty serial
    // whose type equals type; -1 when both are empty or none matches.
    int Find(const QSqlDatabase& db, const QString& serial, const QString& type) const;
    int Save(const QSqlDatabase& db, int key);
    int Insert(const QSqlDatabase& db);
    int Update(const QSqlDatabase& db, int key);

    // Fill the record from a tester's database; both answer id (-1).
    qint64 LoadFromMegger(TesterDb& db);
    qint64 LoadFromBenning(TesterDb& db, qint64 resultKey);

    qint64 id = -1;
    QString type = QStringLiteral("Miernik");
    QString description;
    QString serial;
    int leg_datecheck = 0;
    QDateTime leg_date;
    QString leg_doc;
    int leg_print = 0;
    int notactive = 0;
    int add2newprot = 0;
};

} // namespace vorlix

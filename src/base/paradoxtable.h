#pragma once
// A Paradox table (.db) read through the reader child: its field names and
// every record, values found by field name. Alpha fields are decoded from
// Windows-1250, the code page the tables of Polish programs are written in.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace vorlix
{

struct ParadoxTable {
    QStringList columns; // as the file names them
    // One list per record, in the order of columns: QString, qlonglong,
    // double or QDate/QTime; an empty field is an invalid QVariant.
    std::vector<QVariantList> rows;

    // The index of the field named so (case ignored), -1 when there is none.
    int Column(const QString& name) const;
    // The field's value in record row; invalid when the field is missing.
    QVariant Value(int row, int column) const;
    // As text: alpha as read, numbers in the C locale, empty for an empty field.
    QString Text(int row, int column) const;
};

// Reads the table; false with *problem set (in the program's words) when the
// file is no readable table or the reader child failed on it.
bool ReadParadoxTable(const QString& path, ParadoxTable* table, QString* problem);

} // namespace vorlix

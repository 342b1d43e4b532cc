#include "base/xlsreader.h"

#include "base/readerframe.h"
#include "base/readerprocess.h"

#include <QFileInfo>

namespace vorlix
{

namespace
{

    QString cellText(const QByteArray& field)
    {
        if (field.isEmpty())
            return QString();
        const QByteArray text = field.mid(1);
        switch (field.front()) {
        case readerframe::IntegerCell:
        case readerframe::TextCell:
            return QString::fromUtf8(text);
        case readerframe::NumberCell: {
            bool ok = false;
            const double value = text.toDouble(&ok);
            return ok ? QString::number(value, 'g', 15) : QString();
        }
        default:
            return QString();
        }
    }

} // namespace

QString DamagedSheetText(const QString& fileName)
{
    return QStringLiteral("Plik jest uszkodzony lub nie jest arkuszem programu Excel (.xls): %1")
        .arg(QFileInfo(fileName).fileName());
}

bool ReadXlsSheet(const QString& fileName, int sheetIndex, TextTable* table, ReadProblem* problem)
{
    *table = TextTable();
    *problem = ReadProblem();
    const ReaderOutput out = RunReader(QStringLiteral("xls"), fileName, { QString::number(sheetIndex) });
    if (out.status == ReaderOutput::NoReader) {
        problem->text = QStringLiteral("Nie można uruchomić programu odczytu arkuszy: %1").arg(ReaderProgram());
        return false;
    }
    if (out.status == ReaderOutput::Damaged) {
        problem->text = DamagedSheetText(fileName);
        return false;
    }
    if (out.status == ReaderOutput::Problem) {
        problem->line = out.problemRow;
        if (out.problem == QLatin1String(readerframe::NoSuchSheet))
            problem->text = QStringLiteral("Plik nie zawiera arkusza nr %1").arg(sheetIndex + 1);
        else if (out.problem == QLatin1String(readerframe::NoDimensions))
            problem->text = QStringLiteral("Nie można odczytać arkusza nr %1").arg(sheetIndex + 1);
        else if (out.problem == QLatin1String(readerframe::BadCell))
            problem->text = QStringLiteral("Nie można odczytać komórki w wierszu %1").arg(out.problemRow);
        else
            problem->text = DamagedSheetText(fileName);
        return false;
    }
    for (const ReaderRow& row : out.rows) {
        QStringList fields;
        fields.reserve(row.fields.size());
        for (const QByteArray& field : row.fields)
            fields.append(cellText(field));
        for (const QString& field : fields) {
            if (field.contains(QChar(0))) {
                *table = TextTable();
                problem->line = row.row;
                problem->text = NulCharacterText(row.row);
                return false;
            }
        }
        if (table->header.isEmpty()) {
            for (QString& name : fields)
                name = name.trimmed();
            while (!fields.isEmpty() && fields.back().isEmpty())
                fields.removeLast();
            table->header = fields;
            continue;
        }
        fields.resize(table->header.size());
        table->rows.push_back(fields);
        table->lines.push_back(row.row);
    }
    if (table->header.isEmpty()) {
        problem->text = QStringLiteral("Arkusz nie zawiera wiersza z nazwami kolumn");
        return false;
    }
    return true;
}

} // namespace vorlix

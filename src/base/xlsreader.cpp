/*
 * Turns the typed cells that the reader child sends for an .xls sheet into texts, either row by
 * row to a visitor or collected into a table with a header. RunReader does the parsing; readerOk
 * then translates its status into a ReadProblem, and rowCells converts the cells and refuses a row
 * with a NUL character. The row functions select the sheet by name and skip sheet row 1, while
 * ReadXlsSheet selects it by index and finds the header itself. A failed read leaves the caller's
 * table or row list empty.
 */
#include "base/xlsreader.h"

#include "base/readerframe.h"
#include "base/readerprocess.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorlix
{

namespace
{

    // The first byte of a field tells the kind of cell and the rest is its text. An empty field or
    // an unknown kind gives a null string.
    QString cellText(QByteArrayView field)
    {
        if (field.isEmpty())
            return QString();
        const QByteArrayView text = field.sliced(1);
        switch (field.front()) {
        case readerframe::IntegerCell:
        case readerframe::TextCell:
            return QString::fromUtf8(text);
        // Going through double with 15 significant digits drops binary noise:
        // "0.30000000000000004" becomes "0.3" and "12.50" becomes "12.5". From 1e15 on the result
        // has an exponent ("1e+15"); integer cells avoid that because their text is passed through
        // unchanged.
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
    return QCoreApplication::translate(
        "vorlix::BaseFiles", "Plik jest uszkodzony lub nie jest arkuszem programu Excel (.xls): %1")
        .arg(QFileInfo(fileName).fileName());
}

namespace
{

    // The child's refusal in the program's words; false then.
    bool readerOk(const ReaderOutput& out, const QString& fileName, const QString& sheet, ReadProblem* problem)
    {
        // On success *problem is left untouched. The sheet argument goes into the messages as it
        // comes, so the caller adds the quotes or the "nr".
        if (out.status == ReaderOutput::Ok)
            return true;
        if (out.status == ReaderOutput::NoReader) {
            problem->text = QCoreApplication::translate(
                "vorlix::BaseFiles", "Nie można uruchomić programu odczytu arkuszy: %1")
                                .arg(ReaderProgram());
            return false;
        }
        if (out.status == ReaderOutput::Damaged) {
            problem->text = DamagedSheetText(fileName);
            return false;
        }
        // The row is set before the text is chosen, so a problem code unknown here, reported as a
        // damaged file, still carries it.
        problem->line = out.problemRow;
        if (out.problem == QLatin1String(readerframe::NoSuchSheet))
            problem->text
                = QCoreApplication::translate("vorlix::BaseFiles", "Plik nie zawiera arkusza %1").arg(sheet);
        else if (out.problem == QLatin1String(readerframe::NoDimensions))
            problem->text = QCoreApplication::translate("vorlix::BaseFiles", "Nie można odczytać arkusza %1")
                                .arg(sheet);
        else if (out.problem == QLatin1String(readerframe::BadCell))
            problem->text
                = QCoreApplication::translate("vorlix::BaseFiles", "Nie można odczytać komórki w wierszu %1")
                      .arg(out.problemRow);
        else
            problem->text = DamagedSheetText(fileName);
        return false;
    }

    // The cells of a row as texts; false (the row named) when one holds a NUL.
    template <class Fields> bool rowCells(int row, const Fields& cells, QStringList* fields, ReadProblem* problem)
    {
        // On failure the list holds the cells up to and including the bad one, so callers must not
        // use it.
        fields->clear();
        fields->reserve(cells.size());
        for (const auto& field : cells) {
            fields->append(cellText(field));
            if (fields->back().contains(QChar(0))) {
                problem->line = row;
                problem->text = NulCharacterText(row);
                return false;
            }
        }
        return true;
    }
    bool rowCells(const ReaderRow& row, QStringList* fields, ReadProblem* problem)
    {
        return rowCells(row.row, row.fields, fields, problem);
    }

} // namespace

bool ReadXlsRows(
    const QString& fileName, const QString& sheetName, const SheetRowVisitor& onRow, ReadProblem* problem)
{
    *problem = ReadProblem();
    // Rows go on while the child still reads the sheet.
    ReadProblem rowProblem;
    // Goes false at the first bad row or when onRow wants no more, and stays false. Later rows are
    // then ignored, but the run goes on, so a fault further down the sheet is still reported.
    bool handing = true;
    const ReaderOutput out = RunReader(QStringLiteral("xls"), fileName, { QStringLiteral("name"), sheetName },
        [&](int row, const std::vector<QByteArrayView>& fields) {
            if (!handing || row <= 1)
                return;
            SheetRow sheetRow;
            sheetRow.row = row;
            // The && keeps a row with a NUL from reaching onRow.
            handing = rowCells(row, fields, &sheetRow.cells, &rowProblem) && onRow(std::move(sheetRow));
        });
    // A failure of the sheet itself comes before a bad row: *problem then describes the sheet, and
    // rowProblem is dropped.
    if (!readerOk(out, fileName, QLatin1Char('"') + sheetName + QLatin1Char('"'), problem))
        return false;
    // Both a bad row and a visitor that has had enough end the handing over; the text tells them
    // apart, and the second case is a success.
    if (!rowProblem.text.isEmpty()) {
        *problem = rowProblem;
        return false;
    }
    return true;
}

bool ReadXlsRows(const QString& fileName, const QString& sheetName, std::vector<SheetRow>* rows,
    ReadProblem* problem)
{
    rows->clear();
    const bool ok = ReadXlsRows(
        fileName, sheetName,
        [&](SheetRow&& row) {
            rows->push_back(std::move(row));
            return true;
        },
        problem);
    // Rows may have arrived before the fault showed, so the partial list is dropped.
    if (!ok)
        rows->clear();
    return ok;
}

bool ReadXlsSheet(const QString& fileName, int sheetIndex, TextTable* table, ReadProblem* problem)
{
    *table = TextTable();
    *problem = ReadProblem();
    const ReaderOutput out = RunReader(QStringLiteral("xls"), fileName, { QString::number(sheetIndex) });
    // The child gets the 0-based index, the user sees it counted from 1: index 0 is reported as
    // "nr 1".
    if (!readerOk(out, fileName, QStringLiteral("nr %1").arg(sheetIndex + 1), problem))
        return false;
    for (const ReaderRow& row : out.rows) {
        QStringList fields;
        if (!rowCells(row, &fields, problem)) {
            *table = TextTable();
            return false;
        }
        // The header is the first row with a name left after trimming; a row of blanks leaves it
        // empty, so the next row is tried.
        if (table->header.isEmpty()) {
            for (QString& name : fields)
                name = name.trimmed();
            // Cuts blank names at the end only, since an inner one must keep its place for the
            // columns to line up: "A ", "", "B", " " becomes "A", "", "B".
            while (!fields.isEmpty() && fields.back().isEmpty())
                fields.removeLast();
            table->header = fields;
            continue;
        }
        // Makes the row as wide as the header: with 3 names, a row of 5 cells loses the last 2 and
        // a row of 2 gets an empty third.
        fields.resize(table->header.size());
        table->rows.push_back(fields);
        // Runs parallel to rows: lines[i] is the sheet row of rows[i], which differs from i as
        // soon as rows are skipped.
        table->lines.push_back(row.row);
    }
    // Data rows are stored only once a header exists, so the table is still empty here.
    if (table->header.isEmpty()) {
        problem->text = QStringLiteral("Arkusz nie zawiera wiersza z nazwami kolumn");
        return false;
    }
    return true;
}

} // namespace vorlix

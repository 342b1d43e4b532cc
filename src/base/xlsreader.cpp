#include "base/xlsreader.h"

#include <QFile>

#include <freexl.h>

namespace vorlix
{

namespace
{

    class XlsHandle
    {
    public:
        ~XlsHandle()
        {
            if (handle)
                freexl_close(handle);
        }
        const void* handle = nullptr;
    };

    QString cellText(const FreeXL_CellValue& cell)
    {
        switch (cell.type) {
        case FREEXL_CELL_INT:
            return QString::number(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return QString::number(cell.value.double_value, 'g', 15);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
        default:
            return QString();
        }
    }

} // namespace

bool ReadXlsSheet(const QString& fileName, int sheetIndex, TextTable* table, ReadProblem* problem)
{
    *table = TextTable();
    *problem = ReadProblem();
    XlsHandle xls;
    if (freexl_open(QFile::encodeName(fileName).constData(), &xls.handle) != FREEXL_OK) {
        problem->text = QStringLiteral("Plik nie jest arkuszem programu Excel (.xls): %1").arg(fileName);
        return false;
    }
    unsigned int sheets = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheetIndex < 0
        || unsigned(sheetIndex) >= sheets
        || freexl_select_active_worksheet(xls.handle, static_cast<unsigned short>(sheetIndex)) != FREEXL_OK) {
        problem->text = QStringLiteral("Plik nie zawiera arkusza nr %1").arg(sheetIndex + 1);
        return false;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK) {
        problem->text = QStringLiteral("Nie można odczytać arkusza nr %1").arg(sheetIndex + 1);
        return false;
    }
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList fields;
        bool any = false;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(xls.handle, r, c, &cell) != FREEXL_OK) {
                problem->line = int(r) + 1;
                problem->text = QStringLiteral("Nie można odczytać komórki w wierszu %1").arg(r + 1);
                return false;
            }
            fields.append(cellText(cell));
            any = any || !fields.back().isEmpty();
        }
        if (!any)
            continue;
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
        table->lines.push_back(int(r) + 1);
    }
    if (table->header.isEmpty()) {
        problem->text = QStringLiteral("Arkusz nie zawiera wiersza z nazwami kolumn");
        return false;
    }
    return true;
}

} // namespace vorlix

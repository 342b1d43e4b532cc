#include "base/paradoxtable.h"

#include "base/readerframe.h"
#include "base/readerprocess.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QStringDecoder>

namespace vorlix
{

namespace
{

    QVariant CellValue(QByteArrayView field, QStringDecoder& ansi)
    {
        if (field.isEmpty())
            return {};
        const QByteArrayView text = field.sliced(1);
        switch (field.front()) {
        case readerframe::AnsiCell:
            return QString(ansi(text));
        case readerframe::IntegerCell: {
            bool ok = false;
            const qlonglong value = text.toLongLong(&ok);
            return ok ? QVariant(value) : QVariant();
        }
        case readerframe::NumberCell: {
            bool ok = false;
            const double value = text.toDouble(&ok);
            return ok ? QVariant(value) : QVariant();
        }
        case readerframe::TextCell: {
            const QString value = QString::fromUtf8(text);
            if (const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd")); date.isValid())
                return date;
            if (const QTime time = QTime::fromString(value, QStringLiteral("HH:mm:ss")); time.isValid())
                return time;
            return value;
        }
        default:
            return {};
        }
    }

} // namespace

int ParadoxTable::Column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ParadoxTable::Value(int row, int column) const
{
    if (row < 0 || size_t(row) >= rows.size() || column < 0 || column >= rows[size_t(row)].size())
        return {};
    return rows[size_t(row)][column];
}

QString ParadoxTable::Text(int row, int column) const
{
    const QVariant value = Value(row, column);
    switch (value.metaType().id()) {
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        return value.toString();
    }
}

bool ReadParadoxTable(const QString& path, ParadoxTable* table, QString* problem)
{
    *table = ParadoxTable();
    problem->clear();
    const QString name = QFileInfo(path).fileName();
    // The records are decoded as the child sends them: no copy of each field first.
    QStringDecoder ansi("windows-1250");
    bool described = false; // the first record, row 0, named the fields
    bool sound = true;
    const ReaderOutput out = RunReader(QStringLiteral("paradox"), path, {},
        [&](int row, const std::vector<QByteArrayView>& fields) {
            if (!sound)
                return;
            if (!described) {
                described = row == 0;
                sound = described;
                for (const QByteArrayView field : fields)
                    table->columns << QString::fromUtf8(field.sliced(qMin<qsizetype>(1, field.size())))
                                          .section(QLatin1Char(':'), 2);
                return;
            }
            if (qsizetype(fields.size()) != table->columns.size()) {
                sound = false;
                return;
            }
            QVariantList values;
            values.reserve(qsizetype(fields.size()));
            for (const QByteArrayView field : fields)
                values << CellValue(field, ansi);
            table->rows.push_back(std::move(values));
        });
    if (out.status == ReaderOutput::NoReader) {
        *table = ParadoxTable();
        *problem = QCoreApplication::translate(
            "vorlix::BaseFiles", "Nie można uruchomić programu odczytu tabel: %1")
                       .arg(ReaderProgram());
        return false;
    }
    if (out.status != ReaderOutput::Ok || !described || !sound) {
        *table = ParadoxTable();
        const bool told = out.status == ReaderOutput::Problem;
        if (told && out.problem == QLatin1String(readerframe::BadRow))
            *problem
                = QCoreApplication::translate("vorlix::BaseFiles", "Nie można odczytać rekordu %1 tabeli %2.")
                      .arg(out.problemRow)
                      .arg(name);
        else if (told && out.problem == QLatin1String(readerframe::Encrypted))
            *problem = QCoreApplication::translate("vorlix::BaseFiles",
                "Tabela %1 jest zaszyfrowana (chroniona hasłem); takich tabel program nie "
                "odczytuje.")
                           .arg(name);
        else
            *problem = QCoreApplication::translate(
                "vorlix::BaseFiles", "Plik jest uszkodzony lub nie jest tabelą programu Paradox: %1")
                           .arg(name);
        return false;
    }
    return true;
}

} // namespace vorlix

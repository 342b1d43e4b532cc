/*
 * Shows the rows of the list query as a read-only table of ten columns. One static table holds
 * each column's field, title, width and hint, and a column's number in the model is its place in
 * that table. The constructor passes the field names to the base model in that order, and the
 * lookups between field and number read the same table. Cell and header requests are answered here
 * for the two mark columns and for titles and hints; the others go on to the base model.
 */
#include "registers/ui/protlistmodel.h"

#include "base/dataset/dataset.h"
#include "shell/messages.h"
#include "shell/ui/imagesform.h"

namespace vorlix
{

TProtListModel::TProtListModel(DataSet* dataSet, QObject* parent)
    : DataSetModel(dataSet, parent)
{
    QStringList fields;
    for (const ProtListColumn& column : Columns())
        fields << QLatin1String(column.field);
    setColumns(fields);
    // The shipped statuses in the language in force, as the printouts print them.
    setShownText(
        QStringLiteral("status_description"), [](const QString& stored) { return LoadStrOfText(stored); });
}

const QList<ProtListColumn>& TProtListModel::Columns()
{
    // Built once, on the first call. The titles and hints stay in the source language here and are
    // translated by tr() at each request, so the context named in the macros must stay the class's
    // full name.
    static const QList<ProtListColumn> columns = {
        { "number_calc", QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Numer"), 100, false, "" },
        { "printed", " ", 32, true, QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Protokół wydrukowany") },
        { "deleted", " ", 32, true, QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Protokół w archiwum") },
        { "print_date", QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Data"), 80, true,
            QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Data protokołu") },
        { "kind_description", QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Typ"), 64, false,
            QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Typ protokołu") },
        { "status_description", QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Status"), 90, false, "" },
        { "user_lastname", QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Autor"), 90, false, "" },
        { "customer_firm", QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Zleceniodawca"), 280, false, "" },
        { "object_description", QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Obiekt"), 280, false, "" },
        { "object_address", QT_TRANSLATE_NOOP("vorlix::TProtListModel", "Lokalizacja"), 280, false, "" },
    };
    return columns;
}

QString TProtListModel::FieldOf(int column)
{
    // A number outside the table, such as -1 or 10, gives an empty name.
    return column >= 0 && column < Columns().size() ? QLatin1String(Columns()[column].field) : QString();
}

int TProtListModel::ColumnIndex(const QString& field)
{
    for (int c = 0; c < Columns().size(); ++c)
        if (field == QLatin1String(Columns()[c].field))
            return c;
    return -1;
}

namespace
{

    bool isMark(int column)
    {
        // These are the places of "printed" and "deleted" in Columns(). Moving either row means
        // changing this test and the picture choice in data() and headerData().
        return column == 1 || column == 2;
    }

} // namespace

QVariant TProtListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (isMark(index.column())) {
        // A null field converts to 0 and so shows no picture.
        const int value = DataSetModel::data(index, Qt::EditRole).toInt();
        if (role == Qt::DecorationRole && value == 1) {
            const TImagesForm& images = TImagesForm::Instance();
            return TImagesForm::At(index.column() == 1 ? images.PrintedImageList : images.DeletedImageList, 1);
        }
        if (role == Qt::ToolTipRole)
            return tr(Columns()[index.column()].hint);
        // The remaining roles stay empty, otherwise the stored 0 or 1 would be printed beside the
        // picture.
        return {};
    }
    return DataSetModel::data(index, role);
}

QVariant TProtListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= Columns().size())
        return DataSetModel::headerData(section, orientation, role);
    const ProtListColumn& column = Columns()[section];
    switch (role) {
    case Qt::DisplayRole:
        return tr(column.title);
    case Qt::ToolTipRole:
        // Only the first character is tested, so a column without a hint needs "" and not a null
        // pointer.
        return *column.hint ? QVariant(tr(column.hint)) : QVariant();
    case Qt::DecorationRole:
        if (isMark(section)) {
            const TImagesForm& images = TImagesForm::Instance();
            return TImagesForm::At(section == 1 ? images.PrintedImageList : images.DeletedImageList, 1);
        }
        return {};
    default:
        return DataSetModel::headerData(section, orientation, role);
    }
}

Qt::ItemFlags TProtListModel::flags(const QModelIndex& index) const
{
    // The list is read only; the editor changes protocols.
    return DataSetModel::flags(index) & ~Qt::ItemIsEditable;
}

bool TProtListModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}

} // namespace vorlix

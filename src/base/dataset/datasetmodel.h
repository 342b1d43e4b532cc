#pragma once
// Shows a DataSet in Qt item views: one row per visible record, one column
// per visible field. Editing a cell edits and posts that record; a number
// is edited as text and read back as the language types it (ReadTypedNumber).
// A text field tells its length under TextLimitRole.

#include <QAbstractTableModel>
#include <QLocale>

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

namespace vorlix
{

class DataSet;

class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(DataSet* dataSet = nullptr, QObject* parent = nullptr);

    void setDataSet(DataSet* dataSet);
    // Shows exactly these fields, in this order; empty: every visible field.
    void setColumns(const QStringList& fieldNames);
    DataSet* dataSet() const { return m_dataSet; }
    // Index of the dataset field shown in a column, or -1.
    int fieldIndex(int column) const;
    int columnOf(const QString& fieldName) const;
    // Numbers and dates are shown in this locale; by default in the
    // program's language in force (DisplayLocale).
    void setLocale(const QLocale& locale) { m_locale = locale; }
    // The texts of a field shown (and edited) in other words: a row the
    // program shipped, in the language in force. Taken back unchanged, the
    // shown text changes nothing; a text typed anew is stored as typed.
    void setShownText(const QString& fieldName, std::function<QString(const QString& stored)> shown);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The dataset's cursor moved to this row (-1: none).
    void currentRowChanged(int row);

private:
    void rebuildColumns();
    // A number as its cell editor starts: the shown text without thousands separators.
    QString EditText(double value) const;

    QPointer<DataSet> m_dataSet;
    std::vector<int> m_columns; // field index per column
    QStringList m_columnNames;
    std::optional<QLocale> m_locale;
    QHash<QString, std::function<QString(const QString&)>> m_shown; // by field name
    const std::function<QString(const QString&)>* ShownText(int fieldIndex) const;
};

} // namespace vorlix

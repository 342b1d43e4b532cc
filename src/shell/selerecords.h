#pragma once
// Keeps a grid's row selection across an action that moves through or
// reopens its dataset: the keys of the selected rows are taken first, the
// action walks them, and the same rows are selected again afterwards.
// Also selects rows whose keys come from elsewhere (ClearSelection(true),
// SetKeyList, Reselect).
//
// The grid is a view's selection model over a DataSetModel. Rows are read by
// position in the view, so taking the keys never moves the dataset's cursor.

#include <QPointer>
#include <QString>
#include <QStringList>

class QItemSelectionModel;

namespace vorlix
{

class DataSet;

class TSeleRecords
{
public:
    // Takes the keys of the selected rows plus the current row, in selection order.
    TSeleRecords(QItemSelectionModel* grid, const QString& keyField);

    // Selects the rows whose keys are in Keys; keys no longer found select nothing.
    void Reselect();
    // Clears the grid's selection; with keysToo also forgets Keys.
    void ClearSelection(bool keysToo);
    void SetKeyList(const QStringList& keys);

    QStringList Keys; // decimal texts
    vorlix::DataSet* DataSet = nullptr; // the grid's dataset; null without one
    QString KeyField;
    QPointer<QItemSelectionModel> Grid;

private:
    int KeyFieldIndex() const;
};

} // namespace vorlix

#pragma once
// What a catalogue dialog or page shows is what it stores. Its grids post
// each cell into the change log of a dataset with cached updates, its
// navigator and its edits may leave a row being edited: storing takes the
// cell still being typed in as Enter would, posts the row and writes every
// pending change, whatever state the datasets were left in. A dialog that
// is cancelled drops all of it instead.

#include <vector>

class QAbstractItemView;
class QWidget;

namespace vorlix
{

class SqlDataSet;

// Takes the open cell editors and fields under scope (none when null), posts
// and writes the pending changes of the open datasets in one transaction.
// A failure is told and false returned: the action that stores should wait.
bool StoreCatalogueEdits(QWidget* scope, const std::vector<SqlDataSet*>& dataSets);

// Closes the open cell editors under scope without taking their text and
// drops every pending change of the datasets: they show what is stored.
void DropCatalogueEdits(QWidget* scope, const std::vector<SqlDataSet*>& dataSets);

// Enter in an open cell of grid ends that cell's edit only: it neither runs
// the grid's own Enter nor reaches the dialog's default button. Called after
// the grid's own key handlers are installed.
void KeepEnterInCells(QAbstractItemView* grid);

} // namespace vorlix

#pragma once
// Parts the register pages share: the bold header button with its picture,
// and the navigator's four moves over a list grid.

#include <QString>

class QPushButton;
class QTableView;
class QToolBar;
class QWidget;

namespace vorlix
{

// The page's header: a flat bold button with the header picture of that index.
QPushButton* MakePageHeader(QWidget* page, const QString& text, int pictureIndex);
// First, prior, next and last ("NavFirst"... with their hints) moving the
// grid's current row; withTexts shows "|<", "<", ">", ">|" beside the icons.
void AddRecordMoves(QToolBar* toolBar, QTableView* grid, bool withTexts);

} // namespace vorlix

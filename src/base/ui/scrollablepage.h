#pragma once
// A page of a dialog that scrolls when the dialog is made smaller than the
// page needs (a small screen), so that every control stays reachable.

class QStackedWidget;
class QWidget;

namespace vorlix
{

// A frameless scroll area holding page; it takes page's object name + "Scroll".
QWidget* ScrollablePage(QWidget* page);

// Pages stacked one over another asking only for the room of the one shown:
// a wide page elsewhere makes no other page scroll sideways.
void SizeToCurrentPage(QStackedWidget* pages);

} // namespace vorlix

#pragma once
// A page of a dialog that scrolls when the dialog is made smaller than the
// page needs (a small screen), so that every control stays reachable.

class QWidget;

namespace vorlix
{

// A frameless scroll area holding page; it takes page's object name + "Scroll".
QWidget* ScrollablePage(QWidget* page);

} // namespace vorlix

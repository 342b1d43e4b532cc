#pragma once
// Windows open within the screen's available area: a dialog or main window
// laid out for a large screen is made smaller (down to its minimum size) and
// moved onto the screen when it is first shown on a small one.

class QApplication;

namespace vorlix
{

// Installs the rule for every dialog and main window of the program.
void KeepWindowsOnScreen(QApplication& app);

} // namespace vorlix

#pragma once
// Parts the register pages and catalogues share: the bold header button
// with its picture, the navigator's four moves over a list grid, the full
// dataset navigator, and hiding the main menu's page entries.

#include <QString>
#include <QStyle>

#include <functional>

class QAction;
class QPushButton;
class QTableView;
class QToolBar;
class QWidget;

namespace vorlix
{

// The style's standard icon for a widget, made once per style: a page made
// anew on every opening does not read and decode the icons' files again.
QIcon PageIcon(const QWidget* widget, QStyle::StandardPixmap icon);
// The program's own small picture of that name (":/icons/16/<name>.svg"),
// made once; none for an empty name.
QIcon SmallIcon(const QString& name);

// The page's header: a flat bold button with the header picture of that index,
// its text broken into lines to the width it gets (WrapToWidth).
QPushButton* MakePageHeader(QWidget* page, const QString& text, int pictureIndex);
// A long title (a label or a button) on a narrow window: it asks for no more
// width than its picture and a few letters, and shows as much of its text as
// fits, ending in "…", the whole text in its hint. A text set later is taken
// up before it is drawn. upToText: never wider than its whole text (a button
// beside a stretching title, sharing the room with it when it runs short).
// Returns the widget.
QWidget* ElideToWidth(QWidget* widget, bool upToText = false);
// A long title (a label or a button) on a narrow window, read whole: it asks
// for no more width than a few letters and breaks its text into as many
// lines as the width it gets needs. Returns the widget.
QWidget* WrapToWidth(QWidget* widget);
// A new whole text for an ElideToWidth label or button, cut at once.
void SetElidedText(QWidget* widget, const QString& text);
// First, prior, next and last ("NavFirst"... with their hints) moving the
// grid's current row; withTexts shows "|<", "<", ">", ">|" beside the icons.
void AddRecordMoves(QToolBar* toolBar, QTableView* grid, bool withTexts);

enum class NavigatorButton;
// A dataset navigator named name: first, prior, next, last, insert, delete,
// edit, post, cancel and refresh as picture buttons with their hints, each
// named name + its role ("First"...) and marked for the access rules;
// a click calls onClick with the role.
QWidget* MakeDataNavigator(
    QWidget* parent, const QString& name, std::function<void(NavigatorButton)> onClick);

// Rows of the grid as high as lines of text (2 when lines is not 1 to 10),
// kept in the grid's "linesPerRow" for the page to store.
void SetGridLinesPerRow(QTableView* grid, int lines);

// The main window's menu-bar entry with that tag (2001 the page's own
// menu, 2002 the import menu), or null outside the main window.
QAction* PageMenuEntry(QWidget* page, int tag);

// Hides the entries of the main window's menu bar that belong to pages
// (tags 2001 and 2002), for a page that has no menu of its own.
void HidePageMenuEntries(QWidget* page);

} // namespace vorlix

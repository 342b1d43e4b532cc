#pragma once
// The contents of the editor's menus that are built each time they open:
// the structure menu and the dynamic menu of the result grid, the documents
// list, the notes editor and the two creator buttons. The tables here say
// which actions, in which order; BuildMenu turns them into menu entries on
// the editor's actions.

#include <QList>
#include <QString>

class QMenu;
class QWidget;

namespace vorlix
{

struct MenuEntry {
    enum Type { Action, Separator, Title, Submenu, SubmenuEnd };
    Type type = Action;
    QString name; // the action's object name, or a title's text
    int image = -1;
    bool newColumn = false; // the entry starts a new column of the menu
};

// The dynamic menu for the control it pops up for (by object name) and,
// for "GridCreatorBtn", the kind of the table shown.
QList<MenuEntry> DynamicMenuEntries(const QString& control, int kind);

// The structure menu: selected when a tree item is selected, hasNode when
// that item carries a structure node.
QList<MenuEntry> StructMenuEntries(bool selected, bool hasNode);

// The table action of a measurement kind ("StructAddSWZAction" for 4), and its caption.
QString TableActionName(int kind);
QString TableActionCaption(int kind);
// Kinds that have a table action, in the order of the action list.
QList<int> TableActionKinds();

// The text of a document's print place (type_id) in the documents list.
QString PrintPlaceText(int typeId);

// The caption of an editor action that other work builds (the grid's row
// actions, the table tools); empty for unknown names.
QString StandInCaption(const QString& actionName);

// Names of the entries, "-" for a separator, "[text]" for a title, "{text" and
// "}" around a submenu: the form the tests compare.
QString MenuEntriesText(const QList<MenuEntry>& entries);

// Fills menu with the entries, each on the editor's action of that name; an
// action the editor does not have (yet) gets a disabled entry with its caption.
void BuildMenu(QMenu* menu, QWidget* editor, const QList<MenuEntry>& entries);

} // namespace vorlix

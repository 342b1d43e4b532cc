// The main window's key services: the object lookup on F11, the list grids'
// type-to-search keys, and the record-rights test.

#include "base/prompt.h"
#include "shell/appformrules.h"
#include "shell/objectlookup.h"
#include "shell/ui/appform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>

namespace vorlix
{

// Takes an object code from the user to the page that can show it, turns keys pressed in a list
// grid into searching, and tests the right to change a record. ObjectLookup runs from the prompt
// through the database to either an error message or a call by name on the open page.
// GridSearchKeyDown posts its key events, so they arrive after it has returned.
void TAppForm::ObjectLookup()
{
    const std::optional<QString> entered = Prompt::current().inputText(
        tr("Wprowadzanie identyfikator obiektu lub użyj czytnika"), QString(), QString());
    if (!entered)
        return;
    const QString code = *entered;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ObjectLookupResult found;
    // An empty code skips the query and leaves found at its defaults; ObjectLookupMessage then
    // judges both.
    if (!IsObjectCodeEmpty(code))
        found = LookupObjectByCode(m_database ? m_database->Connection() : QSqlDatabase(), code);
    // Each override cursor is stacked, so this must match the set above, and it comes before the
    // message box.
    QApplication::restoreOverrideCursor();

    const QString message = ObjectLookupMessage(code, found);
    if (!message.isEmpty()) {
        Prompt::current().notify(Prompt::Icon::Error, message);
        return;
    }
    // Direct children only, so widgets nested inside a page are not counted as pages.
    const auto pages = MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (pages.size() != 1)
        return;
    QWidget* page = pages.first();
    const QString name = PageClassName(page);
    // The pages report their own errors; the lookup ignores them.
    if (name == QLatin1String("TProtListForm"))
        QMetaObject::invokeMethod(
            page, "FilterByCustomerObject", Q_ARG(int, found.customerId), Q_ARG(int, found.id));
    else if (name == QLatin1String("TProtEditForm"))
        QMetaObject::invokeMethod(
            page, "SetCustomerAndObject", Q_ARG(int, found.customerId), Q_ARG(int, found.id));
    else if (name == QLatin1String("TObjectListForm"))
        QMetaObject::invokeMethod(page, "GoToCustomerObject", Q_ARG(int, found.customerId),
            Q_ARG(int, found.id), Q_ARG(int, found.type));
}

// key is also a result: Ctrl+F sets it to 0, while the other keys keep their value for the caller.
void TAppForm::GridSearchKeyDown(
    QWidget* grid, int& key, Qt::KeyboardModifiers shift, QAction* searchAction, QWidget* searchEdit)
{
    // Masking drops the keypad flag, so Enter on the numeric keypad counts as unmodified too.
    const Qt::KeyboardModifiers held = shift & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && held == Qt::NoModifier) {
        if (grid)
            QCoreApplication::postEvent(grid, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return;
    }
    if (!qobject_cast<QAbstractItemView*>(grid) || !searchAction)
        return;
    // The checked test makes Esc only switch the search off, never on.
    if (key == Qt::Key_Escape && searchAction->isChecked())
        searchAction->trigger();
    if (key == Qt::Key_F && held == Qt::ControlModifier) {
        key = 0;
        if (!searchAction->isChecked())
            searchAction->trigger();
    }
    const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    if ((letter || digit) && !(held & (Qt::ControlModifier | Qt::AltModifier))) {
        // Cleared before the trigger, so the action starts with no earlier search text.
        Settings.ListSearchText.clear();
        if (!searchAction->isChecked())
            searchAction->trigger();
        if (searchEdit) {
            if (searchEdit->isEnabled() && searchEdit->isVisible()
                && searchEdit->focusPolicy() != Qt::NoFocus)
                searchEdit->setFocus();
            // Qt's codes for these keys equal the character codes: Key_A is 65, giving "A" with
            // Shift and "a" without.
            QChar typed(key);
            if (letter && !(held & Qt::ShiftModifier))
                typed = typed.toLower();
            // Posted ahead of the character, so in a line edit holding "ab" a typed c makes "abc"
            // instead of replacing a selection.
            QCoreApplication::postEvent(
                searchEdit, new QKeyEvent(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier));
            QCoreApplication::postEvent(
                searchEdit, new QKeyEvent(QEvent::KeyPress, key, held & Qt::ShiftModifier, QString(typed)));
        }
    }
}

bool TAppForm::CanModifyRecordOf(int userId)
{
    // The namespace is needed: the bare name would find this one-argument member first and not
    // compile.
    return vorlix::CanModifyRecordOf(Settings, userId);
}

} // namespace vorlix

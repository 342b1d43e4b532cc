// An access-test result applied to the kinds of controls a form holds.

#include "shell/ui/accesscontrol.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// A window with one control of each kind. All controls descend from the window, which deletes
// them, so the plain pointers are valid as long as the form lives.
struct Form {
    Form()
    {
        grid = new QTableView(&window);
        // A known trigger other than Qt's default, so that the test can tell whether the grid gets
        // back its own setting.
        grid->setEditTriggers(QAbstractItemView::DoubleClicked);
        navigator = new QWidget(&window);
        new QHBoxLayout(navigator);
        for (NavigatorButton role :
            { NavigatorButton::Prior, NavigatorButton::Insert, NavigatorButton::Delete, NavigatorButton::Edit,
                NavigatorButton::Post, NavigatorButton::Refresh }) {
            auto* button = new QToolButton(navigator);
            // The role's number becomes the name, which lets shownButtons report the visible roles
            // as text.
            button->setObjectName(QString::number(int(role)));
            SetNavigatorButton(button, role);
            navigator->layout()->addWidget(button);
        }
        edit = new QLineEdit(&window);
        spin = new QSpinBox(&window);
        group = new QGroupBox(&window);
        first = new QLineEdit(group);
        second = new QLineEdit(group);
        // Without this, isVisible would be false for every button, whatever the access.
        window.show();
    }
    QStringList shownButtons() const
    {
        QStringList roles;
        // Children are found in the order they were created, so the joined numbers can be compared
        // with a fixed text.
        for (QToolButton* b : navigator->findChildren<QToolButton*>())
            if (b->isVisible())
                roles << b->objectName();
        return roles;
    }

    QWidget window;
    QTableView* grid;
    QWidget* navigator;
    QLineEdit* edit;
    QSpinBox* spin;
    QGroupBox* group;
    QLineEdit* first;
    QLineEdit* second;
};

TEST(ApplyAccessToControl, EachKindOfControlFollowsTheResult)
{
    const QString all = QStringLiteral("1 4 5 6 7 9");
    // What is left for reading only: Prior and Refresh.
    const QString browse = QStringLiteral("1 9");
    const struct {
        int access;
        bool editable, deletable, enabled;
        QString buttons;
    } cases[] = {
        { 1, true, true, true, all }, { 0, false, false, false, browse },
        { -1, true, false, true, browse }, // neither allowed nor refused: no deleting, no hidden edits
        { 1, true, true, true, all }, // and back
    };
    // One form serves all the rows, so each starts from the state the one before left. The last
    // row thus checks that full access restores what was taken away.
    Form form;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.access);
        // The casts give the list a single element type, as the controls are of different classes.
        for (QWidget* control :
            { static_cast<QWidget*>(form.grid), form.navigator, static_cast<QWidget*>(form.edit),
                static_cast<QWidget*>(form.spin), static_cast<QWidget*>(form.group) })
            ApplyAccessToControl(control, c.access);
        EXPECT_EQ(form.grid->editTriggers() == QAbstractItemView::DoubleClicked, c.editable);
        EXPECT_EQ(GridAllowsDelete(form.grid), c.deletable);
        EXPECT_EQ(form.shownButtons().join(QLatin1Char(' ')), c.buttons);
        // Refusal hides buttons but never disables the navigator itself, or the browsing buttons
        // would stop working too.
        EXPECT_TRUE(form.navigator->isEnabled());
        EXPECT_EQ(form.edit->isEnabled(), c.enabled);
        EXPECT_EQ(form.spin->isEnabled(), c.enabled);
        // A container passes the result to its children and stays as it is.
        EXPECT_TRUE(form.group->isEnabled());
        EXPECT_EQ(form.first->isEnabled(), c.enabled);
        EXPECT_EQ(form.second->isEnabled(), c.enabled);
    }
}

} // namespace

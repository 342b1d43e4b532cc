/*
 * Turns the number from an access test into what a user can do with a control.
 * ApplyAccessToControl picks the treatment by kind of widget: item view, navigator, container or
 * single control. The state between calls lives in dynamic properties on the widgets themselves:
 * SetNavigatorButton leaves the mark that identifies a navigator, and the grid treatment leaves
 * the flag GridAllowsDelete reads. Buttons must therefore be marked before access is applied to
 * their parent.
 */
#include "shell/ui/accesscontrol.h"

#include "base/ui/clickedit.h"
#include "shell/ui/listgrids.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>

namespace vorlix
{

namespace
{

    const char* const RoleProperty = "vorlixNavigatorButton";
    const char* const NoDeleteProperty = "vorlixNoDelete";
    const char* const EditTriggersProperty = "vorlixEditTriggers";

    // Used for a grid that was read-only from the start and so has no triggers of its own to
    // return to.
    constexpr QAbstractItemView::EditTriggers DefaultEditTriggers = QAbstractItemView::DoubleClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked;

    QList<QWidget*> ChildControls(QWidget* control)
    {
        QList<QWidget*> children;
        for (QObject* object : control->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Dialogs and other windows owned by the control are no part of it and keep their
            // state.
            if (child && !child->isWindow())
                children << child;
        }
        return children;
    }

    bool IsNavigator(QWidget* control)
    {
        for (QWidget* child : ChildControls(control))
            if (child->property(RoleProperty).isValid())
                return true;
        return false;
    }

    // Widgets that only hold other controls; Qt's own compound controls
    // (spin boxes, combo boxes, views) have inner children but count as one control.
    bool IsContainer(QWidget* control)
    {
        // Exact class matches are meant: a QLabel derives from QFrame, yet it must count as a
        // single control.
        const QMetaObject* meta = control->metaObject();
        // The nearest of Qt's own classes decides.
        while (meta && QByteArray(meta->className()).startsWith("vorlix::"))
            meta = meta->superClass();
        return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject
            || meta == &QGroupBox::staticMetaObject || meta == &QScrollArea::staticMetaObject
            || meta == &QTabWidget::staticMetaObject || meta == &QStackedWidget::staticMetaObject
            || meta == &QToolBar::staticMetaObject || meta == &QDialog::staticMetaObject;
    }

    void ApplyToGrid(QAbstractItemView* grid, int access)
    {
        // Remembered only while editing is on, so a second refusal does not overwrite the kept
        // triggers with none.
        if (grid->editTriggers() != QAbstractItemView::NoEditTriggers)
            grid->setProperty(EditTriggersProperty, int(grid->editTriggers()));
        const QVariant kept = grid->property(EditTriggersProperty);
        const auto editable
            = kept.isValid() ? QAbstractItemView::EditTriggers(kept.toInt()) : DefaultEditTriggers;
        grid->setEditTriggers(access == 0 ? QAbstractItemView::NoEditTriggers : editable);
        KeepKeysAfterClick(grid);
        LimitTextCells(grid);
        // Stricter than editing: a result of 2 leaves the cells editable but blocks deleting.
        grid->setProperty(NoDeleteProperty, access != 1);
    }

} // namespace

void SetNavigatorButton(QAbstractButton* button, NavigatorButton role)
{
    button->setProperty(RoleProperty, int(role));
}

bool GridAllowsDelete(const QAbstractItemView* grid)
{
    // A grid never treated has no such property; that reads as false, so deleting is allowed.
    return !grid->property(NoDeleteProperty).toBool();
}

void ApplyAccessToControl(QWidget* control, int access)
{
    if (!control)
        return;
    // The order of the tests matters: a navigator is usually a plain widget and would otherwise be
    // treated as a container.
    if (auto* grid = qobject_cast<QAbstractItemView*>(control)) {
        ApplyToGrid(grid, access);
    } else if (IsNavigator(control)) {
        for (QWidget* child : ChildControls(control)) {
            const QVariant role = child->property(RoleProperty);
            if (!role.isValid())
                continue;
            switch (NavigatorButton(role.toInt())) {
            case NavigatorButton::Insert:
            case NavigatorButton::Delete:
            case NavigatorButton::Edit:
            case NavigatorButton::Post:
                // Any result other than 1 hides these, while moving, cancel and refresh stay as
                // they are.
                child->setVisible(access == 1);
                break;
            default:
                break;
            }
        }
    } else if (IsContainer(control) && !ChildControls(control).isEmpty()) {
        // Only direct children are set; Qt passes a disabled state down to what they hold.
        for (QWidget* child : ChildControls(control))
            child->setEnabled(access != 0);
    } else {
        // An empty container also ends up here and is switched as a whole.
        control->setEnabled(access != 0);
    }
}

} // namespace vorlix

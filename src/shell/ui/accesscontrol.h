#pragma once
// Applies the result of an access test (1 allowed, 0 refused, other values
// as the test gives them) to a control of a form:
// - a grid (item view): editable and its rows deletable when allowed;
//   otherwise no deleting, and read-only when the result is 0;
// - a dataset navigator (a widget holding buttons marked with
//   SetNavigatorButton): its insert, delete, edit and post buttons are shown
//   only when allowed;
// - a container (plain widget, frame, group box, tab page): each direct child
//   enabled unless the result is 0, the container itself unchanged;
// - any other control: enabled unless the result is 0.

class QAbstractButton;
class QAbstractItemView;
class QWidget;

namespace vorlix
{

enum class NavigatorButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

// Marks a button of a navigator with its role; its parent is the navigator.
void SetNavigatorButton(QAbstractButton* button, NavigatorButton role);

void ApplyAccessToControl(QWidget* control, int access);

// Whether a grid lets its rows be deleted (the last access applied; true when none was).
bool GridAllowsDelete(const QAbstractItemView* grid);

} // namespace vorlix

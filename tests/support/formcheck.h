#pragma once
// The forms overlap check: shows a dialog or page offscreen and lists what
// a person would see as a drawing fault.
//
//   TMyDlg dialog(...);
//   EXPECT_TRUE(vorlix::test::FormIsClean(dialog));          // its default size
//   EXPECT_TRUE(vorlix::test::FormIsClean(page, { 900, 600 })); // a page at its host's size
//
// Faults: a dialog or main window needs more than an 800x600 screen, opens
// outside the screen, or shows one of the faults below once made 800x600;
// two visible sibling controls overlap; a visible control lies
// (partly) outside its parent; the text of a label, button, check box,
// group box or tab does not fit or is shown cut short ("…"); a label shows
// the "&" of a mnemonic that has no control to go to; the title of a
// grid's column in sight does not fit its column; a scroll area scrolls
// sideways (a form's fields take the width they get). Controls inside Qt's own compound widgets
// (spin boxes, combo boxes, grids) are not looked into; the pages of a tab
// widget, a stacked widget and the content of a scroll area are.
// Add every new dialog and page to a test that calls this.

#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

class QString;
class QWidget;

namespace vorlix::test
{

// Shows form (resized to size when given, else at the size it takes by
// itself), waits until it is drawn and returns one line per fault.
QStringList FormFaults(QWidget& form, QSize size = {});

// FormFaults as a test assertion that prints the faults.
testing::AssertionResult FormIsClean(QWidget& form, QSize size = {});

// For a person to look at: when VORLIX_FORM_PNG_DIR names a folder, a picture
// of form as it stands is written there as name + ".png".
void SaveFormPicture(QWidget& form, const QString& name);

// Lets the layouts a resize or a page change asked for run, however slow the
// machine: the requests are posted events, and each may post the next.
void SettleLayouts();

} // namespace vorlix::test

// The wait window of the connection loop: on screen while the database is
// opened and made ready, put away by a box shown meanwhile, gone afterwards.

#include "database/ui/connectwait.h"

#include "../databasetestsupport.h"
#include "base/constants.h"
#include "formcheck.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Hidden top-level widgets are listed too, so an empty result means that the window no longer
// exists, not just that it is out of sight.
QList<TConnectWaitForm*> WaitWindows()
{
    QList<TConnectWaitForm*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TConnectWaitForm*>(widget))
            windows << window;
    return windows;
}

using ConnectWaitTest = DatabaseTest;

TEST_P(ConnectWaitTest, ShownWhileTheDatabaseIsMadeReadyAndGoneAfterwards)
{
    ScriptedPrompt prompt;
    auto module = makeModule();
    InstallConnectWaitWindow(*module);
    storeConnection(databaseAt743());
    bool seen = false;
    // An ASSERT in here leaves only the lambda, and a callback that never ran would check nothing;
    // the seen flag, tested after the connection, catches the second case.
    module->OnSessionStart = [&](TDataProt&) {
        seen = true;
        const auto windows = WaitWindows();
        ASSERT_EQ(windows.size(), 1);
        TConnectWaitForm& wait = *windows.front();
        EXPECT_TRUE(wait.isVisible());
        EXPECT_EQ(wait.size(), QSize(400, 40));
        EXPECT_EQ(wait.WaitLabel->text(),
            ProgramTitle + QStringLiteral("\nProszę czekać na połączenie z bazą danych..."));
        EXPECT_TRUE(FormIsClean(wait));

        // No event loop runs between these calls, so the wait window has to react during show()
        // and hide() themselves.
        QDialog box;
        box.show();
        EXPECT_FALSE(wait.isVisible());
        box.hide();
        EXPECT_TRUE(wait.isVisible());
    };
    ASSERT_EQ(module->ConnectDatabase(true), 1);
    EXPECT_TRUE(seen);
    // The module is still alive here, so the window must have gone with the end of the connection,
    // not with its owner.
    EXPECT_TRUE(WaitWindows().isEmpty());
}

VORLIX_ON_BOTH_DIALECTS(ConnectWaitTest);

} // namespace

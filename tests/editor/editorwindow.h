#pragma once
// The main window with the editor as its page, as the program opens it from the list.

#include "editor/ui/proteditform.h"
#include "shell/appformrules.h"
#include "shell/ui/appform.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vorlix::test
{

template <class Module, class Settings>
TProtEditForm* OpenEditorWindow(
    std::unique_ptr<TAppForm>& window, Module& module, Settings& settings, int protId)
{
    window = std::make_unique<TAppForm>(QStringList());
    window->Pages().Register(Page::Protocols, true, [&module, &settings](QWidget* owner, int id) {
        return new TProtEditForm(owner, id, module, settings);
    });
    window->resize(1200, 800);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The keyboard is the window's at once, whatever the window system does meanwhile.
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents(); // the window's first-show steps
    EXPECT_TRUE(window->OpenPage(Page::Protocols, protId));
    auto* editor = qobject_cast<TProtEditForm*>(window->CurrentPage());
    EXPECT_NE(editor, nullptr);
    return editor;
}

} // namespace vorlix::test

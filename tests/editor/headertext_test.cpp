// The protocol header's texts as the columns hold them: a field takes no
// more characters than its column, a paste that would not fit is refused
// and told, "Zapisz" stores what the field shows whole (a letter beyond
// the basic plane counting once); and the autosave of a printed protocol
// asks as the user's own save does.

#include "base/ui/textlimit.h"
#include "editor/ui/proteditform.h"
#include "protocoltest.h"
#include "shell/appformrules.h"
#include "shell/ui/appform.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// size characters ending in a letter beyond the basic plane: size + 1 UTF-16 units.
QString FittingText(int size)
{
    QString text;
    while (text.size() < size - 1)
        text += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return text.left(size - 1) + Emoji;
}

class HeaderTextTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A protocol with its customer and object: the save asks nothing for them.
        sql(QStringLiteral("UPDATE prot SET customer_id = :c, object_id = :o WHERE id = :p"),
            { { "c", customerId }, { "o", objectId }, { "p", protId } });
    }
    void TearDown() override
    {
        window.reset();
        ProtocolTest::TearDown();
    }

    TProtEditForm* openEditor()
    {
        window = std::make_unique<TAppForm>(QStringList());
        window->Pages().Register(Page::Protocols, true,
            [this](QWidget* owner, int id) { return new TProtEditForm(owner, id, *module, settings); });
        window->resize(1200, 800);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents(); // the window's first-show steps
        EXPECT_TRUE(window->OpenPage(Page::Protocols, protId));
        auto* editor = qobject_cast<TProtEditForm*>(window->CurrentPage());
        EXPECT_NE(editor, nullptr);
        if (editor)
            editor->CategoryPanelExpand(0);
        return editor;
    }
    void restart()
    {
        window.reset();
        module = connectModule();
    }
    static void focus(QLineEdit* edit)
    {
        edit->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    }
    static void pasteOver(QLineEdit* edit, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    std::unique_ptr<TAppForm> window;
};

TEST_P(HeaderTextTest, EveryFieldStopsAtItsColumnAndZapiszStoresItWhole)
{
    ScriptedPrompt prompt;
    const struct {
        QLineEdit* TProtEditForm::*edit;
        const char* column;
        int size; // as the schema gives it
    } fields[] = {
        { &TProtEditForm::NumberEdit, "number_text", 255 },
        { &TProtEditForm::CustomerFirmEdit, "customer_firm", 128 },
        { &TProtEditForm::CustomerAddressEdit, "customer_address", 255 },
        { &TProtEditForm::ObjectDescriptionEdit, "object_description", 128 },
        { &TProtEditForm::ObjectAddressEdit, "object_address", 128 },
        { &TProtEditForm::ObjectVoltageEdit, "object_voltage", 16 },
    };
    EXPECT_EQ(FittingText(16), QStringLiteral("ABCDEFGHIJKLMNO") + Emoji);
    TProtEditForm* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    for (const auto& f : fields) {
        SCOPED_TRACE(f.column);
        QLineEdit* edit = editor->*f.edit;
        const QString fitting = FittingText(f.size);
        const QString before = edit->text();
        focus(edit);
        // One character too many, pasted: refused whole, and told.
        QToolTip::hideText();
        pasteOver(edit, fitting + QLatin1Char('X'));
        EXPECT_EQ(edit->text(), before);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), TextLimitNotice(f.size));
        // What fits is taken; one more key is refused.
        pasteOver(edit, fitting);
        EXPECT_EQ(edit->text(), fitting);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("x"));
        EXPECT_EQ(edit->text(), fitting);
    }
    QTest::mouseClick(editor->ActionToolBar1->widgetForAction(editor->ProtEditSaveAction), Qt::LeftButton);
    EXPECT_TRUE(prompt.allConsumed());

    restart();
    for (const auto& f : fields)
        EXPECT_EQ(one(QStringLiteral("SELECT %1 FROM prot WHERE id = :p").arg(QLatin1String(f.column)),
                      { { "p", protId } }),
            FittingText(f.size))
            << f.column;
    editor = openEditor();
    ASSERT_NE(editor, nullptr);
    for (const auto& f : fields)
        EXPECT_EQ((editor->*f.edit)->text(), FittingText(f.size)) << f.column;
}

TEST_P(HeaderTextTest, TheAutosaveOfAPrintedProtocolAsksBeforeItSaves)
{
    ScriptedPrompt prompt;
    sql(QStringLiteral("UPDATE prot SET printed = 1 WHERE id = :p"), { { "p", protId } });
    const QVariantMap p { { "p", protId } };
    const QString stored = one(QStringLiteral("SELECT customer_firm FROM prot WHERE id = :p"), p);
    TProtEditForm* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    window->Settings.BackUpMake = true;
    focus(editor->CustomerFirmEdit);
    editor->CustomerFirmEdit->clear();
    QTest::keyClicks(editor->CustomerFirmEdit, QStringLiteral("Nowa firma"));

    const QString asked = QStringLiteral("Ten protokół został już wydrukowany");
    prompt.expectAsk(asked, Prompt::No);
    window->BackUpTimerTimer();
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(one(QStringLiteral("SELECT customer_firm FROM prot WHERE id = :p"), p), stored);
    EXPECT_EQ(one(QStringLiteral("SELECT printed FROM prot WHERE id = :p"), p), QStringLiteral("1"));
    EXPECT_EQ(editor->CustomerFirmEdit->text(), QStringLiteral("Nowa firma"));

    prompt.expectAsk(asked, Prompt::Yes);
    window->BackUpTimerTimer();
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_EQ(
        one(QStringLiteral("SELECT customer_firm FROM prot WHERE id = :p"), p), QStringLiteral("Nowa firma"));
    EXPECT_EQ(one(QStringLiteral("SELECT printed FROM prot WHERE id = :p"), p), QStringLiteral("0"));
}

} // namespace

VORLIX_ON_BOTH_DIALECTS(HeaderTextTest);

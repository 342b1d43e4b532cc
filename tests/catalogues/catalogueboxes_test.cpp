// The catalogue forms without a grid to type in store what they show too:
// the registers' boxes, the additional conditions and the check list of a
// new container, each read again after the program is started again.

#include "catalogueeditstest.h"
#include "shell/ui/acldlg.h"

#include <QComboBox>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class CatalogueBoxesTest : public CatalogueEditsTest
{
};

} // namespace

// The registers whose rows are edited in boxes beside the list: a name typed
// and neither confirmed nor posted, in a row of the list and in a new one.
TEST_P(CatalogueBoxesTest, RegistersStoreWhatTheirBoxesShow)
{
    struct BoxForm {
        std::unique_ptr<QWidget> form;
        QLineEdit* edit = nullptr;
        SqlDataSet* rows = nullptr;
        QAbstractButton* insert = nullptr;
        QAbstractButton* save = nullptr;
        std::function<void()> ok;
        std::function<void()> editCurrent; // puts the current row where its boxes take typing
    };
    const struct {
        const char* name;
        const char* table;
        const char* field;
        std::function<BoxForm()> make;
    } registers[] = {
        { "meters", "meters", "type",
            [this] {
                auto d = std::make_unique<TMetersDlg>(
                    module->meters_sql, [this](int acl) { return module->CheckAccess(acl); });
                d->SetPage(d->TabSheetMetersEdit);
                BoxForm b { nullptr, d->TypeEdit, module->meters_sql, d->InsertBtn, d->PostBtn,
                    [p = d.get()] { p->OkEditButton->click(); }, {} };
                b.form = std::move(d);
                return b;
            } },
        { "performers", "users", "lastname",
            [this] {
                auto d = std::make_unique<TUsersDlg>(
                    settings, module->users_sql, [this](int acl) { return module->CheckAccess(acl); });
                d->SetPage(TUsersDlg::EditPage);
                BoxForm b { nullptr, d->NameEdit, module->users_sql, d->InsertBtn, d->PostBtn,
                    [p = d.get()] { p->OkEditButton->click(); }, {} };
                b.form = std::move(d);
                return b;
            } },
        { "overcurrent devices", "protections", "description",
            [this] {
                auto d = std::make_unique<TProtectionsEditDlg>(*module);
                BoxForm b { nullptr, d->NameDBEdit, &d->Editor().Devices(), d->DeviceButton("Insert"),
                    d->DeviceButton("Post"), [p = d.get()] { p->CloseBtn->click(); },
                    [p = d.get()] { p->OverPageControl->setCurrentWidget(p->CurveTabSheet); } };
                b.form = std::move(d);
                return b;
            } },
    };
    sql(QStringLiteral(
        "INSERT INTO protections (description, type, manufacturer) VALUES ('S301 B16', 0, 'Zext')"));
    const struct {
        const char* name;
        bool newRow;
        bool post;
        bool closeWindow;
    } ways[] = {
        { "typed, OK", false, false, false },
        { "typed, the window closed", false, false, true },
        { "new, typed, posted twice, OK", true, true, false },
        { "new, typed, the window closed", true, false, true },
    };
    int n = 0;
    for (const auto& r : registers) {
        SCOPED_TRACE(r.name);
        for (const auto& way : ways) {
            SCOPED_TRACE(way.name);
            const QString text = QStringLiteral("Nazwa %1 ęą").arg(++n);
            BoxForm b = r.make();
            b.form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(b.form.get()));
            const QVariant id = way.newRow ? QVariant() : b.rows->FieldByName("id").Value();
            if (way.newRow)
                b.insert->click();
            else if (b.editCurrent)
                b.editCurrent();
            b.edit->setFocus();
            b.edit->selectAll();
            typeText(b.edit, text);
            if (way.post) {
                b.save->click();
                b.save->click();
            }
            if (way.closeWindow)
                b.form->close();
            else
                b.ok();
            EXPECT_FALSE(b.form->isVisible());
            b.form.reset();
            restart();
            const QString field = QString::fromLatin1(r.field);
            const QString table = QString::fromLatin1(r.table);
            if (way.newRow)
                EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM %2 WHERE %1 = :t").arg(field, table),
                              { { "t", text } }),
                    "1");
            else
                EXPECT_EQ(one(QStringLiteral("SELECT %1 FROM %2 WHERE id = :id").arg(field, table),
                              { { "id", id } }),
                    text);
        }
    }
    EXPECT_TRUE(prompt->allConsumed());
}

// The conditions are the protocol's: OK keeps them in its data, the protocol's save stores them.
TEST_P(CatalogueBoxesTest, AdditionalConditionsTypedAndConfirmedAreStoredWithTheProtocol)
{
    std::unique_ptr<TPData> data = openProtocol();
    {
        TAdditionalConditionsDlg dialog(nullptr, *data);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        typeText(dialog.AddConditionsDBMemo, QStringLiteral("Wilgotność 60%"));
        buttonWithText(&dialog, "OK")->click();
        EXPECT_FALSE(dialog.isVisible());
    }
    ASSERT_TRUE(data->SaveProtocol());
    data.reset();
    restart();
    EXPECT_EQ(one(QStringLiteral("SELECT add_conditions FROM prot WHERE id = :p"), { { "p", protId } }),
        QStringLiteral("Wilgotność 60%"));
}

// A check toggled from the keyboard and confirmed: the new container gets that table, kept after a restart.
TEST_P(CatalogueBoxesTest, TheCheckListAddsTheTablesCheckedOnIt)
{
    std::unique_ptr<TPData> data = openProtocol();
    {
        TProtStructForm form(nullptr, *data);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        bool asked = false;
        OnModal<TCheckListDlg>([&asked](TCheckListDlg& checks) {
            asked = true;
            // The first two are checked to begin with: the second off, the third on.
            checks.CheckList->setFocus();
            checks.CheckList->setCurrentRow(1);
            QTest::keyClick(checks.CheckList, Qt::Key_Space);
            checks.CheckList->setCurrentRow(2);
            QTest::keyClick(checks.CheckList, Qt::Key_Space);
            QTest::keyClick(checks.CheckList, Qt::Key_Return);
        });
        watchdog.stop();
        form.AddContainerWithTables(QStringLiteral("Nowa rozdzielnica"), 1002,
            QStringLiteral("Rozdzielnica RG"), { { "Izolacja", 2 }, { "Pętla", 4 }, { "RCD", 5 } });
        watchdog.start();
        EXPECT_TRUE(asked);
    }
    ASSERT_TRUE(data->SaveProtocol());
    data.reset();
    restart();
    EXPECT_EQ(
        rows(QStringLiteral("SELECT t.type FROM prot_struct t JOIN prot_struct c ON c.node_id = "
                            "t.parent_node_id AND c.prot_id = t.prot_id WHERE c.description = 'Rozdzielnica "
                            "RG' ORDER BY t.type")),
        (QStringList { "2", "5" }));
}

// The access list: a level picked in its cell and not confirmed is kept by "Zapisz" and by closing.
TEST_P(CatalogueBoxesTest, TheAccessListKeepsALevelPickedAndNotConfirmed)
{
    for (const bool post : { true, false }) {
        SCOPED_TRACE(post ? "Zapisz, then closed" : "closed");
        ASSERT_TRUE(module->acl_sql->Active() || module->acl_sql->Open());
        auto dialog = std::make_unique<TAclDlg>(
            module->acl_sql, [this](int acl) { return module->CheckAccess(acl); });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        GridForm g;
        g.grid = dialog->findChild<QTableView*>();
        g.field = QStringLiteral("access_permissions");
        const QVariant id = rowsOf(g.grid).ValueAt(0, rowsOf(g.grid).FieldByName("id").Index());
        const int level = post ? 4 : 2;
        g.grid->setFocus();
        g.grid->setCurrentIndex(g.grid->model()->index(0, columnOf(g)));
        QTest::keyClick(g.grid, Qt::Key_F2);
        QCoreApplication::processEvents();
        auto* levels = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(levels, nullptr);
        levels->setCurrentIndex(levels->findData(level));
        if (post)
            dialog->PostBtn->click();
        dialog->CloseBtn->click();
        EXPECT_FALSE(dialog->isVisible());
        dialog.reset();
        restart();
        EXPECT_EQ(one(QStringLiteral("SELECT access_permissions FROM acl WHERE id = :id"), { { "id", id } }),
            QString::number(level));
    }
}

INSTANTIATE_TEST_SUITE_P(Dialects, CatalogueBoxesTest,
    ::testing::Values(vorlix::Dialect::File, vorlix::Dialect::Server), vorlix::test::DialectName);

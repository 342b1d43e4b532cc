// Every catalogue dialog and page with a grid stores what it shows: a value
// typed into a cell (confirmed with Enter, left open, or confirmed by a click
// on another row) or into a new row of the navigator is in the database after
// "Zapisz", OK, the window's close or leaving the page, and is still there
// when the program is started again; Enter in a cell ends the cell's edit and
// never closes the dialog. The options' protocol titles are the one
// exception: they are dropped with the rest of the dialog on "Anuluj".

#include "catalogueeditstest.h"

using namespace vorlix;
using namespace vorlix::test;

// Both save and insert are given, so everyWayStores goes through all of Ways here, the new row
// included, with a new dialog for each way.
TEST_P(CatalogueEditsTest, DecisionsStoreEveryEdit)
{
    // Two rows are needed: the edits go to row 0, and the way that clicks another row clicks row
    // 1.
    sql(QStringLiteral("INSERT INTO decisions (kind_id, description) VALUES (0, 'Instalacja sprawna'), "
                       "(0, 'Instalacja do naprawy')"));
    everyWayStores(
        [this] {
            // The module is read through this at each call. everyWayStores replaces it after every
            // way, so a reference to it taken outside the lambda would dangle from the second way
            // on.
            auto dialog = std::make_unique<TDecisionsDlg>(*module);
            dialog->SetKindFilter(0);
            GridForm g;
            g.grid = dialog->NotesDBGrid;
            g.field = QStringLiteral("description");
            g.save = button(dialog->NotesXDBNavigator, "PostBtn");
            g.insert = button(dialog->NotesXDBNavigator, "InsertBtn");
            g.ok = [d = dialog.get()] { buttonWithText(d, "OK")->click(); };
            // finish() calls this after the dialog has closed and before it is destroyed, while
            // the captured pointer is still good.
            g.cleanUp = [d = dialog.get()] { d->SetKindFilter(-1); };
            // Moved last, since the grid and the buttons above are reached through dialog, which
            // is empty afterwards.
            g.form = std::move(dialog);
            return g;
        },
        QStringLiteral("decisions"));
}

// Inserts nothing and works on the rows the two tables already hold; the click on another row
// needs at least two in each.
TEST_P(CatalogueEditsTest, ProtocolStatusesAndKindsStoreEveryEdit)
{
    for (const bool statuses : { true, false }) {
        SCOPED_TRACE(statuses ? "statuses" : "kinds");
        everyWayStores(
            [this, statuses] {
                // Captures this and not the module, so the check asks whichever module is current
                // when the dialog calls it.
                auto access = [this](int acl) { return module->CheckAccess(acl); };
                // Both dialogs are driven through their common base, which supplies the grid and
                // the buttons, so one block serves the two tables.
                std::unique_ptr<TDictionaryDlg> dialog;
                if (statuses)
                    dialog = std::make_unique<TProtStatusDlg>(*module, access);
                else
                    dialog = std::make_unique<TProtTypeDlg>(*module, access);
                GridForm g;
                g.grid = dialog->Grid();
                g.field = QStringLiteral("description");
                g.save = dialog->PostBtn;
                g.insert = dialog->InsertBtn;
                g.ok = [d = dialog.get()] { d->OKBtn->click(); };
                g.form = std::move(dialog);
                return g;
            },
            statuses ? QStringLiteral("p_status") : QStringLiteral("p_type"));
    }
}

// A catalogue's text cell takes what its column holds, counted in characters
// as the database counts them, and refuses one more.
TEST_P(CatalogueEditsTest, TextCellsStopAtTheirColumn)
{
    // Passed by value into the lambdas below and on into the dialogs; it holds nothing but this,
    // so the copies stay good as long as the test runs.
    auto access = [this](int acl) { return module->CheckAccess(acl); };
    // Holds functions and not forms, so one dialog exists at a time: it is built in its own round
    // of the loop and destroyed with g at the end of it.
    std::vector<std::pair<const char*, std::function<GridForm()>>> forms;
    forms.emplace_back("protocol statuses", [this, access] {
        auto dialog = std::make_unique<TProtStatusDlg>(*module, access);
        GridForm g;
        g.grid = dialog->Grid();
        g.form = std::move(dialog);
        return g;
    });
    forms.emplace_back("protocol kinds", [this, access] {
        auto dialog = std::make_unique<TProtTypeDlg>(*module, access);
        GridForm g;
        g.grid = dialog->Grid();
        g.form = std::move(dialog);
        return g;
    });
    forms.emplace_back("meters", [this, access] {
        auto dialog = std::make_unique<TMetersDlg>(module->meters_sql, access);
        dialog->SetPage(dialog->TabSheetMetersEdit);
        GridForm g;
        g.grid = dialog->MetersDBGridEdit;
        // Set here because the edited column is not the description, which the loop fills in for
        // the forms that name none.
        g.field = QStringLiteral("type");
        g.form = std::move(dialog);
        return g;
    });
    for (auto& [name, make] : forms) {
        SCOPED_TRACE(name);
        GridForm g = make();
        if (g.field.isEmpty())
            g.field = QStringLiteral("description");
        g.form->show();
        // A cell can be opened only in an existing row.
        ASSERT_GT(rowsOf(g.grid).RecordCount(), 0);
        const int size = rowsOf(g.grid).FieldByName(g.field).Size();
        // The text below is size - 1 letters plus one more character, so a size above 1 gives it
        // at least one letter.
        ASSERT_GT(size, 1);
        const QModelIndex cell = g.grid->model()->index(0, columnOf(g));
        g.grid->setCurrentIndex(cell);
        g.grid->edit(cell);
        QLineEdit* editor = openEditor(g.grid);
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->validator(), nullptr) << "the cell has no limit";
        int at = 0;
        // The emoji is one character to the database but two UTF-16 units in a QString. With a
        // size of 40 this is 39 letters and the emoji: 40 characters with a QString length of 41,
        // which a limit on the QString's length would refuse.
        QString fits = QString(size - 1, QLatin1Char('A')) + QString::fromUtf8("\U0001F600");
        EXPECT_EQ(editor->validator()->validate(fits, at), QValidator::Acceptable);
        // One character over, 41 for a size of 40. The answer must be Invalid and not
        // Intermediate, because a line edit still lets intermediate text be typed.
        QString tooLong = fits + QLatin1Char('B');
        EXPECT_EQ(editor->validator()->validate(tooLong, at), QValidator::Invalid);
        // Ends the edit without committing; the texts above went to the validator alone, not into
        // the cell.
        QTest::keyClick(editor, Qt::Key_Escape);
        if (g.cleanUp)
            g.cleanUp();
    }
}

// No insert button is given, so everyWayStores skips the new-row way and runs the other five, on
// rows the table already holds.
TEST_P(CatalogueEditsTest, MetersStoreEveryEdit)
{
    everyWayStores(
        [this] {
            auto dialog = std::make_unique<TMetersDlg>(
                module->meters_sql, [this](int acl) { return module->CheckAccess(acl); });
            dialog->SetPage(dialog->TabSheetMetersEdit);
            GridForm g;
            g.grid = dialog->MetersDBGridEdit;
            g.field = QStringLiteral("type");
            g.save = dialog->PostBtn;
            g.ok = [d = dialog.get()] { d->OkEditButton->click(); };
            g.form = std::move(dialog);
            return g;
        },
        QStringLiteral("meters"));
}

TEST_P(CatalogueEditsTest, LightingNormsStoreEveryEdit)
{
    sql(QStringLiteral("INSERT INTO osw_norms (reference, description) VALUES ('PN-EN 12464-1', "
                       "'Oświetlenie wnętrz'), ('PN-EN 1838', 'Oświetlenie awaryjne')"));
    everyWayStores(
        [this] {
            auto dialog = std::make_unique<TOswNormDlg>(*module);
            // The grid and navigator used below are those of the edit page, so it is chosen before
            // the form is handed over.
            dialog->SetPage(TOswNormDlg::EditPage);
            GridForm g;
            g.grid = dialog->NormsGrid;
            g.field = QStringLiteral("description");
            g.save = button(dialog->NormsNavigator, "NormsNavigatorPost");
            g.insert = button(dialog->NormsNavigator, "NormsNavigatorInsert");
            g.ok = [d = dialog.get()] { d->OkButton->click(); };
            g.form = std::move(dialog);
            return g;
        },
        QStringLiteral("osw_norms"));
}

// The Post and Insert buttons come from DeviceButton by a short name, unlike the navigators whose
// buttons are searched for by object name.
TEST_P(CatalogueEditsTest, ProtectiveDevicesStoreEveryEdit)
{
    sql(QStringLiteral("INSERT INTO protections (description, type, manufacturer) VALUES ('P302 25/0,03', 1, "
                       "'Eti'), ('P304 40/0,3', 1, 'Eti')"));
    everyWayStores(
        [this] {
            auto dialog = std::make_unique<TProtectionsEditDlg>(*module);
            GridForm g;
            g.grid = dialog->ProtRCDDBGrid;
            g.field = QStringLiteral("description");
            g.save = dialog->DeviceButton(QStringLiteral("Post"));
            g.insert = dialog->DeviceButton(QStringLiteral("Insert"));
            g.ok = [d = dialog.get()] { d->CloseBtn->click(); };
            // The page is switched after the window is shown and before the row's id is read, so
            // the grid is in place when F2 and the mouse click reach it.
            g.shown = [d = dialog.get()] { d->ProtectionsPageControl->setCurrentIndex(1); };
            g.form = std::move(dialog);
            return g;
        },
        QStringLiteral("protections"));
}

TEST_P(CatalogueEditsTest, TemplatesPageStoresEveryTitle)
{
    // Leaves the two rows inserted next as the whole table, so rows 0 and 1 of the page are known
    // ones.
    sql(QStringLiteral("DELETE FROM notes"));
    sql(QStringLiteral("INSERT INTO notes (kind_id, firstline, description, sort) VALUES (1, 'Pomiary RCD', "
                       "'x', 1), (1, 'Badanie odbiorcze', 'x', 2)"));
    everyWayStores(
        [this] {
            auto page = std::make_unique<TNotesListForm>(nullptr, 0, *module, &settings);
            page->resize(800, 500);
            GridForm g;
            g.grid = page->XDBGridDocs;
            g.field = QStringLiteral("firstline");
            g.save = button(page->NotesDBNavigator, "NotesDBNavigatorPost");
            // Leaving the page, as another page or "Zakończ" does.
            g.ok = [p = page.get()] { EXPECT_TRUE(p->close()); };
            g.form = std::move(page);
            return g;
        },
        QStringLiteral("notes"));
}

// Does not use everyWayStores, because the outcome depends on how the dialog ends: OK must store
// the title, while "Anuluj" and closing the window must leave both tables as they were.
TEST_P(CatalogueEditsTest, OptionsStoreTheTitlesOnOkOnlyAndCancelWritesNothing)
{
    ASSERT_TRUE(module->p_kind_sql->Active() || module->p_kind_sql->Open());
    enum Ends { Ok, Cancel, Close };
    const struct {
        // edit() reads the typed and newRow parts alone, so the Then value has no effect here;
        // ends decides how the dialog is left.
        Way way;
        Ends ends;
    } cases[] = {
        { { "left open, OK", Typed::Open, Then::Ok }, Ok },
        { { "Enter, OK", Typed::Enter, Then::Ok }, Ok },
        { { "Enter, Anuluj", Typed::Enter, Then::Ok }, Cancel },
        { { "left open, Anuluj", Typed::Open, Then::Ok }, Cancel },
        { { "another row clicked, the window closed", Typed::OtherRow, Then::Close }, Close },
        { { "left open, the window closed", Typed::Open, Then::Close }, Close },
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way.name);
        // Numbered per case, so a title stored by an earlier case cannot pass for this one's.
        const QString text = QStringLiteral("Protokół %1 żółć").arg(++n);
        auto dialog = std::make_unique<TOptionsDlg>(settings);
        dialog->SetKindDataSet(module->p_kind_sql);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->PageControl->setCurrentIndex(4);
        GridForm g;
        g.grid = dialog->MetersGrid;
        g.field = QStringLiteral("description");
        g.form = std::move(dialog);
        const QVariant id = rowsOf(g.grid).ValueAt(0, rowsOf(g.grid).FieldByName("id").Index());
        // Taken before the typing and compared whole, so a write to another row or to the settings
        // would be noticed as well.
        const QStringList before = tableRows({ "p_kind", "settings" });
        // Read anew for each case: in the third it is 'Protokół 2 żółć', stored by the OK of the
        // second.
        const QString was
            = one(QStringLiteral("SELECT description FROM p_kind WHERE id = :id"), { { "id", id } });
        edit(g, c.way, text);
        if (HasFatalFailure())
            return;
        // dialog was emptied by the move into g.form, so the typed pointer is taken back from
        // there.
        auto* options = static_cast<TOptionsDlg*>(g.form.get());
        if (c.ends == Ok)
            options->OKBtn->click();
        else if (c.ends == Cancel)
            options->CancelBtn->click();
        else
            options->close();
        EXPECT_FALSE(options->isVisible());
        if (c.ends != Ok) {
            // Nothing written, and the program's titles are the stored ones again.
            EXPECT_EQ(tableRows({ "p_kind", "settings" }), before);
            // Asks the open data set and not the database: the typed title must also be gone from
            // memory, and the restart below would hide it if it were not.
            EXPECT_EQ(module->p_kind_sql->Lookup("id", id, "description").toString(), was);
        }
        // The dialog works on the module's p_kind_sql, so it is destroyed before the module is
        // replaced.
        g.form.reset();
        restart();
        EXPECT_EQ(one(QStringLiteral("SELECT description FROM p_kind WHERE id = :id"), { { "id", id } }),
            c.ends == Ok ? text : was);
        // restart() made a new module, whose titles the next case needs open before its dialog
        // takes them.
        ASSERT_TRUE(module->p_kind_sql->Open());
    }
    EXPECT_TRUE(prompt->allConsumed());
}

// Runs the tests of this fixture once per dialect; the cancel tests derive from the fixture and
// are instantiated on their own.
INSTANTIATE_TEST_SUITE_P(Dialects, CatalogueEditsTest,
    ::testing::Values(vorlix::Dialect::File, vorlix::Dialect::Server), vorlix::test::DialectName);

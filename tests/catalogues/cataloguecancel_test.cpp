// A cancel cancels what is still being typed: the navigators' "Anuluj edycję"
// (✗) and the dialogs' "Anuluj" with a cell left open store nothing of it,
// also when the form is left afterwards.

#include "catalogueeditstest.h"

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// A click of the mouse, as the user's: the button takes the focus if it would.
void clickOn(QAbstractButton* button)
{
    // A fatal assertion returns from this helper alone, so the caller runs on after a missing
    // button; the loop over the cases looks at HasFatalFailure for that reason.
    ASSERT_NE(button, nullptr);
    // A real press and release go through the button's focus policy, which
    // QAbstractButton::click() skips. The focus leaving the open cell is what could commit the
    // typed text before the cancel is handled.
    QTest::mouseClick(button, Qt::LeftButton);
}

// The form is built by make when the case runs, so no two cases share one. The cancel gets the
// finished GridForm because its button can be looked up only in a living form.
struct CancelCase {
    const char* name;
    std::function<GridForm()> make;
    std::function<void(GridForm&)> cancel; // the cancel, and the form left as the case says
    const char* table;
};

} // namespace

class CatalogueCancelTest : public CatalogueEditsTest
{
protected:
    // Reads the stored value, types into the first row without confirming, cancels, leaves the
    // form if it is still there, and compares the value after a restart. An edit held back and
    // written late would therefore show up too.
    void everyCancelDrops(const CancelCase& c)
    {
        SCOPED_TRACE(c.name);
        GridForm g = c.make();
        ASSERT_TRUE(g.form && g.grid);
        g.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(g.form.get()));
        // The keyboard is the form's, so that a click moves the focus as it would for a user.
        QApplication::setActiveWindow(g.form.get());
        if (g.shown)
            g.shown();
        // Row 0 is also the row editCell opens below. Its id is kept because the grid and its rows
        // are gone when the value is read the last time.
        const QVariant id = rowsOf(g.grid).ValueAt(0, rowsOf(g.grid).FieldByName("id").Index());
        // Captures by reference, which holds after the form is destroyed: g itself, and with it
        // g.field, lives to the end of the method.
        const auto stored = [&] {
            return one(
                QStringLiteral("SELECT %1 FROM %2 WHERE id = :id").arg(g.field, QLatin1String(c.table)),
                { { "id", id } });
        };
        const QString before = stored();
        QLineEdit* editor = editCell(g, 0);
        ASSERT_NE(editor, nullptr);
        // Drops the selection and puts the cursor last, so the typing appends: 'Pomiary RCD'
        // becomes 'Pomiary RCD X', which differs from the stored value if it slips through.
        editor->end(false);
        typeText(editor, QStringLiteral(" X"));
        c.cancel(g);
        QCoreApplication::processEvents();
        EXPECT_EQ(g.grid->indexWidget(g.grid->currentIndex()), nullptr) << "the cell is still open";
        // "Anuluj" has closed the dialog by now and skips this. After ✗ the form is still visible,
        // and leaving it by its storing way must find nothing left to store.
        if (g.form->isVisible())
            g.ok();
        QCoreApplication::processEvents();
        // The cleanUp functions hold a plain pointer to the dialog, so they have to run before the
        // form is reset.
        if (g.cleanUp)
            g.cleanUp();
        // The form was built on *module and restart() destroys that module, so the form goes
        // first.
        g.form.reset();
        restart();
        EXPECT_EQ(stored(), before);
    }
};

TEST_P(CatalogueCancelTest, ACancelDropsTheCellBeingTyped)
{
    // Emptied first, so that the page's first row is one of the two inserted next.
    sql(QStringLiteral("DELETE FROM notes"));
    sql(QStringLiteral("INSERT INTO notes (kind_id, firstline, description, sort) VALUES (1, 'Pomiary RCD', "
                       "'x', 1), (1, 'Badanie odbiorcze', 'x', 2)"));
    sql(QStringLiteral("INSERT INTO protections (description, type, manufacturer) VALUES ('P302 25/0,03', 1, "
                       "'Eti'), ('P304 40/0,3', 1, 'Eti')"));
    sql(QStringLiteral("INSERT INTO osw_norms (reference, description) VALUES ('PN-EN 12464-1', "
                       "'Oświetlenie wnętrz'), ('PN-EN 1838', 'Oświetlenie awaryjne')"));
    sql(QStringLiteral("INSERT INTO decisions (kind_id, description) VALUES (0, 'Instalacja sprawna'), "
                       "(0, 'Instalacja do naprawy')"));
    // Shared by the two cases on lighting norms, which differ in the button that cancels; each
    // call builds a new dialog.
    const auto norms = [this] {
        auto dialog = std::make_unique<TOswNormDlg>(*module);
        dialog->SetPage(TOswNormDlg::EditPage);
        GridForm g;
        g.grid = dialog->NormsGrid;
        g.field = QStringLiteral("description");
        // The plain pointer is taken before the move into g.form. Moving a unique_ptr leaves the
        // dialog where it is, so the pointer holds until the form is reset.
        g.ok = [d = dialog.get()] { d->OkButton->click(); };
        g.form = std::move(dialog);
        return g;
    };
    const CancelCase cases[] = {
        { "Szablony: ✗, then the page left",
            [this] {
                auto page = std::make_unique<TNotesListForm>(nullptr, 0, *module, &settings);
                page->resize(800, 500);
                GridForm g;
                g.grid = page->XDBGridDocs;
                g.field = QStringLiteral("firstline");
                g.ok = [p = page.get()] { EXPECT_TRUE(p->close()); };
                g.form = std::move(page);
                return g;
            },
            [](GridForm& g) { clickOn(button(g.form.get(), "NotesDBNavigatorCancel")); }, "notes" },
        { "Zabezpieczenia: ✗, then Zamknij",
            [this] {
                auto dialog = std::make_unique<TProtectionsEditDlg>(*module);
                GridForm g;
                g.grid = dialog->ProtRCDDBGrid;
                g.field = QStringLiteral("description");
                g.ok = [d = dialog.get()] { d->CloseBtn->click(); };
                // Run once the window is exposed and before the row's id is read and the cell
                // opened.
                g.shown = [d = dialog.get()] { d->ProtectionsPageControl->setCurrentIndex(1); };
                g.form = std::move(dialog);
                return g;
            },
            [](GridForm& g) {
                // The cast relies on this case's own make, which built a TProtectionsEditDlg.
                clickOn(
                    static_cast<TProtectionsEditDlg*>(g.form.get())->DeviceButton(QStringLiteral("Cancel")));
            },
            "protections" },
        { "Normy oświetleniowe: ✗, then OK", norms,
            [](GridForm& g) { clickOn(button(g.form.get(), "NormsNavigatorCancel")); }, "osw_norms" },
        { "Normy oświetleniowe: Anuluj", norms,
            [](GridForm& g) { clickOn(static_cast<TOswNormDlg*>(g.form.get())->CancelButton); },
            "osw_norms" },
        { "Orzeczenia: Anuluj",
            [this] {
                auto dialog = std::make_unique<TDecisionsDlg>(*module);
                dialog->SetKindFilter(0);
                GridForm g;
                g.grid = dialog->NotesDBGrid;
                g.field = QStringLiteral("description");
                g.ok = [d = dialog.get()] { buttonWithText(d, "OK")->click(); };
                g.cleanUp = [d = dialog.get()] { d->SetKindFilter(-1); };
                g.form = std::move(dialog);
                return g;
            },
            [](GridForm& g) { clickOn(buttonWithText(g.form.get(), "Anuluj")); }, "decisions" },
    };
    for (const CancelCase& c : cases) {
        everyCancelDrops(c);
        // Assertions in everyCancelDrops end just that call; without this check the next case
        // would start from a half-finished one.
        if (HasFatalFailure())
            return;
    }
    EXPECT_TRUE(prompt->allConsumed());
}

VORLIX_ON_BOTH_DIALECTS(CatalogueCancelTest);

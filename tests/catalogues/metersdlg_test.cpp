// The meters register on a protocol database: choosing a meter by search and
// double-click, Esc, the inactive filter with meters whose flag is empty,
// the certificate path, the guard on meters in use, and the access right.

#include "catalogues/ui/metersdlg.h"
#include "formcheck.h"
#include "modal.h"
#include "protocoltest.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Keeps one dialog for each test, built on the module's own meters dataset, so a filter or cursor
// the dialog leaves behind can be seen in the module as well.
class MetersDlgTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // Returning from the base SetUp does not stop this one. After a skip or a fatal failure
        // the module may not be there, so nothing below may run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests start with the right to edit; the access test at the end changes this setting
        // afterwards.
        settings.LoginMode = 1;
        // The access question is passed as a callback to the module, so it is answered from the
        // settings at the time of asking. The access test relies on this, as it changes them when
        // the dialog already exists.
        dialog = std::make_unique<TMetersDlg>(
            module->meters_sql, [this](int aclId) { return module->CheckAccess(aclId); });
        // No test here is meant to open the offer page, so a call counts as a failure instead of
        // starting a browser.
        dialog->OpenMetersOffer = [] { ADD_FAILURE() << "browser opened"; };
    }
    void TearDown() override
    {
        // The dialog works on the module's dataset and its callback reaches the module through the
        // fixture, so it goes before the base tears down. Resetting an empty pointer does nothing,
        // which covers a SetUp that returned early.
        dialog.reset();
        ProtocolTest::TearDown();
    }
    // Reads the first column from top to bottom through the grid's model, so it gives the rows as
    // the user sees them, after filter and order.
    QStringList listed(QTableView* grid)
    {
        QStringList out;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 0).data().toString();
        return out;
    }
    // The select page as "Dodaj miernik" shows it: the chosen id, -1 when cancelled.
    int choose(std::function<void(TMetersDlg&)> user)
    {
        dialog->SetPage(dialog->TabSheetMetersSelect);
        // A failed check inside still closes the dialog.
        OnModal<TMetersDlg>([user](TMetersDlg& d) {
            user(d);
            // The user's steps may have closed the dialog already, by Esc for example. One still
            // open is rejected here, as exec() below would otherwise not return.
            if (d.isVisible())
                d.done(QDialog::Rejected);
        });
        // exec() blocks until the dialog closes, so the steps had to be registered before it. The
        // result decides, not the id alone: SelectedMeterId may hold a meter after a cancel too.
        return dialog->exec() == QDialog::Accepted ? dialog->SelectedMeterId : -1;
    }
    // Looks the id up by type, as the tests do not know the keys given at insertion. An answer
    // that is no number becomes 0.
    int meterId(const QString& type)
    {
        return one(QStringLiteral("SELECT id FROM meters WHERE type = :t"), { { "t", type } }).toInt();
    }

    std::unique_ptr<TMetersDlg> dialog;
};

TEST_P(MetersDlgTest, SearchAndDoubleClickChoosesTheMeter)
{
    ScriptedPrompt prompt;
    TMetersDlg& d = *dialog;
    d.SetPage(d.TabSheetMetersSelect);
    d.show();
    // "Stary" is inactive; the meter with an empty flag counts as active.
    EXPECT_EQ(listed(d.MetersDBGridSelect), (QStringList { "MIC-10", "MZC-20" }));
    // Lower case on purpose: "mzc" must find "MZC-20".
    QTest::keyClicks(d.SearchEdit, QStringLiteral("mzc"));
    // An ASSERT, because the clicks below go to row 0 and mean this meter.
    ASSERT_EQ(listed(d.MetersDBGridSelect), (QStringList { "MZC-20" }));
    // The cell is in the second column, so choosing is not tied to the column with the type.
    const QRect cell = d.MetersDBGridSelect->visualRect(d.MetersDBGridSelect->model()->index(0, 1));
    // A double click is the second click of a pair.
    QTest::mouseClick(d.MetersDBGridSelect->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(d.MetersDBGridSelect->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.SelectedMeterId, meterId(QStringLiteral("MZC-20")));
    // The shared dataset is left unfiltered.
    EXPECT_FALSE(module->meters_sql->Filtered());
    // Two active meters and the inactive "X": neither the search nor the active-only filter stays
    // behind for other users of the dataset.
    EXPECT_EQ(module->meters_sql->RecordCount(), 3);
}

TEST_P(MetersDlgTest, SearchFindsInactiveMetersAndEscAddsNothing)
{
    ScriptedPrompt prompt;
    const int chosen = choose([this](TMetersDlg& d) {
        // "X" is inactive and missing from the list while the box is empty; a search reaches it
        // nevertheless.
        d.SearchEdit->setText(QStringLiteral("x"));
        EXPECT_EQ(listed(d.MetersDBGridSelect), (QStringList { "X" }));
        // A quote is a letter like any other.
        d.SearchEdit->setText(QStringLiteral("'"));
        EXPECT_TRUE(listed(d.MetersDBGridSelect).isEmpty());
        // Leaves MIC-10 as the current row before Esc, which is why its id is the one remembered
        // after the cancel.
        d.SearchEdit->setText(QStringLiteral("MIC"));
        // Sent to the dialog itself, where QDialog turns Esc into a reject.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(chosen, -1);
    // The current meter is still remembered.
    EXPECT_EQ(dialog->SelectedMeterId, meterId(QStringLiteral("MIC-10")));
}

TEST_P(MetersDlgTest, EditPageCertificateInactiveFilterAndPictures)
{
    ScriptedPrompt prompt;
    dialog->SetPage(dialog->TabSheetMetersEdit);
    dialog->show();
    EXPECT_EQ(listed(dialog->MetersDBGridEdit), (QStringList { "MIC-10", "MZC-20" }));
    dialog->ShowNotActiveCheckBox->click();
    EXPECT_EQ(listed(dialog->MetersDBGridEdit), (QStringList { "MIC-10", "MZC-20", "X" }));
    // Row 2 is "X"; an inactive meter is told apart by a struck-out font, which the model supplies
    // through FontRole.
    EXPECT_TRUE(dialog->MetersDBGridEdit->model()->index(2, 0).data(Qt::FontRole).value<QFont>().strikeOut());
    EXPECT_TRUE(FormIsClean(*dialog));
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    dialog->grab().save(QStringLiteral(VORLIX_PICTURES_DIR "/metersdlg-edit.png"));

    // The second meter: no certificate yet, so the file dialog starts nowhere.
    dialog->MetersDBGridEdit->setCurrentIndex(dialog->MetersDBGridEdit->model()->index(1, 0));
    // The file is never created. Only its path goes through the dialog and the database, and the
    // "ś" in the name has to survive both.
    const QString pdf = m_dir.filePath(QStringLiteral("świadectwo.pdf"));
    prompt.expectInput(pdf);
    dialog->LegDocAddBtn->click();
    EXPECT_TRUE(prompt.lastDir().isEmpty());
    EXPECT_EQ(prompt.lastFilter(),
        QStringLiteral("Szkic lub zdjęcie (*.jpg;*.bmp;*.png;*.pdf)|*.jpg;*.bmp;*.png;*.pdf"));
    // The test has not touched this box: adding a certificate ticks it.
    EXPECT_TRUE(dialog->LegPrintCheckBox->isChecked());
    dialog->PostBtn->click();
    const QVariantMap id { { "i", meterId(QStringLiteral("MZC-20")) } };
    EXPECT_EQ(one(QStringLiteral("SELECT leg_doc FROM meters WHERE id = :i"), id), pdf);
    EXPECT_EQ(one(QStringLiteral("SELECT leg_print FROM meters WHERE id = :i"), id), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(pdf)); // only the path is kept
    // Clearing the certificate takes the print tick off again, as the 0 in leg_print shows after
    // closing.
    dialog->LegDocClearBtn->click();
    dialog->SetNotActiveClick();
    // No PostBtn this time: accepting the dialog has to post both pending changes, the cleared
    // certificate and the inactive flag.
    dialog->accept();
    EXPECT_EQ(one(QStringLiteral("SELECT leg_print FROM meters WHERE id = :i"), id), QStringLiteral("0"));
    EXPECT_EQ(one(QStringLiteral("SELECT notactive FROM meters WHERE id = :i"), id), QStringLiteral("1"));

    dialog->SetPage(dialog->TabSheetMetersSelect);
    dialog->show();
    EXPECT_TRUE(FormIsClean(*dialog));
    dialog->grab().save(QStringLiteral(VORLIX_PICTURES_DIR "/metersdlg-select.png"));
    dialog->reject();
}

TEST_P(MetersDlgTest, TheCheckDateShownIsTheDateStored)
{
    ScriptedPrompt prompt;
    dialog->SetPage(dialog->TabSheetMetersEdit);
    dialog->show();
    // A new meter shows today and keeps today, untouched; its alarm then fires.
    dialog->InsertBtn->click();
    dialog->TypeEdit->setText(QStringLiteral("MPI-530"));
    // QLineEdit emits textEdited for typing but not for setText, so the signal is sent by hand to
    // make the change count as the user's.
    emit dialog->TypeEdit->textEdited(QStringLiteral("MPI-530"));
    EXPECT_EQ(dialog->LegDateEdit->date(), QDate::currentDate());
    dialog->LegDateCheckCheckBox->click();
    dialog->PostBtn->click();
    const QVariantMap id { { "i", meterId(QStringLiteral("MPI-530")) } };
    // The first ten characters are the date in the form 2027-03-31; a time the database may append
    // is cut off.
    EXPECT_EQ(one(QStringLiteral("SELECT leg_date FROM meters WHERE id = :i"), id).left(10),
        QDate::currentDate().toString(Qt::ISODate));
    // The one alarm belongs to the new meter: a date of today is already due, and the fixture's
    // own meters raise none.
    EXPECT_EQ(module->RefreshAlarms(), 1);

    // A meter without a date shows an empty box, not a date it does not keep.
    sql(QStringLiteral("UPDATE meters SET leg_date = NULL WHERE id = :i"), id);
    // The NULL was written behind the dialog's back, so the row has to be read again before the
    // box can show it.
    dialog->RefreshBtn->click();
    EXPECT_EQ(dialog->LegDateEdit->text().trimmed(), QString());
    // Setting a date on the empty box must count as an edit, so that Post has something to store.
    dialog->LegDateEdit->setDate(QDate(2027, 3, 31));
    dialog->PostBtn->click();
    EXPECT_EQ(one(QStringLiteral("SELECT leg_date FROM meters WHERE id = :i"), id).left(10), QStringLiteral("2027-03-31"));
    dialog->accept();
}

TEST_P(MetersDlgTest, WithNoMeterEveryBoxIsEmpty)
{
    ScriptedPrompt prompt;
    // Emptied first, so that no row in p_meters is left pointing to a deleted meter.
    sql(QStringLiteral("DELETE FROM p_meters"));
    sql(QStringLiteral("DELETE FROM meters"));
    dialog->SetPage(dialog->TabSheetMetersEdit);
    dialog->show();
    EXPECT_EQ(dialog->LegDateEdit->text().trimmed(), QString()); // not "2000-01-01"
    EXPECT_EQ(dialog->TypeEdit->text(), QString());
    EXPECT_FALSE(dialog->LegPrintCheckBox->isChecked());
    dialog->accept();
}

// Deletion has two outcomes. A meter used in a protocol leads to a second question and is only
// marked inactive; an unused one is removed after the first. Both ways of asking by key, Delete
// and F8, are used.
TEST_P(MetersDlgTest, MeterInUseBecomesInactiveInsteadOfDeleted)
{
    ScriptedPrompt prompt;
    dialog->SetPage(dialog->TabSheetMetersEdit);
    dialog->show();
    dialog->MetersDBGridEdit->setCurrentIndex(dialog->MetersDBGridEdit->model()->index(0, 0));
    // Two questions are expected in this order from a single key press: the general one, then the
    // one with the number of protocols.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony miernik?"), Prompt::Yes);
    prompt.expectAsk(
        QStringLiteral("Istnieją protokoły z wykorzystaniem tego Miernika!\nLiczba protokołów: 1"),
        Prompt::Yes);
    dialog->MetersDBGridEdit->setFocus();
    QTest::keyClick(dialog->MetersDBGridEdit, Qt::Key_Delete);
    const QVariantMap id { { "i", meterId(QStringLiteral("MIC-10")) } };
    // A value read from the row also proves that the row is still there.
    EXPECT_EQ(one(QStringLiteral("SELECT notactive FROM meters WHERE id = :i"), id), QStringLiteral("1"));

    // An unused meter goes.
    dialog->ShowNotActiveCheckBox->click();
    // MIC-10 has just become inactive and is listed again once the box is ticked, so the row of
    // "X" is looked up rather than assumed.
    const int rowX = int(listed(dialog->MetersDBGridEdit).indexOf(QStringLiteral("X")));
    dialog->MetersDBGridEdit->setCurrentIndex(dialog->MetersDBGridEdit->model()->index(rowX, 0));
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczony miernik?"), Prompt::Yes);
    QTest::keyClick(dialog->MetersDBGridEdit, Qt::Key_F8);
    // Three meters less "X"; MIC-10 still counts, being inactive only.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM meters")), QStringLiteral("2"));
    EXPECT_TRUE(prompt.allConsumed());
    dialog->accept();
}

TEST_P(MetersDlgTest, WithoutTheRightBothWaysToTheEditPageAreReadOnly)
{
    settings.LoginMode = 0;
    settings.LoggedUserId
        = sql(QStringLiteral("INSERT INTO users (lastname, isadmin) VALUES ('Pomiarowiec', 4) RETURNING id"))
              .toInt();
    // Any row with this id is removed first, so that the permissions inserted next are the only
    // ones under 7.
    sql(QStringLiteral("DELETE FROM acl WHERE id = 7"));
    sql(QStringLiteral(
        "INSERT INTO acl (id, description, pos, access_permissions) VALUES (7, 'Mierniki', 7, 3)"));
    ScriptedPrompt prompt;
    // A row joins the number of meters of a type with its name, such as "1MIC-10". The same query
    // after the loop must give the same answer.
    const QString before
        = one(QStringLiteral("SELECT COUNT(*) || type FROM meters GROUP BY type ORDER BY type"));
    // The edit page is reached once directly and once through EditBtn on the select page; the lock
    // must not depend on the way in.
    for (bool throughSelect : { false, true }) {
        SCOPED_TRACE(throughSelect);
        dialog->SetPage(throughSelect ? dialog->TabSheetMetersSelect : dialog->TabSheetMetersEdit);
        dialog->show();
        if (throughSelect)
            dialog->EditBtn->click();
        ASSERT_EQ(dialog->PageControlMeters->currentWidget(), dialog->TabSheetMetersEdit);
        EXPECT_FALSE(dialog->TypeEdit->isEnabled());
        EXPECT_FALSE(dialog->LegDocAddBtn->isEnabled());
        EXPECT_TRUE(dialog->InsertBtn->isHidden());
        EXPECT_TRUE(dialog->DeleteBtn->isHidden());
        EXPECT_EQ(dialog->MetersDBGridEdit->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Called directly, past the disabled controls, so the methods themselves have to refuse.
        // The accept that follows would post a change left pending.
        dialog->SetNotActiveClick();
        dialog->DeleteMeter();
        dialog->accept();
    }
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) || type FROM meters GROUP BY type ORDER BY type")), before);
    // The inactive one is still "X" alone, so SetNotActiveClick marked nothing in either round.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM meters WHERE notactive = 1")), QStringLiteral("1"));
}

// A TEST_P body runs only once its fixture is instantiated, which happens here for both dialects.
VORLIX_ON_BOTH_DIALECTS(MetersDlgTest);

} // namespace

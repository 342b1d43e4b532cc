// The protective-device catalogue on a protocol database: new devices and
// points on each page, a copy with its points, the guard on devices that
// protocols name, the access right, sorting, and the definition-file import.

#include "catalogues/protectionseditor.h"
#include "catalogues/ui/protectionseditdlg.h"
#include "formcheck.h"
#include "protocoltest.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Clicks the real buttons of the protective-device dialog and then reads the tables over the
// module's connection, so both the state on screen and the stored rows are checked. Each test
// starts from the three devices inserted in SetUp. The buttons act on the current row of the
// datasets behind d->Editor(), which is why a test locates its device before it clicks. Answers to
// questions and file choices are scripted ahead of the click that raises them, and the rights test
// arranges user and permissions before it opens the dialog.
class ProtectionsEditDlgTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // asked for here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests that change the catalogue run in this login mode; the rights test switches to
        // 0 and names a user.
        settings.LoginMode = 1;
        device = sql(
            QStringLiteral("INSERT INTO protections (description, type, manufacturer) VALUES ('S301 B16', "
                           "0, 'Zext') RETURNING id"))
                     .toInt();
        sql(QStringLiteral(
            "INSERT INTO protections (description, type, manufacturer) VALUES ('Bezpiecznik', 0, "
            "'ABB')"));
        sql(QStringLiteral(
            "INSERT INTO protections (description, type, manufacturer) VALUES ('P302', 1, 'Eti')"));
        // Each point gets five times its rated current as t_04 and four times as t_5, so 16 comes
        // with 80 and 64; the last test relies on the 80. The column name is quoted because IN is
        // a reserved word in SQL.
        for (int in : { 10, 16, 20 })
            sql(QStringLiteral(
                    "INSERT INTO protections_ia (protection_id, \"in\", t_04, t_5) VALUES (:p, :i, :a, :b)"),
                { { "p", device }, { "i", in }, { "a", in * 5 }, { "b", in * 4 } });
    }
    std::unique_ptr<TProtectionsEditDlg> dialog()
    {
        auto d = std::make_unique<TProtectionsEditDlg>(*module);
        d->show();
        return d;
    }
    // The left join keeps devices without points, with a count of 0. A line reads
    // description|type|points, as in "S301 B16|0|3", and the order by id lets two snapshots be
    // compared directly.
    QStringList devices()
    {
        QStringList out;
        QSqlQuery q(module->Connection());
        EXPECT_TRUE(
            q.exec(QStringLiteral("SELECT p.description, p.type, COUNT(i.id) FROM protections p LEFT JOIN "
                                  "protections_ia i ON i.protection_id = p.id GROUP BY p.id, p.description, "
                                  "p.type ORDER BY p.id")));
        while (q.next())
            out << QStringLiteral("%1|%2|%3")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return out;
    }
    // Reads the dataset's current row, so the answer depends on what was last located, inserted or
    // copied.
    QString current(TProtectionsEditDlg& d, const char* field)
    {
        return d.Editor().Devices().FieldByName(QString::fromLatin1(field)).AsString();
    }
    QStringList points()
    {
        QStringList out;
        QSqlQuery q(module->Connection());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT protection_id, \"in\" FROM protections_ia ORDER BY id")));
        while (q.next())
            out << q.value(0).toString() + QLatin1Char(':') + q.value(1).toString();
        return out;
    }

    // Id of "S301 B16", the one seeded device that has points; -1 until SetUp has inserted it.
    int device = -1;
};

TEST_P(ProtectionsEditDlgTest, InsertOnEachPageWithPointsAndPictures)
{
    ScriptedPrompt prompt;
    auto d = dialog();
    EXPECT_TRUE(FormIsClean(*d));
    d->DeviceButton("Insert")->click();
    ASSERT_EQ(d->OverPageControl->currentWidget(), d->CurveTabSheet);
    const QString id = current(*d, "id");
    // The id must exist before the save button is clicked, because the suggested name is built
    // from it: id 12 gives "_Zab nr 12".
    EXPECT_EQ(d->NameDBEdit->text(), QStringLiteral("_Zab nr ") + id);
    d->ManufacturerDBComboBox->setCurrentText(QStringLiteral("Hager"));
    d->PointButton("Insert")->click();
    d->PointButton("Insert")->click();
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    d->grab().save(QStringLiteral(VORLIX_PICTURES_DIR "/protectionseditdlg-curve.png"));
    SaveFormPicture(*d, QStringLiteral("protectionseditdlg-curve"));
    d->CharSaveBtn->click();
    EXPECT_EQ(d->OverPageControl->currentWidget(), d->SelectOverTabSheet);
    // The maker was set in the combo box only, so finding it in the table shows that the save
    // button stores the device together with its points.
    EXPECT_EQ(one("SELECT description || '|' || manufacturer || '|' || type FROM protections WHERE id = :i",
                  { { "i", id } }),
        QStringLiteral("_Zab nr %1|Hager|0").arg(id));
    // No rated current was typed for the two points: both inserts have to supply a value of 16 or
    // 17 themselves.
    EXPECT_EQ(one("SELECT COUNT(*) FROM protections_ia WHERE protection_id = :i AND \"in\" IN (16, 17)",
                  { { "i", id } }),
        QStringLiteral("2"));

    // Insert takes the type from the page that is shown. On page 1 the new row appears in the RCD
    // grid at once, and Post stores type 1.
    d->ProtectionsPageControl->setCurrentIndex(1);
    const int before = d->ProtRCDDBGrid->model()->rowCount();
    d->DeviceButton("Insert")->click();
    EXPECT_EQ(d->ProtRCDDBGrid->model()->rowCount(), before + 1);
    const QString rcd = current(*d, "id");
    d->DeviceButton("Post")->click();
    EXPECT_EQ(one("SELECT type FROM protections WHERE id = :i", { { "i", rcd } }), QStringLiteral("1"));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtectionsEditDlgTest, CopyTakesThePointsInOneGo)
{
    ScriptedPrompt prompt;
    auto d = dialog();
    ASSERT_TRUE(d->Editor().Devices().Locate("id", device));
    // With all rows selected beforehand, the copy has a selection to clear; at most one row may
    // remain selected.
    d->ProtOverDBGrid->selectAll();
    d->CopyProtectionBtn->click();
    EXPECT_EQ(current(*d, "description"), QStringLiteral("S301 B16 kopia"));
    // The copy is left open for editing, yet devices() already finds it with its three points, so
    // the rows are in the tables before the user changes anything.
    EXPECT_EQ(d->Editor().Devices().State(), DataSetState::Edit);
    EXPECT_TRUE(d->ProtOverDBGrid->selectionModel()->selectedRows().size() <= 1);
    EXPECT_TRUE(devices().contains(QStringLiteral("S301 B16 kopia|0|3")));
    EXPECT_EQ(d->Editor().Points().RecordCount(), 3);

    // An RCD is copied alone.
    d->ProtectionsPageControl->setCurrentIndex(1);
    d->CopyProtectionBtn->click();
    EXPECT_TRUE(devices().contains(QStringLiteral("P302 kopia|1|0")));
}

TEST_P(ProtectionsEditDlgTest, DeviceThatProtocolsNameIsNotDeleted)
{
    // A row of type 4 refers to its device through ref1. This one is what makes the device count
    // as used by the protocol.
    sql(QStringLiteral(
            "INSERT INTO m_values (p_id, type_id, lp, isgroup, ref1, string1) VALUES (:p, 4, 50000, 0, :d, "
            "'S301 B16')"),
        { { "p", protId }, { "d", device } });
    ScriptedPrompt prompt;
    auto d = dialog();
    const QStringList before = devices();
    ASSERT_TRUE(d->Editor().Devices().Locate("id", device));
    // The question comes first and the check for use second, so even a confirmed deletion ends in
    // the notice and leaves the catalogue as it was.
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć zaznaczone zabezpieczenie?"), Prompt::Yes);
    prompt.expectNotice(
        QStringLiteral("Istnieją protokoły z wykorzystaniem tego zabezpieczenia!\nLiczba protokołów: 1\n"
                       "\n - protokół nr 7, z dnia: 05.03.2024"));
    d->DeviceButton("Delete")->click();
    EXPECT_EQ(devices(), before);

    // One that no protocol names goes with its points.
    sql(QStringLiteral("UPDATE m_values SET ref1 = NULL"));
    prompt.expectAsk(QStringLiteral("Czy na pewno usunąć"), Prompt::Yes);
    ASSERT_TRUE(d->Editor().Devices().Locate("id", device));
    d->DeviceButton("Delete")->click();
    // No other seeded device has points, so an empty table means the deleted device took its three
    // along.
    EXPECT_EQ(one("SELECT COUNT(*) FROM protections_ia"), QStringLiteral("0"));
    EXPECT_EQ(devices().size(), before.size() - 1);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtectionsEditDlgTest, UserWithoutTheRightChangesNothing)
{
    settings.LoginMode = 0;
    settings.LoggedUserId
        = sql(QStringLiteral("INSERT INTO users (lastname, isadmin) VALUES ('Pomiarowiec', 4) RETURNING id"))
              .toInt();
    // Entry 10 governs the device catalogue. It is replaced with a row of known permissions, so
    // the outcome does not depend on what the database held before.
    sql(QStringLiteral("DELETE FROM acl WHERE id = 10"));
    sql(QStringLiteral(
        "INSERT INTO acl (id, description, pos, access_permissions) VALUES (10, 'Zabezpieczenia', 10, 1)"));
    ScriptedPrompt prompt;
    const QStringList before = devices();
    auto d = dialog();
    EXPECT_TRUE(d->DeviceButton("Insert")->isHidden());
    EXPECT_FALSE(d->CopyProtectionBtn->isEnabled());
    EXPECT_FALSE(d->ImportProtectionBtn->isEnabled());
    EXPECT_EQ(d->CharDBGrid->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Browsing the characteristic starts no edit.
    d->OverPageControl->setCurrentWidget(d->CurveTabSheet);
    EXPECT_EQ(d->Editor().Devices().State(), DataSetState::Browse);
    EXPECT_FALSE(d->NameDBEdit->isEnabled());
    // The editor refuses by itself and returns false, so the rule does not rest on hidden or
    // disabled buttons alone.
    EXPECT_FALSE(d->Editor().InsertDevice());
    EXPECT_FALSE(d->Editor().CopyDevice());
    EXPECT_FALSE(d->Editor().DeleteDevice());
    // In Qt, hiding a button does not stop click(), only disabling it does. Neither this click nor
    // closing the dialog may write anything.
    d->DeviceButton("Delete")->click();
    d->done(1);
    EXPECT_EQ(devices(), before);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtectionsEditDlgTest, SortCtrlAAndDownloadResult)
{
    ScriptedPrompt prompt;
    auto d = dialog();
    // Captures d by reference, so after d receives a second dialog the same helper reads that one.
    // It asks the grid's model and therefore returns the order shown, not the stored one.
    auto names = [&] {
        QStringList out;
        for (int r = 0; r < d->ProtOverDBGrid->model()->rowCount(); ++r)
            out << d->ProtOverDBGrid->model()->index(r, 0).data().toString();
        return out;
    };
    EXPECT_EQ(names(), (QStringList { "Bezpiecznik", "S301 B16" }));
    // The maker column: Zext after ABB, then the other way.
    d->ProtOverDBGrid->horizontalHeader()->sectionClicked(1);
    // ABB before Zext happens to be the same order as by name; only the second click, which turns
    // it round, shows that the maker column is in use.
    EXPECT_EQ(names(), (QStringList { "Bezpiecznik", "S301 B16" }));
    d->ProtOverDBGrid->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(names(), (QStringList { "S301 B16", "Bezpiecznik" }));
    EXPECT_EQ(d->Editor().SortField(), QStringLiteral("manufacturer"));
    // Text that is no field name is turned down with false.
    EXPECT_FALSE(d->Editor().SortBy(QStringLiteral("id; DROP TABLE protections"), true));

    ASSERT_TRUE(d->Editor().Devices().Locate("id", device));
    d->OverPageControl->setCurrentWidget(d->CurveTabSheet);
    d->CharDBGrid->setFocus();
    QTest::keyClick(d->CharDBGrid, Qt::Key_A, Qt::ControlModifier);
    // selectedRows() counts rows selected across all columns, so 3 means that Ctrl+A took the
    // points 10, 16 and 20 whole.
    EXPECT_EQ(d->CharDBGrid->selectionModel()->selectedRows().size(), 3);

    d->OverPageControl->setCurrentWidget(d->SelectOverTabSheet);
    d->DownloadProtectionBtn->click();
    // Without an OnDownload handler the button ends the dialog and hands result 4 to the caller.
    EXPECT_EQ(d->result(), 4);

    // In the program "Pobierz" runs the update over the catalogue, which stays open and shows what came.
    d = dialog();
    int downloads = 0;
    d->OnDownload = [&] {
        ++downloads;
        // The row is written with plain SQL, past the dialog's datasets, so it can show up in the
        // grid only if the dialog reads its devices again once the handler returns.
        sql(QStringLiteral(
            "INSERT INTO protections (description, type) VALUES ('Wyłącznik nadprądowy B', 0)"));
    };
    d->DownloadProtectionBtn->click();
    EXPECT_EQ(downloads, 1);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(names(), (QStringList { "Bezpiecznik", "S301 B16", "Wyłącznik nadprądowy B" }));
}

TEST_P(ProtectionsEditDlgTest, ImportAddsNewDevicesOnceAndRefusesABrokenFile)
{
    ScriptedPrompt prompt;
    auto d = dialog();
    const QString dir = QStringLiteral(VORLIX_FIXTURES_DIR "/");
    prompt.expectInput(dir + QStringLiteral("devices-utf8.ini"));
    d->ImportProtectionBtn->click();
    EXPECT_EQ(prompt.lastFilter(), QStringLiteral("Definicja zabezpieczeń (*.ini)|*.ini"));
    const QStringList once = devices();
    EXPECT_TRUE(once.contains(QStringLiteral("Bezpiecznik gG 25|0|1")));
    EXPECT_TRUE(once.contains(QStringLiteral("Wyłącznik różnicowoprądowy 30 mA|1|0")));
    // "S301 B16" was there already and keeps its own three points.
    EXPECT_TRUE(once.contains(QStringLiteral("S301 B16|0|3")));
    // The page shown keeps listing overcurrent devices only.
    EXPECT_EQ(d->ProtOverDBGrid->model()->rowCount(), 3);

    prompt.expectInput(dir + QStringLiteral("devices-utf8.ini"));
    d->ImportProtectionBtn->click();
    EXPECT_EQ(devices(), once);

    prompt.expectInput(dir + QStringLiteral("broken.ini"));
    prompt.expectNotice(QStringLiteral("Wiersz 7 [Zły B6]"));
    d->ImportProtectionBtn->click();
    // One bad line refuses the whole file, so the catalogue still equals the earlier snapshot.
    EXPECT_EQ(devices(), once);
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_P(ProtectionsEditDlgTest, OpenProtocolsReadTheChangedPoints)
{
    ScriptedPrompt prompt;
    // Changed before openProtocol() loads the rows. Rated current 16 and time 0.4 lead to the
    // seeded point whose t_04 is 80.
    sql(QStringLiteral("UPDATE m_values SET ref1 = :d, string1 = 'S301 B16', value1 = 16, value6 = 0.4 WHERE "
                       "type_id = 4"),
        { { "d", device } });
    auto data = openProtocol();
    SqlDataSet* rows = data->m_values_client;
    // A filter could hide the type 4 row from Locate.
    rows->SetFiltered(false);
    // value2 is derived: writing value6 again, even with the same 0.4, makes the row take its
    // current from the device's points. The checks are EXPECT because ASSERT cannot be used in a
    // lambda that returns a value.
    auto ia = [rows] {
        EXPECT_TRUE(rows->Locate("type_id", 4));
        EXPECT_TRUE(rows->Edit());
        rows->FieldByName("value6").SetValue(0.4);
        rows->Post();
        return rows->FieldByName("value2").AsFloat();
    };
    ASSERT_EQ(ia(), 80);
    auto d = dialog();
    ASSERT_TRUE(d->Editor().Devices().Locate("id", device));
    SqlDataSet& points = d->Editor().Points();
    ASSERT_TRUE(points.Locate("in", 16.0));
    points.Edit();
    points.FieldByName("t_04").SetValue(90);
    // The point is still being edited here; the save button has to post it.
    d->CharSaveBtn->click();
    // The protocol stayed open throughout, so 90 instead of 80 shows that the lookup does not go
    // on using points read before the change.
    EXPECT_EQ(ia(), 90);
}

// TEST_P cases run only once their suite is instantiated, here for both database dialects.
VORLIX_ON_BOTH_DIALECTS(ProtectionsEditDlgTest);

} // namespace

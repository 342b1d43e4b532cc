// The lighting calculation dialog with the real norms catalogue: the
// requirement chosen through "Norma..." and derived by the lighting type,
// a stored requirement found again, the emergency types' typed illuminance,
// and the two point calculators.

#include "catalogues/lightnorms.h"
#include "catalogues/ui/lightnormsdlg.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/measgridactions.h"
#include "editor/ui/oswldlg.h"
#include "editor/ui/oswobldlg.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/resultgrid.h"
#include "formcheck.h"
#include "lightnormstest.h"
#include "modal.h"
#include "verdicts/resulttable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class OswOblDlgTest : public LightNormsTest
{
protected:
    void SetUp() override
    {
        LightNormsTest::SetUp();
        // As the program installs it: the catalogue's selection page.
        previous = EditorServices::current().ChooseLightingRequirement;
        EditorServices::current().ChooseLightingRequirement = [this](QWidget* owner, int normId, int groupId,
                                                                   int valuesId) {
            TOswNormDlg norms(*module, owner);
            norms.LocateNormId = normId;
            norms.LocateGroupId = groupId;
            norms.LocateValuesId = valuesId;
            norms.SetPage(TOswNormDlg::SelectPage);
            return norms.exec() == QDialog::Accepted;
        };
    }
    void TearDown() override
    {
        EditorServices::current().ChooseLightingRequirement = previous;
        LightNormsTest::TearDown();
    }
    // "Norma..." choosing the requirement valuesId.
    void choose(TOSWOblDlg& dlg, int valuesId)
    {
        bool shown = false;
        OnModal<TOswNormDlg>([&](TOswNormDlg& norms) {
            shown = true;
            EXPECT_EQ(norms.CurrentPage(), TOswNormDlg::SelectPage);
            EXPECT_TRUE(module->osw_sql->Locate("osw_values_id", valuesId));
            norms.OkButton->click();
        });
        dlg.OswNormButton->click();
        EXPECT_TRUE(shown);
    }
    std::function<bool(QWidget*, int, int, int)> previous;
};

} // namespace

TEST_P(OswOblDlgTest, TheChosenRequirementIsDerivedByTheLightingType)
{
    ScriptedPrompt prompt;
    TOSWOblDlg dlg(nullptr, module.get());
    dlg.TypeCombo->setCurrentIndex(3);
    dlg.GroupId = dlg.ValuesId = -1;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    ASSERT_TRUE(dlg.OswNormButton->isVisible());
    ASSERT_TRUE(dlg.OswNormButton->isEnabled());

    // Edition 2012, E 750 around the task: 500 lx and Uo 0.4.
    choose(dlg, drawing);
    EXPECT_EQ(dlg.GroupId, offices);
    EXPECT_EQ(dlg.ValuesId, drawing);
    EXPECT_EQ(dlg.NormEdition, OswEdition2012);
    EXPECT_EQ(dlg.RequiredE, 500);
    EXPECT_EQ(dlg.RequiredUo, 0.4);
    EXPECT_EQ(dlg.RequiredUGRL, 16);
    EXPECT_EQ(dlg.RequiredRa, 80);
    EXPECT_EQ(dlg.RequiredEmaxEmin, 40);
    EXPECT_EQ(dlg.OSW_Norma_EmEdit->text(), QStringLiteral("500"));
    EXPECT_EQ(dlg.OSW_Norma_UyEdit->text(), QStringLiteral("0,4"));
    EXPECT_EQ(dlg.OswNormMemo->toPlainText(), QStringLiteral("PN-EN 12464-1:2012, 2 Biura, 2.2 Kreślenie 50% skali"));
    EXPECT_FALSE(dlg.OSW_Norma_EmEdit->isEnabled());
    EXPECT_TRUE(FormIsClean(dlg));
    QDir().mkpath(QStringLiteral(VORLIX_PICTURES_DIR));
    EXPECT_TRUE(dlg.grab().save(QDir(QStringLiteral(VORLIX_PICTURES_DIR)).filePath("oswobldlg_norm.png")));
    SaveFormPicture(dlg, QStringLiteral("OSWOblDlg"));
    dlg.accept();

    // A stored requirement is found again when the dialog opens: the background
    // area of the corridor is a third of 100 lx, up to a multiple of 5.
    dlg.TypeCombo->setCurrentIndex(4);
    dlg.GroupId = corridors;
    dlg.ValuesId = corridor;
    dlg.show();
    EXPECT_EQ(dlg.RequiredE, 35);
    EXPECT_EQ(dlg.RequiredUo, 0.1);
    EXPECT_EQ(dlg.GroupId, corridors);
    EXPECT_TRUE(dlg.OswNormMemo->toPlainText().endsWith(QStringLiteral("1.1 Korytarze i strefy komunikacyjne")));
    dlg.reject();
}

TEST_P(OswOblDlgTest, EmergencyTypesTakeTheTypedIlluminanceOrTheirDefault)
{
    ScriptedPrompt prompt;
    TOSWOblDlg dlg(nullptr, module.get());
    struct Case {
        int type;
        const char* typed;
        double e;
        bool editable;
    };
    const Case cases[] = {
        { 6, "7", 1.0, true },
        { 6, "0,5", 0.5, true },
        { 6, "abc", 1.0, true },
        { 5, "3", 3.0, true },
        { 8, "", 0.5, true },
        { 10, "", 5.0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.typed);
        dlg.TypeCombo->setCurrentIndex(c.type);
        dlg.show();
        EXPECT_FALSE(dlg.OswNormButton->isVisible());
        EXPECT_EQ(dlg.OSW_Norma_EmEdit->isEnabled(), c.editable);
        // Disabled, type 10's edit still shows the window colour.
        if (c.type == 10) {
            EXPECT_EQ(dlg.OSW_Norma_EmEdit->palette().color(QPalette::Disabled, QPalette::Base),
                dlg.OSW_Norma_EmEdit->palette().color(QPalette::Active, QPalette::Base));
        }
        EXPECT_EQ(dlg.AllMeasResultCheckBox->isChecked(), c.type >= 6);
        if (c.editable)
            dlg.OSW_Norma_EmEdit->setText(QString::fromUtf8(c.typed));
        dlg.accept();
        EXPECT_EQ(dlg.RequiredE, c.e);
        EXPECT_EQ(dlg.NormText, QStringLiteral("PN-EN 1838 Zastosowanie oświetlenia. Oświetlenie awaryjne."));
        EXPECT_EQ(dlg.RequiredRa, c.type >= 6 && c.type <= 8 ? 40 : 0);
    }
}

TEST_P(OswOblDlgTest, AReopenedEmergencyRoomKeepsItsIlluminance)
{
    ScriptedPrompt prompt;
    TOSWOblDlg dlg(nullptr, module.get());
    struct Case {
        int type;
        double stored; // value2 as the editor hands it over; -1: empty
        const char* shown;
        double e;
    };
    const Case cases[] = {
        { 5, 3, "3", 3 },
        { 6, 0.5, "0,5", 0.5 },
        { 7, 2, "2", 2 },
        { 8, -2, "-2", -2 },
        { 6, -1, "1", 1 },
        // Type 10's edit cannot be typed into: its default every time.
        { 10, 7, "5", 5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.stored);
        // In the editor's order: the type first, then the stored members.
        dlg.TypeCombo->setCurrentIndex(c.type);
        dlg.RequiredE = c.stored;
        dlg.GroupId = dlg.ValuesId = -1;
        dlg.show();
        EXPECT_EQ(dlg.OSW_Norma_EmEdit->text(), QString::fromUtf8(c.shown));
        dlg.accept();
        EXPECT_EQ(dlg.RequiredE, c.e);
    }
    // A type change still starts from the default.
    dlg.TypeCombo->setCurrentIndex(6);
    dlg.RequiredE = 3;
    dlg.show();
    dlg.TypeCombo->setCurrentIndex(7);
    EXPECT_EQ(dlg.RequiredE, 0.5);
    dlg.reject();
}

TEST_P(OswOblDlgTest, AMissingCatalogueRecordKeepsTheStoredRequirement)
{
    ScriptedPrompt prompt;
    TOSWOblDlg dlg(nullptr, module.get());
    // A room stored with the drawing requirement, whose record is then deleted.
    auto reopen = [&] {
        dlg.TypeCombo->setCurrentIndex(3);
        dlg.RequiredE = 500;
        dlg.RequiredUGRL = 16;
        dlg.RequiredRa = 80;
        dlg.RequiredUo = 0.4;
        dlg.RequiredEmaxEmin = -1;
        dlg.GroupId = offices;
        dlg.ValuesId = drawing;
        dlg.NormText = QStringLiteral("PN-EN 12464-1:2012, 2 Biura, 2.2 Kreślenie 50% skali");
        dlg.show();
    };
    reopen();
    EXPECT_FALSE(dlg.NormMissingLabel->isVisible());
    dlg.reject();

    sql(QStringLiteral("DELETE FROM osw_values WHERE id = :id"), { { "id", drawing } });
    for (SqlDataSet* ds : { module->osw_sql, module->osw_values_sql })
        ds->Close();
    // The list stands on another requirement (the corridor, E 100) than the stored one.
    reopen();
    EXPECT_TRUE(dlg.NormMissingLabel->isVisible());
    EXPECT_EQ(dlg.OSW_Norma_EmEdit->text(), QStringLiteral("500"));
    EXPECT_EQ(dlg.OSW_Norma_UyEdit->text(), QStringLiteral("0,4"));
    EXPECT_EQ(dlg.OswNormMemo->toPlainText(), QStringLiteral("PN-EN 12464-1:2012, 2 Biura, 2.2 Kreślenie 50% skali"));
    EXPECT_TRUE(FormIsClean(dlg));
    SaveFormPicture(dlg, QStringLiteral("OSWOblDlg-missing"));
    dlg.accept();
    EXPECT_EQ(dlg.RequiredE, 500);
    EXPECT_EQ(dlg.RequiredUGRL, 16);
    EXPECT_EQ(dlg.RequiredRa, 80);
    EXPECT_EQ(dlg.RequiredUo, 0.4);
    EXPECT_EQ(dlg.RequiredEmaxEmin, -1);
    EXPECT_EQ(dlg.GroupId, offices);
    EXPECT_EQ(dlg.ValuesId, drawing);
    EXPECT_EQ(dlg.NormText, QStringLiteral("PN-EN 12464-1:2012, 2 Biura, 2.2 Kreślenie 50% skali"));

    // Choosing a requirement that exists ends it: 500 lx of writing gives 300 around the task.
    reopen();
    choose(dlg, office);
    EXPECT_FALSE(dlg.NormMissingLabel->isVisible());
    EXPECT_EQ(dlg.ValuesId, office);
    EXPECT_EQ(dlg.RequiredE, 300);
    dlg.reject();
}

TEST_P(OswOblDlgTest, CalculatorsPutTheirCountIntoThePoints)
{
    ScriptedPrompt prompt;
    TOSWOblDlg dlg(nullptr, module.get());
    dlg.TypeCombo->setCurrentIndex(1);
    dlg.show();
    ASSERT_TRUE(dlg.CalculatorPointsPanel->isVisible());
    dlg.PointsLabeledEdit->setValue(0);
    EXPECT_FALSE(dlg.AddPointsCheckBox->isChecked());
    dlg.PageControlGrid->setCurrentIndex(1);
    dlg.MinP->setValue(10);
    dlg.MinQ->setValue(5);
    dlg.MinHm->setValue(2.8);
    dlg.CalcButtonClick();
    EXPECT_EQ(dlg.PointsLabeledEdit->value(), 9);
    EXPECT_TRUE(dlg.AddPointsCheckBox->isChecked());
    dlg.PageControlGrid->setCurrentIndex(0);
    dlg.RecP->setValue(100);
    dlg.RecQ->setValue(20);
    dlg.CalcPNButtonClick();
    EXPECT_EQ(dlg.PointsLabeledEdit->value(), 806);
    // The mesh in the language's notation, as the dimensions beside it.
    EXPECT_EQ(dlg.RecGridLabel->text(), QStringLiteral("p=1,62 [m], 62 x 13"));
    EXPECT_EQ(dlg.RecP->text(), QStringLiteral("100,0"));
    // A double click on the caption folds the calculator and unfolds it again.
    QTest::mouseDClick(dlg.CalculatorPointsPanel, Qt::LeftButton, {}, QPoint(30, 5));
    EXPECT_FALSE(dlg.PageControlGrid->isVisible());
    QTest::mouseDClick(dlg.CalculatorPointsPanel, Qt::LeftButton, {}, QPoint(30, 5));
    EXPECT_TRUE(dlg.PageControlGrid->isVisible());
    // The room is kept for the next use.
    dlg.reject();
    EXPECT_EQ(dlg.RoomLength, 100);
    EXPECT_EQ(dlg.RoomWidth, 20);
}

VORLIX_ON_BOTH_DIALECTS(OswOblDlgTest);

namespace
{

class RoadLuminanceTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        form = std::make_unique<TProtEditForm>(nullptr, protId, *module, settings);
        ASSERT_TRUE(form->Opened());
        form->CategoryPanelExpand(1);
        form->show();
        const int node = form->ProtData->AddStructNode(QStringLiteral("T"), 25, rootId, 1000, 0, 0, 0);
        ASSERT_GT(node, 0);
        ASSERT_TRUE(form->ProtData->prot_struct_client->Locate("id", node));
        table = std::make_unique<TResultTable>(MeasKind(25), 2, 0, true, module->Connection(), TableTitleSource {});
        form->ShowResultTable(table.get());
        rows = form->ProtData->m_values_client;
    }
    void TearDown() override
    {
        form.reset();
        ProtocolTest::TearDown();
    }
    // "Luminancja dróg" from the grid, closed with OK on a new area of class 2.
    void addArea(const QString& name, int points)
    {
        TMeasGridActions& actions = *form->GridActions;
        actions.ExecDialog = [&](QDialog* d) {
            auto* road = qobject_cast<TOSWLDlg*>(d);
            EXPECT_TRUE(road);
            if (!road)
                return int(QDialog::Rejected);
            road->show();
            // Off on a group row, which the dialog would edit: the user ticks it.
            if (!road->AddPointsCheckBox->isChecked())
                road->AddPointsCheckBox->click();
            road->CircuitEdit->setText(name);
            road->TypeCombo->setCurrentIndex(2);
            road->PointsLabeledEdit->setValue(points);
            road->accept();
            return road->result();
        };
        actions.OSWLEditAction->trigger();
        actions.ExecDialog = nullptr;
    }
    // The circuits in line order.
    QStringList circuitsByLp()
    {
        std::vector<std::pair<double, QString>> lines;
        for (int r = 0; r < rows->RecordCount(); ++r)
            lines.emplace_back(rows->ValueAt(r, rows->FieldByName("lp").Index()).toDouble(),
                rows->ValueAt(r, rows->FieldByName("circuit").Index()).toString());
        std::sort(lines.begin(), lines.end());
        QStringList circuits;
        for (const auto& line : lines)
            circuits << line.second;
        return circuits;
    }

    std::unique_ptr<TProtEditForm> form;
    std::unique_ptr<TResultTable> table;
    SqlDataSet* rows = nullptr;
};

} // namespace

TEST_P(RoadLuminanceTest, OkPutsANewAreaAfterTheLastRow)
{
    ScriptedPrompt prompt;
    addArea(QStringLiteral("Obszar A"), 2);
    ASSERT_EQ(circuitsByLp(), (QStringList { "Obszar A", "Punkt 1", "Punkt 2" }));
    // Standing on the first area's group row or on one of its points, a new
    // area goes after the last row, and the first area stays as it was.
    for (int current : { 0, 1 }) {
        SCOPED_TRACE(current);
        ASSERT_TRUE(rows->Locate("circuit", current == 0 ? QStringLiteral("Obszar A") : QStringLiteral("Punkt 1")));
        const QString name = QStringLiteral("Obszar %1").arg(current == 0 ? 'B' : 'C');
        const QStringList before = circuitsByLp();
        addArea(name, 1);
        EXPECT_EQ(circuitsByLp(), (before + QStringList { name, "Punkt 1" }));
    }
    // The first area kept its name and class.
    ASSERT_TRUE(rows->Locate("circuit", QStringLiteral("Obszar A")));
    EXPECT_EQ(rows->FieldByName("isgroup").AsInteger(), 1);
    EXPECT_EQ(rows->FieldByName("ref1").AsInteger(), 2);
}

VORLIX_ON_BOTH_DIALECTS(RoadLuminanceTest);

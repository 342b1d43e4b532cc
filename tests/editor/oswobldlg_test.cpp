// The lighting calculation dialog with the real norms catalogue: the
// requirement chosen through "Norma..." and derived by the lighting type,
// a stored requirement found again, the emergency types' typed illuminance,
// and the two point calculators.

#include "catalogues/lightnorms.h"
#include "catalogues/ui/lightnormsdlg.h"
#include "editor/ui/editorservices.h"
#include "editor/ui/oswobldlg.h"
#include "formcheck.h"
#include "lightnormstest.h"
#include "modal.h"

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
        if (c.type == 10)
            EXPECT_EQ(dlg.OSW_Norma_EmEdit->palette().color(QPalette::Disabled, QPalette::Base),
                dlg.OSW_Norma_EmEdit->palette().color(QPalette::Active, QPalette::Base));
        EXPECT_EQ(dlg.AllMeasResultCheckBox->isChecked(), c.type >= 6);
        if (c.editable)
            dlg.OSW_Norma_EmEdit->setText(QString::fromUtf8(c.typed));
        dlg.accept();
        EXPECT_EQ(dlg.RequiredE, c.e);
        EXPECT_EQ(dlg.NormText, QStringLiteral("PN-EN 1838 Zastosowanie oświetlenia. Oświetlenie awaryjne."));
        EXPECT_EQ(dlg.RequiredRa, c.type >= 6 && c.type <= 8 ? 40 : 0);
    }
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
    EXPECT_EQ(dlg.RecGridLabel->text(), QStringLiteral("p=1.62 [m], 62 x 13"));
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

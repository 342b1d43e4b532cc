// The protocol editor and its dialogs in English and German: every caption
// translated, nothing cut or pushed onto a neighbour.

#include "catalogues/ui/lightnormsdlg.h"
#include "catalogues/ui/metersdlg.h"
#include "catalogues/ui/protectionsdlg.h"
#include "catalogues/ui/protectionseditdlg.h"
#include "editor/ui/additionalconditionsdlg.h"
#include "editor/ui/circutsdlg.h"
#include "editor/ui/decisionsdlg.h"
#include "editor/ui/noteslistform.h"
#include "editor/ui/oswldlg.h"
#include "editor/ui/oswobldlg.h"
#include "editor/ui/proteditform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/resultgrid.h"
#include "editor/ui/rtfeditdlg.h"
#include "editor/ui/templatelistform.h"
#include "editor/ui/toolseditdlg.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "protocoltest.h"
#include "scriptedprompt.h"
#include "shell/settings.h"
#include "tabletools/ui/measadddlg.h"
#include "tabletools/ui/meascountdlg.h"
#include "tabletools/ui/measmnipdlg.h"
#include "tabletools/ui/measrndsetupdlg.h"
#include "tabletools/ui/wizarddlgs.h"
#include "verdicts/gridlayouts.h"
#include "verdicts/resulttable.h"

#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolBox>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

class EditorLanguagesTest : public ProtocolTest
{
};

TEST_P(EditorLanguagesTest, TheEditorsThreePagesInEnglishAndGerman)
{
    ForEachTranslation([&](const char* language) {
        TProtEditForm form(nullptr, protId, *module, settings);
        ASSERT_TRUE(form.Opened());
        form.resize(1200, 800);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(form.DetailsCategoryPanelGroup->itemText(0),
            InLanguage(language, "Protocol &header", "Protokoll&kopf"));
        const char* pages[] = { "header", "results", "notes" };
        for (int page = 0; page < 3; ++page) {
            SCOPED_TRACE(pages[page]);
            form.CategoryPanelExpand(page);
            SettleLayouts();
            EXPECT_TRUE(FormIsClean(form, form.size()));
            SaveFormPicture(form,
                QStringLiteral("editor %1, %2").arg(QLatin1String(pages[page]), QLatin1String(language)));
        }
        EXPECT_TRUE(PolishTextsIn(form).isEmpty())
            << PolishTextsIn(form).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(PolishActionTextsIn(form).isEmpty())
            << PolishActionTextsIn(form).join(QLatin1Char('\n')).toStdString();
    });
}

TEST_P(EditorLanguagesTest, TheEditorsDialogsInEnglishAndGerman)
{
    ScriptedPrompt prompt;
    std::unique_ptr<TPData> data = openProtocol();
    ASSERT_TRUE(data);
    struct Dialog {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        const char* data = nullptr; // a control whose Polish texts are data (stored values, prices in zł)
    };
    const Dialog dialogs[] = {
        { "additional conditions",
            [&] { return std::make_unique<TAdditionalConditionsDlg>(nullptr, *data); } },
        { "circuits", [&] { return std::make_unique<TCircutsDlg>(*module, settings); } },
        { "verdicts", [&] { return std::make_unique<TDecisionsDlg>(*module); } },
        { "lighting calculations", [&] { return std::make_unique<TOSWOblDlg>(nullptr, module.get()); } },
        { "road luminance", [&] { return std::make_unique<TOSWLDlg>(nullptr, *data); } },
        { "power tool", [&] { return std::make_unique<TToolsEditDlg>(nullptr, data.get()); } },
        { "text editor", [&] { return std::make_unique<TRtfEditDlg>(nullptr, module.get()); } },
        { "template chooser", [&] { return std::make_unique<TTemplateListForm>(nullptr, *module); } },
        { "table tools", [&] { return std::make_unique<TMeasMnipDlg>(settings); } },
        { "insert row", [&] { return std::make_unique<TMeasAddDlg>(); } },
        { "generator settings", [&] { return std::make_unique<TMeasRndSetupDlg>(); } },
        { "wizard choice",
            [&] {
                const auto t
                    = [](const char* text) { return QCoreApplication::translate("vorlix::TWizard", text); };
                return std::make_unique<TWizardChoiceDlg>(t("Spawarka wg. PN-EN 60974-4"),
                    t("Określ sposób podłączenia spawarki"),
                    QStringList { t("Podłączenie wtykowe o prądzie znamionowym do 32A"),
                        t("Podłączenie wtykowe o prądzie znamionowym większym niż 32A"),
                        t("Podłączenie stałe bez specjalnych środków"),
                        t("Podłączenie stałe ze wzmocnionym przewodem ochronnym") },
                    450);
            } },
        { "summary", [&] { return std::make_unique<TMeasCountDlg>(*module, settings); }, "TotalsLabel" },
        { "lighting norms", [&] { return std::make_unique<TOswNormDlg>(*module); } },
        { "meters",
            [&] { return std::make_unique<TMetersDlg>(module->meters_sql, [](int) { return true; }); } },
        { "protective device choice", [&] { return std::make_unique<TProtectionsDlg>(*module); } },
        { "protective devices", [&] { return std::make_unique<TProtectionsEditDlg>(*module); } },
    };
    ForEachTranslation([&](const char* language) {
        for (const Dialog& d : dialogs) {
            SCOPED_TRACE(d.name);
            std::unique_ptr<QWidget> dialog = d.make();
            EXPECT_TRUE(FormIsClean(*dialog));
            QStringList polish = PolishTextsIn(*dialog);
            if (d.data)
                polish = polish.filter(
                    QRegularExpression(QStringLiteral("^(?!%1: )").arg(QLatin1String(d.data))));
            EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
            SaveFormPicture(
                *dialog, QStringLiteral("%1, %2").arg(QLatin1String(d.name), QLatin1String(language)));
        }
    });
}

// Posted language changes, and the work they start, run through.
void Settle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

TEST_P(EditorLanguagesTest, AnOpenEditorSwitchesWholeWithTheLanguageKeepingItsWork)
{
    TProtEditForm form(nullptr, protId, *module, settings);
    ASSERT_TRUE(form.Opened());
    form.resize(1200, 800);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.CategoryPanelExpand(1);
    ASSERT_TRUE(form.ProtData->prot_struct_client->Locate("id", tableId));
    form.StructForm->ProtStructTreeViewAfterSelectionChange();
    const QString title = form.GridTitleLabel->text();
    // Unsaved work: a number typed into the header.
    DataSet& prot = *form.ProtData->prot_client;
    ASSERT_TRUE(form.ProtData->BeginProtocolEdit() && (prot.State() == DataSetState::Edit || prot.Edit()));
    prot.FieldByName("number_text").SetValue(QStringLiteral("77/2026"));
    ForEachTranslation([&](const char* language) {
        Settle();
        EXPECT_EQ(form.DetailsCategoryPanelGroup->itemText(0),
            InLanguage(language, "Protocol &header", "Protokoll&kopf"));
        EXPECT_EQ(form.DetailsCategoryPanelGroup->currentIndex(), 1);
        // The table shown is the protocol's own, titled as stored.
        EXPECT_EQ(form.GridTitleLabel->text(), title);
        EXPECT_GT(form.UniDBGrid->model()->columnCount(), 2);
        QStringList polish
            = PolishTextsIn(form).filter(QRegularExpression(QStringLiteral("^(?!GridTitleLabel: )")));
        EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(PolishActionTextsIn(form).isEmpty())
            << PolishActionTextsIn(form).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(form.NumberEdit->text(), "77/2026");
        EXPECT_TRUE(form.HasUnsavedChanges());
        EXPECT_TRUE(FormIsClean(form, form.size()));
        SaveFormPicture(form, QStringLiteral("editor after a switch to %1").arg(QLatin1String(language)));
    });
    Settle();
    EXPECT_EQ(form.DetailsCategoryPanelGroup->itemText(0), "Na&główek protokołu");
    EXPECT_EQ(form.ActionToolBar1->actions().first()->iconText(), "&Zamknij");
    EXPECT_EQ(form.NumberEdit->text(), "77/2026");
}

TEST(EditorGridLanguages, EveryKindsColumnTitlesAndNewTablesTitleInEnglishAndGerman)
{
    TSettings settings;
    settings.TableTitles = settings.StandardTableTitles;
    ForEachTranslation([&](const char*) {
        QStringList polish;
        const QRegularExpression& letter = PolishLetter();
        for (int kind = 2; kind <= 39; ++kind) {
            const QString title = TResultTable::KindTitle(MeasKind(kind), TResultTable::TitlesOf(settings));
            if (title.contains(letter))
                polish << QStringLiteral("kind %1 title: %2").arg(kind).arg(title);
            for (int net = 1; net <= 5; ++net)
                for (bool on : { false, true }) {
                    GridSwitches s;
                    s.kind = MeasKind(kind);
                    s.netId = net;
                    s.kableFELV = on;
                    s.rcdTestOnly = !on;
                    s.showOdgrCont = on;
                    s.odbRcdShowIdTd = on;
                    s.trriShowK = on;
                    s.bkrtMainValue = on;
                    for (const GridColumn& c : GridLayoutOf(s))
                        for (const QString& text : { c.header, c.caption, c.headerHint })
                            if (text.contains(letter))
                                polish << QStringLiteral("kind %1 %2: %3").arg(kind).arg(c.field, text);
                }
        }
        polish.removeDuplicates();
        EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(File, EditorLanguagesTest, ::testing::Values(Dialect::File), DialectName);

} // namespace

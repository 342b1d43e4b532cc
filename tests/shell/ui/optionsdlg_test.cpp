// The options dialog: settings into the controls on show, back on OK only
// when every value is sound, nothing on Cancel except fonts and foot texts.

#include "formcheck.h"
#include "richtext/rtf.h"
#include "scriptedprompt.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/translations.h"
#include "shell/ui/optionsdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QScrollArea>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Starts a test with logins off, which is mode 1, and with level 1, the administrator's. Tests
// change the settings, show the dialog on them, work its controls, and compare the settings after
// OK or Cancel. Texts the dialog would write through its callback are gathered in written.
class OptionsDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        settings.ActiveProfile = QStringLiteral("Profil 1");
        settings.LoginMode = 1;
        settings.LoggedUserLevel = 1;
    }
    // Hands the dialog to the test, which can hide it and show it again to have the controls
    // refilled. The callback holds the fixture's this, so the dialog must not outlive the fixture.
    std::unique_ptr<TOptionsDlg> Show()
    {
        auto dlg = std::make_unique<TOptionsDlg>(settings);
        // Takes the place of the real store: a change of the login mode arrives here as
        // "nologin=1" or "nologin=0".
        dlg->WriteSettingText = [this](const QString& name, const QString& value) {
            written << name + QLatin1Char('=') + value;
        };
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }
    // Returns a reference into the settings, so a test can both set a title and read it back
    // through the same call.
    QString& title(TableSlot slot) { return settings.TableTitles[size_t(slotIndex(slot))]; }

    ScriptedPrompt prompt;
    TSettings settings;
    QStringList written;
};

// One setting, its control, the value shown for a stored value, and the value stored for a changed control.
struct Binding {
    // Names the row in a failure message through SCOPED_TRACE; it need not equal the name of a
    // setting.
    const char* name;
    // Puts the starting value into the settings before the dialog is shown.
    std::function<void(TSettings&)> store;
    // Reads the control as text, so that flags, numbers and strings fit in one table and compare
    // alike.
    std::function<QString(TOptionsDlg&)> shown;
    QString expectShown;
    // Works the control as a user would; it may do nothing, for a value that has to survive OK
    // untouched.
    std::function<void(TOptionsDlg&)> change;
    // Reads the setting back after OK, again as text, to be compared with expectStored.
    std::function<QString(const TSettings&)> stored;
    QString expectStored;
};

QString B(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
// QString::number keeps six significant digits by default: 20000 gives "20000" and 2.5 gives
// "2.5", but 1000000 would give "1e+06". Keep the values of the table within that.
QString N(double v) { return QString::number(v); }

// All rows travel through one dialog and one OK, so a setting that disturbs another shows up as a
// failure of that other row.
TEST_F(OptionsDlgTest, EverySettingIsShownAndTakenBackOnOk)
{
    // Some rows hold a rule besides the plain copy. Frequency 7 is item 2 of its list, and item 3
    // stores 31. A period of 600 ends as 500 and 25 grid lines as 10, the tops of their ranges.
    // PrintTOCStructOnly is inverted: true shows an unticked box, and ticking it stores false. A
    // date format that is not in the list shows index -1 and is kept as it was. The insulation
    // value is shown with a comma, "0,5", and also read with a point, "1.25".
    const Binding table[] = {
        { "ToolBarVisible", [](TSettings& s) { s.ToolBarVisible = true; },
            [](TOptionsDlg& d) { return B(d.ToolbarCheckBox->isChecked()); }, "1",
            [](TOptionsDlg& d) { d.ToolbarCheckBox->setChecked(false); },
            [](const TSettings& s) { return B(s.ToolBarVisible); }, "0" },
        { "BakcUpFreq 7 with backups on", [](TSettings& s) { s.AskForBackUp = true, s.BakcUpFreq = 7; },
            [](TOptionsDlg& d) { return N(d.BackUpFreqComboBox->currentIndex()); }, "2",
            [](TOptionsDlg& d) { d.BackUpFreqComboBox->setCurrentIndex(3); },
            [](const TSettings& s) { return N(s.BakcUpFreq); }, "31" },
        { "BackUpPeriod", [](TSettings& s) { s.BackUpPeriod = 15; },
            [](TOptionsDlg& d) { return N(d.BackUpPeriodEdit->value()); }, "15",
            [](TOptionsDlg& d) { d.BackUpPeriodEdit->setValue(600); },
            [](const TSettings& s) { return N(s.BackUpPeriod); }, "500" },
        { "BackupDir", [](TSettings& s) { s.BackupDir = QStringLiteral("/kopie"); },
            [](TOptionsDlg& d) { return d.BackupDirEdit->text(); }, "/kopie",
            [](TOptionsDlg& d) { d.BackupDirEdit->setText(QStringLiteral("/inne")); },
            [](const TSettings& s) { return s.BackupDir; }, "/inne" },
        { "NoOfAlertsDays", [](TSettings& s) { s.NoOfAlertsDays = 31; },
            [](TOptionsDlg& d) { return N(d.NoOfAlertsDaysSpinEdit->value()); }, "31",
            [](TOptionsDlg& d) { d.NoOfAlertsDaysSpinEdit->setValue(0); },
            [](const TSettings& s) { return N(s.NoOfAlertsDays); }, "0" },
        { "SQLTimeout", [](TSettings& s) { s.SQLTimeout = 30; },
            [](TOptionsDlg& d) { return N(d.SQLTimeoutSpinEdit->value()); }, "30",
            [](TOptionsDlg& d) { d.SQLTimeoutSpinEdit->setValue(90); },
            [](const TSettings& s) { return N(s.SQLTimeout); }, "90" },
        { "LangId English", [](TSettings& s) { s.LangId = 1033; },
            [](TOptionsDlg& d) { return d.LangComboBox->currentText(); }, "English",
            [](TOptionsDlg& d) { d.LangComboBox->setCurrentIndex(2); },
            [](const TSettings& s) { return N(s.LangId); }, "1031" },
        { "MeasDateFormat", [](TSettings& s) { s.MeasDateFormat = QStringLiteral("yyyy-mm"); },
            [](TOptionsDlg& d) { return N(d.MeasDateFormatComboBox->currentIndex()); }, "2",
            [](TOptionsDlg& d) { d.MeasDateFormatComboBox->setCurrentIndex(0); },
            [](const TSettings& s) { return s.MeasDateFormat; }, "mmmm yyyy" },
        { "NextDateFormat unknown is kept", [](TSettings& s) { s.NextDateFormat = QStringLiteral("dd.mm"); },
            [](TOptionsDlg& d) { return N(d.NextDateFormatComboBox->currentIndex()); }, "-1",
            [](TOptionsDlg&) {}, [](const TSettings& s) { return s.NextDateFormat; }, "dd.mm" },
        { "PrintTOCStructOnly inverted", [](TSettings& s) { s.PrintTOCStructOnly = true; },
            [](TOptionsDlg& d) { return B(d.PrintTOCStructOnlyCheckBox->isChecked()); }, "0",
            [](TOptionsDlg& d) { d.PrintTOCStructOnlyCheckBox->setChecked(true); },
            [](const TSettings& s) { return B(s.PrintTOCStructOnly); }, "0" },
        { "ProtNoFormat", [](TSettings& s) { s.ProtNoFormat = QStringLiteral("#/rrrr"); },
            [](TOptionsDlg& d) { return d.ProtNoFormatEdit->text(); }, "#/rrrr",
            [](TOptionsDlg& d) { d.ProtNoFormatEdit->setText(QStringLiteral("$z-#")); },
            [](const TSettings& s) { return s.ProtNoFormat; }, "$z-#" },
        { "PrintLeftMargin, standard margins", [](TSettings& s) { s.PrintLeftMargin = 2.5; },
            [](TOptionsDlg& d) { return N(d.MarginLeftFloatSpinEdit->value()); }, "2.5",
            [](TOptionsDlg& d) { d.StandardMarginBtn->click(); },
            [](const TSettings& s) { return N(s.PrintLeftMargin); }, "1.5" },
        { "PageNumbersProtDatePrint", [](TSettings& s) { s.PageNumbersProtDatePrint = true; },
            [](TOptionsDlg& d) { return B(d.PageNumbersProtDatePrintCheckBox->isChecked()); }, "1",
            [](TOptionsDlg& d) { d.PageNumbersProtDatePrintCheckBox->setChecked(false); },
            [](const TSettings& s) { return B(s.PageNumbersProtDatePrint); }, "0" },
        { "GridLinesCount clamped", [](TSettings& s) { s.GridLinesCount = 3; },
            [](TOptionsDlg& d) { return N(d.GridLinesCountEdit->value()); }, "3",
            [](TOptionsDlg& d) { d.GridLinesCountEdit->setValue(25); },
            [](const TSettings& s) { return N(s.GridLinesCount); }, "10" },
        { "PreviewZoomMode", [](TSettings& s) { s.PreviewZoomMode = 6; },
            [](TOptionsDlg& d) { return d.PreviewZoomComboBox->currentText(); }, "Szerokość strony",
            [](TOptionsDlg& d) { d.PreviewZoomComboBox->setCurrentIndex(7); },
            [](const TSettings& s) { return N(s.PreviewZoomMode); }, "7" },
        { "ResultYes typed", [](TSettings& s) { s.ResultYes = QStringLiteral("Pozytywna"); },
            [](TOptionsDlg& d) { return d.ComboBoxResultYes->currentText(); }, "Pozytywna",
            [](TOptionsDlg& d) { d.ComboBoxResultYes->setCurrentText(QStringLiteral("Dobrze")); },
            [](const TSettings& s) { return s.ResultYes; }, "Dobrze" },
        { "IZOMeterUnit", [](TSettings& s) { s.IZOMeterUnit = 2; },
            [](TOptionsDlg& d) { return d.IZOUnitComboBox->currentText(); }, "GΩ",
            [](TOptionsDlg& d) { d.IZOUnitComboBox->setCurrentIndex(1); },
            [](const TSettings& s) { return N(s.IZOMeterUnit); }, "1" },
        { "IZORwValue", [](TSettings& s) { s.IZORwValue = 0.5; },
            [](TOptionsDlg& d) { return d.IZORwValueEdit->text(); }, "0,5",
            [](TOptionsDlg& d) { d.IZORwValueEdit->setText(QStringLiteral("1.25")); },
            [](const TSettings& s) { return N(s.IZORwValue); }, "1.25" },
        { "RCDIdUnit mA", [](TSettings& s) { s.RCDIdUnit = -3; },
            [](TOptionsDlg& d) { return d.ComboBox_RCDIdUnit->currentText(); }, "mA",
            [](TOptionsDlg& d) { d.ComboBox_RCDIdUnit->setCurrentIndex(0); },
            [](const TSettings& s) { return N(s.RCDIdUnit); }, "0" },
        { "RCDtdDecimals hidden yet copied", [](TSettings& s) { s.RCDtdDecimals = 4; },
            [](TOptionsDlg& d) { return N(d.SpinEdit_RCDtdDecimals->value()); }, "4",
            [](TOptionsDlg& d) { d.SpinEdit_RCDtdDecimals->setValue(2); },
            [](const TSettings& s) { return N(s.RCDtdDecimals); }, "2" },
        { "SWZITLeakageMethod", [](TSettings& s) { s.SWZITLeakageMethod = 1; },
            [](TOptionsDlg& d) { return N(d.SWZITMethodComboBox->currentIndex()); }, "1",
            [](TOptionsDlg& d) { d.SWZITMethodComboBox->setCurrentIndex(0); },
            [](const TSettings& s) { return N(s.SWZITLeakageMethod); }, "0" },
        { "KABLEMeterMaxValue", [](TSettings& s) { s.KABLEMeterMaxValue = 20000; },
            [](TOptionsDlg& d) { return N(d.CSpinEdit_KABLEMeterMaxValue->value()); }, "20000",
            [](TOptionsDlg& d) { d.CSpinEdit_KABLEMeterMaxValue->setValue(10); },
            [](const TSettings& s) { return N(s.KABLEMeterMaxValue); }, "10" },
        { "ShowODGRCont", [](TSettings& s) { s.ShowODGRCont = true; },
            [](TOptionsDlg& d) { return B(d.ODGRShowContCheckBox->isChecked()); }, "1",
            [](TOptionsDlg& d) { d.ODGRShowContCheckBox->setChecked(false); },
            [](const TSettings& s) { return B(s.ShowODGRCont); }, "0" },
        { "OswTimeDefault", [](TSettings& s) { s.OswTimeDefault = 5; },
            [](TOptionsDlg& d) { return d.OSW_TimeCombo->currentText(); }, ">3h - spełnia",
            [](TOptionsDlg& d) { d.OSW_TimeCombo->setCurrentIndex(2); },
            [](const TSettings& s) { return N(s.OswTimeDefault); }, "2" },
        { "BkrtMainValue", [](TSettings& s) { s.BkrtMainValue = 1; },
            [](TOptionsDlg& d) { return N(d.BkrtMainValueComboBox->currentIndex()); }, "1",
            [](TOptionsDlg& d) { d.BkrtMainValueComboBox->setCurrentIndex(0); },
            [](const TSettings& s) { return N(s.BkrtMainValue); }, "0" },
        { "PrintColumnWidthSymbol", [](TSettings& s) { s.PrintColumnWidthSymbol = 1.5; },
            [](TOptionsDlg& d) { return N(d.PrintColumnWidthSymbolSpinEdit->value()); }, "1.5",
            [](TOptionsDlg& d) { d.PrintColumnWidthSymbolSpinEdit->setValue(2.0); },
            [](const TSettings& s) { return N(s.PrintColumnWidthSymbol); }, "2" },
        { "RCD title", [](TSettings& s) { s.TableTitles[size_t(slotIndex(TableSlot::RCD))] = QStringLiteral("R"); },
            [](TOptionsDlg& d) { return d.KindOf(TableSlot::RCD)->title->text(); }, "R",
            [](TOptionsDlg& d) { d.KindOf(TableSlot::RCD)->title->setText(QStringLiteral("Wyłączniki")); },
            [](const TSettings& s) { return s.TableTitles[size_t(slotIndex(TableSlot::RCD))]; }, "Wyłączniki" },
        { "CompanyName", [](TSettings& s) { s.CompanyName = QStringLiteral("Elektro s.c."); },
            [](TOptionsDlg& d) { return d.CompanyNameEdit->text(); }, "Elektro s.c.",
            [](TOptionsDlg& d) { d.CompanyNameEdit->setText(QStringLiteral("Pomiar sp. z o.o.")); },
            [](const TSettings& s) { return s.CompanyName; }, "Pomiar sp. z o.o." },
        { "CompanyStreet, PostCode, Town and TaxNumber",
            [](TSettings& s) { s.CompanyStreet = QStringLiteral("Polna 1"), s.CompanyTown = QStringLiteral("Toruń"); },
            [](TOptionsDlg& d) {
                // The slashes keep the place of an empty field: with just street and town set, the
                // four give "Polna 1//Toruń/", so a value in the wrong field would show.
                return QStringList { d.CompanyStreetEdit->text(), d.CompanyPostCodeEdit->text(),
                    d.CompanyTownEdit->text(), d.CompanyTaxNumberEdit->text() }
                    .join(QLatin1Char('/'));
            },
            "Polna 1//Toruń/",
            [](TOptionsDlg& d) {
                // Clearing the street must store an empty text and not keep "Polna 1". The town is
                // left alone and has to come back unchanged.
                d.CompanyStreetEdit->clear();
                d.CompanyPostCodeEdit->setText(QStringLiteral("87-100"));
                d.CompanyTaxNumberEdit->setText(QStringLiteral("956-000-11-22"));
            },
            [](const TSettings& s) {
                return QStringList { s.CompanyStreet, s.CompanyPostCode, s.CompanyTown, s.CompanyTaxNumber }.join(
                    QLatin1Char('/'));
            },
            "/87-100/Toruń/956-000-11-22" },
        { "PAT custom-foot flag",
            [](TSettings& s) { s.TableFootCustom[size_t(slotIndex(TableSlot::PAT))] = true; },
            [](TOptionsDlg& d) { return B(d.KindOf(TableSlot::PAT)->custom->isChecked()); }, "1",
            [](TOptionsDlg& d) { d.KindOf(TableSlot::PAT)->custom->setChecked(false); },
            [](const TSettings& s) { return B(s.TableFootCustom[size_t(slotIndex(TableSlot::PAT))]); }, "0" },
    };
    // The settings must be complete before Show, because the controls are filled from them when
    // the dialog is shown.
    for (const Binding& b : table)
        b.store(settings);
    auto dlg = Show();
    // Checks a row and changes it in the same pass. A change that spilled over into the control of
    // a later row would therefore fail that row's check.
    for (const Binding& b : table) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.shown(*dlg), b.expectShown);
        b.change(*dlg);
    }
    dlg->OKBtn->click();
    // OK ends the dialog with 1, the value of QDialog::Accepted.
    EXPECT_EQ(dlg->result(), 1);
    for (const Binding& b : table) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(b.stored(settings), b.expectStored);
    }
    EXPECT_TRUE(written.isEmpty()) << "the login mode was not touched";
}

// The verdict words the options suggest show in the interface's language
// and are kept as the program's words, which every printout prints in its
// own; a word the user types is kept as typed.
TEST_F(OptionsDlgTest, SuggestedVerdictWordsAreKeptAsTheProgramsWords)
{
    // Switches to German for the length of the test. As a destructor does the switching back,
    // Polish returns even when an ASSERT leaves the test early, and later tests that expect Polish
    // texts are not affected. It is declared before the dialogs, so it also goes after them.
    struct German {
        German()
        {
            SetCurrentLanguage(Language::German);
            InstallFormTranslations(Language::German);
        }
        ~German()
        {
            SetCurrentLanguage(Language::Polish);
            InstallFormTranslations(Language::Polish);
        }
    } german;
    // The settings hold the Polish words, and the dialog translates them for display: "Pozytywna"
    // shows as "Positiv", "Nie" as "Nein".
    settings.ResultYes = QStringLiteral("Pozytywna");
    settings.ResultNo = QStringLiteral("Nie");
    {
        auto dlg = Show();
        EXPECT_EQ(dlg->ComboBoxResultYes->currentText(), QStringLiteral("Positiv"));
        EXPECT_EQ(dlg->ComboBoxResultNo->currentText(), QStringLiteral("Nein"));
        // The item is looked up by its German text, as that is what the list holds in this
        // language.
        dlg->ComboBoxResultNo->setCurrentIndex(dlg->ComboBoxResultNo->findText(QStringLiteral("Negativ")));
        dlg->OKBtn->click();
    }
    // Untouched, the word makes the whole round from "Pozytywna" to "Positiv" and back. Without
    // the way back, OK alone would put a German word into the settings.
    EXPECT_EQ(settings.ResultYes, QStringLiteral("Pozytywna"));
    EXPECT_EQ(settings.ResultNo, QStringLiteral("Negatywna"));
    {
        auto dlg = Show();
        // "Gut" is no translation of a suggested word, so there is nothing to turn it back into.
        dlg->ComboBoxResultYes->setCurrentText(QStringLiteral("Gut"));
        dlg->OKBtn->click();
    }
    EXPECT_EQ(settings.ResultYes, QStringLiteral("Gut"));
}

TEST_F(OptionsDlgTest, CancelKeepsEverySettingAndBackupsOffKeepTheFrequency)
{
    settings.BakcUpFreq = 3; // no item of the list
    auto dlg = Show();
    // A frequency without an item falls back to the first one on display, and the list is disabled
    // because backups are off.
    EXPECT_EQ(dlg->BackUpFreqComboBox->currentIndex(), 0);
    EXPECT_FALSE(dlg->BackUpFreqComboBox->isEnabled());
    // Code can still change a disabled control, so Cancel has something to discard here.
    dlg->BackUpFreqComboBox->setCurrentIndex(1);
    dlg->ProtNoFormatEdit->setText(QStringLiteral("zmieniony"));
    dlg->CancelBtn->click();
    // Cancel ends this dialog with 2, not with 0, the value of QDialog::Rejected.
    EXPECT_EQ(dlg->result(), 2);
    EXPECT_EQ(settings.ProtNoFormat, QString());

    dlg->show();
    EXPECT_EQ(dlg->ProtNoFormatEdit->text(), QString()) << "every show starts again from the settings";
    dlg->OKBtn->click();
    // The list showed its first item when OK was pressed. Taking that item's value would have
    // replaced the stored 3, though the user could not even reach the control.
    EXPECT_EQ(settings.BakcUpFreq, 3) << "backups are off";
}

TEST_F(OptionsDlgTest, ABadInsulationValueBlocksOkAndChangesNothing)
{
    settings.IZORwValue = 1.0;
    auto dlg = Show();
    // Two sound changes go along with the bad one, to show that OK checks the values before it
    // copies any of them.
    dlg->ToolbarCheckBox->setChecked(true);
    dlg->GridLinesCountEdit->setValue(7);
    dlg->IZORwValueEdit->setText(QStringLiteral("abc"));
    prompt.expectNotice(QStringLiteral("\"abc\""));
    dlg->OKBtn->click();
    EXPECT_TRUE(prompt.allConsumed());
    EXPECT_TRUE(dlg->isVisible());
    // The dialog also turns to the sub-page that holds the bad field, so the user sees what to
    // correct.
    EXPECT_EQ(dlg->PageControlResults->currentWidget(), dlg->IZORwValueEdit->parentWidget());
    EXPECT_FALSE(settings.ToolBarVisible);
    // Still 0 and not the 7 typed above: a copy that stopped halfway at the bad value would leave
    // the settings mixed.
    EXPECT_EQ(settings.GridLinesCount, 0);
    EXPECT_EQ(settings.IZORwValue, 1.0);

    dlg->IZORwValueEdit->setText(QStringLiteral("2,5")); // the decimal comma of Polish users too
    dlg->OKBtn->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(settings.IZORwValue, 2.5);
    // The refused OK left the other controls as the user had set them, so the tick from before the
    // refusal is taken now.
    EXPECT_TRUE(settings.ToolBarVisible);
}

TEST_F(OptionsDlgTest, LoginSwitchWritesTheModeOnlyWhenItChanges)
{
    // The box is the reverse of the mode: 0 means logins are on and ticks it, 1 means they are
    // off.
    settings.LoginMode = 0;
    settings.LoggedUserId = 4;
    settings.LoggedUserLevel = 2;
    auto dlg = Show();
    EXPECT_TRUE(dlg->LoginCheckBox->isChecked());
    EXPECT_FALSE(dlg->LoginCheckBox->isEnabled()) << "only an administrator switches logins";
    dlg->OKBtn->click();
    // The box still agrees with the mode, so OK writes nothing and the user stays logged in.
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(settings.LoggedUserId, 4);

    settings.LoggedUserLevel = 1;
    // Showing the dialog again makes it look at the level anew, which is now that of an
    // administrator.
    dlg->show();
    ASSERT_TRUE(dlg->LoginCheckBox->isEnabled());
    dlg->LoginCheckBox->setChecked(false);
    dlg->OKBtn->click();
    // The text written carries the mode itself, so "nologin=1" goes with LoginMode 1.
    EXPECT_EQ(written, QStringList { QStringLiteral("nologin=1") });
    EXPECT_EQ(settings.LoginMode, 1);
    // Switching logins off drops the logged-in user, but level 1 stays, the level at which the box
    // may be switched.
    EXPECT_EQ(settings.LoggedUserId, -1);
    EXPECT_EQ(settings.LoggedUserLevel, 1);

    dlg->show();
    EXPECT_FALSE(dlg->LoginCheckBox->isChecked());
    dlg->LoginCheckBox->setChecked(true);
    dlg->OKBtn->click();
    EXPECT_EQ(written.last(), QStringLiteral("nologin=0"));
    EXPECT_EQ(settings.LoginMode, 0);
}

TEST_F(OptionsDlgTest, LoginsStayOffWithoutTheAdministratorPassword)
{
    // Both variables are captured by reference, so the same callback refuses first and agrees once
    // given is set to true.
    int asked = 0;
    bool given = false;
    auto dlg = Show();
    dlg->EnsureAdministratorPassword = [&] {
        ++asked;
        return given;
    };
    ASSERT_FALSE(dlg->LoginCheckBox->isChecked());
    // On a small screen the page scrolls: the box is brought into sight as a user would.
    // The box's own mark is clicked: a check box wider than its text takes no click beside it.
    const QPoint mark(8, dlg->LoginCheckBox->height() / 2);
    // Goes through the scroll areas and uses those that contain the box, so the test does not
    // depend on how the pages are nested.
    auto inSight = [&] {
        for (QScrollArea* scroll : dlg->findChildren<QScrollArea*>())
            if (scroll->isAncestorOf(dlg->LoginCheckBox))
                scroll->ensureWidgetVisible(dlg->LoginCheckBox);
    };
    inSight();
    // A real click is sent, since setChecked would change the box without the clicked signal. The
    // point is relative to the box, so scrolling does not alter it.
    QTest::mouseClick(dlg->LoginCheckBox, Qt::LeftButton, {}, mark);
    // The question comes with the click and not with OK, and a refusal takes the tick back at
    // once.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(dlg->LoginCheckBox->isChecked());
    dlg->OKBtn->click();
    // With the tick taken back, the box agrees with mode 1 again and OK finds no change to write.
    EXPECT_TRUE(written.isEmpty());
    EXPECT_EQ(settings.LoginMode, 1);

    given = true;
    dlg->show();
    inSight();
    QTest::mouseClick(dlg->LoginCheckBox, Qt::LeftButton, {}, mark);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(dlg->LoginCheckBox->isChecked());
    dlg->OKBtn->click();
    EXPECT_EQ(written, QStringList { QStringLiteral("nologin=0") });
}

TEST_F(OptionsDlgTest, FootTextSavedInTheEditorStaysAfterCancelWhileItsFlagDoesNot)
{
    // A reference into the settings, so the checks below see what the editor stored without asking
    // the dialog.
    QByteArray& foot = settings.TableFoots[size_t(slotIndex(TableSlot::RCD))];
    foot = Rtf::fromPlainText(QStringLiteral("stara stopka"));
    auto dlg = Show();
    const auto* rcd = dlg->KindOf(TableSlot::RCD);
    ASSERT_TRUE(rcd);
    // Without the program's editor there is nothing to edit the foot in.
    EXPECT_FALSE(rcd->edit->isEnabled());
    // A bare stand-in for the rich-text editor: its text area and modal result.
    dlg->FootEditor = [](QWidget* owner, QByteArray& text) {
        // The contract with the dialog: the text comes in by reference and is replaced when the
        // result is 1; with another result it stays as it was.
        QDialog editor(owner);
        QTextDocument doc;
        Rtf::read(text, &doc);
        auto* edit = new QTextEdit(&editor);
        // The name is how answerEditor finds this text area in the open editor.
        edit->setObjectName(QStringLiteral("LMDRichEdit"));
        edit->setDocument(&doc);
        const int result = editor.exec();
        if (result == 1)
            text = Rtf::write(doc);
        // The document is declared after the editor and so destroyed before it. Taking it away
        // here keeps the text area from holding a document that is gone.
        edit->setDocument(nullptr);
        return result;
    };
    // The foot buttons are enabled when the dialog is shown, so a FootEditor set on an open dialog
    // needs another show to count.
    dlg->hide();
    dlg->show();
    ASSERT_TRUE(rcd->edit->isEnabled());
    auto answerEditor = [](const QString& text, bool save) {
        // Clicking the edit button blocks in the editor's exec(), so the answer is queued
        // beforehand and runs inside that event loop. It captures by value, because answerEditor
        // has returned by then.
        QTimer::singleShot(0, [text, save] {
            auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(editor);
            auto* edit = editor->findChild<QTextEdit*>(QStringLiteral("LMDRichEdit"));
            ASSERT_TRUE(edit);
            // Holds for both calls: the second editor opens with the old text again, so what was
            // abandoned in the first left no trace.
            EXPECT_EQ(edit->toPlainText(), QStringLiteral("stara stopka"));
            edit->setPlainText(text);
            // Gives 1 for save and 2 for cancel, the results that the callback above tells apart.
            editor->done(save ? 1 : 2);
        });
    };
    answerEditor(QStringLiteral("porzucona"), false);
    rcd->edit->click();
    EXPECT_EQ(Rtf::toPlainText(foot).trimmed(), QStringLiteral("stara stopka"));
    EXPECT_FALSE(rcd->custom->isChecked());

    answerEditor(QStringLiteral("nowa stopka RCD"), true);
    rcd->edit->click();
    // Saving a text ticks its custom flag as well, which the abandoned edit before it did not do.
    EXPECT_TRUE(rcd->custom->isChecked());
    dlg->CancelBtn->click();
    // The editor wrote the text straight into the settings, out of Cancel's reach. The flag lived
    // in a check box, which is copied on OK, so it remains false.
    EXPECT_EQ(Rtf::toPlainText(foot).trimmed(), QStringLiteral("nowa stopka RCD"));
    EXPECT_FALSE(settings.TableFootCustom[size_t(slotIndex(TableSlot::RCD))]);
}

TEST_F(OptionsDlgTest, StandardTitlesCoverEveryKindOnlyOnOk)
{
    title(TableSlot::INSP) = QStringLiteral("moje oględziny");
    title(TableSlot::PAT) = QStringLiteral("moje PAT");
    auto dlg = Show();
    // The button fills the title fields and leaves the settings alone; that is why Cancel below
    // still finds the user's own titles.
    dlg->DefaultTableTitleBtn->click();
    for (const auto& kind : dlg->Kinds)
        EXPECT_EQ(kind.title->text(), settings.StandardTableTitles[size_t(slotIndex(kind.slot))]);
    dlg->CancelBtn->click();
    EXPECT_EQ(title(TableSlot::PAT), QStringLiteral("moje PAT"));
    // The fields are refilled with the user's titles here, so the button has to be pressed again
    // before OK.
    dlg->show();
    dlg->DefaultTableTitleBtn->click();
    dlg->OKBtn->click();
    EXPECT_EQ(title(TableSlot::PAT), settings.StandardTableTitles[size_t(slotIndex(TableSlot::PAT))]);
    EXPECT_EQ(title(TableSlot::INSP), settings.StandardTableTitles[size_t(slotIndex(TableSlot::INSP))]);
}

TEST_F(OptionsDlgTest, HeaderProfilesEditOneAtATimeAndOkStoresTheShownOne)
{
    // Stored lines end in a carriage return and line feed, the last one too, while the memo shows
    // plain line breaks and none at the end. Storing has to restore that form, as the check of
    // "Krótka 2" at the end shows.
    settings.Profiles[0].HeaderLine = QStringLiteral("Firma\r\nul. Długa 1\r\n");
    settings.Profiles[1].HeaderLineUser = QStringLiteral("tel. 22 000");
    auto dlg = Show();
    EXPECT_EQ(dlg->HeaderProfilesComboBox->currentText(), QStringLiteral("Profil 1"));
    EXPECT_EQ(dlg->HeaderLineMemo->toPlainText(), QStringLiteral("Firma\nul. Długa 1"));
    // A changed profile asks before another is shown: Cancel stays on it, No drops the text.
    dlg->HeaderLineMemo->setPlainText(QStringLiteral("porzucone"));
    const QString question = QStringLiteral("Zmieniono nagłówek profilu „Profil 1”");
    prompt.expectAsk(question, Prompt::Cancel);
    dlg->HeaderProfilesComboBox->setCurrentIndex(1);
    // On Cancel the list must jump back to item 0, or it would name one profile while the fields
    // show another.
    EXPECT_EQ(dlg->HeaderProfilesComboBox->currentIndex(), 0);
    EXPECT_EQ(dlg->HeaderLineMemo->toPlainText(), QStringLiteral("porzucone"));
    prompt.expectAsk(question, Prompt::No);
    dlg->HeaderProfilesComboBox->setCurrentIndex(1);
    EXPECT_EQ(dlg->HeaderLineUserEdit->text(), QStringLiteral("tel. 22 000"));
    // Unchanged, nothing is asked; Yes keeps what was typed.
    dlg->HeaderProfilesComboBox->setCurrentIndex(0);
    EXPECT_EQ(dlg->HeaderLineMemo->toPlainText(), QStringLiteral("Firma\nul. Długa 1"));
    dlg->HeaderLineMemo->setPlainText(QStringLiteral("Firma\nul. Krótka 2"));
    prompt.expectAsk(question, Prompt::Yes);
    // The Yes answer keeps the edited text for profile 1 although the dialog moves on to profile
    // 2; OK later leaves it in the settings.
    dlg->HeaderProfilesComboBox->setCurrentIndex(1);
    // "Zmień profil" says it stored the profile.
    prompt.expectNotice(QStringLiteral("Profil „Profil 2” został zapisany."));
    dlg->SaveHeaderProfileBtn->click();
    // Typed after the profile was saved, so just the final OK can bring this text into the
    // settings.
    dlg->HeaderLineUserEdit->setText(QStringLiteral("tel. 22 111"));
    dlg->ViewLogoCheckBox->setChecked(true);
    dlg->OKBtn->click();

    // OK makes the shown profile the active one.
    EXPECT_EQ(settings.ActiveProfile, QStringLiteral("Profil 2"));
    EXPECT_EQ(settings.Profiles[0].HeaderLine, QStringLiteral("Firma\r\nul. Krótka 2\r\n"));
    EXPECT_EQ(settings.Profiles[1].HeaderLineUser, QStringLiteral("tel. 22 111"));
    EXPECT_TRUE(settings.Profiles[1].LogoView);
    // The active profile's values are held twice, in its entry of Profiles and in the settings'
    // own fields, and OK has to update both.
    EXPECT_EQ(settings.HeaderLineUser, QStringLiteral("tel. 22 111"));
    EXPECT_TRUE(settings.LogoView);
}

TEST_F(OptionsDlgTest, AChosenFontStaysAfterCancelAndTheResetRefillsEveryPage)
{
    auto dlg = Show();
    // Answers in place of a font dialog, which would wait for a user.
    dlg->ChooseFont = [](const QFont&) { return std::optional<QFont>(QFont(QStringLiteral("Courier"), 14)); };
    // Button, field and setting go together by position: index 0 belongs to FontTitle.
    dlg->FontBtns[0]->click();
    EXPECT_EQ(dlg->FontEdits[0]->text(), QStringLiteral("14 pt Courier"));
    dlg->CancelBtn->click();
    // The chosen font went into the settings with the click, so Cancel does not bring the old one
    // back.
    EXPECT_EQ(settings.FontTitle.Name, QStringLiteral("Courier"));
    EXPECT_EQ(settings.FontTitle.pointSize(), 14);

    dlg->show();
    dlg->ProtNoFormatEdit->setText(QStringLiteral("zmieniony"));
    // The reset takes effect without OK and fills the controls from the settings again, which
    // drops the "zmieniony" typed just before.
    dlg->FontDefaultBtn->click();
    EXPECT_EQ(settings.FontTitle, SettingsFont::standard(12, true));
    EXPECT_EQ(dlg->ProtNoFormatEdit->text(), QString());
}

TEST_F(OptionsDlgTest, TheResultTreeChoosesTheSubPageAndEveryPageDrawsCleanly)
{
    auto dlg = Show();
    // If this variable names a directory, a picture of each page is saved there; otherwise the
    // test makes none and runs the same checks.
    const QString pngs = qEnvironmentVariable("VORLIX_FORM_PNG_DIR");
    for (int page = 0; page < dlg->PageControl->count(); ++page) {
        dlg->PageControl->setCurrentIndex(page);
        if (!pngs.isEmpty())
            dlg->grab().save(QDir(pngs).filePath(QStringLiteral("options-%1.png").arg(page)));
    }
    // Brings up the page with the result tree before its items are chosen.
    dlg->PageControl->setCurrentIndex(3);
    for (int tag = 0; tag < dlg->ResultTree->topLevelItemCount(); ++tag) {
        dlg->ResultTree->setCurrentItem(dlg->ResultTree->topLevelItem(tag));
        // The top-level items and the sub-pages must stand in the same order: item number tag
        // opens sub-page number tag. Adding one without the other, or moving one, fails here.
        EXPECT_EQ(dlg->PageControlResults->currentIndex(), tag);
        if (!pngs.isEmpty())
            dlg->grab().save(QDir(pngs).filePath(QStringLiteral("options-results-%1.png").arg(tag)));
    }
    dlg->ResultTree->setCurrentItem(dlg->ResultTree->topLevelItem(13));
    // Checked before hide(), because the children of a hidden dialog report that they are not
    // visible. It ties item 13 to the sub-page with this control, which the comparison of indexes
    // alone would not do.
    EXPECT_TRUE(dlg->BkrtMainValueComboBox->isVisible());
    dlg->hide();
    EXPECT_TRUE(FormIsClean(*dlg));
}

} // namespace

#pragma once
// "Opcje": the program's settings on five pages. Every show copies the
// settings into the controls; OK (result 1) and the database-location button
// (result 4) copy them back, but only after every value has been checked,
// so one bad value changes nothing. Fonts and foot texts reach the settings
// at once; the protocol titles are written to their table on OK and dropped
// on Cancel, with the rest.

#include "shell/settings.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTreeWidget;

namespace vorlix
{

class DataSetModel;
class SqlDataSet;

class TOptionsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TOptionsDlg(TSettings& settings, QWidget* owner = nullptr);
    ~TOptionsDlg() override;

    // Writes a value of the database's settings table ("nologin"); unset
    // while no database is connected: the login mode is then kept as it is.
    std::function<void(const QString& name, const QString& value)> WriteSettingText;
    // Called as "Stosuj logowanie" is switched on; false (no administrator
    // password given) switches it off again. Unset: nothing is asked.
    std::function<bool()> EnsureAdministratorPassword;
    // The protocol kinds (table p_kind) of "Tytuły protokołów"; null: an empty grid.
    void SetKindDataSet(SqlDataSet* kinds);
    // Picks a font; nullopt when cancelled. Defaults to the font dialog.
    std::function<std::optional<QFont>(const QFont&)> ChooseFont;

    // The nineteen kinds with a title and a foot on the results page.
    struct KindControls {
        TableSlot slot;
        QLineEdit* title = nullptr;
        QCheckBox* custom = nullptr;
        QPushButton* edit = nullptr;
    };
    static constexpr int FootKindCount = 19;

    void ShowHeaderProfile(int i);
    void StoreHeaderProfile(int i);
    // Whether the header controls differ from the stored profile i.
    bool HeaderProfileChanged(int i);
    // Another profile chosen: a changed one shown is saved, dropped or kept on.
    void HeaderProfileChosen(int i);
    // Edits a foot text (RTF) in the text editor; 1 when saved there.
    int EditTableFoot(QByteArray& foot);
    // The program's rich-text editor on a foot text: its modal result, the
    // text replaced only on 1. Unset, the foot edit buttons are disabled.
    std::function<int(QWidget* owner, QByteArray& foot)> FootEditor;

    // --- controls, named as in the program's forms ---
    QTabWidget* PageControl = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    // "&Ogólne"
    QCheckBox* ToolbarCheckBox = nullptr;
    QCheckBox* StatusBarCheckBox = nullptr;
    QCheckBox* MainTabsCheckBox = nullptr;
    QCheckBox* AskForBackUpCheckBox = nullptr;
    QComboBox* BackUpFreqComboBox = nullptr;
    QCheckBox* BackUpMakeCheckBox = nullptr;
    QSpinBox* BackUpPeriodEdit = nullptr;
    QLabel* ServerAddressLabel = nullptr;
    QLineEdit* ServerAddressEdit = nullptr;
    QPushButton* ServerAddressBtn = nullptr;
    QLineEdit* BackupDirEdit = nullptr;
    QLineEdit* ImportSpecDirEdit = nullptr;
    QLineEdit* ImportFilesDirEdit = nullptr;
    QSpinBox* NoOfAlertsDaysSpinEdit = nullptr;
    QSpinBox* SQLTimeoutSpinEdit = nullptr;
    QCheckBox* AlertsGroupCheckBox = nullptr;
    QCheckBox* IsNewVersionCheckBox = nullptr;
    QCheckBox* LoginCheckBox = nullptr;
    QComboBox* LangComboBox = nullptr;
    // "&Nagłówek i stopka"
    QComboBox* HeaderProfilesComboBox = nullptr;
    QPushButton* SaveHeaderProfileBtn = nullptr;
    QLabel* OptionLogoImage = nullptr;
    QCheckBox* ViewLogoCheckBox = nullptr;
    QCheckBox* ScaleLogoCheckBox = nullptr;
    QLineEdit* LogoFileEdit = nullptr;
    QPushButton* LogoFileBtn = nullptr;
    QLineEdit* HeaderLineUserEdit = nullptr;
    QPlainTextEdit* HeaderLineMemo = nullptr;
    QCheckBox* CustomerMemoPrintCheckBox = nullptr;
    QCheckBox* ObjectMemoPrintCheckBox = nullptr;
    QLineEdit* CompanyNameEdit = nullptr;
    QLineEdit* CompanyStreetEdit = nullptr;
    QLineEdit* CompanyPostCodeEdit = nullptr;
    QLineEdit* CompanyTownEdit = nullptr;
    QLineEdit* CompanyTaxNumberEdit = nullptr;
    QLineEdit* ProtNoFormatEdit = nullptr;
    QComboBox* MeasDateFormatComboBox = nullptr;
    QComboBox* NextDateFormatComboBox = nullptr;
    QCheckBox* HeadersPrintOnNewPageCheckBox = nullptr;
    QCheckBox* DescriptionsPrintCheckBox = nullptr;
    QCheckBox* ShowStampPlaceCheckBox = nullptr;
    QCheckBox* PageBreaksCheckBox = nullptr;
    QCheckBox* NoNoParseCheckBox = nullptr;
    QCheckBox* PrintTOCCheckBox = nullptr;
    QCheckBox* PrintTOCStructOnlyCheckBox = nullptr;
    QCheckBox* PageNumbersPrintCheckBox = nullptr;
    QCheckBox* PageNumbersTotalsPrintCheckBox = nullptr;
    QCheckBox* PageNumbersProtNoPrintCheckBox = nullptr;
    QCheckBox* PageNumbersProtDatePrintCheckBox = nullptr;
    QDoubleSpinBox* MarginLeftFloatSpinEdit = nullptr;
    QDoubleSpinBox* MarginTopFloatSpinEdit = nullptr;
    QDoubleSpinBox* MarginRightFloatSpinEdit = nullptr;
    QDoubleSpinBox* MarginBottomFloatSpinEdit = nullptr;
    QPushButton* StandardMarginBtn = nullptr;
    // "&Czcionki", in the settings' font order
    std::array<QLineEdit*, 7> FontEdits {};
    std::array<QPushButton*, 7> FontBtns {};
    QPushButton* FontDefaultBtn = nullptr;
    // "&Wyniki pomiarów"
    QTreeWidget* ResultTree = nullptr;
    QStackedWidget* PageControlResults = nullptr;
    QSpinBox* GridLinesCountEdit = nullptr;
    QCheckBox* IncSymbolCheckBox = nullptr;
    QComboBox* PreviewZoomComboBox = nullptr;
    QComboBox* ComboBoxResultYes = nullptr;
    QComboBox* ComboBoxResultNo = nullptr;
    QCheckBox* HideCorrectValuesCheckBox = nullptr;
    QCheckBox* AutoValueUnitCheckBox = nullptr;
    QDoubleSpinBox* PrintColumnWidthSymbolSpinEdit = nullptr;
    QPushButton* DefaultTableTitleBtn = nullptr;
    QSpinBox* CSpinEdit_IZOMeterMaxValue = nullptr;
    QComboBox* IZOUnitComboBox = nullptr;
    QLineEdit* IZORwValueEdit = nullptr;
    QSpinBox* SpinEdit_SSWIaDecimals = nullptr;
    QSpinBox* SpinEdit_SSWIaRCDDecimals = nullptr;
    QSpinBox* SpinEdit_SSWZsDecimals = nullptr;
    QSpinBox* SpinEdit_SSWReDecimals = nullptr;
    QComboBox* SWZITMethodComboBox = nullptr;
    QComboBox* ComboBox_RCDIdUnit = nullptr;
    QComboBox* ComboBox_RCDtdUnit = nullptr;
    QSpinBox* SpinEdit_RCDIdDecimals = nullptr;
    QSpinBox* SpinEdit_RCDtdDecimals = nullptr;
    QSpinBox* CSpinEdit_UdMeterMinValue = nullptr;
    QCheckBox* RCDTestOnlyCheckBox = nullptr;
    QCheckBox* OdbRCDShowIdTdCheckBox = nullptr;
    QSpinBox* CSpinEdit_OdbRCDRezMinValue = nullptr;
    QSpinBox* SpinEdit_KABLER1kmDecimals = nullptr;
    QSpinBox* CSpinEdit_KABLEMeterMaxValue = nullptr;
    QCheckBox* ODGRUseConditionCheckBox = nullptr;
    QCheckBox* ODGRShowContCheckBox = nullptr;
    QCheckBox* OSWShowDescriptionCheckBox = nullptr;
    QComboBox* OSW_UGRLCombo = nullptr;
    QComboBox* OSW_RaCombo = nullptr;
    QComboBox* OSW_TimeCombo = nullptr;
    QComboBox* OSW_LumCombo = nullptr;
    QComboBox* BkrtMainValueComboBox = nullptr;
    std::array<KindControls, FootKindCount> Kinds {};
    // "Tytuły protokołów"
    QTableView* MetersGrid = nullptr;
    QPushButton* DefaultProtTitleBtn = nullptr;

    // The title, custom-foot box and edit button of a kind; null for a kind not on the page.
    const KindControls* KindOf(TableSlot slot) const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildHeaderPage();
    QWidget* BuildFontsPage();
    QWidget* BuildResultsPage();
    QWidget* BuildResultsCommonPage();
    QWidget* BuildTitlesPage();
    QWidget* KindGroups(QWidget* page, int subPage);
    void FormShow();
    void CopyResultsIn();
    // Checks every value that can be wrong; false (reported at its control) stops OK.
    bool ValidateAll();
    void CopyBack();
    void CopyResultsBack();
    void ShowFont(int i);
    void ChooseFontOf(int i);
    void LoadLogo(const QString& path);
    void LogoFileBtnClick();
    void DefaultTableTitleBtnClick();
    void UpdateEnabling();

    TSettings& m_settings;
    SettingsProfiles m_profiles;
    SqlDataSet* m_kinds = nullptr;
    DataSetModel* m_kindModel = nullptr;
    int m_shownProfile = -1;
    bool m_showing = false;
};

} // namespace vorlix

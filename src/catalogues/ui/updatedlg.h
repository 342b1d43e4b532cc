#pragma once
// "Aktualizacja danych": lists the templates, device definitions and
// lighting norms the update site offers and adds the ticked ones. Each run
// downloads into a folder of its own that goes with the dialog. When a file
// cannot be fetched, its category offers the definitions shipped with the
// program instead, so a database on a machine without internet gets them too.

#include "catalogues/updatefiles.h"

#include <QDialog>
#include <QTemporaryDir>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class QToolBox;
class QTreeWidget;

namespace vorlix
{

class SqlDataSet;
class TDataProt;
struct UpdateImportResult;

class TUpdateDlg : public QDialog
{
    Q_OBJECT
public:
    enum Category { Templates = 0, Protections = 1, Norms = 2 };

    TUpdateDlg(TDataProt& dataProt, std::function<bool(int aclId)> checkAccess, QWidget* owner = nullptr);
    ~TUpdateDlg() override;

    // Where the files come from: the update site ("https://host", or http on
    // this machine), and the folder of the shipped copies (":/update/").
    QString SiteAddress;
    QString ShippedFolder = QStringLiteral(":/update/");
    // True when the site did not answer: everything comes from ShippedFolder.
    bool Offline = false;
    // The panel expanded when the dialog shows.
    Category StartCategory = Templates;
    int TimeoutMs = 5000;

    // Fill the lists (run 50 ms after showing).
    void ListTemplates();
    void ListProtections();
    void ListNorms();
    // "Aktualizuj": each returns the number of records added, -1 after a database error.
    int DownloadTemplates();
    int AddProtections();
    int AddNorms();
    void OKBtnClick();

    // The local copies of the device and norm files; empty until they arrived.
    QString ProtectionsFile;
    QString LightingFile;
    // The download folder of this dialog.
    QString DownloadFolder() const { return m_folder.path(); }
    // True when the category's list comes from the shipped definitions.
    bool FromShippedFiles(Category category) const { return m_shipped[size_t(category)]; }
    // Why the category's file was refused (cut, damaged, another file); empty when it was read.
    QString Refusal(Category category) const { return m_refusals[size_t(category)].text; }

    QLabel* HeaderLabel = nullptr;
    QToolBox* CategoryPanelGroup = nullptr;
    std::array<QLabel*, 3> CategoryLabels {};
    QTreeWidget* FileToDownloadListView = nullptr;
    QTreeWidget* ProtToDownloadListView = nullptr;
    QTreeWidget* NormToDownloadListView = nullptr;
    QPushButton* HelpBitBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CloseBtn = nullptr;
    QTimer* StartDonwloadTimer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void StartDonwloadTimerTimer();
    // The file "/download/" + name into the download folder as localName, or
    // the shipped copy once the category has fallen back to it.
    bool Fetch(Category category, const QString& name, const QString& localName, QByteArray& bytes);
    // The same for a listed file, falling back to the shipped copy when the site fails.
    bool FetchListed(Category category, const QString& name, QByteArray& bytes);
    // The records added, -1 after the error was shown; the list shown is read again.
    int Stored(const UpdateImportResult& result, SqlDataSet& shown);
    void ToggleAll(QTreeWidget* list);
    bool Allowed(Category category) const;
    void ShowSource();
    void SizeColumns();
    QStringList TickedTexts(QTreeWidget* list) const;
    // A listed file the reader refused: named in its panel and in the closing box.
    void NoteRefusal(Category category, const QString& file, const DefinitionProblem& problem);

    TDataProt& m_dataProt;
    std::function<bool(int)> m_checkAccess;
    QTemporaryDir m_folder;
    std::array<bool, 3> m_shipped {};
    bool m_busy = false;
    bool m_cancel = false;
    int m_skipped = 0;
    std::array<DefinitionProblem, 3> m_refusals {};
    TemplateCatalogue m_templates;
    ProtectionsUpdate m_protections;
    LightingUpdate m_lighting;
};

} // namespace vorlix

#pragma once
// The tester import dialogs: the tests of one tester file in a grid with a
// mark per row; the marked ones become appliance protocols.

#include "pat/patimport.h"
#include "pat/testersnapshot.h"

#include <QDialog>

#include <memory>

class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace vorlix
{

class AppServices;
class TDataProt;
class TSettings;

class TTesterInDlg : public QDialog
{
    Q_OBJECT
public:
    QString FileName;
    // The protocols the import made.
    const QList<int>& NewIds() const { return m_newIds; }

    // Reads FileName (when set), else offers the file dialog at once; a file that was
    // refused or could not be read ends it (Rejected) without showing it empty.
    int exec() override;
    enum class ReadOutcome { NoFile, Read, Failed };
    // The file dialog, then the chosen file read; a failed read leaves a shown, empty dialog.
    ReadOutcome OpenBtnClick();
    void GoButtonClick();
    void SelectAllItemClick() { SetMarks(1); }
    void SelectNoneItemClick() { SetMarks(0); }
    void InversSelectedItemClick() { SetMarks(-1); }
    int RowCount() const;
    bool Marked(int row) const;

    QLabel* TopLabel;
    QTableWidget* ImportGrid;
    QPushButton* OpenBtn;
    QPushButton* GoButton;
    QPushButton* CloseButton;
    QMenu* PopupMenu;

protected:
    TTesterInDlg(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent);
    // Fills the grid from the file; false leaves it empty (the reason shown).
    virtual bool ReadFile(const QString& path, int filterEntry) = 0;
    virtual QString FileFilter() const = 0;
    // The marked rows as protocols.
    virtual QList<int> Import(const QList<int>& markedRows) = 0;
    void SetTitles(const QStringList& titles);
    // Widens the columns whose titles do not fit.
    void FitColumnsToTitles();
    void AddRow(const QStringList& texts, int tag);
    int RowTag(int row) const;
    void ClearRows();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate();
    void changeEvent(QEvent* event) override;

    TDataProt& m_database;
    TSettings& m_settings;
    AppServices& m_app;

private:
    void SetMarks(int mark); // 1 all, 0 none, -1 invert
    void Toggle(int row);
    QList<int> m_newIds;
    QAction* m_selectAll;
    QAction* m_selectNone;
    QAction* m_invert;
};

class TAmprobeInDlg : public TTesterInDlg
{
    Q_OBJECT
public:
    TAmprobeInDlg(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent = nullptr);

protected:
    bool ReadFile(const QString& path, int filterEntry) override;
    QString FileFilter() const override;
    QList<int> Import(const QList<int>& markedRows) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateColumns();
    std::vector<QStringList> m_lines;
};

class TBenningInDlg : public TTesterInDlg
{
    Q_OBJECT
public:
    TBenningInDlg(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent = nullptr);
    // ST 750 files cannot be read here: says so once; true when path is one.
    static bool RefuseSt750(const QString& path);

protected:
    bool ReadFile(const QString& path, int filterEntry) override;
    QString FileFilter() const override;
    QList<int> Import(const QList<int>& markedRows) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateColumns();
    std::unique_ptr<TesterSnapshot> m_file;
    std::vector<St755Listing> m_listed;
};

class TMeggerInDlg : public TTesterInDlg
{
    Q_OBJECT
public:
    TMeggerInDlg(TDataProt& database, TSettings& settings, AppServices& app, QWidget* parent = nullptr);

protected:
    bool ReadFile(const QString& path, int filterEntry) override;
    QString FileFilter() const override;
    QList<int> Import(const QList<int>& markedRows) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateColumns();
    std::unique_ptr<TesterSnapshot> m_file;
    std::vector<Pat450Listing> m_listed;
};

} // namespace vorlix

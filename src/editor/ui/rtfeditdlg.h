#pragma once
// The modal rich-text editor in which the texts a printout takes in are
// written: additional documents with title, print place and attached file,
// text-document nodes, the protocol's notes, document templates and table
// feet. One instance serves every caller (Shared); each caller prepares it
// with SetMode and the setters, runs it, and reads the texts back on OK.

#include "protocol/docprintplace.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QAction;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QMenuBar;
class QSplitter;
class QStatusBar;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class QToolButton;
class QPushButton;

namespace vorlix
{

class TDataProt;

class TRtfEditDlg : public QDialog
{
    Q_OBJECT
public:
    // dataProt gives the template chooser its catalogue; without it
    // "Wstaw szablon" is disabled.
    explicit TRtfEditDlg(QWidget* owner, TDataProt* dataProt = nullptr);
    ~TRtfEditDlg() override;

    // The one dialog of the program, made on first use with owner's window.
    static TRtfEditDlg& Shared(QWidget* owner, TDataProt* dataProt);
    // The shared dialog in its plain mode ("Edytor tekstu") on a table foot
    // (RTF): its modal result; on 1 foot holds the edited text.
    static int EditTableFoot(QWidget* owner, TDataProt* dataProt, QByteArray& foot);

    int Mode = 0;
    bool Modified = false;

    void SetMode(int mode, const QString& caption);
    void LoadDocument(
        int mode, const QString& caption, const QString& title, const QString& rtf, int printPlace);
    // Selects the entry of the code; returns its index.
    int SetPrintPlace(DocPrintPlace code);
    DocPrintPlace GetPrintPlace() const;
    void SetTitle(const QString& title);
    QString GetTitle() const;
    // RTF in, RTF out; a text that is not RTF is taken as plain text.
    void SetRtfText(const QString& rtf);
    QString GetRtfText() const;
    void SetPictureFile(const QString& path);
    QString GetPictureFile() const;
    void SetSelection(int start, int length);
    // Puts text at the caret in place of the selection and selects it; rich
    // text is read as RTF first. Errors are ignored.
    void InsertField(const QString& text, bool isRichText);
    // The font for the selection and what is typed next; "Symbol" turns the
    // selected letters into the Greek letters and signs that face shows.
    void ApplyFont(const QFont& font);

    // The default table foot of a kind symbol as RTF (empty: none); the
    // program's legends unless a caller puts others here. Unset, the foot
    // actions are disabled.
    std::function<QByteArray(const QString& symbol)> DefaultTableFoot;

    QAction* ActionByName(const QString& name) const { return m_actions.value(name); }

    // --- controls (names other parts and tests refer to) ---
    QMenuBar* ActionMainMenuBar = nullptr;
    QWidget* ToolBarPanel = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QToolButton* LMDButton1 = nullptr;
    QToolBar* ActionToolBar = nullptr;
    QWidget* TitlePanel = nullptr;
    QLineEdit* TitleEdit = nullptr;
    QLabel* PrintPalaceLabel = nullptr;
    QComboBox* PrintPlaceComboBox = nullptr;
    QWidget* PicturePanel = nullptr;
    QLineEdit* PictureEdit = nullptr;
    QSplitter* MainHorizontalSplitter = nullptr;
    QTextEdit* LMDRichEdit = nullptr;
    QStatusBar* StatusBar = nullptr;
    QAction* InsertTemplateAction = nullptr;

    // Handlers.
    void PictureEditCustomButtons0Click(int button);
    void InsertTemplateActionExecute();
    void InsertFooterExecute(const QString& symbol);
    void actTextLowerCaseExecute();
    void actTexUpperCaseExecute();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing without OK after a change asks whether to keep it.
    void done(int result) override;

private:
    QAction* NewAction(const char* name, const QString& caption, const QString& icon = {});
    void BuildMenus();
    void BuildFormatActions(QMenu* format);
    void MergeFormat(const QTextCharFormat& format);
    void ShowCurrentFormat();
    void ChangeCase(bool upper);
    void LoadFromFile();
    void SaveToFile();
    void Find(bool again);
    void Replace();
    void SetTabStops();

    TDataProt* m_dataProt;
    QHash<QString, QAction*> m_actions;
    QList<QAction*> m_footActions;
    QString m_findText;
    bool m_loading = false;
};

} // namespace vorlix

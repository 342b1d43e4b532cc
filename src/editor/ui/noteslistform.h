#pragma once
// The catalogue of document templates (table notes): page 4 "Szablony" of
// the main window, where templates are added, edited in the rich-text
// editor, deleted, searched and ordered; and, in chooser mode, the list of
// the template chooser, where a double click or Enter picks the current one.
// It lives beside the rich-text editor and the chooser because the three use
// one another.

#include <QWidget>

class QAction;
class QLineEdit;
class QTableView;

namespace vorlix
{

class DataSetModel;
class TDataProt;
class TSettings;
enum class NavigatorButton;

class TNotesListForm : public QWidget
{
    Q_OBJECT
public:
    // mode 0: a page of the main window; 1: inside the chooser. The settings
    // keep the page's lines per row; the chooser needs none.
    TNotesListForm(QWidget* owner, int mode, TDataProt& dataProt, TSettings* settings = nullptr);
    ~TNotesListForm() override;

    const int ChooserMode;
    int LastNoteId = -1;
    // The answer of the access test of the last showing (entry 9).
    int AccessLevel = 0;

    QTableView* XDBGridDocs = nullptr;
    DataSetModel* Model = nullptr;
    QWidget* NotesDBNavigator = nullptr;
    QWidget* SearchPanel = nullptr;
    QLineEdit* NoteSearchEdit = nullptr;
    QAction* NoteSearchAct = nullptr;
    QAction* NoteMoveUpAct = nullptr;
    QAction* NoteMoveDownAct = nullptr;
    QAction* NoteAZSortAct = nullptr;

    void XDBGridDocsDblClick();
    // True when the key was used up.
    bool XDBGridDocsKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void NotesDBNavigatorClick(NavigatorButton button);
    void NoteSearchActExecute();
    void NoteSearchEditChange(const QString& text);
    bool NoteSearchEditKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void NoteMoveUpActExecute();
    void NoteMoveDownActExecute();
    void NoteAZSortActExecute();
    void HidePageMenus();
    // Stores what the list shows, a title being typed in too; false (told) when that failed.
    bool StoreEdits();

signals:
    // Chooser mode: the user picked the current template.
    void Picked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void EditCurrentNote();
    void MoveNote(int direction);
    void ShowCurrentRow();
    bool MayEdit() const { return ChooserMode == 0 && AccessLevel == 1; }

    TDataProt& m_dataProt;
    TSettings* m_settings;
};

} // namespace vorlix

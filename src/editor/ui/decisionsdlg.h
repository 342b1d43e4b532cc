#pragma once
// The catalogue of stock remarks and verdicts: an entry is taken into the
// edited text, which the caller fills before and reads after an OK. The
// caller chooses the entries shown (kind 0 verdicts, kind 1 row remarks)
// through KindFilter.

#include "shell/ui/accesscontrol.h"

#include <QDialog>

class QPlainTextEdit;
class QTableView;

namespace vorlix
{

class TDataProt;

class TDecisionsDlg : public QDialog
{
    Q_OBJECT
public:
    TDecisionsDlg(TDataProt& dataProt, QWidget* parent = nullptr);

    // Shows only entries of this kind (-1: all).
    void SetKindFilter(int kind);
    // The main window's catalogue entry: the general verdicts (kind 0) with
    // an empty memo, modally; the shared dataset is left unfiltered.
    int ExecCatalogue();

    QTableView* NotesDBGrid = nullptr;
    QPlainTextEdit* NotesMemo = nullptr;
    QWidget* NotesXDBNavigator = nullptr;
    // The access level of the last showing (entry 11 of the access list).
    int AccessLevel = 0;
    void NavigatorClick(NavigatorButton role);

    // Inserts the current entry at the memo's caret; closes with OK when the
    // memo now holds nothing else.
    void TakeCurrentEntry();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString CurrentDescription() const;
    // Opens the catalogue when it is closed and moves it to the entry taken last.
    void GoToLastDecision();
    // Stores what the grid shows (a cell being typed in too); false when that failed.
    bool StoreEdits();
    // Opens the current entry's text in the grid for typing.
    void EditCurrentEntry();
    TDataProt& m_dataProt;
    int m_kind = -1;
};

} // namespace vorlix

#pragma once
// "Dokumenty dodatkowe": the additional documents and attachments of the
// protocol in the editor, with their tool bar. Documents are written in the
// shared rich-text editor; attachments are files the printout takes in.

#include "protocol/protdocs.h"

#include <QWidget>

#include <functional>

class QAction;
class QTableView;
class QToolBar;

namespace vorlix
{

class TDataProt;
class TPData;

class TProtDocsPanel : public QWidget
{
    Q_OBJECT
public:
    // editor is the window whose structure actions "Dodaj pod tabelą" and
    // "Do struktury" are looked up by name when they are run.
    TProtDocsPanel(QWidget* editor, TPData& data, TDataProt& dataProt);

    TProtDocs Docs;

    QToolBar* AddDocsActionToolBar = nullptr;
    QTableView* ProtDocsXDBGrid = nullptr;
    QAction* ProtDocsEditAction = nullptr;
    QAction* ProtDocsAddAction = nullptr;
    QAction* ProtDocsAddStructAction = nullptr;
    QAction* ProtDocsRemoveAction = nullptr;
    QAction* ProtDocsNoPrintAction = nullptr;
    QAction* ProtDocsMoveUpAction = nullptr;
    QAction* ProtDocsMoveDownAction = nullptr;
    QAction* ProtDocsSortAction = nullptr;

    void ProtDocsEditActionExecute();
    void ProtDocsAddActionExecute();
    void ProtDocsAddStructActionExecute();
    bool AddAttachment(const QString& path);

    // The grid's text of a column for the row (the print place by name, the
    // header check inverted); for tests and the picture.
    QString CellText(int row, const QString& field) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* NewAction(const char* name, const QString& caption, const QString& hint, const QString& icon);
    QAction* EditorAction(const char* name) const;
    void FocusGrid();

    QWidget* m_editor;
    TPData& m_data;
    TDataProt& m_dataProt;
};

} // namespace vorlix

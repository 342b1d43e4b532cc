#pragma once
// "Wybierz szablon": picks a document template from the catalogue (the
// notes table) for the rich-text editor; the catalogue page sits in it in
// chooser mode. On closing it reads the current template's title, RTF body
// and print place, whatever the result.

#include <QDialog>

class QTableView;

namespace vorlix
{

class TDataProt;
class TNotesListForm;

class TTemplateListForm : public QDialog
{
    Q_OBJECT
public:
    TTemplateListForm(QWidget* owner, TDataProt& dataProt);

    QString TemplateTitle;
    QString TemplateText;
    int TemplatePlace = 1;

    QWidget* MainPanel = nullptr;
    TNotesListForm* NotesList = nullptr;
    QTableView* XDBGridDocs = nullptr;

protected:
    void done(int result) override;

private:
    TDataProt& m_dataProt;
};

} // namespace vorlix

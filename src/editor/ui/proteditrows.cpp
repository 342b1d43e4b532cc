// Handlers of the editor that belong to no larger piece: turning result rows
// into group or measurement rows, clearing their values, the automatic
// numbering, a group row named after an object of the register, the row the
// value generators need, and moving additional documents into the structure.

#include "base/prompt.h"
#include "database/database.h"
#include "proteditform.h"
#include "protocol/pdata.h"
#include "protocol/structscopes.h"
#include "protocol/structtree.h"
#include "protocol/waitcursor.h"
#include "protstructform.h"
#include "registers/ui/objectselectform.h"
#include "resultgrid.h"
#include "resultgridmodel.h"
#include "shell/settings.h"

#include <QAction>
#include <QItemSelectionModel>

namespace vorlix
{

void TProtEditForm::BuildRowActions()
{
    QAction* selectAll = NewAction("MeasSelectAllAct", tr("Zaznacz wszystkie rekordy"), {});
    connect(selectAll, &QAction::triggered, UniDBGrid, &QTableView::selectAll);
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        int tag;
    } conversions[] = {
        { "MeasToGroupAct", QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Przeksztać w linię opisową"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Pozwala zmienić linię pomiarową w linię opisową"),
            1 },
        { "MeasToMeasAct", QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Przeksztać w linię pomiarową"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Pozwala zmienić linię opisową w linię pomiarową"),
            0 },
        { "MeasClearAct", QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Wyczyść wartości"),
            QT_TRANSLATE_NOOP(
                "vorlix::TProtEditForm", "Pozwala wyczyścić wszystkie wartości z zaznaczonych pomiarów"),
            -1 },
    };
    for (const auto& c : conversions) {
        QAction* a = NewAction(c.name, tr(c.caption), tr(c.hint));
        connect(a, &QAction::triggered, this, [this, tag = c.tag] { MeasGroupActExecute(tag); });
    }
    QAction* autoLp
        = NewAction("AutoLpCalculateAction", tr("Przliczaj Lp"), tr("Przeliczaj automatycznie Lp"));
    autoLp->setCheckable(true);
    autoLp->setChecked(Settings.AutoLpCalculate);
    connect(autoLp, &QAction::triggered, this, [this, autoLp] {
        Settings.AutoLpCalculate = !Settings.AutoLpCalculate;
        autoLp->setChecked(Settings.AutoLpCalculate);
        if (Settings.AutoLpCalculate && m_opened) {
            WaitCursor wait;
            ProtData->RenumberLines(true);
        }
    });
    // A double click on the numbers renumbers the table.
    connect(UniDBGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        ResultGridModel* model = UniDBGrid->gridModel();
        if (!m_opened || !index.isValid() || index.column() >= model->columnCount()
            || model->column(index.column()).field != QLatin1String("lp_txt"))
            return;
        WaitCursor wait;
        ProtData->RenumberLines(true);
    });
    QAction* objectRow
        = NewAction("MeasInsertObjectDownAct", tr("Dodaj obiekt z kartoteki"), tr("Dodaj grupę poniżej"));
    connect(objectRow, &QAction::triggered, this, [this] {
        if (!m_opened)
            return;
        PickedObject picked;
        if (ChooseObject) {
            picked = ChooseObject(-1, -1);
        } else {
            TObjectSelectForm picker(m_dataProt, Settings, this);
            if (picker.exec() == QDialog::Accepted)
                picked = { true, picker.CustomerId, picker.ObjectId, picker.ObjectText };
        }
        if (!picked.ok)
            return;
        DataSet& rows = *ProtData->m_values_client;
        {
            FlagSet quiet(ProtData->QuietMode, true);
            if (ProtData->PrepareLineInsert(3) && rows.Append()) {
                rows.FieldByName(QStringLiteral("circuit")).SetValue(picked.text);
                if (!rows.Post())
                    Prompt::current().error(rows.LastError());
            }
        }
        UniDBGrid->clearSelection();
    });
    QAction* toStructure
        = NewAction("ProtDocMoveToStructAction", tr("Do struktury"), tr("Przenieś dokument do struktury"));
    connect(toStructure, &QAction::triggered, this, &TProtEditForm::ProtDocMoveToStructActionExecute);
    QAction* allToStructure = NewAction(
        "ProtDocsMoveToStructAction", tr("Wszystko do struktury"), tr("Przenieś dokumenty do strukury"));
    connect(allToStructure, &QAction::triggered, this, &TProtEditForm::ProtDocsMoveToStructActionExecute);
}

void TProtEditForm::MeasGroupActExecute(int tag)
{
    DataSet& rows = *ProtData->m_values_client;
    if (!m_opened || !rows.Active() || rows.IsEmpty())
        return;
    // The keys of the selected rows and of the current one, before anything moves.
    QList<int> ids;
    const int idField = rows.FieldByName(QStringLiteral("id")).Index();
    QModelIndexList selected
        = UniDBGrid->selectionModel() ? UniDBGrid->selectionModel()->selectedRows() : QModelIndexList();
    if (UniDBGrid->currentIndex().isValid())
        selected << UniDBGrid->currentIndex();
    for (const QModelIndex& index : selected) {
        if (index.row() < 0 || index.row() >= rows.RecordCount())
            continue;
        if (const int id = rows.ValueAt(index.row(), idField).toInt(); !ids.contains(id))
            ids << id;
    }
    if (ids.isEmpty())
        ids << rows.FieldByName(QStringLiteral("id")).AsInteger();
    if (!ProtData->BeginProtocolEdit())
        return;
    WaitCursor wait;
    {
        ControlsOff controls(rows);
        static const QStringList kept { "id", "lp", "lp_txt", "isgroup", "p_id", "type_id", "lp_idx",
            "circuit", "symbol", "struct_id" };
        for (int id : ids) {
            if (!rows.Locate(QStringLiteral("id"), id))
                continue;
            // A row that fails is left as it was; the others go on.
            try {
                m_dataProt.ClearFieldsExcept(rows, kept, tag);
            } catch (const DataSetError&) {
                rows.Cancel();
            }
        }
    }
    ProtData->RenumberLines(Settings.AutoLpCalculate);
}

void TProtEditForm::EnsureMeasLine()
{
    if (!m_opened || !ProtData->m_values_client->IsEmpty())
        return;
    if (auto* insert = findChild<QAction*>(QStringLiteral("MeasInsertMeasDownAct"));
        insert && insert->isEnabled())
        insert->trigger();
}

bool TProtEditForm::MoveDocumentToStructure(bool single)
{
    DataSet& docs = *ProtData->p_docs_client;
    DataSet& nodes = *ProtData->prot_struct_client;
    if (!StructForm || !StructForm->Tree()->FirstItem())
        return false;
    const QString description = docs.FieldByName(QStringLiteral("description")).AsString();
    const QString details = docs.FieldByName(QStringLiteral("details")).AsString();
    StructForm->Tree()->Select(StructForm->Tree()->FirstItem());
    if (!StructForm->AddContainerNode(description, StructNodeType::TextDocument))
        return false;
    StructItem* added = StructForm->Tree()->Selected();
    if (!added || added->IsRoot() || added->NodeType() != StructNodeType::TextDocument)
        return false;
    if (nodes.Editing() || nodes.Edit()) {
        nodes.FieldByName(QStringLiteral("description")).SetValue(description);
        nodes.FieldByName(QStringLiteral("doc")).SetValue(details);
        nodes.Post();
    }
    // The document is now a node; the list's delete question does not apply.
    HandlerDetach<DataSet::Event> quiet(docs.BeforeDelete);
    docs.Delete();
    if (single)
        Prompt::current().information(tr("Dokument został przeniesiony do struktury pomiarów i "
                                         "został usunięty z listy dokumentów dodatkowych!"));
    return true;
}

void TProtEditForm::ProtDocMoveToStructActionExecute()
{
    DataSet& docs = *ProtData->p_docs_client;
    if (!m_opened || !docs.Active() || docs.IsEmpty())
        return;
    if (!docs.FieldByName(QStringLiteral("link")).AsString().isEmpty()) {
        Prompt::current().information(tr("Nie możesz przenieść dokumentu z załączonym plikiem"));
        return;
    }
    MoveDocumentToStructure(true);
}

void TProtEditForm::ProtDocsMoveToStructActionExecute()
{
    DataSet& docs = *ProtData->p_docs_client;
    if (!m_opened || !docs.Active())
        return;
    bool leftSome = false;
    docs.First();
    while (!docs.Eof() && !docs.IsEmpty()) {
        const int place = docs.FieldByName(QStringLiteral("type_id")).AsInteger();
        const bool movable
            = docs.FieldByName(QStringLiteral("link")).AsString().isEmpty() && place != -1 && place != 1;
        const DataSet::Bookmark here = docs.GetBookmark();
        const int before = docs.RecordCount();
        if (movable && MoveDocumentToStructure(false)) {
            // After the deletion the next row stands where the moved one was.
            if (docs.RecordCount() == before)
                docs.Next();
            continue;
        }
        leftSome = true;
        docs.GotoBookmark(here);
        docs.Next();
    }
    if (leftSome)
        Prompt::current().information(tr("Nie możesz przenieść wszystkich dokumentów"));
}

} // namespace vorlix

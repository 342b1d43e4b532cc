// The editor's structure actions and their menu, the structure clipboard,
// the standard-row wizard entries, the dynamic menu of the grid, the
// documents, the notes and the creator buttons, and the text-document node.

#include "base/prompt.h"
#include "database/database.h"
#include "editormenus.h"
#include "editorservices.h"
#include "proteditform.h"
#include "protocol/pdata.h"
#include "protocol/structclipboard.h"
#include "protocol/structnode.h"
#include "protocol/structtree.h"
#include "protocol/waitcursor.h"
#include "protstructform.h"
#include "registers/ui/objectselectform.h"
#include "resultgrid.h"
#include "richtext/rtf.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/ui/pageparts.h"
#include "verdicts/resulttable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

namespace
{

    // One row for each standard-rows action. BuildStructActions turns a row into a QAction and
    // keeps number and category on it as properties; AddWizardValues reads the number back and
    // hands it to RunWizard. The table is walked in order and not indexed by number, so a row may
    // move, but its number must stay with its action.
    struct Wizard {
        int number;
        const char* name;
        const char* category;
        const char* caption;
        const char* hint; // a group name when the category is "Zuzozad-PAT"
    };

    constexpr Wizard Wizards[] = {
        { 0, "INSPStandardAddAction", "Zuzozad-INSP",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Oględziny instalacji elektrycznej"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Standardowe elementy oglądzien") },
        { 1, "INSPTestAddAction", "Zuzozad-INSP",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Przegląd okresowy"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Standardowe elementy przeglądu") },
        { 2, "PATAddVDE751Act", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres pomiarów według VDE 0751-01"),
            "PAT-VDE-0751-01" },
        { 3, "PATAddVDE701Act", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres pomiarów według VDE 0701-0702"),
            "PAT-VDE-0701-0702" },
        { 4, "PATAddSpawarkiAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres pomiarów spawarki według PN-EN 60974-4"),
            "PAT-PN-EN-60974-4" },
        { 5, "PATAddPrzedluzaczAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres badania przedłużacza według VDE 0701-0702"),
            "Przedłużacz" }, // untranslated: a group name of the templates
        { 6, "PATAddMedEndoskopAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres badania endoskopu"), "Endoskop" },
        { 7, "PATAddMedInsuflatorAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres badania insuflatora"), "Insuflator" },
        { 8, "PATAddMedElektrochirurgAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres badania urządzenia elektrochirurgicznego"),
            "Elektrochirurgia" },
        { 9, "PATAddClassIAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres pomiarów urządzenia z I klasą izolacji"),
            "PAT-CLASS-I" },
        { 10, "PATAddClassIIAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres pomiarów urządzenia z II klasą izolacji"),
            "PAT-CLASS-II" },
        { 11, "PATAddClassIIIAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Zakres pomiarów urządzenia z III klasą izolacji"),
            "PAT-CLASS-III" },
        { 12, "PATAddSilnikZwarteAct", "Zuzozad-PAT",
            QT_TRANSLATE_NOOP(
                "vorlix::TProtEditForm", "Zakres pomiarów silnika elektrycznego - uzwojenia zwarte"),
            "Silniki-zwarte" },
        { 13, "RIZWARTE4pAddAction", "Zuzozad-RIZWARTE",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaj przewód 4-żyłowy (L1-L2-L3-PEN)"), "" },
        { 14, "RIZWARTE5pAddAction", "Zuzozad-RIZWARTE",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaj przewód 5-żyłowy (L1-L2-L3-N-PE)"), "" },
        { 15, "SNTRRIAddAction", "Zuzozad-SN",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaj pomiary rezystancji izolacji transformatora"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaje zestaw pomiarów dla transformatora") },
        { 16, "SNTRRUAddAction", "Zuzozad-SN",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaj pomiary rezystancji uzwojeń transformatora"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaje zestaw pomiarów dla transformatora") },
        { 17, "SNTRYynRIAddAction", "Zuzozad-SN",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaj zestaw pomiarów transformatora Yyn"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaje zestaw pomiarów dla transformatora") },
        { 18, "SNTRMotorAddAction", "Zuzozad-SN",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaj zestaw pomiarów silnika SN"), "" },
        { 19, "RIZWARTE4pnAddAction", "Zuzozad-RIZWARTE",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Dodaj przewód 4-żyłowy (L1-L2-L3-PE)"), "" },
        { 20, "RIZWARTETrafoSucheAddAction", "Zuzozad-RIZWARTE",
            QT_TRANSLATE_NOOP(
                "vorlix::TProtEditForm", "Dodaj pomiar rezystancji izolacji transformatora suchego"),
            "" },
        { 21, "INSPInitialVerificationAddAction", "Zuzozad-INSP",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Oględziny odbiorowe instalacji elektrycznej"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Standardowe elementy oglądzien odbiorowych") },
        { 22, "INSPBkrVerificationAddAction", "Zuzozad-INSP",
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Oględziny baterii kondensatorów"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Minimalny zakres oględzin baterii kondensatorów") },
    };

} // namespace

// Creates the actions, then the menus, then the title bar of the text document. The grid, the
// dynamic menu, the document panel, its label and its editor must exist already. The structure
// form may come later, but it looks up its tool bar actions by name once, in its constructor, so
// they have to be there by then to be shared.
void TProtEditForm::BuildStructActions()
{
    // Wraps the handler in a test of StructForm, so the handlers passed here may dereference it
    // without asking again. The checked value is the state after Qt has flipped a checkable
    // action.
    const auto node = [this](const char* name, const QString& caption, const QString& hint, auto handler) {
        QAction* a = NewAction(name, caption, hint);
        connect(a, &QAction::triggered, this, [this, handler](bool checked) {
            if (StructForm)
                handler(checked);
        });
        return a;
    };
    // The text is loaded at the click. The in-place rename opens only if a node was really added;
    // otherwise it would start on whatever was selected before.
    const auto container = [this](int textId, int type) {
        return [this, textId, type](bool) {
            if (StructForm->AddContainerNode(LoadStr(textId), type))
                StructForm->RenameSelectedNode();
        };
    };
    node("StructAddRootAction", tr("Dodaj Wyniki pomiarów"), {}, [this](bool) { StructForm->AddRootNode(); });
    node("StructAddBuildingAction", tr("Dodaj Budynek"), {}, [this](bool) {
        if (StructForm->AddContainerNode(LoadStr(20630), StructNodeType::Building))
            StructForm->RenameSelectedNode();
    });
    node("StructAddFloorAction", tr("Dodaj piętro"), {}, container(20640, StructNodeType::Floor));
    node("StructAddFlatAction", tr("Dodaj mieszkanie"), {}, container(20650, StructNodeType::Flat));
    node("StructAddRoomAction", tr("Dodaj pomieszczenie"), {}, container(20660, StructNodeType::Room));
    node("StructAddDeviceAction", tr("Dodaj maszyny i urządzenia"), {},
        container(20670, StructNodeType::Floor));
    node("StructAddObjectAction", tr("Dodaj obiekt z kartoteki"), {}, [this](bool) {
        PickedObject picked;
        if (ChooseObject) {
            picked = ChooseObject(-1, -1);
        } else {
            TObjectSelectForm picker(m_dataProt, Settings, this);
            if (picker.exec() == QDialog::Accepted)
                picked = { true, picker.CustomerId, picker.ObjectId, picker.ObjectText };
        }
        // The name comes from the chosen object, so no rename follows. The order of the conditions
        // matters: a node is added only after a confirmed choice, and the focus moves to the grid
        // only after the node was added.
        if (picked.ok && StructForm->AddContainerNode(picked.text, StructNodeType::Floor)
            && UniDBGrid->isVisible())
            UniDBGrid->setFocus();
    });
    node("StructAddDocAction", tr("Dokument tekstowy"), {}, [this](bool) {
        StructForm->AddContainerNode(LoadStrOfText("Dokument tekstowy"), StructNodeType::TextDocument);
    });
    node("StructAddTrafoAction", LoadStr(20680), {}, [this](bool) {
        // Each pair holds the text of a check box and the table type behind it. Ticking only the
        // second gives a transformer container with a single child of type 27; ticking both gives
        // 26 and then 27.
        StructForm->AddContainerWithTables(LoadStr(20680), StructNodeType::Transformer, LoadStr(23170),
            { { LoadStr(20690), 26 }, { LoadStr(20700), 27 } });
    });
    node("StructEditAction", tr("Zmień nazwę"), {}, [this](bool) { StructForm->RenameSelectedNode(); });
    node("StructDeleteAction", tr("Usuń"), {}, [this](bool) { StructForm->DeleteSelectedNode(false); });
    node("StructSortNodeAction", tr("Sortuj"), tr("Sortuj strukturę standardowo"),
        [this](bool) { StructForm->SortNodes(); });
    QAction* autoSort = node("StructAutoSortNodeAction", tr("Automatyczne sortowanie"),
        tr("Automatyczne sortowanie struktury"), [this](bool) {
            // The setting decides, not the mark Qt has just flipped. While it is off, the root is
            // selected and the structure sorted once before the setting goes on; while it is on,
            // it only goes off and the order stays. UpdateActions runs after the change, so it
            // works with the new setting.
            if (!Settings.StructAutoSort) {
                StructForm->SelectRootNode();
                StructForm->SortNodes();
            }
            Settings.StructAutoSort = !Settings.StructAutoSort;
            UpdateActions();
        });
    autoSort->setCheckable(true);
    node("StructMoveUpAction", tr("Wyżej"), tr("Przenieś element do góry"),
        [this](bool) { StructForm->MoveNodeUp(); });
    node("StructMoveDownAction", tr("Niżej"), tr("Przenieś element w dół"),
        [this](bool) { StructForm->MoveNodeDown(); });
    node("StructPageBreaskAction", tr("Podziała stron"), tr("Pokaż podział na strony"), [this](bool checked) {
        StructForm->SetShowPageBreaks(checked);
    })->setCheckable(true);
    node("StructExpandTreeAction", tr("Rozwiń"), tr("Rozwija drzewko struktury"),
        [this](bool) { StructForm->ExpandTree(); });
    node("StructColapseTreeAction", tr("Zwiń"), tr("Zwija drzewko struktury"),
        [this](bool) { StructForm->CollapseTree(); });
    // The structure form's tool bar shows these by their pictures.
    const QList<QPair<const char*, QStyle::StandardPixmap>> pictures { { "StructAutoSortNodeAction",
                                                                           QStyle::SP_BrowserReload },
        { "StructSortNodeAction", QStyle::SP_FileDialogListView },
        { "StructMoveUpAction", QStyle::SP_ArrowUp }, { "StructMoveDownAction", QStyle::SP_ArrowDown },
        { "StructPageBreaskAction", QStyle::SP_DialogApplyButton },
        { "StructExpandTreeAction", QStyle::SP_ToolBarVerticalExtensionButton },
        { "StructColapseTreeAction", QStyle::SP_ToolBarHorizontalExtensionButton } };
    for (const auto& [name, picture] : pictures)
        if (auto* a = findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            a->setIcon(PageIcon(this, picture));
    // Handler for one page-break choice: 1 puts a break before the node, 2 continues without one,
    // 0 leaves it to the print format. StructPopupMenuPopup reads the same values back for the
    // marks. The protocol has to be opened for editing first; if that is refused, nothing is
    // stored.
    const auto pageBreak = [this](int value) {
        return [this, value](bool) {
            if (ProtData->BeginProtocolEdit())
                StructForm->SetPageBreaks(value);
        };
    };
    // No action group ties the three together, so choosing one does not clear the others;
    // StructPopupMenuPopup sets their marks from the node each time the menu opens.
    for (QAction* a : { node("NewPagePrintYesAction", tr("Wstaw podział strony"),
                            tr("Dodaj podział strony przed"), pageBreak(1)),
             node("NewPagePrintNoAction", tr("Usuń podział strony"), tr("Kontynuuj bez dodania nowej strony"),
                 pageBreak(2)),
             node("NewPagePrintNoneAction", tr("Nie zmieniaj podziału stron"),
                 tr("Nie zmieniaj, dziel zgodnie z formatem wydruku protokołu"), pageBreak(0)) })
        a->setCheckable(true);
    // Each choice toggles the node's flag; the entry is checked while the flag is off.
    const auto printFlag = [this](const char* name, bool toc) {
        return [this, name, toc](bool checked) {
            // Looked up at the click, because the action does not exist yet when its handler is
            // being made.
            QAction* self = findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
            if (!ProtData->BeginProtocolEdit()) {
                // Puts back the mark, since the flag was not changed. setChecked does not emit
                // triggered, so the handler is not run again.
                self->setChecked(!checked);
                return;
            }
            // Qt has flipped the mark already: the value goes by the mark before the choice.
            const int value = checked ? 0 : 1;
            // With the flag at 1 the entry is unmarked: a click marks it, checked is true and 0 is
            // stored. The next click clears the mark and stores 1.
            if (toc)
                StructForm->SetPrintInToc(value);
            else
                StructForm->SetPrintTitle(value);
        };
    };
    node("PrintInTocAction", tr("Dodaj do spisu treści"), tr("Dodaje tytuł do spisu treści"),
        printFlag("PrintInTocAction", true))
        ->setCheckable(true);
    node("PrintTitleAction", tr("Drukuj tytuł dokumentu"), tr("Drukuje tytuł przed dokumentem"),
        printFlag("PrintTitleAction", false))
        ->setCheckable(true);
    // Connected directly and not through node(), because the handler tests its own conditions and
    // can work without a structure form.
    QAction* docEdit = NewAction("StructDocEditAction", tr("Edytuj dokument"), {});
    connect(docEdit, &QAction::triggered, this, &TProtEditForm::StructDocEditActionExecute);

    for (int kind : TableActionKinds()) {
        QAction* a = NewAction(TableActionName(kind).toLatin1().constData(), TableActionCaption(kind), {});
        connect(a, &QAction::triggered, this, [this, kind] {
            if (StructForm)
                StructForm->AddMeasTable(kind);
        });
    }

    connect(NewAction("StructDataCopyAction", tr("Kopiuj"), {}), &QAction::triggered, this,
        &TProtEditForm::StructDataCopyActionExecute);
    connect(NewAction("StructDataCutAction", tr("Wytnij"), {}), &QAction::triggered, this,
        &TProtEditForm::StructDataCutActionExecute);
    connect(NewAction("StructDataPasteAction", tr("Wklej"), {}), &QAction::triggered, this,
        &TProtEditForm::StructDataPasteActionExecute);

    // The group name of a "Zuzozad-PAT" row is put into a common sentence: row 9 gives Grupa
    // "PAT-CLASS-I" lub zakres standardowy. It is read as UTF-8, because a name such as
    // "Przedłużacz" goes beyond Latin-1.
    for (const Wizard& w : Wizards) {
        QString hint = tr(w.hint);
        if (QLatin1String(w.category) == QLatin1String("Zuzozad-PAT"))
            hint = tr("Grupa \"%1\" lub zakres standardowy").arg(QString::fromUtf8(w.hint));
        QAction* a = NewAction(w.name, tr(w.caption), hint);
        a->setProperty("category", QString::fromUtf8(w.category));
        // AddWizardValues finds the wizard by this property alone; an action without it would run
        // as number -1.
        a->setProperty("wizard", w.number);
        connect(a, &QAction::triggered, this, [this, a] { AddWizardValues(a); });
    }

    StructPopupMenu = new QMenu(this);
    // TProtStructForm::PopupStructMenu finds the menu by this name, so a change here must be made
    // there as well.
    StructPopupMenu->setObjectName(QStringLiteral("StructPopupMenu"));
    connect(StructPopupMenu, &QMenu::aboutToShow, this, &TProtEditForm::StructPopupMenuPopup);

    // The dynamic menu: the creator button opens it below itself; the grid,
    // the notes and the document button for their own entries.
    connect(DynamicPopupMenu, &QMenu::aboutToShow, this,
        [this] { DynamicPopupMenuPopup(m_popupFor ? m_popupFor : GridCreatorBtn); });
    // Cleared on closing, so that a menu opened next without PopupDynamicMenu falls back to
    // GridCreatorBtn and does not show the entries of the last control.
    connect(DynamicPopupMenu, &QMenu::aboutToHide, this, [this] { m_popupFor = nullptr; });
    const auto contextFor = [this](QWidget* control, QWidget* surface) {
        surface->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(
            surface, &QWidget::customContextMenuRequested, this, [this, control, surface](const QPoint& p) {
                PopupDynamicMenu(control, surface->mapToGlobal(p));
            });
    };
    contextFor(UniDBGrid, UniDBGrid);

    // The text document's title bar: its heading and the editor button.
    auto* docTitlePanel = new QWidget(MeasDocPanel);
    docTitlePanel->setObjectName(QStringLiteral("DocTitlePanel"));
    auto* docTitle = new QHBoxLayout(docTitlePanel);
    docTitle->setContentsMargins(4, 0, 4, 0);
    // The label leaves the panel's layout before it moves to the title bar. The cast holds only
    // while the panel is laid out by a QVBoxLayout.
    static_cast<QVBoxLayout*>(MeasDocPanel->layout())->removeWidget(DocTitleLabel);
    DocTitleLabel->setParent(docTitlePanel);
    QFont bold = DocTitleLabel->font();
    bold.setBold(true);
    DocTitleLabel->setFont(bold);
    docTitle->addWidget(DocTitleLabel, 1);
    m_docCreatorBtn = new QToolButton(docTitlePanel);
    m_docCreatorBtn->setObjectName(QStringLiteral("DocCreatorBtn"));
    // setDefaultAction takes over the caption of the action, so the button's own text has to be
    // set after it.
    m_docCreatorBtn->setDefaultAction(docEdit);
    m_docCreatorBtn->setText(tr("Edytor tekstu oraz szablony"));
    docTitle->addWidget(m_docCreatorBtn);
    static_cast<QVBoxLayout*>(MeasDocPanel->layout())->insertWidget(0, docTitlePanel);
    connect(StructDocEditor, &QTextEdit::textChanged, this, &TProtEditForm::DocumentFromEditor);
}

void TProtEditForm::PopupDynamicMenu(QWidget* control, const QPoint& globalPoint)
{
    // Set before popup(), because aboutToShow is emitted from inside that call and its handler
    // reads m_popupFor.
    m_popupFor = control;
    DynamicPopupMenu->popup(globalPoint);
}

// Runs just before the structure menu opens: refreshes the actions, brings the marks in line with
// the selected node, then rebuilds the menu. Setting a mark emits no triggered, so nothing is
// written to the protocol here.
void TProtEditForm::StructPopupMenuPopup()
{
    UpdateActions();
    StructItem* item = StructForm && StructForm->Tree() ? StructForm->Tree()->Selected() : nullptr;
    const bool hasNode = item && item->Node;
    if (hasNode) {
        const auto check = [this](const char* name, bool on) {
            if (auto* a = findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
                a->setChecked(on);
        };
        const int breaks = item->Node->PageBreaks;
        check("NewPagePrintYesAction", breaks == 1);
        check("NewPagePrintNoAction", breaks == 2);
        // A value other than 1 and 2 counts as no choice, so exactly one of the three marks is
        // set.
        check("NewPagePrintNoneAction", breaks != 1 && breaks != 2);
        check("PrintInTocAction", item->Node->PrintInToc != 1);
        check("PrintTitleAction", item->Node->PrintTitle != 1);
    }
    BuildMenu(StructPopupMenu, this, StructMenuEntries(item != nullptr, hasNode));
}

void TProtEditForm::DynamicPopupMenuPopup(QWidget* control)
{
    UpdateActions();
    const QString name = control ? control->objectName() : QString();
    // The kind is -1 while the protocol data set is closed or empty, as there is then no row to
    // read the field from.
    const int kind = ProtData->prot_client->Active() && !ProtData->prot_client->IsEmpty()
        ? ProtData->prot_client->FieldByName(QStringLiteral("kind_filter")).AsInteger()
        : -1;
    BuildMenu(DynamicPopupMenu, this, DynamicMenuEntries(name, kind));
}

// --- structure clipboard ---

void TProtEditForm::StructDataCopyActionExecute()
{
    if (!m_opened || !StructForm || !StructForm->Tree()->Selected())
        return;
    const QString text = StructClipboardText(*ProtData);
    if (text.isEmpty())
        return;
    // The clipboard takes ownership of the object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(StructClipboardMime(), EncodeClipboardText(text));
    // Plain text beside it, for whoever looks at the clipboard.
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

void TProtEditForm::StructDataCutActionExecute()
{
    if (!m_opened || !StructForm || !StructForm->Tree()->Selected())
        return;
    StructDataCopyActionExecute();
    StructForm->DeleteSelectedNode(true);
}

void TProtEditForm::StructDataPasteActionExecute()
{
    // Accepts only data in the structure format; the plain text that a copy puts beside it is not
    // enough. The bytes are decoded, split into fields and handed to PasteNodes.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!m_opened || !StructForm || !data || !data->hasFormat(StructClipboardMime()))
        return;
    WaitCursor wait;
    // The tree gets its packet reader before PasteNodes runs. The lambda captures nothing, so it
    // can stay there after this method returns.
    StructForm->Tree()->LoadDataPacket
        = [](const QString& packet, DataSet& into) { return LoadDataPacket(packet, into); };
    StructForm->PasteNodes(SplitClipboardFields(DecodeClipboardText(data->data(StructClipboardMime()))));
}

// Common slot of the wizard actions. The sender's "wizard" property tells which set to add; a
// sender that is no action or lacks the property gives -1. The rows come from the RunWizard
// service, and without one nothing happens.
void TProtEditForm::AddWizardValues(QObject* sender)
{
    auto& run = EditorServices::current().RunWizard;
    if (!m_opened || !run)
        return;
    auto* action = qobject_cast<QAction*>(sender);
    const int number
        = action && action->property("wizard").isValid() ? action->property("wizard").toInt() : -1;
    // An exception must not leave a slot and pass through Qt's event loop, so a failure of the
    // wizard ends as a message.
    try {
        run(*this, number);
    } catch (const std::exception& e) {
        Prompt::current().error(QString::fromUtf8(e.what()));
    }
}

// --- the text-document node ---

void TProtEditForm::ShowDocument()
{
    // Filling the editor emits textChanged and so calls DocumentFromEditor. The flag stays up
    // until the modified mark is cleared; otherwise showing a document could write it back to its
    // row.
    m_showingDocument = true;
    const QString doc = ProtData->prot_struct_client->FieldByName(QStringLiteral("doc")).AsString();
    StructDocEditor->clear();
    // A document is stored as RTF or as plain text and recognised by its first characters. RTF is
    // converted with Latin-1 here and in DocumentFromEditor, so the two must stay alike.
    if (doc.startsWith(QLatin1String("{\\rtf")))
        Rtf::read(doc.toLatin1(), StructDocEditor->document());
    else
        StructDocEditor->setPlainText(doc);
    StructDocEditor->document()->setModified(false);
    m_showingDocument = false;
}

// Stores the editor's text in the current row at each change of the text. It passes over changes
// made by ShowDocument, an unmodified document, a closed or empty data set and a row that is no
// text document. A plain-text document becomes RTF with its first stored change.
void TProtEditForm::DocumentFromEditor()
{
    DataSet& nodes = *ProtData->prot_struct_client;
    if (m_showingDocument || !StructDocEditor->document()->isModified() || !nodes.Active() || nodes.IsEmpty()
        || nodes.FieldByName(QStringLiteral("type")).AsInteger() != StructNodeType::TextDocument)
        return;
    // A row already in edit is used as it is. If Edit is refused, the document stays marked as
    // modified, so the next change tries again with the whole text.
    if (nodes.Editing() || nodes.Edit()) {
        nodes.FieldByName(QStringLiteral("doc"))
            .SetValue(QString::fromLatin1(Rtf::write(*StructDocEditor->document())));
        nodes.Post();
        StructDocEditor->document()->setModified(false);
    }
}

// Opens the current document in the EditDocument service and brings an accepted result to the row,
// the tree item, the title label and the built-in editor. Title and text travel as local copies,
// so a result that is not accepted is not written to the row.
void TProtEditForm::StructDocEditActionExecute()
{
    auto& edit = EditorServices::current().EditDocument;
    DataSet& nodes = *ProtData->prot_struct_client;
    if (!m_opened || !edit || !m_dataProt.Connected() || !nodes.Active() || nodes.IsEmpty())
        return;
    if (nodes.Editing())
        nodes.Post();
    QString title = nodes.FieldByName(QStringLiteral("description")).AsString();
    QString rtf = nodes.FieldByName(QStringLiteral("doc")).AsString();
    try {
        if (!edit(window(), title, rtf))
            return;
    } catch (const std::exception&) {
        return;
    }
    // Fields can be set only while the row is in Edit or Insert. The label and the tree have not
    // changed yet, so a refused Edit leaves them in step with the row.
    if (nodes.State() != DataSetState::Edit && nodes.State() != DataSetState::Insert && !nodes.Edit())
        return;
    DocTitleLabel->setText(title);
    // The tree item and its table hold their own copies of the title, so they are changed along
    // with the row.
    if (StructItem* item = StructForm ? StructForm->Tree()->Selected() : nullptr) {
        item->Text = title;
        if (item->NodeType() == StructNodeType::TextDocument && item->Node->Table)
            item->Node->Table->Title = title;
    }
    nodes.FieldByName(QStringLiteral("description")).SetValue(title);
    nodes.FieldByName(QStringLiteral("doc")).SetValue(rtf);
    nodes.Post();
    // Only after Post, since ShowDocument reads the text back from the row.
    ShowDocument();
    // The item's text was set directly, without going through the model, so the view has to be
    // told to paint again.
    if (StructForm)
        StructForm->ProtStructTreeView->viewport()->update();
}

} // namespace vorlix

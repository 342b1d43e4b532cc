/*
 * Lists the measurement kinds from the p_kind table and turns the selected rows into a filter text
 * and a caption. The list is filled once, at construction, and each row carries its kind's id, so
 * closing the dialog needs no further query. The selection itself is the only state: the two
 * buttons above the list change it, and done() reads it.
 */
#include "registers/ui/filtertypedlg.h"

#include "base/prompt.h"
#include "database/protlistfilter.h"
#include "registers/protlistperiods.h"
#include "verdicts/measkind.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vorlix
{

TFilterTypeDlg::TFilterTypeDlg(const QSqlDatabase& db, QWidget* parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("FilterTypeDlg"));
    setWindowTitle(tr("Filtrowanie protokołów"));
    auto* none = new QPushButton(tr("Odznacz wszystkie"), this);
    none->setObjectName(QStringLiteral("UnselectAllBtn"));
    auto* all = new QPushButton(tr("Zaznacz wszystkie"), this);
    all->setObjectName(QStringLiteral("SelectAllBtn"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Wybierz typ:"), this), 1);
    bar->addWidget(none);
    bar->addWidget(all);

    KindListView = new QTreeWidget(this);
    KindListView->setObjectName(QStringLiteral("KindListView"));
    KindListView->setHeaderLabels({ QStringLiteral("Symbol"), tr("Opis") });
    KindListView->setRootIsDecorated(false);
    // Extended selection lets several kinds be chosen together, and selectAll depends on a mode
    // that allows more than one row.
    KindListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    KindListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    KindListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KindListView->setMinimumSize(520, 360);
    connect(all, &QPushButton::clicked, KindListView, &QAbstractItemView::selectAll);
    connect(none, &QPushButton::clicked, KindListView, &QAbstractItemView::clearSelection);

    auto* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Anuluj"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* help = new QPushButton(tr("&Pomoc"), this);
    help->setObjectName(QStringLiteral("HelpBtn"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(KindListView, 1);
    layout->addLayout(buttons);
    FillKinds();
}

// Fills the list in the order of the pos column. A failed query shows the database's message and
// leaves the list empty, so closing then gives an empty FilterText.
void TFilterTypeDlg::FillKinds()
{
    KindListView->clear();
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT id, symbol, description FROM p_kind ORDER BY pos"))) {
        Prompt::current().notify(Prompt::Icon::Error, query.lastError().text());
        return;
    }
    while (query.next()) {
        if (query.value(0).toInt() == 1)
            continue; // the general kind
        auto* item = new QTreeWidgetItem(KindListView,
            { query.value(1).toString(),
                MeasKinds::descriptionInLanguage(query.value(0).toInt(), query.value(2).toString()) });
        // The id is kept beside the visible symbol, so done() need not look it up from the text.
        item->setData(0, Qt::UserRole, query.value(0).toInt());
    }
    // In extended selection mode making an item current also selects it, so OK pressed at once
    // filters by the first kind.
    if (KindListView->topLevelItemCount() > 0)
        KindListView->setCurrentItem(KindListView->topLevelItem(0));
}

void TFilterTypeDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    KindListView->header()->resizeSection(0, 120);
    KindListView->setFocus();
}

// Collects ids and symbols in one pass, so both follow the list's order and not the order of
// clicking.
void TFilterTypeDlg::done(int result)
{
    // Cleared first, so a dialog used a second time keeps nothing of its earlier choice.
    FilterText.clear();
    FilterCaption.clear();
    QList<int> ids;
    QStringList symbols;
    for (int i = 0; i < KindListView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = KindListView->topLevelItem(i);
        if (!item->isSelected())
            continue;
        ids << item->data(0, Qt::UserRole).toInt();
        symbols << item->text(0);
    }
    // With rows of ids 4 and 9 selected, KindsText gets both ids. With none selected FilterText
    // stays empty, while the caption is still made, from an empty symbol list.
    if (!ids.isEmpty())
        FilterText = ProtListFilter::KindsText(ids);
    FilterCaption = ProtListPeriods::KindsCaption(symbols);
    QDialog::done(result);
}

} // namespace vorlix

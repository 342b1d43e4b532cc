/*
 * Asks the user to tick entries of a list and returns the ticks in the order of the entries. Ask()
 * runs the whole exchange: it blocks in exec() and reads the boxes while the dialog still exists.
 * A cancel gives nullopt, which callers can tell from a confirmed list without a tick.
 */
#include "editor/ui/checklistdlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorlix
{

TCheckListDlg::TCheckListDlg(const QString& caption, const QString& prompt, const QStringList& entries,
    quint32 initial, int width, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("CheckListDlg"));
    setWindowTitle(caption);
    auto* label = new QLabel(prompt, this);
    CheckList = new QListWidget(this);
    CheckList->setObjectName(QStringLiteral("CheckList"));
    for (int i = 0; i < entries.size(); ++i) {
        auto* item = new QListWidgetItem(entries.at(i), CheckList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // Bit i belongs to entry i: initial 5 (binary 101) ticks the first and the third. Later
        // entries than the 32nd start unticked, because shifting a 32-bit value by 32 or more is
        // undefined.
        item->setCheckState(i < 32 && (initial >> i) & 1u ? Qt::Checked : Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(CheckList, 1);
    layout->addWidget(buttons);
    // The height allows for 4 to 16 rows, so 20 entries count as 16 and the list scrolls.
    const int rows = qBound(4, int(entries.size()), 16);
    resize(width,
        sizeHint().height() + rows * CheckList->sizeHintForRow(0) - CheckList->sizeHint().height() / 2);
}

QList<bool> TCheckListDlg::Checked() const
{
    QList<bool> checks;
    for (int i = 0; i < CheckList->count(); ++i)
        checks << (CheckList->item(i)->checkState() == Qt::Checked);
    return checks;
}

std::optional<QList<bool>> TCheckListDlg::Ask(const QString& caption, const QString& prompt,
    const QStringList& entries, quint32 initial, int width, QWidget* owner)
{
    TCheckListDlg dialog(caption, prompt, entries, initial, width, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Checked();
}

} // namespace vorlix

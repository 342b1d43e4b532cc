/*
 * Dialog that describes a chosen ".padfx" file and imports it on confirmation. The caller sets
 * FileName, showing the dialog reads the file's information, and choosing another file replaces
 * FileName and reads again. Both closing buttons end in done(), which runs the import only for an
 * accepted result and records success in Imported.
 */
#include "transfers/ui/metrelindlg.h"

#include "base/prompt.h"
#include "shell/settings.h"
#include "transfers/padfximport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vorlix
{

// The store and the settings are kept as references, so both must outlive the dialog.
TMetrelInDlg::TMetrelInDlg(TDataTransfers& store, TSettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("TMetrelInDlg"));
    setWindowTitle(tr("Import bazy Metrel ES Manager"));
    resize(539, 225);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    InfoLabel = new QLabel;
    InfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    InfoLabel->setWordWrap(true);
    InfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InfoLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    InfoLabel->setContentsMargins(10, 10, 10, 10);
    main->addWidget(InfoLabel, 1);

    auto* buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("ButtonsPanel"));
    buttons->setFixedHeight(40);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(6, 4, 6, 4);
    OpenBtn = new QPushButton(tr("Otwórz inną bazę..."));
    OpenBtn->setObjectName(QStringLiteral("OpenBtn"));
    OpenBtn->setFlat(true);
    OpenBtn->setAutoDefault(false);
    GoButton = new QPushButton(tr("Importuj"));
    GoButton->setObjectName(QStringLiteral("GoButton"));
    // Enter starts the import: this is the default button, and the other two give up autoDefault
    // so that focus on them does not take that role over.
    GoButton->setDefault(true);
    CloseButton = new QPushButton(tr("Zamknij"));
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setAutoDefault(false);
    row->addWidget(OpenBtn);
    row->addStretch(1);
    row->addWidget(GoButton);
    row->addWidget(CloseButton);
    main->addWidget(buttons);

    connect(OpenBtn, &QPushButton::clicked, this, &TMetrelInDlg::OpenBtnClick);
    // accept() itself calls done(), so the import needs no slot of its own.
    connect(GoButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TMetrelInDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events sent by the window system, such as on restoring a minimized window, do not read
    // the file again.
    if (!event->spontaneous())
        ReadInformation();
}

void TMetrelInDlg::ReadInformation()
{
    PadfxFile file;
    QString problem;
    // A file that cannot be read says why here; "Importuj" then refuses it with that reason.
    InfoLabel->setText(
        ReadPadfxFile(FileName, PadfxMode::Information, &file, &problem) ? file.information : problem);
}

void TMetrelInDlg::OpenBtnClick()
{
    const QString chosen = Prompt::current().openFileName(windowTitle(), m_settings.ImportFilesDir,
        tr("Pliki programu Metrel ES Manager") + QStringLiteral("(*.padfx)"));
    // A cancelled choice returns an empty name; the previous file and its text then stay.
    if (chosen.isEmpty())
        return;
    FileName = chosen;
    ReadInformation();
}

// accept() and reject() both pass through here, Escape included. The import runs before the base
// call closes the dialog, and the dialog closes even if nothing was stored, so Imported and not
// the result code tells whether a transfer was written. Joining with the old value keeps an
// earlier success.
void TMetrelInDlg::done(int result)
{
    // Only "Importuj" reads the file for storing; closing otherwise writes nothing.
    if (result == QDialog::Accepted)
        Imported = ImportPadfxFile(m_store, FileName) || Imported;
    QDialog::done(result);
}

} // namespace vorlix

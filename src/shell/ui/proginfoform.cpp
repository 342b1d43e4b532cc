#include "shell/ui/proginfoform.h"

#include "shell/messages.h"
#include "shell/ui/imagesform.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

TProgInfoForm::TProgInfoForm(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("ProgInfoForm"));
    TImagesForm& images = TImagesForm::Instance();

    auto* title = new QToolButton(this);
    title->setObjectName(QStringLiteral("TitleButton"));
    title->setText(LoadStr(21300));
    title->setIcon(TImagesForm::At(images.HeadersImageList, TImagesForm::InfoHeader));
    title->setIconSize(QSize(32, 32));
    title->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    title->setAutoRaise(true);
    title->setFocusPolicy(Qt::NoFocus);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setBold(true);
    titleFont.setPixelSize(18);
    title->setFont(titleFont);

    auto* tools = new QToolBar(this);
    tools->setIconSize(QSize(16, 16));
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ProgInfoRemoteHelpAction = tools->addAction(
        TImagesForm::At(images.ProtImageList, TImagesForm::RemoteHelpImage), tr("Pomoc zdalna"));
    ProgInfoRemoteHelpAction->setObjectName(QStringLiteral("ProgInfoRemoteHelpAction"));
    connect(
        ProgInfoRemoteHelpAction, &QAction::triggered, this, &TProgInfoForm::ProgInfoRemoteHelpActionExecute);

    HtmlLabel = new QLabel(this);
    HtmlLabel->setObjectName(QStringLiteral("HtmlLabel"));
    HtmlLabel->setTextFormat(Qt::RichText);
    HtmlLabel->setWordWrap(true);
    HtmlLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    HtmlLabel->setMargin(10);
    QFont textFont(QStringLiteral("Arial"));
    textFont.setPixelSize(12);
    HtmlLabel->setFont(textFont);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(HtmlLabel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(10, 4, 10, 4);
    header->addWidget(title);
    header->addStretch(1);
    layout->addLayout(header);
    layout->addWidget(tools);
    layout->addWidget(scroll, 1);
}

QString TProgInfoForm::RemoteHelpHtml()
{
    return tr(
        "<BR><BR><FONT FACE=\"ARIAL\" SIZE=\"2\">Pomoc zdalna</FONT><BR><BR>"
        "Pomoc zdalna to najwygodniejszy dla użytkownika sposób pomocy. Narzędzie pomocy zdalnej pozwala na "
        "współdzielenie ekranu komputera użytkownika oraz konsultanta przy równoczesnym połączeniu "
        "telefonicznym, dzięki czemu szybko następuje identyfikacja problemu i jego rozwiązanie<BR>"
        "<B>Aby uzyskać pomoc należy na komputerze uruchomić odpowiedni program i zainicjować połączenie z "
        "konsultantem.</B>");
}

void TProgInfoForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    HtmlLabel->setText(RemoteHelpHtml());
    HidePageMenus();
    // The main window's remote-help action, where the program has one.
    QAction* remote = window()->findChild<QAction*>(QStringLiteral("HelpRemoteAction"));
    ProgInfoRemoteHelpAction->setEnabled(remote && remote->isEnabled());
}

void TProgInfoForm::HidePageMenus()
{
    auto* bar = window()->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar"));
    if (!bar)
        return;
    for (QAction* entry : bar->actions()) {
        const int tag = entry->property("tag").toInt();
        if (tag == 2001 || tag == 2002)
            entry->setVisible(false);
    }
}

void TProgInfoForm::ProgInfoRemoteHelpActionExecute()
{
    if (QAction* remote = window()->findChild<QAction*>(QStringLiteral("HelpRemoteAction")))
        remote->trigger();
}

} // namespace vorlix

#include "shell/ui/serverwaitdlg.h"

#include "base/constants.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vorlix
{

TServerWaitDlg::TServerWaitDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ServerWaitDlg"));
    setWindowModality(Qt::ApplicationModal);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    WaitLabel = new QLabel(this);
    WaitLabel->setObjectName(QStringLiteral("WaitLabel"));
    WaitLabel->setWordWrap(true);
    StopLabel = new QLabel(this);
    StopLabel->setObjectName(QStringLiteral("StopLabel"));
    StopLabel->setWordWrap(true);
    StopBtn = new QPushButton(this);
    StopBtn->setObjectName(QStringLiteral("StopBtn"));
    StopBtn->setDefault(true);
    connect(StopBtn, &QPushButton::clicked, this, &TServerWaitDlg::StopRequested);

    auto* texts = new QVBoxLayout;
    texts->addWidget(WaitLabel);
    texts->addWidget(StopLabel);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(StopBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
    Retranslate();
    resize(460, 170);
}

void TServerWaitDlg::SetSeconds(int seconds)
{
    if (seconds == m_seconds && !WaitLabel->text().isEmpty())
        return;
    m_seconds = seconds;
    WaitLabel->setText(
        tr("Serwer bazy danych nie odpowiada od %1 s. Program czeka na jego odpowiedź.").arg(seconds));
}

void TServerWaitDlg::Retranslate()
{
    setWindowTitle(ProgramTitle);
    // One literal: the text's semicolon would end the statement for the check of untranslated texts.
    // clang-format off
    StopLabel->setText(tr("Przerwanie oczekiwania nie zmieni niczego w bazie danych; zmiany w edytorze pozostaną. Połączenie z serwerem zostanie nawiązane na nowo przy następnej pracy."));
    // clang-format on
    StopBtn->setText(tr("&Przerwij oczekiwanie"));
    WaitLabel->clear();
    SetSeconds(m_seconds);
}

void TServerWaitDlg::reject()
{
    // Esc and the close box stop the wait as the button does; the window goes when the wait ends.
    emit StopRequested();
}

void TServerWaitDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

} // namespace vorlix

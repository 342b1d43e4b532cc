#include "tabletools/ui/wizarddlgs.h"

#include "base/constants.h"
#include "base/prompt.h"
#include "tabletools/wizard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace vorlix
{

TWizardChoiceDlg::TWizardChoiceDlg(
    const QString& caption, const QString& prompt, const QStringList& options, int width, QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("WizardChoiceDlg"));
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    PromptLabel = new QLabel(prompt, this);
    PromptLabel->setObjectName(QStringLiteral("PromptLabel"));
    PromptLabel->setWordWrap(true);
    layout->addWidget(PromptLabel);
    Options = new QButtonGroup(this);
    for (int i = 0; i < options.size(); ++i) {
        auto* option = new QRadioButton(options[i], this);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        Options->addButton(option, i);
        layout->addWidget(option);
    }
    if (QAbstractButton* first = Options->button(0))
        first->setChecked(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addStretch(1);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(width, sizeHint().height());
}

int TWizardChoiceDlg::Choose()
{
    return exec() == QDialog::Accepted ? Options->checkedId() : -1;
}

QMessageBox* NewTitleOptionBox(const QString& question, QWidget* owner)
{
    auto* box = new QMessageBox(QMessageBox::Question, ProgramTitle, question, QMessageBox::NoButton, owner);
    box->setObjectName(QStringLiteral("TitleOptionBox"));
    QPushButton* yes = box->addButton(QMessageBox::Yes);
    yes->setText(QCoreApplication::translate("vorlix::TWizard", "Tak"));
    box->addButton(QMessageBox::No)->setText(QCoreApplication::translate("vorlix::TWizard", "Nie"));
    box->setDefaultButton(yes);
    auto* option = new QCheckBox(QCoreApplication::translate("vorlix::TWizard", "Zmień tytuł tabeli"), box);
    option->setChecked(true);
    box->setCheckBox(option);
    return box;
}

QCheckBox* TitleOptionOf(QMessageBox& box)
{
    return box.checkBox();
}

void InstallWizardDialogs(TWizard& wizard, QWidget* owner)
{
    wizard.TitleQuestion = [owner](const QString& question, bool* ticked) {
        std::unique_ptr<QMessageBox> box(NewTitleOptionBox(question, owner));
        box->exec();
        const int answer = box->standardButton(box->clickedButton()) == QMessageBox::Yes ? Prompt::Yes : Prompt::No;
        *ticked = box->checkBox()->isChecked();
        return answer;
    };
    wizard.ChooseOne = [owner](const QString& caption, const QString& prompt, const QStringList& options) {
        TWizardChoiceDlg dialog(caption, prompt, options, 450, owner);
        return dialog.Choose();
    };
}

} // namespace vorlix

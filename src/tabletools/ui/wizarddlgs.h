#pragma once
// The wizards' own questions: Yes/No with the option "Zmień tytuł tabeli",
// and one choice of several under a prompt.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QMessageBox;

namespace vorlix
{

class TWizard;

// A choice of one option (radio buttons) under a prompt; OK and "Anuluj".
class TWizardChoiceDlg : public QDialog
{
    Q_OBJECT
public:
    TWizardChoiceDlg(const QString& caption, const QString& prompt, const QStringList& options, int width,
        QWidget* owner = nullptr);

    QLabel* PromptLabel = nullptr;
    QButtonGroup* Options = nullptr;
    // The option chosen; -1 when cancelled.
    int Choose();
};

// The question box: "Tak" (default) and "Nie" with the option's check box, ticked at first.
QMessageBox* NewTitleOptionBox(const QString& question, QWidget* owner);
// The check box of such a box.
QCheckBox* TitleOptionOf(QMessageBox& box);

// Lets the wizard ask through these dialogs, owned by owner.
void InstallWizardDialogs(TWizard& wizard, QWidget* owner);

} // namespace vorlix

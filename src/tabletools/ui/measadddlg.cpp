/*
 * Asks where a new row goes and of which kind, and returns the answer as a mode number with a
 * check box state. The constructor builds the widgets once, Instance keeps the dialog between
 * questions, and Ask runs it modally. The radio choice therefore carries over from one question to
 * the next, while the check box is set from the settings each time.
 */
#include "tabletools/ui/measadddlg.h"

#include "shell/settings.h"
#include "shell/ui/keptdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorlix
{

TMeasAddDlg::TMeasAddDlg(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("MeasAddDlg"));
    setWindowTitle(tr("VORLIX+ Protokoły z pomiarów elektrycznych"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Wstaw rekord"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* choices = new QVBoxLayout(group);
    // Holds the addresses of the members, so the loop below can fill them. QT_TR_NOOP only marks
    // the captions for translation; tr looks them up in the loop.
    const struct {
        QRadioButton** button;
        const char* name;
        const char* caption;
    } radios[] = {
        { &RadioButton1, "RadioButton1", QT_TR_NOOP("Wstaw nowy POMIAR powyżej bieżącej pozycji") },
        { &RadioButton2, "RadioButton2", QT_TR_NOOP("Wstaw nowy &POMIAR poniżej bieżącej pozycji") },
        { &RadioButton3, "RadioButton3", QT_TR_NOOP("Wstaw nowy OPIS powyżej bieżącej pozycji") },
        { &RadioButton4, "RadioButton4", QT_TR_NOOP("Wstaw nowy &OPIS poniżej bieżącej pozycji") },
    };
    // The buttons share one parent, group, which makes them exclude one another without a
    // QButtonGroup.
    for (const auto& r : radios) {
        *r.button = new QRadioButton(tr(r.caption), group);
        (*r.button)->setObjectName(QString::fromLatin1(r.name));
        choices->addWidget(*r.button);
    }
    layout->addWidget(group);
    auto* remember = new QGroupBox(this);
    remember->setObjectName(QStringLiteral("GroupBox2"));
    auto* rememberLayout = new QVBoxLayout(remember);
    AppenMeasCheckBox = new QCheckBox(tr("Dodawaj nowy pomiar poniżej bez pytania."), remember);
    AppenMeasCheckBox->setObjectName(QStringLiteral("AppenMeasCheckBox"));
    rememberLayout->addWidget(AppenMeasCheckBox);
    layout->addWidget(remember);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    LMDButton1 = new QPushButton(tr("Tak"), this);
    LMDButton1->setObjectName(QStringLiteral("LMDButton1"));
    LMDButton1->setDefault(true);
    LMDButton2 = new QPushButton(tr("Nie"), this);
    LMDButton2->setObjectName(QStringLiteral("LMDButton2"));
    buttons->addWidget(LMDButton1);
    buttons->addWidget(LMDButton2);
    layout->addLayout(buttons);
    connect(LMDButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(LMDButton2, &QPushButton::clicked, this, &QDialog::reject);
    // The starting choice, mode 1; set only here, so later questions keep what was picked last.
    RadioButton2->setChecked(true);
}

TPData::InsertModeAnswer TMeasAddDlg::Ask(const TSettings& settings)
{
    AppenMeasCheckBox->setChecked(settings.AppendMeas != 0);
    // Puts the keyboard on the remembered choice, so that the arrow keys start from it.
    for (QRadioButton* r : { RadioButton1, RadioButton2, RadioButton3, RadioButton4 })
        if (r->isChecked())
            r->setFocus();
    // Returned untouched on refusal, so a check box changed before "Nie" is dropped with it.
    TPData::InsertModeAnswer answer;
    if (exec() != QDialog::Accepted)
        return answer;
    answer.appendWithoutAsking = AppenMeasCheckBox->isChecked();
    // The position in this array is the mode: 0 and 1 insert a POMIAR above or below, 2 and 3 an
    // OPIS above or below.
    const QRadioButton* order[] = { RadioButton1, RadioButton2, RadioButton3, RadioButton4 };
    for (int mode = 0; mode < 4; ++mode)
        if (order[mode]->isChecked()) {
            answer.mode = mode;
            break;
        }
    return answer;
}

TMeasAddDlg& TMeasAddDlg::Instance(QWidget* owner)
{
    // Kept for the run; gone only with its owner, and then made afresh.
    static QPointer<TMeasAddDlg> instance;
    return *KeptDialog(instance, [owner] { return new TMeasAddDlg(owner); });
}

} // namespace vorlix

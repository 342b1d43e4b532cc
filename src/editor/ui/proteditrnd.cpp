// The insulation value generators of the editor: the setup dialog and the
// five generators on the selected rows of tables of kinds 2, 3 and 16.

#include "base/prompt.h"
#include "measgridactions.h"
#include "proteditform.h"
#include "protocol/pdata.h"
#include "resultgrid.h"
#include "shell/settings.h"
#include "tabletools/measmnip.h"
#include "tabletools/ui/measrndsetupdlg.h"

#include <QAction>

namespace vorlix
{

namespace
{
    struct Generator {
        const char* name;
        const char* caption;
        const char* hint;
        const char* shortcut;
        RndGenerator generator;
    };

    const Generator Generators[] = {
        { "MeasRnd1FAct", QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Generuj pomiary 1-fazowe"), nullptr,
            "Ctrl+1", RndGenerator::OnePhase },
        { "MeasRnd13FAct", QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Generuj pomiary 1-fazowe zasilane z 3 faz"),
            nullptr, "Ctrl+2", RndGenerator::OnePhaseFromThree },
        { "MeasRnd1F4PAct", QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Generuj pomiary 2-fazowe"), nullptr,
            "Ctrl+4", RndGenerator::TwoPhase },
        { "MeasRnd3FAct", QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Generuj pomiary 3-fazowe"), nullptr,
            "Ctrl+3", RndGenerator::ThreePhase },
        { "MeasRnd4ZylybezNAct", QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Generuj pomiary 3 fazowe bez N"),
            QT_TRANSLATE_NOOP("vorlix::TProtEditForm", "Generuj pomiary 3-fazowe"), nullptr,
            RndGenerator::ThreePhaseWithoutN },
    };
} // namespace

void TProtEditForm::BuildGeneratorActions()
{
    QAction* setup = NewAction("MeasRndSetupAct", tr("Ustawienia generowania pomiarów"), {});
    setup->setProperty("category", QStringLiteral("Zuzozad-ri"));
    connect(setup, &QAction::triggered, this, &TProtEditForm::MeasRndSetupActExecute);
    for (const Generator& g : Generators) {
        QAction* a = NewAction(g.name, tr(g.caption), g.hint ? tr(g.hint) : QString());
        a->setProperty("category", QStringLiteral("Zuzozad-ri"));
        if (g.shortcut) {
            a->setShortcut(QKeySequence(QString::fromLatin1(g.shortcut)));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, [this, generator = g.generator] { GenerateValues(generator); });
    }
}

void TProtEditForm::ShowGeneratorActions(int kind)
{
    // The three-phase generator without N keeps its place in the creator's menu only.
    const bool insulation = kind == 2 || kind == 3;
    for (const char* name : { "MeasRndSetupAct", "MeasRnd1FAct", "MeasRnd13FAct", "MeasRnd1F4PAct", "MeasRnd3FAct" })
        if (QAction* a = findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
            const bool threePhase = QLatin1String(name) == QLatin1String("MeasRndSetupAct")
                || QLatin1String(name) == QLatin1String("MeasRnd3FAct");
            a->setVisible(insulation || (kind == 16 && threePhase));
        }
    // Each table starts its one-phase runs on L1.
    const int node = ProtData->prot_struct_client->Active()
        ? ProtData->prot_struct_client->FieldByName(QStringLiteral("id")).AsInteger()
        : 0;
    if (node != m_rndTableNode)
        Settings.RandValueColumn = 0;
    m_rndTableNode = node;
}

void TProtEditForm::MeasRndSetupActExecute()
{
    // Kept while the editor lives, made afresh for the next editor.
    if (!m_rndSetupDlg)
        m_rndSetupDlg = new TMeasRndSetupDlg(this);
    m_rndSetupDlg->Edit(Settings);
}

void TProtEditForm::GenerateValues(RndGenerator generator)
{
    if (!m_opened)
        return;
    EnsureMeasLine();
    if (!UniDBGrid->isVisible() || !UniDBGrid->isEnabled())
        return;
    MeasMnip tools(*ProtData, *GridActions);
    tools.Uniform = RandomSource;
    try {
        tools.GenerateValues(generator);
    } catch (const std::exception& e) {
        Prompt::current().error(QString::fromUtf8(e.what()));
    }
}

} // namespace vorlix

// The insulation value generators: random readings near a base value in the
// conductor-pair columns value1-value10 (L1-L2, L2-L3, L3-L1, Lx-PE(N),
// Lx-N, PE-N). value11, the required resistance, is never touched.

#include "tabletools/measmnip.h"

#include "base/appservices.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/utils.h"

namespace vorlix
{


namespace
{
    QString valueField(int n)
    {
        return QStringLiteral("value%1").arg(n);
    }

    // The columns written, in ascending order, for a row on phase p (0-2).
    QList<int> generatedColumns(RndGenerator generator, int kind, int p)
    {
        switch (generator) {
        case RndGenerator::OnePhase:
        case RndGenerator::OnePhaseFromThree:
            return kind == 2 ? QList<int> { 4 + p } : QList<int> { 4 + p, 7 + p, 10 };
        case RndGenerator::TwoPhase:
            return kind == 2 ? QList<int> { 1, 4, 5 } : QList<int> { 1, 4, 5, 7, 8, 10 };
        case RndGenerator::ThreePhase:
            return kind == 2 ? QList<int> { 1, 2, 3, 4, 5, 6 } : QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        case RndGenerator::ThreePhaseWithoutN:
            return { 1, 2, 3, 4, 5, 6 };
        }
        return {};
    }
} // namespace

bool MeasMnip::Accepts(RndGenerator generator, int kind)
{
    const bool threePhase
        = generator == RndGenerator::ThreePhase || generator == RndGenerator::ThreePhaseWithoutN;
    return kind == 2 || kind == 3 || (threePhase && kind == 16);
}

bool MeasMnip::GenerateValues(RndGenerator generator)
{
    DataSet& ds = Rows();
    const int kind = Kind();
    if (!ds.Active() || !Accepts(generator, kind))
        return false;
    const QVariantList ids = m_grid.WorkingIds();
    if (ids.isEmpty() || ds.IsEmpty() || !ds.CheckBrowseMode())
        return false;
    TSettings& settings = m_data.Settings();
    const bool clearsFirst = generator == RndGenerator::OnePhase || generator == RndGenerator::OnePhaseFromThree
        || generator == RndGenerator::TwoPhase;
    WaitCursor wait;
    AppServices& app = AppServices::current();
    ds.DisableControls();
    app.ShowStatusProgress(1, 0, LoadStr(20710), int(ids.size()));
    if (generator == RndGenerator::OnePhaseFromThree)
        settings.RandValueColumn = 0;
    const int phase = settings.RandValueColumn % 3;
    // The end steps run on every way out, also when a row cannot be written.
    struct End {
        std::function<void()> run;
        ~End() { run(); }
    } end { [&] {
        if (ds.Editing())
            ds.Cancel();
        app.ShowStatusProgress(2, 0, QString(), 0);
        ds.EnableControls();
        if (generator == RndGenerator::OnePhase)
            settings.RandValueColumn = (phase + 1) % 3;
    } };
    for (int i = 0; i < ids.size(); ++i) {
        if (!Step(i))
            break;
        if (!ds.Locate(QStringLiteral("id"), ids[i]) || ds.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1)
            continue;
        if (!ds.Editing() && !ds.Edit())
            continue;
        const Field& first = ds.FieldByName(QStringLiteral("value1"));
        const double base = settings.UseFirstColValue && !first.IsNull() && first.AsFloat() > 0
            ? first.AsFloat()
            : settings.RandValueValue;
        const int p = generator == RndGenerator::OnePhaseFromThree ? settings.RandValueColumn % 3 : phase;
        if (clearsFirst)
            for (int c = 1; c <= 10; ++c)
                ds.FieldByName(valueField(c)).SetValue(QVariant());
        for (int c : generatedColumns(generator, kind, p))
            ds.FieldByName(valueField(c))
                .SetValue(RandomNearValue(base, settings.RandValuePercent, settings.RandValueDecimals, Uniform));
        if (generator == RndGenerator::ThreePhaseWithoutN)
            for (int c = 7; c <= 10; ++c)
                ds.FieldByName(valueField(c)).SetValue(QVariant());
        if (!ds.Post())
            throw DataSetError(ds.LastError());
        if (generator == RndGenerator::OnePhaseFromThree)
            settings.RandValueColumn = (p + 1) % 3;
    }
    return true;
}

} // namespace vorlix

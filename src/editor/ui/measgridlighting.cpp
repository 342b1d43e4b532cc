// The lighting tables of the result grid: the requirements of an
// illuminance group with its measuring points, the group calculation, and
// the road luminance dialog.

#include "base/appservices.h"
#include "base/prompt.h"
#include "editor/ui/measgridactions.h"
#include "editor/ui/oswldlg.h"
#include "editor/ui/oswobldlg.h"
#include "editor/ui/resultgrid.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/utils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSpinBox>

#include <utility>

namespace vorlix
{

namespace
{
    // The caller chooses what stands for an empty field: -1 for measured and required values, 0
    // for list positions, 1 for the factor.
    double numberOr(const Field& f, double empty)
    {
        return f.IsNull() ? empty : f.AsFloat();
    }

    // The way back from numberOr's -1: a negative number becomes an empty field, while 0 is kept
    // as a real value. An empty field thus loads as -1 and is stored empty again.
    QVariant unsetIsEmpty(double v)
    {
        return v < 0 ? QVariant() : QVariant(v);
    }
} // namespace

// Works in two stages: the dialog is filled from the current group or with starting values for a
// new one, then its answers are written to the group row and, if asked for, to new point rows
// below it. The tag is the type preselected for a new group.
void TMeasGridActions::OSWEditActionExecute(int tag)
{
    DataSet& ds = Rows();
    if (!ds.Active())
        return;
    // The dialog is kept between calls and still holds its last contents, so both branches below
    // have to set what they depend on.
    if (!m_oswDlg)
        m_oswDlg = new TOSWOblDlg(m_owner->window(), &m_data.DataProt());
    TOSWOblDlg& dlg = *m_oswDlg;
    dlg.Settings = &m_settings;
    ds.CheckBrowseMode();
    const bool group = !ds.IsEmpty() && ds.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1;
    // The field is looked up in the current record at each call, so after an Append the same f
    // writes to the new row.
    auto f = [&](const char* name) -> Field& { return ds.FieldByName(QString::fromLatin1(name)); };
    // A group row with nothing in it yet is filled as a new group, in its own place.
    const bool emptyGroup = group && f("ref1").AsInteger() <= 0 && f("circuit").AsString().isEmpty()
        && f("description").IsNull() && f("value2").IsNull();
    if (group && !emptyGroup) {
        dlg.CircuitEdit->setText(f("circuit").AsString());
        dlg.TypeCombo->setCurrentIndex(f("ref1").AsInteger());
        dlg.MeasuredE = numberOr(f("value1"), -1);
        dlg.RequiredE = numberOr(f("value2"), -1);
        dlg.OSW_UGRLCombo->setCurrentIndex(int(numberOr(f("value3"), 0)));
        dlg.RequiredUGRL = numberOr(f("value4"), -1);
        dlg.OSW_RaCombo->setCurrentIndex(int(numberOr(f("value5"), 0)));
        dlg.RequiredRa = numberOr(f("value6"), -1);
        dlg.MeasuredUo = numberOr(f("value7"), -1);
        dlg.RequiredUo = numberOr(f("value8"), -1);
        dlg.OSW_TimeCombo->setCurrentIndex(int(numberOr(f("value9"), 0)));
        dlg.OSW_LumCombo->setCurrentIndex(int(numberOr(f("value11"), 0)));
        dlg.MeasuredEmaxEmin = numberOr(f("value13"), -1);
        dlg.RequiredEmaxEmin = numberOr(f("value14"), -1);
        dlg.MaintenanceRatio = numberOr(f("value15"), -1);
        dlg.OSW_Norma_KuEdit->setValue(numberOr(f("value16"), 1));
        dlg.GroupId = f("vinteger1").IsNull() ? -1 : f("vinteger1").AsInteger();
        dlg.ValuesId = f("vinteger2").IsNull() ? -1 : f("vinteger2").AsInteger();
        dlg.NormText = f("description").AsString();
        // Points are offered by default for a new group only. Opening an existing group just to
        // change its requirements would otherwise add a second set.
        dlg.AddPointsCheckBox->setChecked(false);
    } else {
        dlg.CircuitEdit->setText(tr("Moje pomieszczenie"));
        dlg.TypeCombo->setCurrentIndex(tag);
        dlg.RequiredE = dlg.RequiredUGRL = dlg.RequiredRa = -1;
        dlg.MeasuredE = dlg.MeasuredUo = dlg.MeasuredEmaxEmin = dlg.MaintenanceRatio = -1;
        dlg.OSW_Norma_KuEdit->setValue(m_settings.OSW_Norma_Ku);
        dlg.GroupId = dlg.ValuesId = -1;
        dlg.RoomLength = dlg.RoomWidth = dlg.RoomHeight = 0;
        dlg.AddPointsCheckBox->setChecked(true);
        dlg.OSW_TimeCombo->setCurrentIndex(m_settings.OswTimeDefault);
    }
    if (Exec(&dlg) != QDialog::Accepted)
        return;

    const int type = dlg.TypeCombo->currentIndex();
    // This only informs. The group is still written, with an empty requirement when RequiredE is
    // negative.
    if (type > 0 && type != 10 && dlg.RequiredE <= 0)
        Prompt::current().information(tr("Nie podano wymaganego natężenia oświetlenia (nie wybrano normy):"
                                         " grupa nie otrzyma oceny."));
    WaitCursor wait;
    const bool addPoints = dlg.AddPointsCheckBox->isChecked();
    QVariantList added;
    // Declared outside the try block so that the BeforeInsert handler stays detached through the
    // point loop and after a caught exception, until reset() below.
    std::optional<HandlerDetach<DataSet::Event>> noQuestion;
    ds.DisableControls();
    try {
        // An empty group row is filled in place, so a row is appended only when the current one
        // can't serve as the new group.
        if (addPoints && !emptyGroup) {
            noQuestion.emplace(ds.BeforeInsert);
            m_data.PrepareLineInsert(3);
            if (ds.Append()) {
                // Append may leave the dataset in browse state, where a field can't be set, so the
                // row is opened for editing first.
                if (ds.State() == DataSetState::Browse)
                    ds.Edit();
                f("lp").SetValue(m_data.NewLineLp);
                ds.Post();
                added << f("id").Value();
            }
        }
        const bool copyRequirement = OswEscapeType(type) || dlg.AllMeasResultCheckBox->isChecked();
        // Checked again because the current row may not be a group: nothing was appended when
        // points were not asked for, or the Append failed.
        if (!ds.IsEmpty() && f("isgroup").AsInteger() == 1 && EnsureEditing()) {
            // value1, value7 and value13 belong to the calculation.
            f("circuit").SetValue(dlg.CircuitEdit->text());
            if (type > 0)
                f("string1").SetValue(OswTypeLongNames().value(type));
            f("ref1").SetQuietly(type);
            f("value2").SetQuietly(unsetIsEmpty(dlg.RequiredE));
            f("value3").SetQuietly(dlg.OSW_UGRLCombo->currentIndex());
            f("value4").SetQuietly(unsetIsEmpty(dlg.RequiredUGRL));
            f("value5").SetQuietly(dlg.OSW_RaCombo->currentIndex());
            f("value6").SetQuietly(unsetIsEmpty(dlg.RequiredRa));
            // The description is kept for types 1 to 4 and 9, and only if the setting allows it;
            // in the other cases the field is emptied. The text is cut to 255 characters.
            const bool described = (type >= 1 && type <= 4) || type == 9;
            f("description").SetValue(described && m_settings.OSWShowDescription
                    ? QVariant(dlg.NormText.left(255))
                    : QVariant());
            f("value8").SetQuietly(unsetIsEmpty(dlg.RequiredUo));
            f("value9").SetQuietly(dlg.OSW_TimeCombo->currentIndex());
            f("value11").SetQuietly(dlg.OSW_LumCombo->currentIndex());
            f("value14").SetQuietly(unsetIsEmpty(dlg.RequiredEmaxEmin));
            f("value15").SetQuietly(unsetIsEmpty(dlg.MaintenanceRatio));
            const double factor = dlg.OSW_Norma_KuEdit->value();
            // Only a factor strictly between 0 and 1 is stored, and it also becomes the starting
            // value for the next new group. 0.8 is kept in both places; 1 is stored as empty,
            // which loads as 1 again.
            if (factor > 0 && factor < 1) {
                f("value16").SetQuietly(factor);
                m_settings.OSW_Norma_Ku = factor;
            } else {
                f("value16").SetQuietly(QVariant());
            }
            f("vinteger1").SetValue(dlg.GroupId < 0 ? QVariant() : QVariant(dlg.GroupId));
            f("vinteger2").SetValue(dlg.ValuesId < 0 ? QVariant() : QVariant(dlg.ValuesId));
            ds.Post();
        }
        if (addPoints && type > 0) {
            // Renumbering is switched off while the points go in and the lines are numbered once
            // after the loop, instead of after each insertion.
            const bool renumber = m_data.RenumberAfterInsert;
            m_data.RenumberAfterInsert = false;
            // The dialog placed the points under their group: no row asks where it goes.
            const bool quiet = std::exchange(m_data.QuietMode, true);
            // The guard restores the previous QuietMode even when the loop throws.
            const auto loud = qScopeGuard([this, quiet] { m_data.QuietMode = quiet; });
            const int count = dlg.PointsLabeledEdit->value();
            AppServices& app = AppServices::current();
            app.ShowStatusProgress(1, 0, LoadStr(20720), count);
            QString name = dlg.PointsCircuitEdit->currentText();
            QString symbol = dlg.PointsSymbolEdit->currentText();
            for (int i = 0; i < count; ++i) {
                // A false answer stops the loop. Points posted up to then stay, and the numbering
                // below still runs for them.
                if (!app.ShowStatusProgress(0, i, {}, count))
                    break;
                // PrepareLineInsert has to come before Append, and NewLineLp is read for the row
                // after it.
                m_data.PrepareLineInsert(1);
                if (!ds.Append())
                    break;
                if (ds.State() == DataSetState::Browse)
                    ds.Edit();
                f("lp").SetValue(m_data.NewLineLp);
                // The first point gets the symbol as entered, and the number is advanced only for
                // the next one. An empty symbol stays empty and the field is left alone.
                if (!symbol.isEmpty()) {
                    f("symbol").SetValue(symbol);
                    symbol = IncrementTrailingNumber(symbol);
                }
                f("circuit").SetValue(name);
                name = IncrementTrailingNumber(name);
                // The list of short names may be shorter than the list of types, so a type beyond
                // its end leaves string1 as it is.
                if (type < OswTypeShortNames().size())
                    f("string1").SetValue(OswTypeShortNames().value(type));
                if (copyRequirement)
                    f("value2").SetQuietly(unsetIsEmpty(dlg.RequiredE));
                f("result").SetValue(QString());
                ds.Post();
                added << f("id").Value();
            }
            app.ShowStatusProgress(2, 0, {}, 0);
            m_data.RenumberAfterInsert = renumber;
            m_data.RenumberLines(m_settings.AutoLpCalculate);
        }
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
    // An exception can leave a row half edited; the dataset must be back in browse state before
    // the controls and the calculation use it.
    if (ds.State() != DataSetState::Browse)
        ds.CheckBrowseMode();
    noQuestion.reset();
    ds.EnableControls();
    if (dlg.CalcProtCheckBox->isChecked())
        OSWCalculateActionExecute();
    // After the calculation, which shows the rows anew.
    if (!added.isEmpty())
        ReselectIds(added);
    m_grid->setFocus();
}

void TMeasGridActions::OSWCalculateActionExecute()
{
    // The calculation shows the rows anew, which would move the view, so the scroll position is
    // saved and put back around it.
    const int scroll = m_grid->verticalScrollBar()->value();
    OswCalculate(m_data);
    m_grid->verticalScrollBar()->setValue(scroll);
}

void TMeasGridActions::OSWLEditActionExecute()
{
    try {
        auto dialog = std::make_unique<TOSWLDlg>(m_owner->window(), m_data);
        dialog->ResultGrid = m_grid;
        Exec(dialog.get());
        // The luminance is calculated after the dialog closes, whether it was accepted or
        // cancelled. An exception from either step ends the method without a message.
        dialog->CalculateLuminance();
    } catch (...) {
    }
}

void TMeasGridActions::OSWLCalculateActionExecute()
{
    try {
        // The dialog is never shown here. It is built only because the calculation is one of its
        // methods, and it needs ResultGrid set first.
        TOSWLDlg dialog(m_owner->window(), m_data);
        dialog.ResultGrid = m_grid;
        dialog.CalculateLuminance();
    } catch (...) {
    }
}

} // namespace vorlix

// Result rows: ordering keys, numbering, new-row defaults and the checks
// around insert, edit, post and delete.

#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/utils.h"
#include "verdicts/datasetaccess.h"
#include "verdicts/protectioncatalogue.h"
#include "verdicts/verdictengine.h"

#include <cmath>
#include <QScopedValueRollback>

namespace vorlix
{

namespace
{

    // Disables a dataset's controls unless they already are; restores them on every way out.
    class ControlsGuard
    {
    public:
        // A guard made while the controls are already off remembers that it did nothing, so nested
        // methods leave the re-enabling to the outermost guard.
        explicit ControlsGuard(DataSet& ds)
            : m_ds(ds)
            , m_disabled(!ds.ControlsDisabled())
        {
            if (m_disabled)
                m_ds.DisableControls();
        }
        ~ControlsGuard()
        {
            if (m_disabled)
                m_ds.EnableControls();
        }

    private:
        DataSet& m_ds;
        bool m_disabled;
    };

    // Group rows keep no values, except in the kinds whose groups carry them.
    constexpr int GroupValueKinds[] = { 8, 25 };

} // namespace

// QuietMode is not part of this test: the before-insert handler adds it for itself, while
// after-insert and before-post ignore it, so a quiet append still gets its defaults and its group
// clearing.
bool TPData::RowHandlersOff() const
{
    return AppendingLine || NoLineHandlers || CopyingRecord();
}

// Works out where a new row goes without inserting it: modes 0 and 2 place it above the current
// row, 1 and 3 below, and 2 and 3 make it a group row. The result is left in NewLineLp,
// NewLineIsGroup and NewLineSymbol for the insert handlers and the append methods. Any other mode,
// such as the -1 of a cancelled question, gives false.
bool TPData::PrepareLineInsert(int mode)
{
    if (mode < 0 || mode > 3)
        return false;
    WaitCursor wait;
    DataSet& ds = *m_values_client;
    if (!ds.Active())
        return false;
    ControlsGuard controls(ds);
    Field& lpField = Line(LineField::lp);
    // Key and symbol are read before the cursor moves below, since the same fields then show the
    // neighbouring row.
    const int current = lpField.AsInteger();
    const QString symbol = Line(LineField::symbol).AsString();
    NewLineIsGroup = mode == 2 || mode == 3;
    // Only the row the new one follows gives it a symbol; nothing of an earlier table or row stays.
    NewLineSymbol.clear();
    if (mode == 1 || mode == 3) {
        int next = -1;
        // The look at the next row is undone at once, so the cursor ends where it was. The symbol
        // is counted up only when no row follows.
        if (!ds.IsEmpty() && ds.MoveBy(1) == 1) {
            next = lpField.AsInteger();
            ds.MoveBy(-1);
        } else if (m_settings.IncSymbol && !symbol.isEmpty()) {
            NewLineSymbol = IncrementTrailingNumber(symbol);
        }
        // Takes the middle of the gap: current 20000 and next 30000 give 25000. Without a next
        // row, or with a next key of zero or less, the step is 10000, so 20000 gives 30000.
        // Repeated inserts at one place halve the gap each time; a full RenumberLines spreads the
        // keys to steps of 10000 again.
        NewLineLp = next <= 0 ? current + 10000 : current + int(std::floor((next - current) / 2.0));
    } else {
        int previous = -1;
        if (!ds.IsEmpty() && ds.MoveBy(-1) == -1) {
            previous = lpField.AsInteger();
            ds.MoveBy(1);
        }
        // The mirror case: current 20000 and previous 10000 give 15000, while a first row at 10000
        // with nothing above it gives 0.
        NewLineLp = previous <= 0 ? current - 10000 : current - int(std::floor((current - previous) / 2.0));
    }
    return true;
}

// With full the whole shown table gets new keys and numbers in two walks, one to plan and one to
// write. Without it only the current row's number is replaced by a question mark, which tells the
// user that the numbering is out of date.
void TPData::RenumberLines(bool full)
{
    DataSet& ds = *m_values_client;
    if (!ds.Active() || !ds.CheckBrowseMode())
        return;
    ControlsGuard controls(ds);
    WaitCursor wait;
    Field& id = ds.FieldByName(QStringLiteral("id"));
    const QVariant currentId = id.Value();
    // With these handlers detached the posts below write the numbering alone: no row is judged and
    // no group row is cleared by the before-post rules.
    HandlerDetach calc(ds.OnCalcFields);
    HandlerDetach post(ds.BeforePost);

    if (!full) {
        Field& lpTxt = ds.FieldByName(QStringLiteral("lp_txt"));
        // A row without a number, as a new group row is, stays without one instead of getting the
        // mark.
        if (!ds.IsEmpty() && !lpTxt.AsString().isEmpty() && (ds.Editing() || ds.Edit())) {
            lpTxt.SetValue(QStringLiteral("?"));
            ds.Post();
        }
        return;
    }

    // Positions and numbers in display order; group rows are skipped by the count.
    struct Place {
        int index;
        int lp;
        QString text;
    };
    QHash<DataSet::Bookmark, Place> places;
    Field& isgroup = ds.FieldByName(QStringLiteral("isgroup"));
    int position = 0;
    int groups = 0;
    // First walk, in display order and without writing. A measurement, a group and another
    // measurement get the keys 10000, 20000 and 30000 and the numbers "1", none and "2".
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ++position;
        QString text;
        if (isgroup.AsInteger() == 1)
            ++groups;
        else
            text = QString::number(position - groups);
        // Keyed by bookmark because the second walk meets the same rows in a different order.
        places.insert(ds.GetBookmark(), { position, position * 10000, text });
    }

    // Written in load order, so that new keys do not move rows while walking.
    const QString order = ds.IndexFieldNames();
    ds.SetIndexFieldNames(QString());
    Field& lp = ds.FieldByName(QStringLiteral("lp"));
    Field& lpTxt = ds.FieldByName(QStringLiteral("lp_txt"));
    Field& lpIdx = ds.FieldByName(QStringLiteral("lp_idx"));
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const Place place = places.value(ds.GetBookmark());
        // The before-edit handler can refuse the edit; such a row keeps its old key and number and
        // the walk goes on.
        if (!ds.Edit())
            continue;
        lpIdx.SetValue(place.index);
        // lp and lp_txt are written only when they differ, so a row that is already in place gets
        // no needless change of either.
        if (lp.IsNull() || lp.AsInteger() != place.lp)
            lp.SetValue(place.lp);
        // A group row's empty text becomes null. The comparison converts the new text to the
        // field's own type first, so that a mere difference of representation does not count as a
        // change.
        const QVariant text = place.text.isEmpty() ? QVariant() : QVariant(place.text);
        if (!SameFieldValue(lpTxt.DataType(), lpTxt.Value(), lpTxt.Convert(text)))
            lpTxt.SetValue(text);
        ds.Post();
    }
    // The display order has to be back before the cursor is returned to the row it started on.
    ds.SetIndexFieldNames(order);
    ds.Locate(QStringLiteral("id"), currentId);
}

// Decides the place of the row before the dataset opens it. Quiet callers and those with the
// handlers off are skipped here, so they must call PrepareLineInsert themselves if they want a
// fresh NewLineLp.
void TPData::m_values_clientBeforeInsert(DataSet& ds)
{
    if (!(RowHandlersOff() || QuietMode)) {
        if (m_settings.AppendMeas == 0) {
            // Without a question to ask, the row goes below as a measurement.
            const InsertModeAnswer answer = AskInsertMode ? AskInsertMode() : InsertModeAnswer { 1, false };
            // A cancelled question leaves AppendMeas at 0, so the next insert asks again.
            InsertMode = answer.mode;
            if (answer.mode >= 0)
                m_settings.AppendMeas = answer.appendWithoutAsking ? 1 : 0;
            BeginProtocolEdit();
        }
        // A non-zero AppendMeas stands for mode 1, a measurement row below the current one,
        // without a question.
        if (m_settings.AppendMeas != 0)
            InsertMode = 1;
        // Also the way a cancelled question ends the insert: mode -1 is refused and the abort
        // keeps the row from being created.
        if (!PrepareLineInsert(InsertMode))
            DataSet::Abort();
    }
    // Appending at the end of a long table does not renumber it after every row.
    if (QuietMode && ds.RecordCount() > 100 && ds.RecNo() == ds.RecordCount())
        RenumberAfterInsert = false;
}

void TPData::m_values_clientAfterInsert(DataSet& ds)
{
    // An empty row: whatever fills it makes it a row to judge.
    RowJudged();
    m_rowValuesChanged = false;
    if (RowHandlersOff())
        return;
    // Shared by all ways out of the insert. Renumbering can post the row, so it is opened again
    // for whoever fills it, and the flag returns to true because skipping the renumbering holds
    // for one insert only.
    auto finish = [&] {
        if (RenumberAfterInsert)
            RenumberLines(m_settings.AutoLpCalculate);
        RenumberAfterInsert = true;
        if (!ds.Editing())
            ds.Edit();
    };
    try {
        if (ds.State() == DataSetState::Insert) {
            Line(LineField::p_id).SetValue(Line(LineField::headerId).Value());
            Line(LineField::type_id).SetValue(Line(LineField::headerKind).Value());
            Line(LineField::lp).SetValue(NewLineLp);
            // The header names the root as -1, but a row directly under the root carries a null
            // struct_id, the same form MoveLinesToNode writes.
            const Field& node = Line(LineField::headerNode);
            Line(LineField::struct_id).SetValue(node.IsNull() || node.AsInteger() == -1 ? QVariant() : node.Value());
            ApplyNewLineDefaults(Line(LineField::headerKind).AsInteger());
            // A new row of the table's kind: its verdict is what its defaults give, calculated as
            // they landed (or at its post when the calculation was held off meanwhile).
            m_judgedKind = Line(LineField::type_id).AsInteger();
            m_judgedGroup = Line(LineField::isgroup).AsInteger();
            m_rowValuesChanged = false;
            // Temporary ids count down from -1 and CopyLineFrom draws from the same counter, so
            // two unsaved rows do not share one. The id must be set before finish(), because
            // RenumberLines finds its way back to the row by it.
            Line(LineField::id).SetValue(NextTempId(m_lineIds));
            // A line its filler posts once stays open, with no copy kept of its defaults.
            if (m_fillingLine && !RenumberAfterInsert)
                return finish();
            ds.Post();
            ds.Edit();
        }
    } catch (...) {
        // Without this call a RenumberAfterInsert cleared for the failed insert would stay cleared
        // for the next one.
        finish();
        throw;
    }
    finish();
}

// Relies on NewLineIsGroup and NewLineSymbol as PrepareLineInsert left them. The values common to
// all measurement rows come first and the kind's own after them, so a kind can override a common
// one, as 15 does with the result. A kind without a case keeps just the common values.
void TPData::ApplyNewLineDefaults(int kind)
{
    DataSet& ds = *m_values_client;
    if (!ds.Editing())
        return;
    auto set = [&](const char* name, const QVariant& value) {
        ds.FieldByName(QString::fromLatin1(name)).SetValue(value);
    };
    // Header values are copied as they stand at the moment of the insert.
    auto header
        = [&](const char* name) { return prot_client->FieldByName(QString::fromLatin1(name)).Value(); };
    // A group row stops here, with neither a result nor the starting values of its kind.
    if (NewLineIsGroup) {
        Line(LineField::isgroup).SetValue(1);
        Line(LineField::circuit).SetValue(QVariant());
        Line(LineField::lp_txt).SetValue(QVariant());
        return;
    }
    Line(LineField::isgroup).SetValue(0);
    Line(LineField::result).SetValue(QStringLiteral("Brak"));
    Line(LineField::symbol).SetValue(NewLineSymbol);
    Line(LineField::lp_txt).SetValue(QString::number(NewLineLpTxt));
    const QString yes = QStringLiteral("Tak");
    switch (kind) {
    case 2:
    case 3:
    case 20:
        set("value11", m_settings.IZORwValue);
        break;
    case 4: {
        const Field& net = prot_client->FieldByName(QStringLiteral("net_id"));
        // Without a net, or with an id above 5, value5 and value6 stay unset; value10 is set in
        // either case.
        if (!net.IsNull()) {
            const int id = net.AsInteger();
            if (id < 4) {
                set("value5", header("voltage_uo"));
                set("value6", 0.4);
            } else if (id == 4) {
                set("value5", header("voltage_ul"));
                set("value6", 0.2);
            } else if (id == 5) {
                set("value5", header("voltage_ul"));
                set("value6", 0.4);
                set("string2", QStringLiteral("Nie badano"));
            }
        }
        set("value10", 1);
        break;
    }
    case 5:
        set("vinteger1", 1);
        set("value1", 30);
        set("value6", 0.4);
        set("value8", 0);
        set("string2", yes);
        break;
    case 6:
        set("value2", header("earth_kr"));
        set("value4", 30);
        set("string1", yes);
        break;
    case 7:
        set("string1", yes);
        set("value5", m_settings.IZORwValue);
        set("string2", QStringLiteral("Polwinitowa"));
        break;
    case 9:
        set("string1", QStringLiteral("II"));
        set("value2", 2);
        set("string2", yes);
        set("string3", yes);
        set("string4", yes);
        break;
    case 10:
        for (const char* name : { "string1", "string2", "string3", "string4" })
            set(name, yes);
        set("value6", 2);
        set("value8", 5);
        set("value10", 2.5);
        set("value12", 2.5);
        set("value14", 2.5);
        break;
    case 11:
        set("string3", QStringLiteral("Przewód ochronny")); // untranslated: a default value of the new row
        set("value3", 50);
        set("value5", 1);
        set("value6", 5);
        break;
    case 12:
        set("value4", 10);
        break;
    case 15:
        set("result", m_settings.ResultYes);
        break;
    case 17:
        set("string1", QStringLiteral("Pozytywny"));
        set("value2", 1000000);
        break;
    case 21:
        set("value2", header("meas_temp"));
        set("value3", 75);
        set("value10", 0.05);
        set("value11", 1);
        break;
    case 24:
        set("value2", 60);
        break;
    case 26:
    case 36:
        set("value5", 1.2);
        break;
    case 31:
        set("value5", header("voltage_uff"));
        set("value10", 1);
        break;
    case 32:
        set("value2", 1);
        break;
    case 34:
        set("value7", 6);
        set("string3", QStringLiteral("A2"));
        set("value8", 2.5);
        set("value9", 2.5);
        set("vinteger1", 1);
        set("value6", 0.4);
        set("string4", yes);
        set("value14", 30);
        set("string2", yes);
        break;
    default:
        break;
    }
}

// Refusing the header's edit aborts the row's edit too, which is why the methods here test Edit()
// before they write.
void TPData::m_values_clientBeforeEdit(DataSet&)
{
    if (!BeginProtocolEdit())
        DataSet::Abort();
    // A row as it is stored was judged (or carries a verdict given on purpose).
    RowJudged();
    m_rowValuesChanged = false;
}

void TPData::m_values_clientBeforePost(DataSet& ds)
{
    // Kept for the after-post handler, which regroups only if the cursor still stands on this row.
    m_postedRow = ds.GetBookmark();
    // The group flag read once, and again only after the row was judged here.
    int group = Line(LineField::isgroup).AsInteger();
    // Must be worked out before JudgeLine below: that ends in RowJudged, which takes over the
    // current flag and would hide the change.
    m_groupFlagChanged = group != m_judgedGroup;
    // A new row of a lighting table may be a point its group counts (a copy's values come quietly).
    m_rowValuesChanged = m_rowValuesChanged || m_groupFlagChanged
        || (ds.State() == DataSetState::Insert && LightingTableKind(Line(LineField::type_id).AsInteger()));
    // Whatever way the values came in (typed, pasted, carried by a tool, read from a file, with
    // the calculation held off or not), a row is posted judged by the rule of its kind.
    const bool unjudged
        = m_rowUnjudged || m_groupFlagChanged || Line(LineField::type_id).AsInteger() != m_judgedKind;
    // Calls JudgeLine rather than CalculateMeasLine, so NoCalculation, NoLineHandlers and
    // AppendingLine do not stop it. Only a record being copied and group rows are left out.
    if (unjudged && !CopyingRecord() && group != 1) {
        JudgeLine();
        group = Line(LineField::isgroup).AsInteger();
    }
    // The judging above has run even with the handlers off; what they skip from here on is the
    // clearing of group rows.
    if (RowHandlersOff())
        return;
    if (group != 1)
        return;
    const int kind = Line(LineField::type_id).AsInteger();
    if (std::find(std::begin(GroupValueKinds), std::end(GroupValueKinds), kind) != std::end(GroupValueKinds))
        return;
    // Built once, on the first group row that needs it: string1 to string3, result and value1 to
    // value14, 18 names in all.
    static const QStringList cleared = [] {
        QStringList names { QStringLiteral("string1"), QStringLiteral("string2"), QStringLiteral("string3"),
            QStringLiteral("result") };
        for (int n = 1; n <= 14; ++n)
            names << QStringLiteral("value%1").arg(n);
        return names;
    }();
    // Written quietly so that emptying a field does not set off its change handler.
    for (const QString& name : cleared)
        ds.FieldByName(name).SetQuietly(QVariant());
    // Groups of kind 27 keep their string4.
    if (kind != 27)
        ds.FieldByName(QStringLiteral("string4")).SetQuietly(QVariant());
}

// Anything but a Yes aborts before the header's edit is begun. Quiet deletes skip the question but
// still begin that edit.
void TPData::m_values_clientBeforeDelete(DataSet&)
{
    if (!QuietMode
        && Prompt::current().ask(Prompt::Icon::Question,
               LoadStrOfText("Czy na pewno usunąć zaznaczoną pozycję z wyników pomiarów?"),
               Prompt::Yes | Prompt::No, Prompt::Yes)
            != Prompt::Yes)
        DataSet::Abort();
    BeginProtocolEdit();
}

// Leaves the new row open with its basic fields filled; further values and the post are up to the
// caller. The key follows the row the cursor stands on, which need not be the last one.
void TPData::AppendLine(const QString& symbolFlag, const QString& circuit, const QString& result)
{
    DataSet& ds = *m_values_client;
    QScopedValueRollback<bool> quiet(QuietMode, true);
    QScopedValueRollback<bool> appending(AppendingLine, true);
    // Has to be called here because the before-insert handler leaves the placing out in quiet
    // mode.
    PrepareLineInsert(1);
    if (!ds.Append())
        return;
    // The flag was needed only to keep the after-insert defaults away. Left on, it would make
    // CalculateMeasLine put off each calculation the writes below may start.
    AppendingLine = false;
    if (!ds.Editing() && !ds.Edit())
        return;
    ds.FieldByName(QStringLiteral("lp")).SetValue(NewLineLp);
    ds.FieldByName(QStringLiteral("type_id"))
        .SetValue(prot_client->FieldByName(QStringLiteral("kind_filter")).Value());
    ds.FieldByName(QStringLiteral("p_id")).SetValue(ProtId);
    ds.FieldByName(QStringLiteral("isgroup")).SetValue(0);
    ds.FieldByName(QStringLiteral("circuit")).SetValue(circuit);
    ds.FieldByName(QStringLiteral("result")).SetValue(result);
    // symbolFlag only matters as empty or not; the text written to symbol is the circuit's.
    if (!symbolFlag.isEmpty())
        ds.FieldByName(QStringLiteral("symbol")).SetValue(circuit);
}

// Adds a finished row at the end of the table and tells whether its verdict is the configured
// ResultYes. False therefore also covers a row that could not be added or opened.
bool TPData::AppendCalculatedLine(const QString& circuit, double value1, double value2,
    const QString& string1, const QString& string2, const QString& result, int isGroup)
{
    DataSet& ds = *m_values_client;
    QScopedValueRollback<bool> quiet(QuietMode, true);
    // From the last row PrepareLineInsert finds no next one and adds a full step: a last key of
    // 50000 gives 60000.
    ds.Last();
    PrepareLineInsert(isGroup == 1 ? 3 : 1);
    {
        QScopedValueRollback<bool> filling(m_fillingLine, true);
        if (!ds.Append())
            return false;
    }
    // Still being inserted: filled, judged and posted once (the edit the
    // insert handler would start asks for the header's edit).
    const bool open = ds.State() == DataSetState::Insert;
    // Here the insert handler returned early and left the row unposted. If the header cannot be
    // edited, the row is posted as it is, so that no half-open insert remains.
    if (open && !BeginProtocolEdit()) {
        ds.Post();
        return false;
    }
    if (!ds.Editing() && !ds.Edit())
        return false;
    // The insert handler sets these too, but not when the row handlers are off, so they are
    // written here in either case.
    Line(LineField::lp).SetValue(NewLineLp);
    Line(LineField::type_id).SetValue(Line(LineField::headerKind).Value());
    Line(LineField::p_id).SetValue(ProtId);
    Line(LineField::isgroup).SetValue(isGroup);
    Line(LineField::circuit).SetValue(circuit);
    Line(LineField::string1).SetValue(string1);
    Line(LineField::string2).SetValue(string2);
    // A negative number means "not given" and leaves the default alone: -1 for value1 in a row of
    // kind 5 keeps its 30.
    if (value1 >= 0)
        Line(LineField::value1).SetValue(value1);
    if (value2 >= 0)
        Line(LineField::value2).SetValue(value2);
    Line(LineField::result).SetValue(result);
    if (open) {
        // The verdict reads only this row; a group row is left to the post as before.
        CalculateMeasLine();
        ds.Post();
    } else {
        if (ds.Editing())
            ds.Post();
        CalculateMeasLine();
    }
    // Read back from the row, because the rule may have replaced the result passed in.
    return Line(LineField::result).AsString() == m_settings.ResultYes;
}

// Appends a copy of the source's current row and leaves it open for the caller to post. With the
// insert handlers detached there is no question, no defaults and no renumbering.
bool TPData::CopyLineFrom(DataSet& source, int structId, int position)
{
    DataSet& ds = *m_values_client;
    HandlerDetach beforeInsert(ds.BeforeInsert);
    HandlerDetach afterInsert(ds.AfterInsert);
    HandlerDetach beforePost(ds.BeforePost);
    // A copy keeps the verdict of its source.
    QScopedValueRollback<bool> noCalculation(NoCalculation, true);
    if (!ds.Append())
        return false;
    // Fields are matched by name, so the source may have other columns or another order; those
    // unknown here are passed over.
    for (int i = 0; i < source.FieldCount(); ++i) {
        const Field& from = source.FieldAt(i);
        Field* to = ds.FindField(from.FieldName());
        if (!to || to->Calculated() || to->ReadOnly
            || to->FieldName().compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            continue;
        try {
            // Values travel as text and are converted by the receiving field, so the two types
            // need not agree.
            to->SetValue(from.IsNull() ? QVariant() : QVariant(from.AsString()));
        } catch (const DataSetError&) {
            // a value that does not convert is left out
        }
    }
    // A temporary id of its own: the source's id would name two rows at once.
    ds.FieldByName(QStringLiteral("id")).SetValue(NextTempId(m_lineIds));
    ds.FieldByName(QStringLiteral("p_id")).SetValue(prot_client->FieldByName(QStringLiteral("id")).Value());
    // Zero or a negative structId puts the copy directly under the root.
    ds.FieldByName(QStringLiteral("struct_id")).SetValue(structId > 0 ? QVariant(structId) : QVariant());
    // A position of 7 gives the key 7 and, unless the row is a group, the number "7"; it is not
    // multiplied by 10000. With 0 or less both stay as in the source.
    if (position > 0) {
        ds.FieldByName(QStringLiteral("lp")).SetValue(position);
        if (ds.FieldByName(QStringLiteral("isgroup")).AsInteger() != 1)
            ds.FieldByName(QStringLiteral("lp_txt")).SetValue(QString::number(position));
    }
    return true;
}

void TPData::MoveLinesToNode(int nodeId, int nodeType)
{
    DataSet& ds = *m_values_client;
    if (!ds.Active())
        return;
    ControlsGuard controls(ds);
    // The ids are collected before anything is written, because a row given another container may
    // drop out of the view and upset a walk still going on. Only rows the view shows are moved.
    QVariantList ids;
    Field& id = ds.FieldByName(QStringLiteral("id"));
    for (ds.First(); !ds.Eof(); ds.Next())
        ids << id.Value();
    for (const QVariant& rowId : ids) {
        // A row that is not found or may not be edited stays where it is, and the others are still
        // moved.
        if (!ds.Locate(QStringLiteral("id"), rowId) || !ds.Edit())
            continue;
        ds.FieldByName(QStringLiteral("struct_id"))
            .SetValue(nodeType == StructNodeType::Root ? QVariant() : QVariant(nodeId));
        ds.Post();
    }
}

// The entry that respects the suppression flags. It only postpones: the mark it leaves makes the
// before-post handler judge the row after all, unless a record is being copied.
void TPData::CalculateMeasLine()
{
    if (NoCalculation || AppendingLine || NoLineHandlers || CopyingRecord()) {
        // Held off: the row's post judges it.
        m_rowUnjudged = true;
        return;
    }
    JudgeLine();
}

void TPData::JudgeLine()
{
    if (!m_measRow || !m_header || !m_values_client->Active() || m_values_client->IsEmpty())
        return;
    ControlsGuard controls(*m_values_client);
    // A rule may write earth_kr in the header; this flag keeps prot_clientHeaderChange from
    // answering with a new round over the rows.
    QScopedValueRollback<bool> judging(m_judgingLine, true);
    try {
        // A kept engine saves reading the settings for each row of a long walk; without one, a
        // change of the settings counts from the next verdict on.
        if (m_keptEngine) {
            m_keptEngine->CalculateMeasLine(*m_measRow, *m_header);
        } else {
            const verdicts::VerdictEngine engine(
                verdicts::VerdictSettings::from(m_settings), m_catalogue.get());
            engine.CalculateMeasLine(*m_measRow, *m_header);
        }
    } catch (...) {
        // the calculation swallows its own failures
    }
    // Settles the marks of an open row, also after a swallowed failure, so that the post does not
    // try the same calculation again. Outside an edit there are no marks to settle.
    if (m_values_client->Editing())
        RowJudged();
}

TPData::KeptVerdictEngine::KeptVerdictEngine(TPData& data)
    : m_data(data)
{
    // The guard that made the engine also frees it, so guards must end in the reverse order of
    // their making, as nested scopes do.
    if (m_data.m_keptEngine)
        return;
    m_data.m_keptEngine = std::make_unique<verdicts::VerdictEngine>(
        verdicts::VerdictSettings::from(m_data.m_settings), m_data.m_catalogue.get());
    m_made = true;
}

TPData::KeptVerdictEngine::~KeptVerdictEngine()
{
    if (m_made)
        m_data.m_keptEngine.reset();
}

// Takes the row's present kind and group flag as the state judged. m_rowValuesChanged is left
// alone, since a judged lighting point must still update its group after the post.
void TPData::RowJudged()
{
    m_rowUnjudged = false;
    m_judgedKind = Line(LineField::type_id).AsInteger();
    m_judgedGroup = Line(LineField::isgroup).AsInteger();
}

// Kind and group flag are compared with the state last judged, so changing either counts even if
// nothing marked the row.
bool TPData::RowUnjudged() const
{
    return m_rowUnjudged || Line(LineField::type_id).AsInteger() != m_judgedKind
        || Line(LineField::isgroup).AsInteger() != m_judgedGroup;
}

// A call with judge false does not withdraw an earlier mark.
void TPData::MarkRowChanged(bool judge)
{
    m_rowUnjudged = m_rowUnjudged || judge;
    m_rowValuesChanged = true;
}

void TPData::m_values_clientAfterPost(DataSet& ds)
{
    // Both answers are taken before the flags are reset for the next edit.
    const bool regroup = m_rowValuesChanged;
    // Also true for a row that was a group row before this edit and no longer is one.
    const bool group = Line(LineField::isgroup).AsInteger() == 1 || m_groupFlagChanged;
    m_rowUnjudged = false;
    m_rowValuesChanged = false;
    // A lighting point (or group row) that changed takes its group along; the group's new values
    // only follow the change, an undo takes them back with it.
    if (!regroup || m_regrouping || ds.GetBookmark() != m_postedRow
        || !LightingTableKind(Line(LineField::type_id).AsInteger()))
        return;
    // Posts made by the recalculation come back to this handler, which must not start another one
    // for them.
    QScopedValueRollback<bool> regrouping(m_regrouping, true);
    // The log size before the recalculation marks off its entries from the user's own change.
    const int from = ds.ChangeLogSize();
    RecalculateLightingGroupOf(*this, group);
    NoteDerivedChanges(from);
}

void TPData::m_values_clientAfterCancel(DataSet&)
{
    m_rowUnjudged = false;
    m_rowValuesChanged = false;
}

// Cuts the recorded ranges to the given log size, from the newest back. With [4,7) and [9,12),
// size 10 leaves [4,7) and [9,10), while size 5 drops the second range and shortens the first to
// [4,5).
void TPData::ForgetDerivedAbove(int size)
{
    // Entries above the log's size were taken back: they are history.
    while (!m_derived.empty() && m_derived.back().second > size) {
        if (m_derived.back().first < size) {
            m_derived.back().second = size;
            break;
        }
        m_derived.pop_back();
    }
}

// Ranges are kept in ascending order without overlap, which the trimming from the end relies on.
// If nothing was logged since `from`, no range is added.
void TPData::NoteDerivedChanges(int from)
{
    const int to = m_values_client->ChangeLogSize();
    ForgetDerivedAbove(std::min(from, to));
    if (to <= from)
        return;
    // A range that starts where the last one ends is joined to it: [4,7) followed by 7 to 9
    // becomes [4,9), so one undo step can take back the whole run.
    if (!m_derived.empty() && m_derived.back().second == from)
        m_derived.back().second = to;
    else
        m_derived.emplace_back(from, to);
}

// With [4,9) recorded, size 9 gives 4 and size 11 gives 11. The query itself drops what lies above
// size, so it must be asked with the log's real size.
int TPData::DerivedChangesFrom(int size)
{
    ForgetDerivedAbove(size);
    return !m_derived.empty() && m_derived.back().second == size ? m_derived.back().first : size;
}

// Half-open ranges that merely touch do not count: [4,9) is not within 9 to 11. Nothing is trimmed
// here.
bool TPData::DerivedChangesWithin(int from, int to)
{
    for (const auto& [first, second] : m_derived)
        if (first < to && second > from)
            return true;
    return false;
}

void TPData::ReloadProtectionCatalogue()
{
    if (m_catalogue)
        m_catalogue->invalidate();
}

void TPData::UpdateEarthCoefficient()
{
    if (!m_header)
        return;
    try {
        verdicts::UpdateEarthCoefficient(*m_header);
    } catch (...) {
        // earth_kr keeps its value
    }
}

// While values are filled in quietly, earth_kr is left as it is given instead of being worked out
// anew; the earth state handler below keeps the same rule.
void TPData::prot_clientearth_type_idChange(Field&)
{
    if (!AppendingLine && !QuietMode)
        UpdateEarthCoefficient();
}

void TPData::prot_clientearth_state_idChange(Field&)
{
    if (!AppendingLine && !QuietMode)
        UpdateEarthCoefficient();
}

// Each of these flags marks values written by the program, or a pass over the rows already under
// way, where a further pass is not wanted.
void TPData::prot_clientHeaderChange(Field& sender)
{
    if (QuietMode || AppendingLine || NoLineHandlers || NoCalculation || CopyingRecord() || m_judgingLine
        || m_followingHeader)
        return;
    // Following can itself write header fields, which would enter this handler again.
    QScopedValueRollback<bool> following(m_followingHeader, true);
    FollowHeader(*this, sender.FieldName());
}

} // namespace vorlix

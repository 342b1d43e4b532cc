/*
 * Fills, copies and merges rows of the values table behind the measurement grid. FillValues,
 * CopyRows and ConsolidateValues each check that the protocol may be edited, collect row ids up
 * front and look every row up again by id, since inserting and sorting move rows. They share one
 * dataset and its cursor. Inserting switches RenumberAfterInsert off, so whoever inserts must
 * switch it on again and renumber once at the end. A DataSetError cancels the open edit and is
 * shown, and the grid's selection is set last.
 */
#include "tabletools/measmnip.h"

#include "base/appservices.h"
#include "base/decimaltext.h"
#include "base/prompt.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/utils.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScopedValueRollback>

namespace vorlix
{


namespace
{
    // On unreadable text the value becomes 0, so only the result tells it from a typed 0.
    bool readNumber(const QString& text, double* value)
    {
        const std::optional<double> number = ReadTypedNumber(text);
        *value = number.value_or(0);
        return number.has_value();
    }
} // namespace

MeasMnip::MeasMnip(TPData& data, MeasGridView& grid)
    : m_data(data)
    , m_grid(grid)
{
}

// One dataset for all methods, cursor included: a Locate or Append in one of them changes the
// current row for the rest.
DataSet& MeasMnip::Rows() const
{
    return *m_data.m_values_client;
}

// Gives -1 when the field is absent, the protocol dataset is closed or the value is null.
// FillValues writes the result into type_id of new rows.
int MeasMnip::Kind() const
{
    const Field* kind = m_data.prot_client->FindField(QStringLiteral("kind_filter"));
    return kind && m_data.prot_client->Active() && !kind->IsNull() ? kind->AsInteger() : -1;
}

QVariant MeasMnip::CurrentId() const
{
    return Rows().FieldByName(QStringLiteral("id")).Value();
}

// On true the new row is open for editing with its key set, and the caller fills and posts it. On
// either result RenumberAfterInsert may be left false, so the caller has to restore it.
bool MeasMnip::AppendAfterCurrent(int mode)
{
    DataSet& ds = Rows();
    Field& lp = ds.FieldByName(QStringLiteral("lp"));
    if (!m_data.PrepareLineInsert(mode))
        return false;
    // No room left between the current row and the next: number the table
    // anew first, so that the new row still lands after the current one.
    if (!ds.IsEmpty() && !lp.IsNull() && m_data.NewLineLp <= lp.AsInteger()) {
        // Reached, for example, when the current row has key 7 and the new key is 7 too.
        // PrepareLineInsert must then run again, because its first answer belongs to the old
        // numbering.
        m_data.RenumberLines(true);
        if (!m_data.PrepareLineInsert(mode))
            return false;
    }
    const int newLp = m_data.NewLineLp;
    // One renumbering at the end; in between it would move the rows under us.
    m_data.RenumberAfterInsert = false;
    if (!ds.Append())
        return false;
    // Append may return with the row not open for editing; setting lp needs it open.
    if (!ds.Editing() && !ds.Edit())
        return false;
    lp.SetValue(newLp);
    return true;
}

// Handles waiting window events first, so a user's wish to stop can get through. On false the
// caller ends its loop, and rows already posted stay.
bool MeasMnip::Step(int value)
{
    QCoreApplication::processEvents();
    return AppServices::current().ShowStatusProgress(0, value, QString(), 0);
}

// Passes the user's numbering setting, whereas AppendAfterCurrent forces renumbering. Selecting
// comes last, once the rows have their final order.
void MeasMnip::Finish(const QVariantList& select)
{
    m_data.RenumberAfterInsert = true;
    m_data.RenumberLines(m_data.Settings().AutoLpCalculate);
    m_grid.Select(select);
}

// --- fill ---

FillKind MeasMnip::ValueKind(const GridColumn& column)
{
    // Tested before the field name, so a value column with a pick list counts as a choice and not
    // as a number.
    if (!column.pickList.isEmpty() || column.menu == GridMenu::Result)
        return FillKind::Choice;
    return column.field.startsWith(QLatin1String("value"), Qt::CaseInsensitive) ? FillKind::Number
                                                                                : FillKind::Text;
}

QString MeasMnip::FieldLabel(const GridColumn& column)
{
    QString caption = column.caption;
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // In the Symbol font the letter W is drawn as an ohm sign. In plain text it would stay a W, so
    // "R [W]" becomes "R [Ohm]".
    if (column.titleFont == QLatin1String("Symbol"))
        caption.replace(QLatin1Char('W'), QStringLiteral("Ohm"));
    const QString header = column.headerRows().join(QLatin1Char(' '));
    return header.isEmpty() ? caption : header + QLatin1Char(' ') + caption;
}

// Counts the decimals as typed, trailing zeros included: "1.250" gives 3, "12" gives 0, and text
// that is no number gives -1.
int MeasMnip::DecimalPlaces(const QString& text)
{
    double value = 0;
    if (!readNumber(text, &value))
        return -1;
    QString t = text.trimmed();
    const int dot = t.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        t[dot] = QLatin1Char(',');
    const int comma = t.indexOf(QLatin1Char(','));
    return comma < 0 ? 0 : int(t.size() - comma - 1);
}

QString MeasMnip::FillText(const QString& templ, const QString& old, const QString& number)
{
    QString text = templ;
    const int star = text.indexOf(QLatin1Char('*'));
    if (star >= 0)
        text.replace(star, 1, old);
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        text.replace(hash, 1, number);
    else
        text += number;
    return text;
}

// New rows are first created empty and then filled by the same loop as existing ones. The result
// is false when the fill is refused, declined or ended by an error; a fill the user stops midway
// still gives true.
bool MeasMnip::FillValues(const FillOptions& o)
{
    DataSet& ds = Rows();
    const GridColumn column = m_grid.CurrentColumn();
    if (!ds.Active() || column.field.isEmpty() || !m_data.BeginProtocolEdit() || !ds.CheckBrowseMode())
        return false;
    QScopedValueRollback<bool> quiet(m_data.QuietMode, true);
    WaitCursor wait;
    AppServices& app = AppServices::current();
    const FillKind kind = ValueKind(column);
    const int tableKind = Kind();
    QVariantList ids;
    // The ids are fixed before anything is written, because a changed value may re-sort the rows.
    // ValueAt reads them without moving the cursor.
    if (o.range == FillOptions::AllRows) {
        const int idIndex = ds.FieldByName(QStringLiteral("id")).Index();
        for (int row = 0; row < ds.RecordCount(); ++row)
            ids << ds.ValueAt(row, idIndex);
    } else if (o.range == FillOptions::SelectedRows) {
        ids = m_grid.WorkingIds();
    }
    bool done = false;
    try {
        if (o.range == FillOptions::NewRows) {
            if (o.atEnd)
                ds.Last();
            app.ShowStatusProgress(1, 0, LoadStr(22960), o.newCount);
            for (int i = 0; i < o.newCount; ++i) {
                // Stopping here ends only the creation; the rows made so far still go on to the
                // filling loop.
                if (!Step(i) || !AppendAfterCurrent(1))
                    break;
                ds.FieldByName(QStringLiteral("type_id")).SetValue(tableKind);
                ds.FieldByName(QStringLiteral("isgroup")).SetValue(0);
                ds.Post();
                ids << CurrentId();
            }
            app.ShowStatusProgress(2, 0, QString(), 0);
            // Back on before the filling starts, and one renumbering covers all the new rows.
            m_data.RenumberAfterInsert = true;
            m_data.RenumberLines(m_data.Settings().AutoLpCalculate);
        } else if (ids.size() > 10
            && Prompt::current().ask(
                   Prompt::Icon::Question, LoadStr(22970), Prompt::Yes | Prompt::No, Prompt::Yes)
                != Prompt::Yes) {
            // Only existing rows are asked about, from 11 upwards. Declining leaves their values
            // alone and just selects them.
            m_grid.Select(ids);
            return false;
        }
        bool numberOk = true;
        // Read for every kind of fill, so the start must be a whole number even when numbering is
        // off. Otherwise the fill ends in the handler below before any value is written.
        int running = o.autoNumStart.trimmed().toInt(&numberOk);
        if (!numberOk)
            throw DataSetError(
                QCoreApplication::translate("vorlix::MeasMnip", "„%1” nie jest poprawną liczbą całkowitą")
                    .arg(o.autoNumStart));
        double base = 0;
        const bool hasBase = readNumber(o.value, &base);
        app.ShowStatusProgress(1, 0, LoadStr(22980), int(ids.size()));
        for (int i = 0; i < ids.size(); ++i) {
            if (!Step(i))
                break;
            // Rows that are gone and group rows are skipped before the running number is used, so
            // they leave no gap in the numbering.
            if (!ds.Locate(QStringLiteral("id"), ids[i])
                || ds.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1)
                continue;
            if (!ds.Edit())
                continue;
            Field& field = ds.FieldByName(column.field);
            switch (kind) {
            case FillKind::Number:
                // Each row draws its own value: base 100 with a spread of 5 gives numbers from 95
                // to 105. Without a readable base the field is set to null, so an empty entry
                // clears the column.
                field.SetValue(hasBase ? QVariant(RandomNearValue(base, o.spread, o.decimals, Uniform)) : QVariant());
                break;
            case FillKind::Choice:
                field.SetValue(o.choice);
                break;
            case FillKind::Text:
                // The counter advances only when numbering is on: from start 5 the rows get 5, 6,
                // 7.
                field.SetValue(
                    FillText(o.value, field.AsString(), o.autoNum ? QString::number(running++) : QString()));
                break;
            }
            // A refused row goes back to its old values, and the loop carries on with the next.
            if (!ds.Post()) {
                Prompt::current().error(ds.LastError());
                ds.Cancel();
            }
        }
        done = true;
    } catch (const DataSetError& e) {
        if (ds.Editing())
            ds.Cancel();
        Prompt::current().error(e.message());
    }
    app.ShowStatusProgress(2, 0, QString(), 0);
    // Repeated here because an error while creating rows skips the earlier reset.
    m_data.RenumberAfterInsert = true;
    m_grid.Select(ids);
    return done;
}

// --- copy ---

void MeasMnip::CopyRows(int copies, bool atEnd)
{
    DataSet& ds = Rows();
    if (!ds.Active() || ds.IsEmpty() || !m_data.BeginProtocolEdit() || !ds.CheckBrowseMode())
        return;
    QScopedValueRollback<bool> quiet(m_data.QuietMode, true);
    QScopedValueRollback<bool> noCalculation(m_data.NoCalculation, true);
    WaitCursor wait;
    AppServices& app = AppServices::current();
    const QVariantList ids = m_grid.WorkingIds();
    QVariantList made;
    if (atEnd)
        ds.Last();
    Field& lp = ds.FieldByName(QStringLiteral("lp"));
    const int key = lp.IsNull() ? 1 : lp.AsInteger();
    // Each copy gets its own key between this row and the next, in the order
    // made, so the order survives a reload while the numbers are kept by hand.
    const int total = copies * int(ids.size());
    const bool last = ds.RecNo() >= ds.RecordCount();
    // RecNo counts from 1 and ValueAt from 0, so this reads the key of the next row. With keys
    // 20000 and 30000 and three copies, the step is 10000 / 4 = 2500, giving 22500, 25000 and
    // 27500. After the last row the span is 40000 and the step 10000.
    const qint64 span = last ? qint64(total + 1) * 10000 : ds.ValueAt(ds.RecNo(), lp.Index()).toLongLong() - key;
    const qint64 step = span / (total + 1);
    int copyNo = 0;
    app.ShowStatusProgress(1, 0, LoadStr(22910), copies);
    try {
        // The copies form the outer loop, so rows A and B copied twice come out as A B A B.
        for (int c = 0; c < copies && Step(c); ++c) {
            for (const QVariant& id : ids) {
                if (!ds.Locate(QStringLiteral("id"), id))
                    continue;
                // Read before Append, after which the fields belong to the new row.
                QVariantList values;
                for (int f = 0; f < ds.FieldCount(); ++f)
                    values << ds.FieldAt(f).Value();
                m_data.RenumberAfterInsert = false;
                if (!ds.Append() || (!ds.Editing() && !ds.Edit()))
                    continue;
                for (int f = 0; f < ds.FieldCount(); ++f) {
                    Field& field = ds.FieldAt(f);
                    // Calculated fields cannot be carried over, and the copy needs an id of its
                    // own.
                    if (!field.Calculated() && field.FieldName() != QLatin1String("id"))
                        field.SetQuietly(values[f]);
                }
                // The copy keeps its source's verdict; a lighting room counts it among its points.
                m_data.MarkRowChanged(false);
                // Counted before Post, so a refused copy leaves a gap and no key is given out
                // twice.
                ++copyNo;
                // Must follow the field loop, which has just copied the source's key. With no room
                // the step is 0 and each copy takes the current row's key.
                lp.SetValue(step > 0 ? QVariant(key + step * copyNo) : QVariant(key));
                if (!ds.Post()) {
                    Prompt::current().error(ds.LastError());
                    ds.Cancel();
                    continue;
                }
                made << CurrentId();
            }
        }
    } catch (const DataSetError& e) {
        if (ds.Editing())
            ds.Cancel();
        Prompt::current().error(e.message());
    }
    app.ShowStatusProgress(2, 0, QString(), 0);
    // Copies that share a key would have no order of their own; with automatic numbering off, new
    // keys are written here.
    if (step <= 0 && !m_data.Settings().AutoLpCalculate)
        RekeyInTableOrder();
    Finish(made);
}

// Gives the rows keys 10000, 20000 and so on in their present order, which leaves 9999 free keys
// between neighbours for later inserts.
void MeasMnip::RekeyInTableOrder()
{
    DataSet& ds = Rows();
    Field& lp = ds.FieldByName(QStringLiteral("lp"));
    QList<DataSet::Bookmark> order;
    for (ds.First(); !ds.Eof(); ds.Next())
        order << ds.GetBookmark();
    // By bookmark: the rows re-sort while their keys change.
    for (qsizetype i = 0; i < order.size(); ++i) {
        ds.GotoBookmark(order[i]);
        const int wanted = int(i + 1) * 10000;
        // A row that already has its key is not written again.
        if (!lp.IsNull() && lp.AsInteger() == wanted)
            continue;
        if (ds.Edit()) {
            lp.SetValue(wanted);
            ds.Post();
        }
    }
}

// --- consolidate ---

const QStringList& MeasMnip::MergeRules()
{
    // Each rule has four parts split by ";": name, rows per group, order of the readings, and
    // target fields. In the first rule a group's three rows go to value4, value7 and value10.
    static const QStringList specs {
        QStringLiteral("RiInst TNS 1-faz;3;L1-PE, L1-N, PE-N;value4,value7,value10"),
        QStringLiteral("RiInst TNS 1-faz;3;L2-PE, L2-N, PE-N;value5,value8,value10"),
        QStringLiteral("RiInst TNS 1-faz;3;L3-PE, L3-N, PE-N;value6,value9,value10"),
        QStringLiteral("RiInst TNS 3-faz;10;L1-L2, L2-L3, L3-L2, L1-PE, L2-PE, L3-PE, L1-N, L2-N, L3-N;"
                       "value1,value2,value3,value4,value5,value6,value7,value8,value9,value10"),
        QStringLiteral("RiInst TNC 1-faz;1;L1-PEN;value4"),
        QStringLiteral("RiInst TNC 1-faz;1;L2-PEN;value5"),
        QStringLiteral("RiInst TNC 1-faz;1;L3-PEN;value6"),
        QStringLiteral("RiInst TNC 3-faz;6;L1-L2, L2-L3, L3-L1, L1-PEN, L2-PEN, L3-PEN;"
                       "value1,value2,value3,value4,value5,value6"),
    };
    return specs;
}

// Takes the found rows in groups as long as the target list and writes each group's values into
// its first row. With three targets and six rows, row 1 gets the values of rows 1 to 3 and row 4
// those of rows 4 to 6.
void MeasMnip::ConsolidateValues(const QStringList& targets)
{
    DataSet& ds = Rows();
    if (!ds.Active() || ds.IsEmpty() || targets.isEmpty() || !m_data.BeginProtocolEdit()
        || !ds.CheckBrowseMode())
        return;
    QScopedValueRollback<bool> quiet(m_data.QuietMode, true);
    WaitCursor wait;
    const QString current = m_grid.CurrentColumn().field;
    const QString source = current.startsWith(QLatin1String("value"), Qt::CaseInsensitive)
        ? current
        : QStringLiteral("value1");
    QVariantList ids = m_grid.WorkingIds();
    // All values are read before the first write, which clears the source field.
    QVariantList values;
    for (const QVariant& id : ids)
        if (ds.Locate(QStringLiteral("id"), id))
            values << ds.FieldByName(source).Value();
    const int m = int(targets.size());
    QVariantList written;
    try {
        // Positions count the rows that were found, as the values do.
        int j = 0;
        for (const QVariant& id : std::as_const(ids)) {
            if (!ds.Locate(QStringLiteral("id"), id))
                continue;
            if (j % m == 0 && ds.Edit()) {
                // Cleared before the targets are set; the other way round, a source that is also a
                // target would lose its new value.
                ds.FieldByName(source).SetValue(QVariant());
                // The last group may be short: with five rows and three targets, row 4 gets two
                // values and its third target stays as it was.
                for (int k = 0; k < m && j + k < values.size(); ++k)
                    ds.FieldByName(targets[k]).SetValue(values[j + k]);
                if (!ds.Post()) {
                    Prompt::current().error(ds.LastError());
                    ds.Cancel();
                    break;
                }
                written << id;
            }
            ++j;
        }
    } catch (const DataSetError& e) {
        if (ds.Editing())
            ds.Cancel();
        Prompt::current().error(e.message());
    }
    // Rows that received values leave the list, so the selection ends on those that were not
    // written.
    for (const QVariant& id : std::as_const(written))
        ids.removeAll(id);
    m_grid.Select(ids);
}

} // namespace vorlix

/*
 * Carries the choice of a protective device between a measurement row and the controls of a
 * dialog. LoadFromMeasRow fills the members from the row, PrepareShow settles the tab, ReadChoice
 * takes the controls back and SaveToMeasRow writes the row. KindId, set by the load, decides in
 * all of them which columns and controls count, so the load has to come first. The Last... members
 * remember the latest device of each tab and fill in for a row that has none. RcdIaMultiple and
 * UpdateTimeHint supply the table multiple and the warning about the disconnection time.
 */
#include "catalogues/protectionchoice.h"

#include "base/dataset/dataset.h"
#include "base/decimaltext.h"
#include "shell/messages.h"
#include "shell/utils.h"
#include "verdicts/measrow.h"

#include <cmath>

namespace vorlix
{

namespace
{

    // Values that passed through fields and controls may differ in the last bits, so an exact
    // comparison could miss a table entry.
    bool same(double a, double b)
    {
        return std::abs(a - b) < 1e-9;
    }

    // The kinds SaveToMeasRow agrees to write; the -1 of a failed load is not among them.
    bool servedKind(int kind)
    {
        return kind == 4 || kind == 31 || kind == 5 || kind == 11 || kind == 34;
    }

    Field& field(DataSet& ds, const char* name)
    {
        return ds.FieldByName(QString::fromLatin1(name));
    }

    // A missing column, a null and an unreadable value all give empty, so rows that lack some of
    // the columns can still be loaded.
    double number(const DataSet& ds, const char* name, double empty = 0)
    {
        const Field* f = ds.FindField(QString::fromLatin1(name));
        if (!f || f->IsNull())
            return empty;
        bool ok = false;
        const double value = f->Value().toDouble(&ok);
        return ok ? value : empty;
    }

    int integer(const DataSet& ds, const char* name)
    {
        return int(std::lround(number(ds, name)));
    }

    bool isNull(const DataSet& ds, const char* name)
    {
        const Field* f = ds.FindField(QString::fromLatin1(name));
        return !f || f->IsNull();
    }

    // A number as the user types it.
    QString numberText(double value)
    {
        return TypedNumberText(value);
    }

    // No value is written as null, which the load tells apart from 0.
    void setNumber(DataSet& ds, const char* name, const std::optional<double>& value)
    {
        field(ds, name).SetValue(value ? QVariant(*value) : QVariant());
    }

    QString normReference()
    {
        return QStringLiteral("<BR><BR><i>") + LoadStrOfText("PN-HD 60364-4-41:2009 Punkt 411.3.2")
            + QStringLiteral("</i>");
    }

} // namespace

const QList<double>& ProtectionChoice::InList()
{
    static const QList<double> list { 6, 10, 30, 100, 300, 500, 1000 };
    return list;
}

const QList<double>& ProtectionChoice::TaList()
{
    static const QList<double> list { 0.1, 0.2, 0.4, 1, 4, 5 };
    return list;
}

// The rated current has no influence, hence the unnamed parameter. Time 0.4 with type 1 gives 2,
// or 2.8 when selective. -1 comes back for a time not in the table as well as for entries marked
// so, 0 for a type outside 0 to 2 where the types differ.
double ProtectionChoice::RcdIaMultiple(double, int selective, int rcdType, double time)
{
    // Per time: the multiples of AC, A and B, not selective and selective.
    struct Row {
        double time;
        double plain[3];
        double selective[3];
    };
    // Looked up by equal time, so the order of the rows does not matter.
    static const Row rows[] = {
        { 0.04, { -1, -1, -1 }, { -1, -1, -1 } },
        { 0.07, { -1, -1, -1 }, { -1, -1, -1 } },
        { 0.1, { 5, 7, 10 }, { -1, -1, -1 } },
        { 0.2, { 2, 4, 4 }, { 2, 2.8, 4 } },
        { 0.3, { 1, 2, 2 }, { 2, 2.8, 4 } },
        { 0.4, { 1, 2, 2 }, { 2, 2.8, 4 } },
        { 0.8, { 0, 0, 0 }, { 0, 0, 0 } },
        { 4, { 1, 2, 2 }, { 2, 1.4, 2 } },
        { 1, { 1, 2, 2 }, { 2, 1.4, 2 } },
        { 5, { 1, 2, 2 }, { 1, 1.4, 2 } },
    };
    for (const Row& row : rows) {
        if (!same(row.time, time))
            continue;
        const double* values = selective == 1 ? row.selective : row.plain;
        // A value that is the same for every type does not depend on it.
        if (values[0] == values[1] && values[1] == values[2])
            return values[0];
        return rcdType >= 0 && rcdType <= 2 ? values[rcdType] : 0;
    }
    return -1;
}

bool ProtectionChoice::LoadFromMeasRow(const DataSet* prot, DataSet& rows)
{
    // Set before the first return: after a failed load KindId is -1 and SaveToMeasRow refuses to
    // write.
    KindId = -1;
    IaMultiple = 5;
    if (!rows.Active())
        return false;
    KindId = integer(rows, "type_id");
    // Without a record the net type is 0, which UpdateTimeHint treats as TN.
    NetType = prot && prot->Active() ? integer(*prot, "net_id") : 0;
    // Whether the row has a device depends on ref1 being null, not on the number in it.
    const bool hasDevice = !isNull(rows, "ref1");
    ProtectionId = integer(rows, "ref1");
    Description = rows.FindField(QStringLiteral("string1")) ? field(rows, "string1").AsString() : QString();
    RatedCurrent = number(rows, "value1");

    switch (KindId) {
    case 4:
    case 31:
        DeviceType = integer(rows, "vinteger1");
        // value5 holds the touch voltage just for an RCD; for an overcurrent device the save puts
        // the network voltage there, so 50 is taken instead.
        UlVoltage = DeviceType == 1 ? number(rows, "value5") : 50;
        DisconnectionTime = number(rows, "value6");
        IaMultiple = number(rows, "value10", 5);
        SelectiveRcd = integer(rows, "value11");
        RcdType = number(rows, "value12");
        ManualZs = integer(rows, "vinteger2");
        ZsText = ManualZs != 0 && !isNull(rows, "value4") ? numberText(number(rows, "value4")) : QString();
        // There is no column for this flag: a value in value13 means the time was entered by hand,
        // and the save writes null there when it was not.
        ManualTz = isNull(rows, "value13") ? 0 : 1;
        TzText = ManualTz ? numberText(number(rows, "value13")) : QString();
        break;
    // This kind keeps the entered impedance in value5, not in value4.
    case 11:
        ManualZs = integer(rows, "vinteger2");
        if (ManualZs != 0)
            ZsText = isNull(rows, "value5") ? QString() : numberText(number(rows, "value5"));
        break;
    default:
        break;
    }

    // Kept before the defaults below replace RatedCurrent, because RcdTabRatedCurrent needs what
    // the row itself held.
    m_rowHasDevice = hasDevice;
    m_rowRatedCurrent = RatedCurrent;
    if (!hasDevice) {
        DeviceType = LastDeviceType;
        Description = DeviceType == 1 ? LastRcdDescription : LastOvercurrentDescription;
        RatedCurrent = DeviceType == 1 ? LastRcdIn : LastOvercurrentIn;
    }
    if (KindId == 4 || KindId == 31) {
        const double k
            = RcdIaMultiple(RatedCurrent, SelectiveRcd, int(std::lround(RcdType)), DisconnectionTime);
        // Not stored but worked out: a multiple that differs from the table counts as entered by
        // hand. Time 0.4, type 0, not selective gives 1, so a row without value10, loaded as 5,
        // counts as by hand.
        IaByHand = !same(k, IaMultiple);
    }
    return true;
}

// Call after the load, which may have put the last used device type in place: kind 5 is forced to
// the RCD tab (1), kinds 11 and 34 to the overcurrent tab (0), while 4 and 31 keep their type.
int ProtectionChoice::PrepareShow()
{
    switch (KindId) {
    case 4:
    case 31:
        ShowRcdParameters = true;
        break;
    case 5:
        ShowRcdParameters = false;
        DeviceType = 1;
        break;
    case 11:
    case 34:
        DeviceType = 0;
        break;
    default:
        break;
    }
    return DeviceType != 0 ? 1 : 0;
}

double ProtectionChoice::RcdTabRatedCurrent() const
{
    // Kind 5 rows always name an RCD; rows of kinds 4 and 31 by their device type.
    const bool rowRcd = KindId == 5 || ((KindId == 4 || KindId == 31) && DeviceType == 1);
    // The row's own current counts if it belongs to an RCD and is above 0. For an overcurrent row
    // of 16 the RCD tab gets LastRcdIn, not 16.
    return m_rowHasDevice && rowRcd && m_rowRatedCurrent > 0 ? m_rowRatedCurrent : LastRcdIn;
}

bool ProtectionChoice::SaveToMeasRow(const DataSet* prot, DataSet& rows) const
{
    if (!rows.Active() || !servedKind(KindId))
        return false;
    // A row already being edited or inserted is written to as it is; one that is being browsed
    // must enter edit mode first.
    if (rows.State() == DataSetState::Browse && !rows.Edit())
        return false;
    // An id of 0 or less becomes null, which the next load reads as "no device".
    const QVariant ref = ProtectionId > 0 ? QVariant(ProtectionId) : QVariant();
    const std::optional<double> in = RatedCurrent > 0 ? std::optional<double>(RatedCurrent) : std::nullopt;
    field(rows, "string1").SetValue(Description);
    field(rows, "ref1").SetValue(ref);
    field(rows, "vinteger1").SetValue(DeviceType);
    setNumber(rows, "value1", in);

    if (KindId == 4 || KindId == 31) {
        field(rows, "vinteger2").SetValue(ManualZs);
        // The columns value10 to value13 are written for an RCD only; with an overcurrent device
        // they keep what they held.
        if (DeviceType == 1) {
            setNumber(rows, "value5", UlVoltage);
            setNumber(rows, "value10", IaMultiple);
            setNumber(rows, "value11", SelectiveRcd);
            setNumber(rows, "value12", RcdType);
            setNumber(rows, "value13", ManualTz ? ReadTypedNumber(TzText) : std::nullopt);
        } else {
            // The column to copy the voltage from depends on kind and net type. The byte array has
            // to stay alive, as its constData() is used twice below.
            const QByteArray voltage = verdicts::RowVoltageField(KindId, NetType).toLatin1();
            const bool known = prot && prot->Active() && !isNull(*prot, voltage.constData());
            setNumber(rows, "value5",
                known ? std::optional<double>(number(*prot, voltage.constData())) : std::nullopt);
        }
        setNumber(rows, "value6", DisconnectionTime);
        // Without a manual impedance value4 keeps its old content; the load ignores it because
        // vinteger2 is 0.
        if (ManualZs)
            setNumber(rows, "value4", ReadTypedNumber(ZsText));
    } else if (KindId == 11) {
        field(rows, "vinteger2").SetValue(ManualZs);
        if (ManualZs)
            setNumber(rows, "value5", ReadTypedNumber(ZsText));
    }
    return rows.Post();
}

void ProtectionChoice::ReadChoice(const ProtectionControls& c)
{
    // No selection gives 0, which the save turns into null.
    ProtectionId = c.protectionId.isValid() ? c.protectionId.toInt() : 0;
    Description = c.description;
    // The tab index is the device type, matching what PrepareShow returns.
    DeviceType = c.tab;
    RatedCurrent = c.ratedCurrent;
    // For other kinds these controls are ignored and the members keep their values.
    if (KindId == 4 || KindId == 31) {
        UlVoltage = ReadTypedNumber(c.ulText).value_or(0);
        DisconnectionTime = c.ta;
        SelectiveRcd = c.selective ? 1 : 0;
        RcdType = c.rcdType;
        IaMultiple = c.iaMultiple;
    }
    // Remembered per tab, so choosing an RCD leaves the last overcurrent device as it was, and the
    // other way round.
    if (DeviceType != 0) {
        LastDeviceType = 1;
        LastRcdDescription = Description;
        LastRcdIn = RatedCurrent;
    } else {
        LastDeviceType = 0;
        LastOvercurrentDescription = Description;
        LastOvercurrentIn = RatedCurrent;
    }
    ManualZs = c.manualZs ? 1 : 0;
    ManualTz = c.manualTz ? 1 : 0;
    ZsText = c.zsText;
    TzText = c.tzText;
}

bool ProtectionChoice::UpdateTimeHint(bool rcdTab, double in, double ta)
{
    // Cleared first, so that a hint from an earlier choice does not outlast it. True means there
    // is nothing to warn about.
    HintText.clear();
    if ((KindId != 4 && KindId != 31) || rcdTab)
        return true;
    // Unset counts as TN; IT gets no warning.
    const bool tn = NetType < 4;
    const bool tt = NetType == 4;
    QString message;
    // The limits themselves are allowed: in TN, 32 A with 0.4 s or 40 A with 5 s gives no hint. In
    // TT, 16 A with 0.4 s does, being above 0.2 s. A net type above 4 sets neither flag, so no
    // branch applies.
    if (in > 32 && ta > 5 && tn)
        message = LoadStrOfText("W układach TN o prądzie przekraczającym 32A, maksymalny czas wyłączenia "
                                "wynosi <B>5s</b>. ");
    else if (in <= 32 && ta > 0.4 && tn)
        message = LoadStrOfText("W układach TN o prądzie nieprzekraczającym 32A i napięciu w zakresie "
                                "120...230V maksymalny czas wyłączenia wynosi <b>0.4s</b>. ");
    else if (in <= 32 && ta > 0.2 && tt)
        message = LoadStrOfText("W układach TT o prądzie nieprzekraczającym 32A i napięciu w zakresie "
                                "120...230V maksymalny czas wyłączenia wynosi <b>0.2s</b>. ")
            + LoadStrOfText("<BR>Uwaga: Jeżeli w układzie TT wyłączenie jest uzyskiwane dzięki "
                            "zabezpieczeniu nadprądowemu, a ochronne połączenie wyrównawcze jest "
                            "przyłączone do części przewodzących obcych znajdujących się w instalacji, "
                            "to mogę być stosowane maksymalne czasy wyłączenia przewidziane dla układu TN.");
    else if (in > 32 && ta > 1 && tt)
        message = LoadStrOfText("W układach TT o prądzie przekraczającym 32A i napięciu w zakresie "
                                "120...230V maksymalny czas wyłączenia wynosi <b>1s</b>.");
    if (message.isEmpty())
        return true;
    HintText = message + normReference();
    return false;
}

} // namespace vorlix

// The report's values by name, and the object and conditions texts of the
// front pages.

#include "printout/fastform.h"

#include "base/dataset/sqlsupport.h"
#include "database/database.h"
#include "reportengine/valuetext.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "shell/settings.h"

#include <QSqlQuery>

namespace vorlix::printout
{

using namespace report;

namespace
{

    // Shared by all the text builders below, which test the result for emptiness to decide whether
    // a line is printed.
    QString fieldText(const QVariant& v)
    {
        return valueToText(v, ProgramLocale());
    }

    // Hands a setting to the report as the number 1 or 0 instead of a boolean variant.
    QVariant Flag(bool b)
    {
        return QVariant(b ? 1 : 0);
    }

    // A limit of 0 is none.
    QVariant Limit(int v)
    {
        // -1 stands for no limit and other values pass unchanged: 0 gives -1, while 500 stays 500.
        return QVariant(v == 0 ? -1 : v);
    }

    // The line breaks in front leave blank room above a row of 66 dots, and the translated caption
    // follows in italics on its own line.
    QString stampPlace()
    {
        return QStringLiteral("\n\n\n\n\n") + QString(66, QLatin1Char('.')) + QStringLiteral("\n<i>")
            + LoadStrOfText(QStringLiteral("podpis i pieczątka")) + QStringLiteral("</i>\n");
    }

} // namespace

// Answers the report's request for a variable by trying captions, fixed numbers, shifted numbers,
// the named handlers, the next dates and the performers in turn. Names must match exactly,
// including case. An empty optional means the name is not known here, which differs from a known
// variable whose value is an empty string.
std::optional<QVariant> TFastForm::frxNewReportGetValue(const QString& name)
{
    const TSettings& s = m_settings;
    const bool toc = s.PrintTOC;

    // Holds string ids and not the texts: the table is built once at the first call, while LoadStr
    // runs at each request, so a text in one language is not frozen in it.
    static const QHash<QString, int> labels {
        { QStringLiteral("ReportDateText"), 25090 },
        { QStringLiteral("CustomerLabelMemo"), 25000 },
        { QStringLiteral("TocLabelMemo"), 25030 },
        { QStringLiteral("ConditionsLabelMemo"), 25020 },
        { QStringLiteral("MeasDateLabelMemo"), 25040 },
        { QStringLiteral("MetersLabelMemo"), 25050 },
        { QStringLiteral("NotesLabelMemo"), 25060 },
        { QStringLiteral("DecisionLabelMemo"), 25070 },
        { QStringLiteral("NextDateLabelMemo"), 25080 },
        { QStringLiteral("UsersLabelMemo"), 25110 },
        { QStringLiteral("MeasPointDesc"), 25120 },
    };
    // The iterator lives inside the condition, so the lookup is done once and a miss falls through
    // to the next table.
    if (const auto it = labels.constFind(name); it != labels.cend())
        return LoadStr(*it);
    // Section numbers: fixed, those of the complete front page shifted by the contents.
    static const QHash<QString, QString> fixed {
        { QStringLiteral("NumberCompleteCustomer"), QStringLiteral("1") },
        { QStringLiteral("NumberCustomer"), QStringLiteral("1") },
        { QStringLiteral("NumberCompleteObject"), QStringLiteral("2") },
        { QStringLiteral("NumberObject"), QStringLiteral("2") },
        { QStringLiteral("NumberCompleteToc"), QStringLiteral("3") },
        { QStringLiteral("NumberCondition"), QStringLiteral("3") },
        { QStringLiteral("NumberMeasDate"), QStringLiteral("4") },
        { QStringLiteral("NumberMeters"), QStringLiteral("5") },
        { QStringLiteral("NumberNotes"), QStringLiteral("7") },
        { QStringLiteral("NumberDecision"), QStringLiteral("8") },
        { QStringLiteral("NumberNextDates"), QStringLiteral("9") },
        { QStringLiteral("NumberUsers"), QStringLiteral("10") },
    };
    // The numbers run 1 to 5 and then 7 to 10; the 6 between them comes from MeasPointNumber when
    // printformat is 0.
    if (const auto it = fixed.constFind(name); it != fixed.cend())
        return *it;
    static const QHash<QString, int> shifted {
        { QStringLiteral("NumberCompleteCondition"), 3 },
        { QStringLiteral("NumberCompleteMeasDate"), 4 },
        { QStringLiteral("NumberCompleteMeters"), 5 },
        { QStringLiteral("NumberCompleteNotes"), 6 },
        { QStringLiteral("NumberCompleteDecision"), 7 },
        { QStringLiteral("NumberCompleteNextDate"), 8 },
        { QStringLiteral("NumberCompleteUsers"), 9 },
    };
    // The contents take number 3 when printed and push the later sections down by one:
    // NumberCompleteMeters is 5 without them and 6 with them.
    if (const auto it = shifted.constFind(name); it != shifted.cend())
        return QString::number(*it + (toc ? 1 : 0));

    // Asked for by the cells of every row: one look-up rather than a
    // comparison with each name.
    using Value = QVariant (*)(TFastForm&, const TSettings&);
    // The table is static and so shared by every form. That is why the handlers capture nothing
    // and get the form and its settings as arguments; a capturing lambda would not convert to the
    // plain function pointer used as the value type.
    static const QHash<QString, Value> named {
        { QStringLiteral("HeadersPrintOnNewPage"),
            [](TFastForm&, const TSettings& s) -> QVariant { return s.HeadersPrintOnNewPage; } },
        { QStringLiteral("AutoValueUnit"),
            [](TFastForm&, const TSettings& s) -> QVariant { return s.AutoValueUnit; } },
        { QStringLiteral("PrintTOC"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Flag(s.PrintTOC); } },
        { QStringLiteral("PrintTOCStructOnly"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Flag(s.PrintTOCStructOnly); } },
        { QStringLiteral("PageNumbersPrint"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Flag(s.PageNumbersPrint); } },
        { QStringLiteral("PageNumbersTotalsPrint"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Flag(s.PageNumbersTotalsPrint); } },
        { QStringLiteral("PageNumbersProtNoPrint"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Flag(s.PageNumbersProtNoPrint); } },
        { QStringLiteral("PageNumbersProtDatePrint"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Flag(s.PageNumbersProtDatePrint); } },
        { QStringLiteral("ShowOSWDescription"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Flag(s.OSWShowDescription); } },
        // The battery table's "≤" before the required resistance.
        { QStringLiteral("ShowGreaterSign"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Flag(s.ShowGreaterSign); } },
        { QStringLiteral("UdMeterMinValue"),
            [](TFastForm&, const TSettings& s) -> QVariant { return s.UdMeterMinValue; } },
        { QStringLiteral("OdbRCDRezMinValue"),
            [](TFastForm&, const TSettings& s) -> QVariant { return s.OdbRCDRezMinValue; } },
        { QStringLiteral("IZOMeterMaxValue"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Limit(s.IZOMeterMaxValue); } },
        { QStringLiteral("KABLEMeterMaxValue"),
            [](TFastForm&, const TSettings& s) -> QVariant { return Limit(s.KABLEMeterMaxValue); } },
        { QStringLiteral("MeasDateFormat"),
            [](TFastForm&, const TSettings& s) -> QVariant { return s.MeasDateFormat; } },
        { QStringLiteral("NextDateFormat"),
            [](TFastForm&, const TSettings& s) -> QVariant { return s.NextDateFormat; } },
        // As the rows print them: a stored verdict word in the language in force.
        { QStringLiteral("ResultYes"),
            [](TFastForm&, const TSettings& s) -> QVariant { return VerdictWord(s.ResultYes); } },
        { QStringLiteral("ResultNo"),
            [](TFastForm&, const TSettings& s) -> QVariant { return VerdictWord(s.ResultNo); } },
        { QStringLiteral("MeasPointNumber"),
            [](TFastForm& f, const TSettings& s) -> QVariant {
                // A null or non-numeric printformat converts to 0 and so takes the first branch.
                const int format = f.HeaderValue(QStringLiteral("printformat")).toInt();
                if (format == 0)
                    return QStringLiteral("6");
                // Follows the last shifted section: NumberCompleteUsers is 9, or 10 with the
                // contents, so the measurements get 10 or 11.
                if (format == 1)
                    return s.PrintTOC ? QStringLiteral("11") : QStringLiteral("10");
                // For other formats the variable stays known but prints blank.
                return QString();
            } },
        { QStringLiteral("ReportNumberText"),
            [](TFastForm&, const TSettings& s) -> QVariant {
                return s.ProtNoFormat.contains(QLatin1Char('#')) ? LoadStr(25100) : LoadStr(21070);
            } },
        { QStringLiteral("ReportNumber"),
            [](TFastForm& f, const TSettings&) -> QVariant { return f.ProtocolNumber(); } },
        { QStringLiteral("CustomerDescPageFront"),
            [](TFastForm&, const TSettings&) -> QVariant { return QString(); } },
        { QStringLiteral("ObjectLabelMemo"),
            [](TFastForm& f, const TSettings&) -> QVariant { return f.BuildObjectLabel(); } },
        { QStringLiteral("ObjectDescPageFront"),
            [](TFastForm& f, const TSettings&) -> QVariant { return f.BuildObjectDescription(); } },
        { QStringLiteral("ConditionsDesc"),
            [](TFastForm& f, const TSettings&) -> QVariant { return f.BuildConditionsText(); } },
        { QStringLiteral("PageNoText"),
            [](TFastForm&, const TSettings&) -> QVariant { return LoadStr(23290) + QStringLiteral(": "); } },
        { QStringLiteral("UsersTitlePageFront"),
            [](TFastForm&, const TSettings&) -> QVariant {
                return LoadStrOfText(QStringLiteral("Wykonawcy pomiarów"));
            } },
        { QStringLiteral("StampPlace"),
            [](TFastForm&, const TSettings& s) -> QVariant {
                return s.ShowStampPlace ? stampPlace() : QString();
            } },
        { QStringLiteral("UserLogoMemo"),
            [](TFastForm& f, const TSettings& s) -> QVariant {
                QString t = s.HeaderLineUser;
                if (!t.isEmpty())
                    t += QLatin1Char('\n');
                // replace() changes a string in place, so it works on a copy and leaves the
                // setting as it is. Line ends become single newlines, matching those added here.
                t += QString(s.HeaderLine).replace(QLatin1String("\r\n"), QLatin1String("\n"));
                if (s.CustomerMemoHeaderPrint) {
                    if (!t.isEmpty())
                        t += QLatin1Char('\n');
                    // The newline between firm and object is written even when one of them is
                    // empty, so this part takes up two lines or more.
                    t += f.HeaderValue(QStringLiteral("customer_firm")).toString() + QLatin1Char('\n')
                        + f.HeaderValue(QStringLiteral("object_description")).toString();
                }
                return t;
            } },
    };
    // The table yields a function pointer, which is called with this form and its current
    // settings, so a changed setting shows at the next request.
    if (const auto it = named.constFind(name); it != named.cend())
        return (*it)(*this, s);
    // Asked for every field of every row: nothing here is built per call.
    static const QString nextDates
        = QString::fromUtf8("DatyNastępnychPomiarów"); // untranslated: a variable name
    if (name == nextDates)
        return NextDatesText(RowsOf(prot_view_nextdates));
    // 0 is a valid answer meaning all performers, so the test is for at least 0 and not for a
    // non-zero value.
    if (const int only = PerformerVariable(name); only >= 0)
        return PerformersText(RowsOf(fastview_users), only);
    return std::nullopt;
}

// Copies the whole dataset into rows keyed by lower-case field name, then moves the cursor back.
// The text functions thus work on plain rows and need no dataset. A field without a value is
// stored as a null variant, so every row has the same keys.
std::vector<ReportRow> RowsOf(ReportDataset& ds)
{
    std::vector<ReportRow> rows;
    // Must be read before the loop below, which runs the cursor to the end.
    const int keep = ds.recNo();
    const QStringList fields = ds.fieldNames();
    QStringList keys;
    // The lower-case names are made once for all rows. Callers look fields up in lower case, so
    // the case used by the dataset does not matter to them, while ds.value still gets the original
    // spelling.
    for (const QString& f : fields)
        keys << f.toLower();
    for (ds.first(); !ds.eof(); ds.next()) {
        ReportRow row;
        for (qsizetype i = 0; i < fields.size(); ++i)
            row.insert(keys[i], ds.value(fields[i]).value_or(QVariant()));
        rows.push_back(std::move(row));
    }
    ds.first();
    // Record numbers count from 1 and first() already stands on row 1, so the loop starts at 1: a
    // kept 3 needs two steps, and a kept 0 or 1 needs none.
    for (int i = 1; i < keep; ++i)
        ds.next();
    return rows;
}

// Sorts a variable name into 0 for the whole list, 1 to 3 for a single performer, or -1 for any
// other name. The result can go straight to PerformersText as its row choice.
int PerformerVariable(const QString& name)
{
    static const QString performers = QString::fromUtf8("WykonawcyPomiarów"); // untranslated: a variable name
    static const QString performer = QString::fromUtf8("WykonawcaPomiarów_"); // untranslated: a variable name
    if (name == performers)
        return 0;
    // Exactly one character may follow the prefix: an ending of _2 gives 2, while _4 and _12 give
    // -1. The size test also rejects the bare prefix.
    if (name.startsWith(performer) && name.size() == performer.size() + 1 && name.back() >= QLatin1Char('1')
        && name.back() <= QLatin1Char('3'))
        return name.back().digitValue();
    return -1;
}

// Prints all users when only is 0, otherwise just the row with that number, counted from 1. A
// number beyond the last row gives an empty text, so a protocol with two users leaves the third
// variable blank.
QString PerformersText(const std::vector<ReportRow>& users, int only)
{
    QString t;
    bool taken = false;
    int row = 0;
    for (const ReportRow& user : users) {
        ++row;
        if (only && row != only)
            continue;
        auto v = [&](const char* f) { return fieldText(user.value(QLatin1String(f))); };
        // A flag is used instead of testing the text for emptiness, so that a first user whose
        // fields are all blank still keeps a line of his own.
        if (taken)
            t += QLatin1Char('\n');
        taken = true;
        if (!v("user_func").isEmpty())
            t += v("user_func") + QStringLiteral(": ");
        t += v("p_lastname");
        // Each filled field gets its own line under the name; an empty one leaves no gap.
        for (const char* f : { "p_leg_name", "p_leg_name2" })
            if (!v(f).isEmpty())
                t += QLatin1Char('\n') + v(f);
    }
    // Turns a backslash followed by the letter n, as typed into a field, into a real line break.
    // It runs once over the finished text and so covers all the fields.
    return t.replace(QLatin1String("\\n"), QLatin1String("\n"));
}

QString NextDatesText(const std::vector<ReportRow>& dates)
{
    QString t;
    for (const ReportRow& d : dates) {
        // Comparing addresses tells the first row from the others, so a break goes before each row
        // except the first. front() is reached only inside the loop, where at least one row
        // exists.
        if (!t.isEmpty() || &d != &dates.front())
            t += QLatin1Char('\n');
        t += fieldText(d.value(QStringLiteral("description"))) + QLatin1Char(' ')
            + fieldText(d.value(QStringLiteral("next_date")));
    }
    return t;
}

QString TFastForm::BuildObjectLabel() const
{
    // A missing or null type converts to 0 and gets the general caption, as does any number not
    // listed.
    switch (HeaderValue(QStringLiteral("object_type")).toInt()) {
    case 1:
        return LoadStrOfText(QStringLiteral("Badane urządzenie"));
    case 2:
        return LoadStrOfText(QStringLiteral("Badany transformator"));
    case 3:
        return LoadStrOfText(QStringLiteral("Badana maszyna"));
    default:
        return LoadStringOrDefault(25010, QStringLiteral("Obiekt"));
    }
}

// Lists the technical data that fit the object type. Each line brings its own leading newline, so
// a filled text starts with one, and the text is empty when no field is filled or the type is
// unknown. With type 3, a power of 15 and the other fields empty, the result is one line ending in
// 15 kW.
QString TFastForm::BuildObjectDescription() const
{
    QString t;
    auto line = [&t](const QString& caption, const QVariant& value, const QString& unit = {}) {
        const QString v = fieldText(value);
        if (!v.isEmpty())
            t += QLatin1Char('\n') + caption + QStringLiteral(": ") + v + unit;
    };
    const QVariant voltage = HeaderValue(QStringLiteral("object_voltage"));
    const QVariant power = HeaderValue(QStringLiteral("objects_nominal_power"));
    switch (HeaderValue(QStringLiteral("object_type")).toInt()) {
    case 0:
        line(LoadStringOrDefault(23320, QStringLiteral("Napięcie znamionowe")), voltage);
        break;
    case 1:
        // For this type the object_voltage field holds what is printed as the protection class, so
        // it gets another caption and no unit.
        line(LoadStringOrDefault(23330, QStringLiteral("Klasa ochronności")), voltage);
        break;
    case 2:
        line(LoadStringOrDefault(23350, QStringLiteral("Moc znamionowa")), power, QStringLiteral(" kVA"));
        line(LoadStringOrDefault(23360, QStringLiteral("Układ połączeń")),
            HeaderValue(QStringLiteral("objects_trafo_couplage")));
        break;
    case 3:
        line(LoadStringOrDefault(23350, QStringLiteral("Moc znamionowa")), power, QStringLiteral(" kW"));
        line(LoadStringOrDefault(23320, QStringLiteral("Napięcie znamionowe")), voltage);
        line(LoadStringOrDefault(23380, QStringLiteral("Prąd znamionowy")),
            HeaderValue(QStringLiteral("objects_nominal_current")), QStringLiteral(" A"));
        break;
    default:
        break;
    }
    return t;
}

QString TFastForm::BuildConditionsText() const
{
    // The header reader captures this form, which is fine because it is called only while the text
    // is being built. The last argument switches on the phase-to-phase voltage line for kind 31.
    return MeasurementConditionsText(
        m_dataProt.Connection(), m_protId, [this](const QString& field) { return HeaderValue(field); },
        m_settings.ODGRUseCondition, true);
}

// Collects which condition lines a protocol needs from the measurement kinds in it. Flags add up
// over the list, so repeated kinds change nothing more. Leaving the switch by break marks that a
// kind with conditions was found; continue skips that mark.
ConditionFlags ConditionFlagsOfKinds(
    const QList<int>& kinds, int netId, double wspwk, bool phaseVoltageLine, bool cableTestTemperature)
{
    ConditionFlags on;
    for (const int kind : kinds) {
        switch (kind) {
        case 2:
        case 3:
        case 20:
            on.net = on.test = true;
            break;
        case 4:
            on.net = on.uo = true;
            // Net 4 is TT in the name table further down; there the soil state and the kr factor
            // are asked for as well.
            if (netId == 4)
                on.soilState = on.kr = true;
            // A factor of 0.8 is printed and a factor of 1 is not. A missing value converts to 0
            // and so counts as below 1.
            if (wspwk < 1)
                on.wk = true;
            break;
        case 6:
        case 14:
            on.weather = on.earthType = on.earthDesc = on.soilState = on.kr = true;
            break;
        case 7:
            on.cableTest = on.temp = true;
            break;
        case 16:
            // Switches the net line off again, which makes the order of the kinds matter: 2
            // followed by 16 ends without it, 16 followed by 2 ends with it.
            on.net = false;
            on.test = true;
            break;
        case 21:
            on.test = on.temp = true;
            break;
        case 31:
            on.up = phaseVoltageLine;
            continue;
        case 33:
            if (!cableTestTemperature)
                continue;
            on.temp = true;
            break;
        default:
            continue;
        }
        on.noConditionKind = false;
    }
    return on;
}

// Reads the protocol's measurement kinds, turns them into flags and writes one line per flag in a
// fixed order. Field values come through the header function, so the caller decides where they are
// read from; it must be callable. A failed query throws, so callers have to be ready for an
// exception.
QString MeasurementConditionsText(const QSqlDatabase& db, int protId,
    const std::function<QVariant(const QString&)>& header, bool useEarthing, bool phaseVoltageLine)
{
    QSqlQuery q(db);
    // The result is read once from start to end, so the driver need not keep rows for going back.
    q.setForwardOnly(true);
    // The sort order is part of the result, because the flags depend on the sequence of kinds; id
    // settles equal sort values.
    q.prepare(QStringLiteral(
        "SELECT type FROM prot_struct WHERE type < 1000 AND prot_id = :ProtID ORDER BY sort, id"));
    q.bindValue(QStringLiteral(":ProtID"), protId);
    if (!q.exec())
        throw std::runtime_error(DatabaseErrorText(q.lastError()).toStdString());
    const int net = header(QStringLiteral("net_id")).toInt();
    QList<int> kinds;
    while (q.next())
        kinds << q.value(0).toInt();
    // The final false means that kind 33 does not ask for the temperature in this text.
    ConditionFlags on = ConditionFlagsOfKinds(
        kinds, net, header(QStringLiteral("wspwk")).toDouble(), phaseVoltageLine, false);
    // Without the earthing conditions these four are dropped whichever kind asked for them, so the
    // kr and soil lines of kind 4 in net 4 go too.
    if (!useEarthing)
        on.weather = on.earthType = on.soilState = on.kr = false;

    QString t;
    auto add = [&t](const QString& line) {
        if (!t.isEmpty())
            t += QLatin1Char('\n');
        t += line;
    };
    auto f = [&header](const char* field) { return fieldText(header(QLatin1String(field))); };
    if (on.net) {
        static const char* nets[] = { "", "TNC", "TNS", "TN-C-S", "TT", "IT" };
        // The range test guards the array index: 3 prints TN-C-S, while 0 or 9 prints the caption
        // with no name after it.
        add(LoadStrOfText("Układ sieci: ") + QLatin1String(net >= 1 && net <= 5 ? nets[net] : ""));
    }
    if (on.uo)
        add(LoadStrOfText("Napięcie względem ziemi Uo = ") + f("voltage_uo") + QStringLiteral(" [V]"));
    if (on.up)
        add(LoadStrOfText("Napięcie międzyfazowe Up = ") + f("voltage_uff") + QStringLiteral(" [V]"));
    if (on.wk)
        add(LoadStrOfText("Współczynnik korekcyjny dla pętli zwarcia wk = ") + f("wspwk"));
    if (on.test)
        add(LoadStrOfText("Napięcie probiercze: ") + f("voltage_prob") + QStringLiteral(" [V]"));
    if (on.cableTest)
        add(LoadStrOfText("Napięcie probiercze kabli: ") + f("voltage_probkable") + QStringLiteral(" [V]"));
    if (on.temp)
        add(LoadStrOfText("Temperatura otoczenia: ") + f("meas_temp")
            + LoadStrOfText(QStringLiteral(" [stopni C]")));
    if (on.weather)
        add(LoadStrOfText("Pogoda w dniu pomiarów: ") + f("p_weather_description"));
    // One flag covers two lines, the kind of earth electrode and the kind of soil.
    if (on.earthType) {
        add(LoadStrOfText("Rodzaj uziomów: ") + f("p_earth_type_description"));
        add(LoadStrOfText("Rodzaj gruntu: ") + f("p_earth_description"));
    }
    if (on.soilState)
        add(LoadStrOfText("Stan gruntu: ") + f("p_earth_state_description"));
    if (on.kr)
        add(LoadStrOfText("Współczynnik kr: ") + f("earth_kr"));
    // The user's own conditions come last and do not depend on the flags.
    const QString extra = header(QStringLiteral("add_conditions")).toString();
    if (!extra.isEmpty())
        add(extra);
    // Reached with an empty text only when no flag gave a line and no extra conditions were
    // entered, so the general sentence stands alone.
    if (t.isEmpty())
        t = LoadStrOfText(QStringLiteral(
            "Zuzozad wykonano w warunkach zbliżonych do istniejących w czasie normalnej pracy."));
    return t;
}

} // namespace vorlix::printout

// The Benning ST 755 and Megger PAT 450 results as protocol plans, read
// from an in-memory copy of the tester's file.

#include "pat/patimport.h"

#include "pat/recordsupport.h"
#include "pat/testerfile.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/utils.h"

namespace vorlix
{

namespace
{

    // A tester's reading: NULL is no value, never 0.
    double reading(const QVariant& value, int decimals)
    {
        // -1 marks a missing value here, and also a text that is not a number. A stored 0 stays 0,
        // so a true zero reading can be told from none.
        if (!value.isValid() || value.isNull())
            return -1;
        bool ok = false;
        const double number = value.toDouble(&ok);
        return ok ? RoundDecimals(number, decimals) : -1;
    }

    // Only the low 32 bits count, so a mask stored as a negative number works too: -2147483648 is
    // cut to 0x80000000, where bit 31 is set and bit 30 is not. The shift is done on 1ULL because
    // 1 << 31 would reach the sign bit of an int.
    bool bit(qint64 set, int n)
    {
        return (quint64(set) & 0xffffffffULL) & (1ULL << n);
    }

    // A tester's local time in seconds since 1970-01-01 00:00:00, counted
    // without a zone: the wall clock as the tester showed it. (Counted on
    // from a local midnight it came an hour late in summer.)
    QDateTime secondsSince1970(qint64 seconds)
    {
        // 90 gives 1970-01-01 00:01:30. The UTC mark only keeps Qt from adding an offset;
        // converting the result to local time would shift the tester's clock.
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    }

} // namespace

// --- Benning ST 755 ---

QStringList St755ImportTables()
{
    // These are the three tables that ListSt755 joins.
    return { QStringLiteral("Kunden"), QStringLiteral("Geraete"), QStringLiteral("Ergebnisse") };
}

// The LEFT JOINs keep a result whose appliance or customer is gone; its missing indexes read as 0.
// Sorting by date and then by index gives results of the same moment a fixed order. On false rows
// is empty and the error is in db.
bool ListSt755(TesterDb& db, std::vector<St755Listing>* rows)
{
    rows->clear();
    std::vector<TesterRow> read;
    if (!db.Select(QStringLiteral(
                       "SELECT Ergebnisse.Ergebnisse_Index, Ergebnisse.Ergebnisse_Datum, Geraete.Geraete_ID, "
                       "Geraete.Geraete_SN, Kunden.Kunden_Name, Kunden.Kunden_Index, Geraete.Geraete_Index "
                       "FROM Ergebnisse LEFT JOIN Geraete ON Ergebnisse.Ergebnisse_Geraete_Index = "
                       "Geraete.Geraete_Index LEFT JOIN Kunden ON Geraete.Geraete_Kunden_Index = "
                       "Kunden.Kunden_Index "
                       "ORDER BY Ergebnisse.Ergebnisse_Datum, Ergebnisse.Ergebnisse_Index"),
            {}, &read))
        return false;
    // The numbers in value() are positions in the SELECT above, so a column added there has to go
    // last or all of these shift.
    for (const TesterRow& row : read) {
        St755Listing listed;
        listed.resultIndex = row.value(0).toLongLong();
        listed.date = pat::DateTimeValue(row.value(1));
        listed.deviceCode = pat::TextValue(row.value(2));
        listed.deviceSerial = pat::TextValue(row.value(3));
        listed.customerName = pat::TextValue(row.value(4));
        listed.customerIndex = row.value(5).toLongLong();
        listed.deviceIndex = row.value(6).toLongLong();
        rows->push_back(std::move(listed));
    }
    return true;
}

// Answers 1 for a plan ready to use, 0 for a result that is passed over, and -1 with error set
// when the database failed. Only a plan answered with 1 is complete: the later exits leave it
// partly filled.
int St755Plan(TesterDb& db, const St755Listing& listed, const TSettings& settings, PatProtocolPlan* plan,
    QString* error)
{
    // Without a customer and an appliance code the result has nowhere to go.
    if (listed.customerName.isEmpty() || listed.deviceCode.isEmpty())
        return 0;
    *plan = PatProtocolPlan();
    // id and id_txt are set after the load, so they hold these values whatever the load put there.
    // The same goes for the object below.
    plan->customer.LoadFromBenning(db, listed.customerIndex);
    plan->customer.id = -1;
    plan->customer.id_txt = listed.customerName;
    plan->object.LoadFromBenning(db, listed.deviceIndex);
    plan->object.id = -1;
    plan->object.id_txt = listed.deviceCode;
    plan->object.type = 1;
    TMMeter meter;
    meter.LoadFromBenning(db, listed.resultIndex);
    plan->meter = meter;
    TMUser user;
    user.ReadFromBenning(db, listed.resultIndex);
    plan->user = user;
    plan->defaultMeters = true;
    plan->defaultUsers = true;
    plan->measDate = listed.date;
    plan->closing = true;

    // The list serves twice, as the SELECT and as the index by which a reading is found by name.
    // The first two entries must stay in front, since they are also read by position. A name that
    // is not listed would give position -1, an invalid value, and so a reading of -1.
    static const QStringList columns { "Ergebnisse_Pruefablauf", "Ergebnisse_Pruefablauf_getestet",
        "Ergebnisse_RSL_mw_rsl_peak", "Ergebnisse_RSL_gw_rsl", "Ergebnisse_RISO_mw_riso_peak",
        "Ergebnisse_RISO_gw_riso_prim_pe", "Ergebnisse_RISO_mw_riso_peak_sek_pe",
        "Ergebnisse_RISO_gw_riso_sek_pe", "Ergebnisse_RISO_mw_riso_peak_prim_sek",
        "Ergebnisse_RISO_gw_riso_prim_sek", "Ergebnisse_FM_mw_ifehler_peak", "Ergebnisse_FM_gw_ifehler",
        "Ergebnisse_IB_mw_ib_peak", "Ergebnisse_IB_gw_ib_rms", "Ergebnisse_IABL_mw_iabl_peak",
        "Ergebnisse_IABL_gw_iabl_ac", "Ergebnisse_IABL_mw_ifehler_peak", "Ergebnisse_KM_mw_rleitung_peak",
        "Ergebnisse_KM_gw_rleitung", "Ergebnisse_Pelv_mw_upe_peak", "Ergebnisse_Pelv_gw_upelv",
        "Ergebnisse_FM_mw_ufunkt", "Ergebnisse_FM_mw_ifunkt", "Ergebnisse_FM_mw_pfunkt" };
    std::vector<TesterRow> read;
    // The loads above return nothing that is looked at here. An error in one of them sticks in db,
    // so this Select then answers false and the error is reported from here.
    if (!db.Select(QStringLiteral("SELECT %1 FROM Ergebnisse WHERE Ergebnisse_Index = ?")
                       .arg(columns.join(QStringLiteral(", "))),
            { listed.resultIndex }, &read)) {
        *error = db.Error();
        return -1;
    }
    // The index no longer leads to a single result, so there is nothing to import and no error
    // either.
    if (read.size() != 1)
        return 0;
    const TesterRow& r = read.front();
    auto at = [&r](const char* name, int decimals) {
        return reading(r.value(columns.indexOf(QLatin1String(name))), decimals);
    };
    // Two separate bit sets: the visual check and the first measurements below go by tested, the
    // later ones by sequence. NULL reads as 0, with no bit set.
    const qint64 sequence = r.value(0).toLongLong();
    const qint64 tested = r.value(1).toLongLong();
    const QString yes = settings.ResultYes;
    // Adds a row with the reading, its limit and the relation that should hold between them, "<="
    // for a highest and ">=" for a lowest allowed value. A NULL in either column gives -1 in the
    // row.
    auto measured = [&](int text, const char* value, const char* limit, int decimals, const char* unit,
                        const char* relation) {
        PatResultRow row;
        row.circuit = LoadStr(text);
        row.value1 = at(value, decimals);
        row.value2 = at(limit, decimals);
        row.string1 = QString::fromUtf8(unit);
        row.string2 = QString::fromUtf8(relation);
        row.result = yes;
        row.judged = true;
        plan->rows.push_back(row);
    };
    PatResultRow visual;
    visual.circuit = LoadStr(21740);
    // Both bits are needed: a tested of 3 gives yes, while 1 or 2 gives no. The row is written for
    // every result, also when neither bit is set.
    visual.result = bit(tested, 0) && bit(tested, 1) ? yes : settings.ResultNo;
    visual.judged = true;
    plan->rows.push_back(visual);
    if (bit(tested, 2))
        measured(21780, "Ergebnisse_RSL_mw_rsl_peak", "Ergebnisse_RSL_gw_rsl", 3, "ohm", "<=");
    if (bit(tested, 3))
        measured(21780, "Ergebnisse_RSL_mw_rsl_peak", "Ergebnisse_RSL_gw_rsl", 3, "ohm", "<=");
    // Insulation resistance must not fall below its limit, so this row and the two after it use
    // ">=", unlike the others.
    if (bit(tested, 4))
        measured(21790, "Ergebnisse_RISO_mw_riso_peak", "Ergebnisse_RISO_gw_riso_prim_pe", 3, "Mohm", ">=");
    if (bit(tested, 30))
        measured(
            21800, "Ergebnisse_RISO_mw_riso_peak_sek_pe", "Ergebnisse_RISO_gw_riso_sek_pe", 3, "Mohm", ">=");
    if (bit(tested, 31))
        measured(21810, "Ergebnisse_RISO_mw_riso_peak_prim_sek", "Ergebnisse_RISO_gw_riso_prim_sek", 3,
            "Mohm", ">=");
    // Any number of these bits gives a single row. Bits 17 and 21 count only together: a sequence
    // of 131072 (bit 17 alone) adds nothing, 2228224 (both) adds the row.
    if (bit(sequence, 5) || bit(sequence, 6) || bit(sequence, 7) || bit(sequence, 8)
        || (bit(sequence, 17) && bit(sequence, 21)))
        measured(21820, "Ergebnisse_FM_mw_ifehler_peak", "Ergebnisse_FM_gw_ifehler", 3, "mA", "<=");
    if (bit(sequence, 9) || bit(sequence, 10) || bit(sequence, 11) || bit(sequence, 12))
        measured(21830, "Ergebnisse_IB_mw_ib_peak", "Ergebnisse_IB_gw_ib_rms", 3, "mA", "<=");
    if (bit(sequence, 13) || bit(sequence, 14) || bit(sequence, 15) || bit(sequence, 16))
        measured(21840, "Ergebnisse_IABL_mw_iabl_peak", "Ergebnisse_IABL_gw_iabl_ac", 3, "mA", "<=");
    // Bits 15 and 16 are also in the condition above, so a sequence of 32768 (bit 15) gives both
    // rows. They show different readings against the same limit column.
    if (bit(sequence, 26) || bit(sequence, 27) || bit(sequence, 15) || bit(sequence, 16))
        measured(21850, "Ergebnisse_IABL_mw_ifehler_peak", "Ergebnisse_IABL_gw_iabl_ac", 3, "mA", "<=");
    if (bit(sequence, 19))
        measured(21860, "Ergebnisse_KM_mw_rleitung_peak", "Ergebnisse_KM_gw_rleitung", 3, "ohm", "<=");
    if (bit(sequence, 20))
        measured(21870, "Ergebnisse_Pelv_mw_upe_peak", "Ergebnisse_Pelv_gw_upelv", 1, "V", "<=");
    // These rows have no limit and no verdict: value2, string2 and judged keep their defaults and
    // the result is a dash. All three are added for every result, with -1 where the tester stored
    // nothing.
    auto functional = [&](int text, const char* value, int decimals, const char* unit) {
        PatResultRow row;
        row.circuit = LoadStr(text);
        row.value1 = at(value, decimals);
        row.string1 = QString::fromUtf8(unit);
        row.result = QStringLiteral("---");
        plan->rows.push_back(row);
    };
    functional(21750, "Ergebnisse_FM_mw_ufunkt", 1, "V");
    functional(21760, "Ergebnisse_FM_mw_ifunkt", 3, "A");
    functional(21770, "Ergebnisse_FM_mw_pfunkt", 2, "W");
    return 1;
}

// --- Megger PAT 450 ---

QString Pat450LimitsTable()
{
    // The name is kept in one place because both the table list below and the query for the
    // results in Pat450Plan need it.
    return QStringLiteral("IndividualTestSpecification");
}

QStringList Pat450ImportTables()
{
    return { QStringLiteral("Client"), QStringLiteral("Location"), QStringLiteral("Asset"),
        QStringLiteral("TestGroup"), QStringLiteral("TestResult"), QStringLiteral("IndividualTestResult"),
        Pat450LimitsTable(), QStringLiteral("CurrentParameters") };
}

// The WHERE undoes one of the LEFT JOINs: an appliance without a test has a NULL TestResultIndex,
// which is not greater than 0, and drops out. A missing site or client stays allowed and gives a
// clientIndex of 0.
bool ListPat450(TesterDb& db, std::vector<Pat450Listing>* rows)
{
    rows->clear();
    std::vector<TesterRow> read;
    if (!db.Select(
            QStringLiteral(
                "SELECT Asset.AssetIndex, Asset.AssetId, Asset.SerialNumber, TestResult.TestResultIndex, "
                "TestResult.DateTime, Client.ClientId, Location.ClientIndex FROM Asset "
                // Every test of every appliance, also one without a site or a test group.
                "LEFT JOIN Location ON Asset.LocationIndex = Location.LocationIndex "
                "LEFT JOIN TestResult ON Asset.AssetIndex = TestResult.AssetIndex "
                "LEFT JOIN Client ON Location.ClientIndex = Client.ClientIndex "
                "WHERE TestResult.TestResultIndex > 0 ORDER BY TestResult.DateTime, "
                "TestResult.TestResultIndex"),
            {}, &read))
        return false;
    for (const TesterRow& row : read) {
        Pat450Listing listed;
        listed.assetIndex = row.value(0).toLongLong();
        listed.assetId = pat::TextValue(row.value(1));
        listed.assetSerial = pat::TextValue(row.value(2));
        listed.testResultIndex = row.value(3).toLongLong();
        // DateTime holds plain seconds here, so a NULL reads as 0 and lists the test at 1970-01-01
        // 00:00:00.
        listed.date = secondsSince1970(row.value(4).toLongLong());
        listed.clientId = pat::TextValue(row.value(5));
        listed.clientIndex = row.value(6).toLongLong();
        rows->push_back(std::move(listed));
    }
    return true;
}

// untranslated from here: the names are written into the protocol's rows
QString IndividualTestName(int index, int subtype)
{
    // A subtype without a name of its own falls back to the general one: index 5 with subtype 2 is
    // "Prąd upływu dotykowy", with subtype 4 just "Prąd upływu". An index without a case, such as
    // 7, is "Inny pomiar".
    switch (index) {
    case 1:
        return QStringLiteral("Oględziny zewnętrzne");
    case 2:
        return subtype == 1 ? QStringLiteral("Ciągłość uziemienia 10A")
            : subtype == 2  ? QStringLiteral("Ciągłość uziemienia 25A")
                            : QStringLiteral("Ciągłość uziemienia");
    case 3:
        return QStringLiteral("Ciągłość");
    case 4:
        return subtype == 2 ? QStringLiteral("Rezystancja izolacji 500V")
                            : QStringLiteral("Rezystancja izolacji");
    case 5:
        return subtype == 1 ? QStringLiteral("Prąd upływu różnicowy")
            : subtype == 2  ? QStringLiteral("Prąd upływu dotykowy")
            : subtype == 3  ? QStringLiteral("Prąd upływu zastępczy")
                            : QStringLiteral("Prąd upływu");
    case 6:
        return QStringLiteral("Obciążenie");
    case 8:
        return subtype == 1 ? QStringLiteral("Biegunowość IEC") : QStringLiteral("Biegunowość");
    case 9:
        return subtype == 1 || subtype == 2 ? QStringLiteral("RCD 30mA") : QStringLiteral("RCD");
    default:
        return QStringLiteral("Inny pomiar");
    }
}
// untranslated to here

double MeggerValue(const QString& text)
{
    // The omega sign is spelled out before the text goes to ParseValueInUnit: "0.12 Ω" becomes
    // "0.12 OHM", and "MΩ" becomes "MOHM". Text without the sign goes through as it is.
    QString rest = text;
    const qsizetype ohm = rest.indexOf(QChar(0x03A9));
    if (ohm >= 0)
        rest.replace(ohm, 1, QStringLiteral("OHM"));
    return ParseValueInUnit(rest, QString());
}

// Answers 1, or -1 with error set when a query failed; it never answers 0. A test without any
// results still gives a plan, only with no rows. After -1 the plan is partly filled and not for
// use.
int Pat450Plan(TesterDb& db, const Pat450Listing& listed, const TSettings& settings, PatProtocolPlan* plan,
    QString* error)
{
    *plan = PatProtocolPlan();
    std::vector<TesterRow> read;
    // The client's id serves as the firm name until Address2 below offers a better one, so firm is
    // filled even when the client's row is not found.
    plan->customer.id_txt = listed.clientId;
    plan->customer.firm = listed.clientId;
    if (!db.Select(
            QStringLiteral("SELECT Address1, Address2, Address3, Postcode FROM Client WHERE ClientIndex = ?"),
            { listed.clientIndex }, &read)) {
        *error = db.Error();
        return -1;
    }
    if (read.size() == 1) {
        // The address columns do not map in their order: Address1 is the street, Address2 the firm
        // and Address3 the post town.
        const TesterRow& c = read.front();
        if (!pat::TextValue(c.value(1)).isEmpty())
            plan->customer.firm = pat::TextValue(c.value(1));
        plan->customer.street = pat::TextValue(c.value(0));
        plan->customer.post = pat::TextValue(c.value(2));
        plan->customer.zip = pat::TextValue(c.value(3));
    }
    plan->object.id_txt = listed.assetId;
    // The description starts with the id and gets the tester's text after it: "A17" and "Drill"
    // give "A17, Drill". Without a text it stays "A17".
    plan->object.description = listed.assetId;
    plan->object.type = 1;
    if (!db.Select(QStringLiteral(
                       "SELECT Asset.Description, Asset.SerialNumber, Asset.RoomId, Asset.RetestFrequency, "
                       "Location.Address1 FROM Asset LEFT JOIN Location ON Asset.LocationIndex = "
                       "Location.LocationIndex WHERE Asset.AssetIndex = ?"),
            { listed.assetIndex }, &read)) {
        *error = db.Error();
        return -1;
    }
    if (read.size() == 1) {
        const TesterRow& a = read.front();
        const QString description = pat::TextValue(a.value(0));
        if (!description.isEmpty())
            plan->object.description += QStringLiteral(", ") + description;
        plan->object.serial_number = pat::TextValue(a.value(1));
        // Room and site are joined with a comma only when both are there: "12" and "Hall" give
        // "12, Hall", and either one alone stands without a comma.
        QString address = pat::TextValue(a.value(2));
        const QString site = pat::TextValue(a.value(4));
        if (!site.isEmpty())
            address += (address.isEmpty() ? QString() : QStringLiteral(", ")) + site;
        plan->object.address = address;
        // An empty RetestFrequency leaves the plan's own default interval in place, where toInt
        // would have set it to 0.
        if (!pat::TextValue(a.value(3)).isEmpty())
            plan->object.test_interval = a.value(3).toInt();
    }
    // The meter is loaded without a result index, for the file as a whole, while the user belongs
    // to this test. As in St755Plan, an error in either load sticks in db and comes out at the
    // next Select.
    TMMeter meter;
    meter.LoadFromMegger(db);
    plan->meter = meter;
    TMUser user;
    user.ReadFromMegger(db, listed.testResultIndex);
    plan->user = user;
    plan->defaultUsers = true;
    plan->measDate = listed.date;
    plan->closing = true;

    // A result that the appliance's test group does not specify is not read,
    // but counted for the run to name; an appliance without a group has all read.
    if (!db.Select(
            QStringLiteral(
                "SELECT IndividualTestResult.IndividualTestIndex, IndividualTestResult.Subtype, "
                "IndividualTestResult.VisualFailureCode, IndividualTestResult.Measurement, "
                "IndividualTestResult.TestLimit, TestResult.UserNotes, Asset.TestGroupIndex IS NULL OR "
                "EXISTS "
                "(SELECT 1 FROM %1 AS Limits WHERE Limits.IndividualTestIndex "
                "= IndividualTestResult.IndividualTestIndex AND Limits.Subtype = "
                "IndividualTestResult.Subtype AND Limits.TestGroupIndex = Asset.TestGroupIndex) "
                "FROM TestResult "
                "JOIN IndividualTestResult ON TestResult.TestResultIndex = "
                "IndividualTestResult.TestResultIndex "
                "JOIN Asset ON TestResult.AssetIndex = Asset.AssetIndex "
                "WHERE TestResult.TestResultIndex = ? ORDER BY IndividualTestResult.IndividualTestIndex")
                .arg(Pat450LimitsTable()),
            { listed.testResultIndex }, &read)) {
        *error = db.Error();
        return -1;
    }
    // untranslated from here: notes stored with the row
    static const char* const visualFaults[] = { "Uszkodzona obudowa", "Uszkodzona wtyczka sieciowa",
        "Uszkodzony przewód sieciowy", "Uszkodzony wyłączonik załącz/wyłącz", "Wpływ środowiska",
        "Nieodpowiednie użytkowanie", "Inne uszkodzenie" };
    // untranslated to here
    QStringList notes;
    // UserNotes belongs to the test and not to a single result, so the join repeats the same text
    // in each row read.
    QString userNote;
    for (const TesterRow& r : read) {
        const int index = r.value(0).toInt();
        const int subtype = r.value(1).toInt();
        // Column 6 is the test worked out in the query: 1 when the appliance has no group or the
        // group specifies this index and subtype, otherwise 0. Two skipped results of the same
        // kind put the name into notRead twice.
        if (!r.value(6).toBool()) {
            plan->notRead << LoadStrOfText(IndividualTestName(index, subtype));
            continue;
        }
        const qint64 faults = r.value(2).toLongLong();
        const QString measurement = pat::TextValue(r.value(3));
        // Lower case is only for comparing verdict words; measurement keeps the tester's spelling
        // for the parsed value and the note.
        const QString word = measurement.toLower();
        PatResultRow row; // each test starts with no verdict of its own
        row.circuit = IndividualTestName(index, subtype);
        row.judged = true;
        // Reading and limit are both stored as text with a unit, so both go through MeggerValue.
        // No result is set here; only the visual and the polarity test below take their verdict
        // from the tester's word.
        auto measured = [&](const char* unit, const char* relation) {
            row.value1 = MeggerValue(measurement);
            row.value2 = MeggerValue(pat::TextValue(r.value(4)));
            row.string1 = QString::fromUtf8(unit);
            row.string2 = QString::fromUtf8(relation);
        };
        switch (index) {
        case 1:
            // A pass needs both an empty fault code and a word that says so. With code 0 and any
            // other word the result is no, but no fault is noted.
            if (faults == 0
                && (word == QLatin1String("sprawny") || word == QLatin1String("passed")
                    || word == QLatin1String("bestanden"))) {
                row.result = settings.ResultYes;
            } else {
                row.result = settings.ResultNo;
                // Each bit stands for the entry of visualFaults at the same position, so the bound
                // has to equal the length of that array. A code of 5 has bits 0 and 2 set and
                // notes "Uszkodzona obudowa" and "Uszkodzony przewód sieciowy". Higher bits are
                // ignored.
                for (int b = 0; b < 7; ++b)
                    if (faults & (1LL << b))
                        notes.append(QString::fromUtf8(visualFaults[b]));
            }
            break;
        case 2:
        case 3:
            measured("Ohm", "<=");
            break;
        case 4:
            measured("MOhm", ">=");
            break;
        case 5:
        case 9:
            measured("mA", "<=");
            break;
        case 6:
            measured("VA", "<=");
            break;
        case 8:
            row.value1 = MeggerValue(measurement);
            if (word == QLatin1String("sprawny")) {
                row.result = settings.ResultYes;
            } else {
                row.result = settings.ResultNo;
                // The row itself holds only a number, so the tester's wording is kept in the
                // notes, headed by the name of the test.
                notes.append(row.circuit + QStringLiteral(": ") + measurement);
            }
            break;
        // A kind of test not known here still gets its row, with reading and limit but with no
        // unit or relation.
        default:
            measured("", "");
            break;
        }
        plan->rows.push_back(row);
        // The first note that is not empty is kept, so the text is stored once however many
        // results the test has.
        if (userNote.isEmpty())
            userNote = pat::TextValue(r.value(5));
    }
    // The tester's own note comes last, once, after what the results say.
    if (!userNote.isEmpty())
        notes.append(userNote);
    // One note a line, in the order of the results, which the query sorts by IndividualTestIndex.
    plan->notes = notes.join(QLatin1Char('\n'));
    return 1;
}

} // namespace vorlix

/*
 * Sets up a database, settings and sample protocols for printout tests, and reduces what gets
 * printed to text or positions a test can compare. SetUp opens the module's connection and keeps
 * it in db, and the add functions write their rows through insert on that connection, so they work
 * only after SetUp has succeeded. The protocol builders return the new prot id for the test to
 * print. The Sections functions hold plain sample rows, which addKindsProtocol turns into one
 * table node per kind. The free functions at the end need no fixture: they read layout dumps,
 * prepared reports or PDF files.
 */
#include "printouttestsupport.h"

#include "printout/composedcells.h"
#include "printout/reportscript.h"
#include "programoutput.h"
#include "reportengine/layoutdump.h"
#include "richtext/rtf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

namespace vorlix::test
{

// The converter goes in before the base SetUp, so it is in place even when the base part skips the
// test. TearDown takes these steps back in reverse order.
void PrintoutTest::SetUp()
{
    // Every test converts its Word documents afresh, as a new run of the program would.
    wordConverter = std::make_unique<report::OfficeConverter>();
    // Only the raw pointer is handed over; wordConverter keeps ownership. The object must
    // therefore live until TearDown installs nullptr.
    report::OfficeConverter::install(wordConverter.get());
    DatabaseTest::SetUp();
    // A skip or fatal assertion in the base SetUp returns only from that function, so it has to be
    // checked here. Without this the code below would go on to open a database for a test that is
    // already over.
    if (IsSkipped() || HasFailure())
        return;
    settings.ProtNoFormat = QStringLiteral("#/rrrr");
    // The sample rows store these same two words as their results, so a change here must be made
    // in the rows as well.
    settings.ResultYes = QStringLiteral("pozytywna");
    settings.ResultNo = QStringLiteral("negatywna");
    settings.MeasDateFormat = QStringLiteral("dd.mm.yyyy");
    settings.NextDateFormat = QStringLiteral("dd.mm.yyyy");
    settings.PageNumbersPrint = true;
    settings.PageNumbersTotalsPrint = true;
    settings.PrintColumnWidthSymbol = 1.5;
    settings.PrintLeftMargin = 1.5;
    // Only the left margin differs, 1.5 against 1.0 for the other three, so a mix-up of sides
    // shows in positions.
    settings.PrintTopMargin = settings.PrintRightMargin = settings.PrintBottomMargin = 1.0;
    settings.SetDefaultFonts();
    settings.LastConnectionType = connectionType();
    module = makeModule();
    // A failed ASSERT leaves SetUp at once. GoogleTest then skips the test body but still runs
    // TearDown, which has to cope with a half-built fixture.
    ASSERT_TRUE(open(*module, databaseAt743()));
    ASSERT_TRUE(module->CreateSchemaIfEmpty(connectionType()));
    // A QSqlDatabase is a handle that shares the connection, not a second connection. What insert
    // writes is therefore seen by the module without any reopening.
    db = module->Connection();
    // The customer comes first because the object row below stores its id. Both ids are kept in
    // the fixture for the protocol builders.
    customerId = insert(QStringLiteral("customers"),
        { { "firm", "Zakład Energetyczny Sp. z o.o." }, { "address", "ul. Długa 5, 00-001 Warszawa" },
            { "id_txt", "Z000001" } });
    objectId = insert(QStringLiteral("objects"),
        { { "customer_id", customerId }, { "description", "Budynek biurowy" }, { "address", "ul. Krótka 7" },
            { "voltage", "230/400 V" }, { "id_txt", "E000001" }, { "type", 0 } });
}

void PrintoutTest::TearDown()
{
    // Assigning a default handle gives up the fixture's share of the connection before the module
    // goes. Qt complains when a connection is removed while copies of it are still held.
    db = QSqlDatabase();
    module.reset();
    DatabaseTest::TearDown();
    // Uninstalled before it is destroyed, so the installed pointer is at no time left dangling.
    report::OfficeConverter::install(nullptr);
    wordConverter.reset();
}

// Builds the statement from the map, using each key both as column and as bind name. With lp and
// p_id it gives "(lp,p_id) VALUES (:lp,:p_id) RETURNING id"; the columns come in key order, as a
// QVariantMap is sorted. Table and column names go into the SQL as they are, only the values are
// bound. Returns the new id, or -1 after recording a failure.
int PrintoutTest::insert(const QString& table, const QVariantMap& values)
{
    QStringList columns, marks;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        marks << QLatin1Char(':') + it.key();
    }
    QString error;
    const auto id = SelectValue(db,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING id")
            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
        values, &error);
    // EXPECT, not ASSERT: the fatal form returns without a value and so compiles only in a void
    // function. The test goes on after a failed insert, with -1 as the id.
    EXPECT_TRUE(id.has_value()) << error.toStdString();
    return id ? id->toInt() : -1;
}

// For statements that return nothing. The ASSERT leaves only this function, so a test that cannot
// go on after a failure must check HasFatalFailure itself.
void PrintoutTest::exec(const QString& sql)
{
    QString error;
    ASSERT_TRUE(ExecSql(db, sql, {}, &error)) << error.toStdString();
}

// Adds one node of a protocol's tree. The caller picks nodeId, and children refer to it by number
// and type together, so parentType must repeat the type the parent was added with. The root uses 0
// for both.
void PrintoutTest::addNode(int prot, int nodeId, int type, int parentNode, int parentType, int sort,
    const QString& description, const QVariantMap& extra)
{
    QVariantMap v { { "prot_id", prot }, { "node_id", nodeId }, { "type", type },
        { "parent_node_id", parentNode }, { "parent_node_type", parentType }, { "sort", sort },
        { "description", description } };
    // Keys in extra replace the ones set above, so a caller can override a standard column as well
    // as add one such as doc.
    v.insert(extra);
    insert(QStringLiteral("prot_struct"), v);
}

// Adds a row of kind 15. structId is the number of the node that the table hangs under, not of the
// table node itself: in protocol A the rows of table node 4 carry 3, its parent.
void PrintoutTest::addInspRow(int prot, int structId, int lp, const QString& circuit, const QString& result)
{
    QVariantMap v { { "p_id", prot }, { "type_id", 15 }, { "lp", lp }, { "lp_txt", QString::number(lp) },
        { "circuit", circuit }, { "result", result }, { "isgroup", 0 } };
    // Zero leaves struct_id out of the insert altogether instead of storing 0. The builders use
    // this for rows of the table directly under the root.
    if (structId > 0)
        v.insert(QStringLiteral("struct_id"), structId);
    insert(QStringLiteral("m_values"), v);
}

// The fullest of the three fixed protocols, with printformat 0. Its tree has a kind 15 table under
// the root (node 2) and another under the 1004 node (node 4), with three and two rows. It also
// brings its own type, status, meters, user and next dates.
int PrintoutTest::addProtocolA()
{
    const int type = insert(QStringLiteral("p_type"), { { "description", "Pomiary okresowe" } });
    const int status
        = insert(QStringLiteral("p_status"), { { "description", "Zatwierdzony" }, { "print", 1 } });
    // Customer and object are stored twice, as ids and as texts in the protocol row. The texts
    // equal those from SetUp, so this protocol cannot show which of the two a printout has used.
    const int id = insert(QStringLiteral("prot"),
        { { "number_text", "12" }, { "print_date", QDateTime(QDate(2024, 3, 15), QTime(0, 0)) },
            { "meas_date", QDateTime(QDate(2024, 3, 14), QTime(0, 0)) }, { "customer_id", customerId },
            { "customer_firm", "Zakład Energetyczny Sp. z o.o." },
            { "customer_address", "ul. Długa 5, 00-001 Warszawa" }, { "object_id", objectId },
            { "object_description", "Budynek biurowy" }, { "object_address", "ul. Krótka 7" },
            { "object_voltage", "230/400 V" }, { "object_type", 0 }, { "printformat", 0 },
            { "pagebreaks", 0 }, { "picture_view", 0 }, { "net_id", 2 }, { "type_id", type },
            { "status_id", status }, { "notes", "Brak uwag." },
            { "decision", "Instalacja nadaje się do dalszej eksploatacji." }, { "voltage_prob", 500 } });
    addNode(id, 1, 1000, 0, 0, 0, QStringLiteral("Budynek biurowy"));
    addNode(id, 2, 15, 1, 1000, 1, QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
    addNode(id, 3, 1004, 1, 1000, 2, QStringLiteral("Pomieszczenie 101"));
    addNode(id, 4, 15, 3, 1004, 3, QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
    // The numbering restarts for the second table: lp runs 1 to 3 here and 1 to 2 for the rows
    // under node 3.
    addInspRow(id, 0, 1, QStringLiteral("Stan osprzętu"), QStringLiteral("pozytywna"));
    addInspRow(id, 0, 2, QStringLiteral("Ochrona przed dotykiem bezpośrednim"), QStringLiteral("negatywna"));
    addInspRow(id, 0, 3, QStringLiteral("Oznaczenia przewodów"), QStringLiteral("pozytywna"));
    addInspRow(id, 3, 1, QStringLiteral("Gniazda wtykowe"), QStringLiteral("pozytywna"));
    addInspRow(id, 3, 2, QStringLiteral("Oprawy oświetleniowe"), QStringLiteral("pozytywna"));
    const int m1 = insert(QStringLiteral("meters"),
        { { "description", "Miernik instalacji" }, { "type", "MPI-530" }, { "serial", "AB1234" } });
    // This meter has no type, and its p_meters row below carries only a serial number, which
    // covers the case of missing texts beside the complete first meter.
    const int m2 = insert(QStringLiteral("meters"), { { "description", "Miernik" }, { "serial", "SN-77" } });
    insert(QStringLiteral("p_meters"),
        { { "p_id", id }, { "meter_id", m1 }, { "sort", 1 }, { "p_type", "MPI-530" },
            { "p_description", "Miernik instalacji" }, { "p_serial", "AB1234" } });
    insert(QStringLiteral("p_meters"),
        { { "p_id", id }, { "meter_id", m2 }, { "sort", 2 }, { "p_serial", "SN-77" } });
    const int user = insert(QStringLiteral("users"),
        { { "firstname", "Jan" }, { "lastname", "Kowalski" }, { "leg_name", "E/1234/24" },
            { "password", "tajne" } });
    // The name and licence texts differ on purpose of comparison from those in users: "E 1234"
    // here, "E/1234/24" there. The printed text thus tells which table it came from.
    insert(QStringLiteral("p_users"),
        { { "p_id", id }, { "user_id", user }, { "sort", 1 }, { "user_func", "Kierownik" },
            { "p_lastname", "Jan Kowalski" }, { "p_leg_name", "E 1234" }, { "p_leg_name2", "D 777" } });
    insert(QStringLiteral("p_nextdates"),
        { { "p_id", id }, { "sort", 1 }, { "description", "Pomiary instalacji" },
            { "next_date", QDateTime(QDate(2029, 3, 14), QTime(0, 0)) }, { "noprint", 0 } });
    // The second date has noprint set to 1 and the first has 0, so the pair covers both values of
    // the flag.
    insert(QStringLiteral("p_nextdates"),
        { { "p_id", id }, { "sort", 2 }, { "description", "Oględziny" },
            { "next_date", QDateTime(QDate(2025, 3, 14), QTime(0, 0)) }, { "noprint", 1 } });
    return id;
}

// Same customer and object ids as protocol A, but printformat 1 and other object texts. Both
// tables sit under 1004 nodes, with one row each and none at the root. Type, status, meters, users
// and next dates are left out.
int PrintoutTest::addProtocolB()
{
    const int id = insert(QStringLiteral("prot"),
        { { "number_text", "13" }, { "print_date", QDateTime(QDate(2024, 4, 2), QTime(0, 0)) },
            { "meas_date", QDateTime(QDate(2024, 4, 1), QTime(0, 0)) }, { "customer_id", customerId },
            { "customer_firm", "Zakład Energetyczny Sp. z o.o." }, { "object_id", objectId },
            { "object_description", "Hala magazynowa" }, { "object_address", "ul. Polna 1" },
            { "printformat", 1 }, { "pagebreaks", 0 }, { "picture_view", 0 } });
    addNode(id, 10, 1000, 0, 0, 0, QStringLiteral("Hala magazynowa"));
    addNode(id, 11, 1004, 10, 1000, 1, QStringLiteral("Rozdzielnia"));
    addNode(id, 12, 15, 11, 1004, 2, QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
    addNode(id, 13, 1004, 10, 1000, 3, QStringLiteral("Magazyn"));
    addNode(id, 14, 15, 13, 1004, 4, QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
    addInspRow(id, 11, 1, QStringLiteral("Stan rozdzielnicy"), QStringLiteral("pozytywna"));
    addInspRow(id, 13, 1, QStringLiteral("Oprawy magazynu"), QStringLiteral("pozytywna"));
    return id;
}

// The sparsest protocol: printformat 2, with no customer, object or measurement date. It has one
// row at the root and one under node 3. The node numbers repeat those of protocol A, so only
// prot_id tells the two trees apart.
int PrintoutTest::addProtocolC()
{
    const int id = insert(QStringLiteral("prot"),
        { { "number_text", "14" }, { "print_date", QDateTime(QDate(2024, 5, 2), QTime(0, 0)) },
            { "printformat", 2 } });
    addNode(id, 1, 1000, 0, 0, 0, QStringLiteral("Obiekt C"));
    addNode(id, 2, 15, 1, 1000, 1, QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
    addNode(id, 3, 1004, 1, 1000, 2, QStringLiteral("Pomieszczenie C"));
    addNode(id, 4, 15, 3, 1004, 3, QStringLiteral("INSP - Oględziny instalacji elektrycznej"));
    addInspRow(id, 0, 1, QStringLiteral("Obwód C przy korzeniu"), QStringLiteral("pozytywna"));
    addInspRow(id, 3, 1, QStringLiteral("Obwód C w pomieszczeniu"), QStringLiteral("pozytywna"));
    return id;
}

// Writes a protocol with one table node per distinct kind, all directly under the root, in the
// order the kinds first appear. Rows of kinds 4, 4, 31 give node 2 for kind 4 and node 3 for kind
// 31, with lp 1, 2 and 1. Entries in header replace the defaults.
int PrintoutTest::addKindsProtocol(
    const QString& number, const std::vector<KindRow>& rows, const QVariantMap& header)
{
    QVariantMap h { { "number_text", number }, { "print_date", QDateTime(QDate(2024, 6, 3), QTime(0, 0)) },
        { "meas_date", QDateTime(QDate(2024, 6, 1), QTime(0, 0)) }, { "customer_id", customerId },
        { "customer_firm", "Zakład Energetyczny Sp. z o.o." }, { "object_id", objectId },
        { "object_description", "Budynek biurowy" }, { "printformat", 0 }, { "pagebreaks", 0 },
        { "picture_view", 0 }, { "net_id", 2 } };
    h.insert(header);
    const int id = insert(QStringLiteral("prot"), h);
    addNode(id, 1, 1000, 0, 0, 0, QStringLiteral("Budynek biurowy"));
    QList<int> kinds;
    for (const KindRow& r : rows)
        if (!kinds.contains(r.kind)) {
            kinds << r.kind;
            // The kind is already in the list here, so its size counts it: the first kind gets
            // node 2 and sort 1. Number 1 is taken by the root.
            addNode(id, 1 + int(kinds.size()), r.kind, 1, 1000, int(kinds.size()),
                QStringLiteral("Tabela rodzaju %1").arg(r.kind));
        }
    QHash<int, int> lp;
    for (const KindRow& r : rows) {
        // A missing key in the QHash starts at 0, so the count begins at 1 for each kind. Rows of
        // one kind need not stand together.
        const int n = ++lp[r.kind];
        QVariantMap v { { "p_id", id }, { "type_id", r.kind }, { "lp", n }, { "lp_txt", QString::number(n) },
            { "circuit", r.circuit }, { "result", r.result }, { "isgroup", 0 } };
        // Merged last so that a row can override the defaults. The heading rows in SectionsBRows
        // depend on it to turn isgroup from 0 into 1.
        v.insert(r.values);
        insert(QStringLiteral("m_values"), v);
    }
    return id;
}

// Gives "0" to "37", both ends included, which makes 38 strings. Kinds 38 and 39 are not among
// them, though AllKindsTables lists both.
QStringList TemplateKinds()
{
    QStringList kinds;
    for (int k = 0; k <= 37; ++k)
        kinds << QString::number(k);
    return kinds;
}

// Lists the kinds in the order in which addAllKindsProtocol creates their nodes: 15, then those of
// the three row sets by first appearance, then 38. With the present rows that is 38 entries, the
// numbers 2 to 39 once each. A change of order in either function must be made in both.
QList<int> PrintoutTest::AllKindsTables()
{
    QList<int> kinds { 15 };
    for (const auto& rows : { SectionsARows(), SectionsBRows(), SectionsB2Rows() })
        for (const KindRow& r : rows)
            if (!kinds.contains(r.kind))
                kinds << r.kind;
    // Kind 38 has no measurement rows to be found by the loop; its content is a document stored on
    // the node.
    kinds << 38;
    return kinds;
}

// Writes a small file and links it to the protocol by path. The content is plain text and not a
// real Word file. The file has to stay at that path for as long as the test prints.
void PrintoutTest::addWordDocument(int prot, const QString& path, const QString& title)
{
    QFile f(path);
    // Leaves before the insert, so no row is written for a file that could not be created.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("dokument Worda");
    // QFile buffers what is written; closing flushes it, so the text is on disk before a row
    // refers to the file.
    f.close();
    insert(QStringLiteral("documents"),
        { { "prot_id", prot }, { "type_id", 1 }, { "sort", 1 }, { "description", title }, { "link", path },
            { "noprint", 0 } });
}

// Also changes the fixture: DescriptionsPrint stays on for the rest of the test, including other
// protocols printed later in it.
int PrintoutTest::addAllKindsProtocol()
{
    settings.DescriptionsPrint = true;
    // None of the three row sets has a kind 15 row, so it is added here, and being first it gets
    // node 2.
    std::vector<KindRow> rows { { 15, QStringLiteral("Stan osprzętu"), QStringLiteral("pozytywna"), {} } };
    for (const auto& part : { SectionsARows(), SectionsBRows(), SectionsB2Rows() })
        rows.insert(rows.end(), part.begin(), part.end());
    const int id = addKindsProtocol(QStringLiteral("38"), rows, { { "picture_view", 1 } });
    // Number and sort 100 lie beyond the 37 kinds from the rows, which take nodes 2 to 38 and sort
    // 1 to 37. The node thus stays last and its number stays free.
    addNode(id, 100, 38, 1, 1000, 100, QStringLiteral("Tabela rodzaju 38"),
        { { "doc", QString::fromLatin1(Rtf::fromPlainText(QStringLiteral("Opis techniczny instalacji"))) } });
    return id;
}

// First set of sample rows, each with kind, circuit, result and extra columns. The order counts,
// as it decides both node order and lp. Columns not named in a row are left out of the insert.
std::vector<KindRow> SectionsARows()
{
    const QString yes = QStringLiteral("pozytywna"), no = QStringLiteral("negatywna");
    // Rows of one kind are chosen to differ in form. The four of kind 22 have ">=", "<=", "10%"
    // and no string2 at all, and the last also holds -3 and 1e101. In kind 5, value4 is 0.4, then
    // 0, then absent.
    return {
        { 4, QStringLiteral("Obwód gniazd kuchni"), yes,
            { { "value1", 16 }, { "vinteger1", 0 }, { "value2", 80 }, { "value3", 0.05 }, { "value4", 2.87 },
                { "value6", 0.4 }, { "value13", 0.03 }, { "string1", "B16" } } },
        { 4, QStringLiteral("Obwód oświetlenia"), no,
            { { "value1", 30 }, { "vinteger1", 1 }, { "value2", 0.15 }, { "value3", 1.2 }, { "value4", -1 },
                { "value6", 0.2 }, { "string1", "P304" } } },
        { 31, QStringLiteral("Linia zasilająca WLZ"), yes,
            { { "value1", 20 }, { "value2", 100 }, { "value4", 1.1 }, { "value6", 0.4 }, { "value7", 0.35 },
                { "value8", 0.36 }, { "value9", 0.37 }, { "string1", "C20" } } },
        { 5, QStringLiteral("Gniazda I<10A łazienki"), yes,
            { { "value1", 30 }, { "value2", 18 }, { "value3", 25 }, { "value4", 0.4 }, { "value7", 40 },
                { "string1", "AC" }, { "string2", "Tak" } } },
        { 5, QStringLiteral("RCD pralni"), yes,
            { { "value1", 30 }, { "value2", 21 }, { "value3", 30 }, { "value4", 0 }, { "value7", 25 },
                { "string1", "A" }, { "string2", "Tak" } } },
        { 5, QStringLiteral("RCD garażu"), no,
            { { "value1", 100 }, { "value2", 120 }, { "value3", 310 }, { "value7", 40 }, { "string1", "AC" },
                { "string2", "Nie" } } },
        { 7, QStringLiteral("YKY 5x4 L1"), yes,
            { { "value1", 120 }, { "value2", 4 }, { "value3", 5000 }, { "value4", 600 }, { "value5", 20 },
                { "string1", "Tak" }, { "string2", "Polwinitowa" }, { "string3", "A1" } } },
        { 2, QStringLiteral("Obwód siły"), yes,
            { { "value1", 500 }, { "value2", 40 }, { "value3", 45 }, { "value4", 50 }, { "value5", 55 },
                { "value6", 60 }, { "value11", 500 } } },
        { 3, QStringLiteral("Obwód gniazd biura"), yes,
            { { "value1", 5000 }, { "value2", 20 }, { "value3", 21 }, { "value4", 22 }, { "value5", 23 },
                { "value6", 24 }, { "value7", 25 }, { "value8", 26 }, { "value9", 27 }, { "value10", 28 },
                { "value11", 5000 } } },
        { 16, QStringLiteral("Silnik pompy"), yes,
            { { "value1", 5000 }, { "value2", 30 }, { "value3", 31 }, { "value4", 32 }, { "value5", 33 },
                { "value6", 34 }, { "value7", 35 }, { "value8", 36 }, { "value9", 37 }, { "value10", 38 },
                { "value11", 0.5 } } },
        { 33, QStringLiteral("Kabel SN żyła L1"), yes,
            { { "value1", 2.5 }, { "value2", 5 }, { "value3", 12 }, { "value4", 100 },
                { "string1", "Napięciem stałym" } } },
        { 22, QStringLiteral("Rezystancja izolacji"), yes,
            { { "value1", 15 }, { "value2", 2 }, { "string1", "MOhm" }, { "string2", ">=" } } },
        { 22, QStringLiteral("Prąd upływu"), yes,
            { { "value1", 0.2 }, { "value2", 0.5 }, { "string1", "mA" }, { "string2", "<=" } } },
        { 22, QStringLiteral("Moc czynna"), yes,
            { { "value1", 1950 }, { "value2", 2000 }, { "string1", "W" }, { "string2", "10%" } } },
        { 22, QStringLiteral("Ciągłość przewodu ochronnego"), no,
            { { "value1", -3 }, { "value2", 1e101 }, { "string1", "ohm" } } },
        { 20, QStringLiteral("Obwód zwarty"), yes, { { "value1", 5000 }, { "value11", 5000 } } },
        { 21, QStringLiteral("Podłoga pokoju"), yes,
            { { "value1", 5000 }, { "value2", 21 }, { "value3", 60 }, { "value10", 0.05 },
                { "value11", 100 } } },
        { 14, QStringLiteral("Uziom otokowy"), yes, { { "value1", 3.2 }, { "value4", 10 } } },
    };
}

// Second set, the one with heading rows. A row with isgroup 1 stands before its points in kinds 8,
// 24 and 25, and must stay there. It takes a number too: in kind 8 the heading has lp 1 and the
// points 2 and 3.
std::vector<KindRow> SectionsBRows()
{
    const QString yes = QStringLiteral("pozytywna"), no = QStringLiteral("negatywna");
    // Some rows pass a null result to cover lines without a verdict: the kind 24 heading, one kind
    // 25 point and one kind 12 row. The two kind 35 rows differ in value6 to value9, all zero in
    // the first and filled in the second.
    return {
        { 6, QStringLiteral("Zwód pionowy Z1"), yes,
            { { "value1", 4 }, { "value2", 1.2 }, { "value3", 4.8 }, { "value4", 10 },
                { "string1", "Tak" } } },
        { 6, QStringLiteral("Zwód pionowy Z2"), no,
            { { "value1", 9 }, { "value2", 1.4 }, { "value3", 12.6 }, { "value4", 10 },
                { "string1", "Nie" } } },
        { 8, QStringLiteral("Biuro 12 - stanowiska"), yes,
            { { "isgroup", 1 }, { "ref1", 1 }, { "value1", 540 }, { "value2", 500 }, { "value7", 0.7 },
                { "value8", 0.6 }, { "value15", 0.7 }, { "value16", 0.8 }, { "value3", 1 }, { "value4", 19 },
                { "string1", "Biura" } } },
        { 8, QStringLiteral("Punkt P1"), yes,
            { { "value1", 560 }, { "value2", 500 }, { "string1", "ogólne" } } },
        { 8, QStringLiteral("Punkt P2"), no,
            { { "value1", 430 }, { "value2", 500 }, { "string1", "ogólne" } } },
        { 24, QStringLiteral("Korytarz parteru"), QString(),
            { { "isgroup", 1 }, { "string1", "Oprawy awaryjne" } } },
        { 24, QStringLiteral("Oprawa awaryjna korytarz"), yes, { { "value1", 65 }, { "value2", 60 } } },
        { 25, QStringLiteral("Droga dojazdowa"), yes,
            { { "isgroup", 1 }, { "ref1", 4 }, { "string1", "ME3b" }, { "value1", 1.1 }, { "value2", 1 },
                { "value7", 0.45 }, { "value8", 0.4 }, { "vinteger1", 1 } } },
        { 25, QStringLiteral("Punkt drogi D1"), QString(), { { "value1", 1.2 } } },
        { 11, QStringLiteral("Szyna wyrównawcza"), yes,
            { { "value3", 50 }, { "value4", 0.08 }, { "value5", 0.4 }, { "string3", "PE 16" } } },
        { 12, QStringLiteral("Pralka"), yes,
            { { "value2", 22 }, { "value4", 1660 }, { "value5", 0.7 }, { "value6", 18 }, { "value7", 0.5 },
                { "string1", "RCD1" } } },
        { 12, QStringLiteral("Zmywarka"), no,
            { { "value4", 1660 }, { "value5", 12.5 }, { "value7", -1 }, { "string1", "RCD2" } } },
        { 12, QStringLiteral("Lodówka nie mierzona"), QString(),
            { { "value4", 1660 }, { "string1", "RCD3" } } },
        { 12, QStringLiteral("Kuchenka"), yes, { { "value4", 1660 }, { "value5", 2 }, { "value7", 35 } } },
        { 17, QStringLiteral("Wąż W-1"), yes,
            { { "value1", 12000 }, { "value2", 1000000 }, { "string1", "bez uwag" } } },
        { 23, QStringLiteral("Rękawice dielektryczne R1"), yes,
            { { "value1", 10 }, { "value2", 1 }, { "value3", 4.5 }, { "value4", 16 } } },
        { 29, QStringLiteral("Stacja S1 - brama"), yes,
            { { "value1", 1200 }, { "value2", 40 }, { "value3", 12 }, { "value4", 130 },
                { "string1", "techniczna" } } },
        { 30, QStringLiteral("Kabel K1 żyła L1"), yes,
            { { "value1", 1100 }, { "value2", 35 }, { "value3", 18 }, { "value4", 130 },
                { "string1", "techniczna" } } },
        { 32, QStringLiteral("Przewód PE obwodu 3"), yes, { { "value1", 0.3 }, { "value2", 1 } } },
        { 28, QStringLiteral("Działka północ"), yes, { { "value1", 120 }, { "value2", 100 } } },
        { 35, QStringLiteral("Szereg S1"), yes,
            { { "value1", 0.2 }, { "value2", 850 }, { "value3", 620 }, { "value4", 9.5 }, { "value5", 40 },
                { "value6", 0 }, { "value7", 0 }, { "value8", 0 }, { "value9", 0 } } },
        { 35, QStringLiteral("Szereg S2"), yes,
            { { "value1", 0.25 }, { "value2", 860 }, { "value3", 615 }, { "value4", 9.4 }, { "value5", 45 },
                { "value6", 21 }, { "value7", 38.5 }, { "value8", 30 }, { "value9", 15 } } },
        { 37, QStringLiteral("Bateria UPS 1"), yes,
            { { "value1", 4.2 }, { "value2", 6 }, { "value3", 13.1 }, { "value4", 22 }, { "value5", 96 } } },
        { 39, QStringLiteral("Bateria BK-1"), yes,
            { { "value1", 120 }, { "value2", 121 }, { "value3", 119 }, { "value4", 0.01 }, { "value5", 0.02 },
                { "value6", 0.03 }, { "value7", 20 }, { "value8", 21 }, { "value9", 22 },
                { "value10", 60 } } },
    };
}

// Keeps the page lines and those bands whose name passes keep, along with the lines below them.
// The name is field 3 when split at spaces, since the two leading spaces make fields 0 and 1 empty
// and "band" is field 2. The result ends in a line break even when nothing was kept.
QString DumpOfBands(const QString& dump, const std::function<bool(const QString& band)>& keep)
{
    QStringList out;
    bool in = false;
    for (const QString& line : dump.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("page "))) {
            // A page line ends the current band, so lines between it and the next band line are
            // dropped.
            out << line;
            in = false;
        } else if (line.startsWith(QLatin1String("  band "))) {
            in = keep(line.section(QLatin1Char(' '), 3, 3));
            if (in)
                out << line;
        } else if (in) {
            out << line;
        }
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Finds the box around all pixels close to the colour, as fractions of the page size from the top
// left. Separate patches of that colour merge into one box. When nothing matches, or pdftoppm
// gives no image, the result is an empty rectangle.
QRectF ColourOnPage(const QString& pdf, int page, QRgb colour)
{
    // The page argument counts from 0, pdftoppm from 1.
    const QString n = QString::number(page + 1);
    const QImage image = QImage::fromData(ProgramOutput(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), n,
            QStringLiteral("-l"), n, pdf }));
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Blending at edges shifts the colours a little, so each channel may be off by up to
            // 39. For pure red this accepts red from 216 and green and blue up to 39.
            if (std::abs(qRed(c) - qRed(colour)) < 40 && std::abs(qGreen(c) - qGreen(colour)) < 40
                && std::abs(qBlue(c) - qBlue(colour)) < 40)
                found |= QRect(x, y, 1, 1);
        }
    if (found.isEmpty())
        return {};
    return QRectF(double(found.left()) / image.width(), double(found.top()) / image.height(),
        double(found.width()) / image.width(), double(found.height()) / image.height());
}

// Returns the text that pdftotext writes to standard output, with -layout keeping columns side by
// side. A program that is not installed, takes over 30 seconds or reports an error gives an empty
// string, which looks the same as a PDF without text.
QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Joins the text of all PDFs in the folder of the chosen file, not just that file, so a batch
// needs a folder to itself. Files come in name order as text: "10.pdf" before "2.pdf".
QString BatchPdfText(const QString& chosen)
{
    const QDir folder = QFileInfo(chosen).absoluteDir();
    QString text;
    for (const QString& name : folder.entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name))
        text += PdfText(folder.filePath(name));
    return text;
}

// Third set, added after the other two. The kind 13 row has the result "Tak" where the rest use
// the words from SetUp.
std::vector<KindRow> SectionsB2Rows()
{
    const QString yes = QStringLiteral("pozytywna"), no = QStringLiteral("negatywna");
    // Zero and absent values are kept apart here: value1 is 0 in the kind 26 row and missing in
    // the kind 36 row. Filling in a zero for a missing column would lose that case.
    return {
        { 13, QStringLiteral("Gniazdo LAN 1.01"), QStringLiteral("Tak"),
            { { "string1", "T568A" }, { "string2", "T568B" }, { "value1", 45.5 }, { "value2", 100 },
                { "value3", 8.2 }, { "value4", 5200 }, { "value5", 100 }, { "value6", 12.5 },
                { "value7", 250 }, { "value8", 35.1 }, { "value9", 250 }, { "value10", 22.6 } } },
        { 34, QStringLiteral("Gniazda salonu"), yes,
            { { "string1", "B16" }, { "value1", 16 }, { "value7", 6 }, { "string3", "B2" }, { "value8", 2.5 },
                { "value9", 2.5 }, { "value11", 0.35 }, { "value12", 500 }, { "value13", 450 },
                { "string4", "T" }, { "value3", 0.84 }, { "value14", 30 }, { "value15", 18 },
                { "value16", 12 }, { "string2", "T" } } },
        { 9, QStringLiteral("Wiertarka GSB 13, nr 123"), yes,
            { { "string1", "I" }, { "value1", 2500 }, { "value2", 1 }, { "value3", 10 }, { "value4", 25 },
                { "value5", 0.4 }, { "value6", 0.3 }, { "string2", "Tak" }, { "string3", "Tak" },
                { "string4", "Tak" } } },
        { 9, QStringLiteral("Szlifierka 9558, nr 77"), no,
            { { "string1", "II" }, { "value1", 800 }, { "value2", 2 }, { "value3", 1500 }, { "value4", 2 },
                { "value5", 0 }, { "value6", 5 }, { "string2", "Tak" }, { "string3", "Nie" },
                { "string4", "Tak" } } },
        { 10, QStringLiteral("Spawarka MIG 200"), yes,
            { { "value1", 70 }, { "value2", 80 }, { "string1", "Tak" }, { "string2", "Tak" },
                { "string3", "Tak" }, { "value3", 500 }, { "value4", 2500 }, { "value6", 2 },
                { "value7", 300 }, { "value8", 5 }, { "value9", 400 }, { "value10", 2.5 }, { "value11", 0.5 },
                { "value12", 2.5 }, { "value13", 0 }, { "value14", 2.5 } } },
        { 10, QStringLiteral("Spawarka TIG 160"), no,
            { { "value1", 90 }, { "value2", 80 }, { "string1", "Nie" }, { "string2", "Tak" },
                { "string3", "Tak" }, { "value3", 50 }, { "value4", 60 }, { "value5", 70 },
                { "value6", 2 } } },
        { 18, QStringLiteral("Stycznik K1"), yes,
            { { "value1", 230 }, { "value2", 25 }, { "value3", 12.5 }, { "value4", 0.02 }, { "value5", 0.03 },
                { "value6", 0.025 }, { "value7", 500 }, { "value8", 510 }, { "value9", 520 },
                { "value10", 600 }, { "value11", 610 }, { "value12", 620 } } },
        { 19, QStringLiteral("Wyłącznik Q1"), yes,
            { { "value1", 400 }, { "value2", 63 }, { "value4", 0.0005 }, { "value5", 0.02 },
                { "value6", 1.5 }, { "value7", 2000 }, { "value8", 0.5 }, { "value9", 30 }, { "value10", 40 },
                { "value11", 50 }, { "value12", -3 } } },
        { 26, QStringLiteral("Uzwojenie GN-DN"), yes,
            { { "value1", 0 }, { "value2", 1200 }, { "value3", 1800 }, { "value4", 1.5 },
                { "value5", 1.3 } } },
        { 36, QStringLiteral("Uzwojenie GN-obudowa"), yes,
            { { "value2", 800 }, { "value3", 1000 }, { "value4", 1.25 }, { "value5", 1.2 } } },
        { 27, QStringLiteral("Strona GN 1U-1V"), yes,
            { { "value1", 0 }, { "value2", 21.5 }, { "value3", 1.25 }, { "value4", 1.26 },
                { "value5", 1.24 } } },
        { 27, QStringLiteral("Strona DN 2U-2V"), yes,
            { { "value1", 3 }, { "value2", 0 }, { "value3", 0.0035 } } },
    };
}

// Gives the handler's name for a dump, an empty string when none is set, and "?" when one is set
// that the table does not know.
QString AfterDataName(const report::MemoView& m)
{
    using Fn = void (*)(report::Engine&, report::MemoView&);
    // target yields a pointer only if the std::function holds exactly this plain function pointer
    // type. A lambda gives null here and so ends up as "?".
    const Fn* fn = m.onAfterData.target<Fn>();
    if (!fn)
        return m.onAfterData ? QStringLiteral("?") : QString();
    // Functions carry no name at run time, so they are compared by address. A new handler needs an
    // entry here to appear by name in the dumps.
    const std::pair<Fn, const char*> known[] = {
        { printout::ResultMemoOnAfterData, "ResultMemoOnAfterData" },
        { printout::FormatValueOnAfterData, "FormatValueOnAfterData" },
        { printout::PATDataValue1MemoOnAfterData, "PATDataValue1MemoOnAfterData" },
        { printout::ToolsCellOnAfterData, "ToolsCellOnAfterData" },
        { printout::WelderCellOnAfterData, "WelderCellOnAfterData" },
    };
    for (const auto& [f, name] : known)
        if (*fn == f)
            return QLatin1String(name);
    return QStringLiteral("?");
}

// Prepares the form's report and returns the layout of the bands for the given prefixes, followed
// by the properties set on those bands and their memos. The layout part follows the order of the
// dump, the property lines the order of the prefixes.
QString SectionDump(printout::TFastForm& form, const QStringList& prefixes)
{
    report::Engine e(form.frxNewReport());
    const QString all = report::dumpLayout(e);
    // Not fatal, so the dump is still returned and a comparison can show which section went wrong.
    EXPECT_TRUE(form.SectionErrors.isEmpty()) << form.SectionErrors.join(QLatin1Char('\n')).toStdString();
    auto rowsOf = [](const QString& p) {
        // A prefix without a table row gives null and falls back to one header band. "X" then
        // stands for XHeader, XUnits and XData.
        const printout::SectionDescriptor* row = printout::SectionTableRow(p);
        QStringList bands = row ? row->headerBandNames() : QStringList { p + QStringLiteral("Header") };
        return bands << p + QStringLiteral("Units") << p + QStringLiteral("Data");
    };
    QStringList bands;
    for (const QString& p : prefixes)
        bands << rowsOf(p);
    QString out = DumpOfBands(all, [&](const QString& band) { return bands.contains(band); });
    // The page lines that DumpOfBands keeps are removed together with their line breaks, so the
    // text does not carry page details. The multiline option makes ^ match at every line, not just
    // at the start.
    out.remove(QRegularExpression(QStringLiteral("^page [^\n]*\n"), QRegularExpression::MultilineOption));
    for (const QString& name : bands) {
        // The band names are built from the prefix and need not all exist in the report; the
        // missing ones are passed over. The pointer belongs to the report inside e.
        const report::Band* b = e.report().find<report::Band>(name);
        if (!b)
            continue;
        // The lines from here on are written only for values that are set, so a property that gets
        // lost shows up as a missing line.
        if (b->tag)
            out += QStringLiteral("  tag %1 %2\n").arg(b->name()).arg(b->tag);
        for (const auto& v : b->views) {
            const auto* m = dynamic_cast<const report::MemoView*>(v.get());
            if (!m)
                continue;
            // Passing both texts to one arg call replaces them in a single pass, so a "%1" inside
            // the hint stays as it is.
            if (!m->hint.isEmpty())
                out += QStringLiteral("  hint %1 \"%2\"\n").arg(m->name(), m->hint);
            if (!m->tagStr.isEmpty())
                out += QStringLiteral("  format %1 %2 %3\n").arg(m->name(), m->tagStr).arg(m->tag);
            if (const QString h = AfterDataName(*m); !h.isEmpty())
                out += QStringLiteral("  onAfterData %1 %2\n").arg(m->name(), h);
        }
    }
    return out;
}

// Looks up a cell by its row and memo name. The row is found by its circuit cell, and the memo
// must lie on the same page at the same height. The pointer leads into rep and is valid only while
// rep lives unchanged.
const report::DisplayItem* CellItem(
    const report::PreparedReport& rep, const QString& circuit, const QString& memo)
{
    for (const auto& page : rep.pages)
        for (const report::DisplayItem& c : page.items) {
            // Only the first line of the circuit cell is compared, so further lines below the name
            // do not prevent a match.
            if (!c.name.endsWith(QLatin1String("_Circuit_Data_MemoView"))
                || c.text.section(QLatin1Char('\n'), 0, 0) != circuit)
                continue;
            // Tops are compared with a tolerance of 0.5, because positions are floating point and
            // cells of one row may differ slightly.
            for (const report::DisplayItem& i : page.items)
                if (i.name == memo && qAbs(i.rect.top() - c.rect.top()) < 0.5)
                    return &i;
            // The first row with this circuit decides. If it lacks the memo, later rows with the
            // same name are not tried, so circuits should be unique within a test.
            return nullptr;
        }
    return nullptr;
}

// A missing cell gives a text naming memo and row instead of an empty string. A failed comparison
// then shows what was looked for, and an empty cell can be told from an absent one.
QString CellText(const report::PreparedReport& rep, const QString& circuit, const QString& memo)
{
    if (const report::DisplayItem* i = CellItem(rep, circuit, memo))
        return i->text;
    return QStringLiteral("<no cell %1 in row %2>").arg(memo, circuit);
}

} // namespace vorlix::test

// Import of customers and objects from CSV and XLS files.

#include "base/csvreader.h"
#include "openmoduletest.h"

#include <QFile>
#include <QSqlRecord>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// Runs the import on fixture files and compares the resulting tables, flattened to text, with the
// expected rows. Readable files return the number of rows that have a customer code; refused ones
// return -1 and leave both tables empty. Expected notices are queued on prompt before the import
// that raises them. The last test needs no database and hands bytes straight to ReadCsv.
QString fixture(const char* name)
{
    return QStringLiteral(VORLIX_IMPORT_FIXTURES "/") + QLatin1String(name);
}

class CustomerImportTest : public OpenModuleTest
{
protected:
    // Joins fields with '|' and rows with a line break, so a whole result compares as one string.
    // NULL becomes an empty field and cannot be told from an empty text here.
    QString rows(const QString& sql)
    {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        QStringList out;
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < q.record().count(); ++i)
                fields << (q.isNull(i) ? QString() : q.value(i).toString());
            out << fields.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char('\n'));
    }
    QString customersAndObjects()
    {
        // The LEFT JOIN keeps a customer without objects visible, and one with two objects gives
        // two lines. The ORDER BY fixes the line order, without which the comparison could fail at
        // random.
        return rows(QStringLiteral(
            "SELECT c.id_txt, c.firm, c.post, o.id_txt, o.description, o.nominal_power, o.type"
            " FROM customers c LEFT JOIN objects o ON o.customer_id = c.id ORDER BY c.id_txt, o.id_txt"));
    }
};

TEST_P(CustomerImportTest, WindowsCodePageFileAddsOnlyWhatIsMissing)
{
    // The code is also in the file; the old firm name has to survive the import, while the object
    // E000010 is added to this customer.
    exec(QStringLiteral("INSERT INTO customers (id_txt, firm) VALUES ('Z000001', 'Stara nazwa')"));
    const QString file = fixture("customers-cp1250.csv");
    // Rows with a customer code count, also when nothing was new in them.
    EXPECT_EQ(module->ImportCustomersAndObjects(file), 3);
    const QString expected
        = QStringLiteral("Z000001|Stara nazwa||E000010|Hala produkcyjna|12.5|0\n"
                         "Z000002|Zakład Energetyczny Łódź|Łódź|E000020|Rozdzielnia główna||0\n"
                         "Z000002|Zakład Energetyczny Łódź|Łódź|E000021|Oświetlenie żółte||0");
    EXPECT_EQ(customersAndObjects().toStdString(), expected.toStdString());
    // A second run finds all codes present: the same count, and no doubled rows.
    EXPECT_EQ(module->ImportCustomersAndObjects(file), 3);
    EXPECT_EQ(customersAndObjects().toStdString(), expected.toStdString());

    // Only ".csv" and ".xls" as written are imported; a missing file is refused.
    const QString upper = m_dir.filePath(QStringLiteral("KLIENCI.CSV"));
    ASSERT_TRUE(QFile::copy(file, upper));
    // 0 and not -1: the name is passed over, not reported as a failure.
    EXPECT_EQ(module->ImportCustomersAndObjects(upper), 0);
    EXPECT_EQ(module->ImportCustomersAndObjects(m_dir.filePath(QStringLiteral("brak.csv"))), -1);
    EXPECT_EQ(module->ImportCustomersAndObjects(QString()), -1);
}

TEST_P(CustomerImportTest, BrokenFileNamesItsLineAndChangesNothing)
{
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        { "customers-broken.csv", "Wiersz 3 ma 5 pól zamiast 4" },
        { "customers-badvalue.csv",
            "Wiersz 3: Nieprawidłowa wartość \"dużo\" w kolumnie objects__nominal_power" },
        { "customers-nocolumns.csv",
            "Plik nie zawiera kolumny customers__id_txt. Pierwszy wiersz pliku powinien nazywać kolumny, "
            "np.:\ncustomers__id, customers__firm," },
        { "customers-toolong.csv", "Wiersz 3: Wartość w kolumnie customers__firm jest dłuższa niż 128 znaków" },
        { "customers-nul.csv", "Wiersz 3 zawiera niedozwolony znak NUL" },
        // The spreadsheet library crashes on it: the reader child takes the fall.
        { "customers-damaged.xls",
            "Plik jest uszkodzony lub nie jest arkuszem programu Excel (.xls): customers-damaged.xls" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prompt.expectNotice(QString::fromUtf8(c.message));
        EXPECT_EQ(module->ImportCustomersAndObjects(fixture(c.file)), -1);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM customers")), QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM objects")), QStringLiteral("0"));
    }
}

TEST_P(CustomerImportTest, SheetRowsAreImported)
{
    EXPECT_EQ(module->ImportCustomersAndObjects(fixture("customers.xls")), 2);
    EXPECT_EQ(customersAndObjects(),
        QStringLiteral("Z000031|Spółdzielnia Żuraw||E000310|Budynek B|7.5|0\n"
                       "Z000032|Huta Ćma||E000320|Stacja|16|0"));
    // The ten digits must arrive as they are, without the decimals or exponent a number conversion
    // could add.
    EXPECT_EQ(value(QStringLiteral("SELECT nip FROM customers WHERE id_txt = 'Z000031'")),
        QStringLiteral("1234567890"));
}

TEST_P(CustomerImportTest, UnicodeFileWithByteOrderMarkIsImported)
{
    EXPECT_EQ(module->ImportCustomersAndObjects(fixture("customers-utf16.csv")), 1);
    EXPECT_EQ(customersAndObjects(), QStringLiteral("Z000041|Żabka Łęczyca||E000410|Sklep||0"));
}

VORLIX_ON_BOTH_DIALECTS(CustomerImportTest);

TEST(CsvReader, DecodesEitherEncodingAndHonoursAQualifier)
{
    const QString text = QStringLiteral("a;b\nŁódź;\"x;y\"\n");
    TextTable table;
    ReadProblem problem;
    // The same text as plain UTF-8, as UTF-8 with a byte order mark, and in the Windows code page.
    // The mark must not end up in the first column's name, and \xA3 cannot begin a UTF-8
    // character, which tells the third form apart.
    for (const QByteArray& bytes : { text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
             QByteArray("a;b\n\xA3\xF3\x64\x9F;\"x;y\"\n") }) {
        CsvOptions options;
        // With the qualifier set, the semicolon in "x;y" is text: the row has two fields, not
        // three.
        options.qualifier = QLatin1Char('"');
        ASSERT_TRUE(ReadCsv(bytes, options, &table, &problem)) << problem.text.toStdString();
        EXPECT_EQ(table.header, (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0], (QStringList { QStringLiteral("Łódź"), QStringLiteral("x;y") }));
    }
    CsvOptions quoted;
    quoted.qualifier = QLatin1Char('"');
    EXPECT_FALSE(ReadCsv("a;b\n1;2\n3;\"open\n", quoted, &table, &problem));
    // The line where the unclosed quote opens, after the header and one good row.
    EXPECT_EQ(problem.line, 3);
}

} // namespace

#pragma once
// A database with the schema on both dialects and the protocols the
// printout tests print: A (classic, inspection rows at the root and in a
// room, meters, a performer, next dates), B (spacious, contents on) and C
// (its structure node ids the same as A's).

#include "databasetestsupport.h"
#include "printout/fastform.h"
#include "reportengine/officeconverter.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vorlix::test
{

// A result row of a kind's table at the protocol's root.
struct KindRow {
    int kind = 0;
    QString circuit;
    QString result;
    QVariantMap values;
};

// The rows of the fixture "sections A": one table for each of the 13
// kinds of the first result sections, with markers, caps and PAT units.
std::vector<KindRow> SectionsARows();
// The rows of the fixture "sections B": one table for each of the 15 plain
// kinds of the second result sections, a group row for each lighting kind.
std::vector<KindRow> SectionsBRows();

class PrintoutTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Inserts a row; its id.
    int insert(const QString& table, const QVariantMap& values);
    void exec(const QString& sql);

    int addProtocolA();
    int addProtocolB();
    int addProtocolC();
    // A protocol with one table per kind (in the order the rows name them)
    // at the root; header fields beyond the defaults in `header`.
    int addKindsProtocol(
        const QString& number, const std::vector<KindRow>& rows, const QVariantMap& header = {});
    // One table of every kind the printouts know ("Tabela rodzaju N"), the
    // inspection and a text document included, symbols and legends on.
    int addAllKindsProtocol();
    // The kinds of that protocol's tables.
    static QList<int> AllKindsTables();
    // A structure node; its node id is given, as the editor numbers them.
    void addNode(int prot, int nodeId, int type, int parentNode, int parentType, int sort,
        const QString& description, const QVariantMap& extra = {});
    // A Word document (a few bytes the office stand-ins take) written to
    // path and printed at the end of the protocol under title.
    void addWordDocument(int prot, const QString& path, const QString& title);
    // An inspection row under a container node (0: at the root).
    void addInspRow(int prot, int structId, int lp, const QString& circuit, const QString& result);

    std::unique_ptr<printout::TFastForm> makeForm()
    {
        return std::make_unique<printout::TFastForm>(*module, settings);
    }

    ScriptedPrompt prompt;
    // The run's converter of Word documents for this test alone.
    std::unique_ptr<report::OfficeConverter> wordConverter;
    std::unique_ptr<TDataProt> module;
    QSqlDatabase db;
    int customerId = 0;
    int objectId = 0;
};

// Every kind the template printout can be asked to print, "0" to "37".
QStringList TemplateKinds();

// The lines of a layout dump that belong to the named bands (and their views).
QString DumpOfBands(const QString& dump, const std::function<bool(const QString& band)>& keep);
// Where the pixels near a colour lie on a page (0-based) of a PDF, as
// pdftoppm draws it: in fractions of the page's width and height.
QRectF ColourOnPage(const QString& pdf, int page, QRgb colour);
// pdftotext -layout of a file; empty when the tool failed.
QString PdfText(const QString& pdf);
// The text of every PDF in the chosen file's folder: a batch to a PDF file
// writes one file per protocol there.
QString BatchPdfText(const QString& chosen);

// The rows of the fixture "sections B2": one table for each of LAN, SPR,
// TOOLS (class I and II), SPAW (positive and negative), STYCZ, WYL, SNTRRI,
// TRRI and SNTRRU.
std::vector<KindRow> SectionsB2Rows();
// The name of a memo's after-data handler ("?" for one not named here).
QString AfterDataName(const report::MemoView& m);
// The header, units and data bands of the prefixes after the report start,
// with each memo's hint, value format and after-data handler.
QString SectionDump(printout::TFastForm& form, const QStringList& prefixes);
// The text printed in a row's cell: the row found by the first line of its circuit cell.
QString CellText(const report::PreparedReport& rep, const QString& circuit, const QString& memo);
const report::DisplayItem* CellItem(
    const report::PreparedReport& rep, const QString& circuit, const QString& memo);

} // namespace vorlix::test

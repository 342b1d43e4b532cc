/*
 * Turns a list of protocols into priced summary lines and lays those lines out as a printable
 * report. Build starts afresh, adds the preparation line, has CountProtocolRows query the database
 * for each protocol it finds in the list, and appends the travel line last. These lines all pass
 * through AddSummaryRow, which merges equal codes, so several protocols share one line per kind.
 * Default prices are stored and read by line code and reach only lines that already exist, so
 * LoadDefaultPrices belongs after Build. MeasCountReport only reads the finished summary.
 */
#include "tabletools/meascount.h"

#include "base/dataset/dataset.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "database/database.h"
#include "reportengine/report.h"
#include "reportengine/reportdataset.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "verdicts/measkind.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace vorlix
{

namespace
{

    // Measurement lines use kind x 10 or kind x 10 + 5, so their codes end in 0 or 5. Codes ending
    // in 1 and 2 can therefore never merge with them in AddSummaryRow.
    constexpr int PreparationCode = 1001;
    constexpr int TravelCode = 1002;

    // The key holds the line code, not the kind, so the two lines of kind 2 (codes 20 and 25) keep
    // separate default prices.
    QString priceKey(int code)
    {
        return QStringLiteral("UnitPrice_kind_") + QString::number(code);
    }

    // A stored price in either decimal separator; nullopt when it is no number.
    std::optional<double> readPrice(QString text)
    {
        // Spaces and no-break spaces go because a locale may group thousands with them: "1 234,50"
        // becomes "1234.50" and reads as 1234.5. A text mixing both separators, such as
        // "1.234,50", ends up with two points and gives nullopt.
        text = text.trimmed().remove(QChar(0xA0)).remove(QLatin1Char(' '));
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }

    // Reads by row position and leaves the cursor alone. A field the dataset lacks gives an empty
    // text, the same as an empty value.
    QString valueText(const DataSet& protocols, int row, const char* field)
    {
        const Field* f = protocols.FindField(QLatin1String(field));
        return f ? protocols.ValueAt(row, f->Index()).toString() : QString();
    }

} // namespace

MeasCountSummary::MeasCountSummary(TDataProt& database)
    : m_database(database)
{
}

QString MeasCountSummary::Money(double value, const QLocale& locale)
{
    // Works on a copy because the option must not reach the caller's locale. Without group
    // separators 12345.5 prints as "12345,50 zł".
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', 2) + QStringLiteral(" zł"); // untranslated: the currency's sign
}

void MeasCountSummary::AddSummaryRow(int code, int pos, const QString& desc, int count, double price)
{
    for (MeasCountLine& line : Lines)
        if (line.code == code) {
            // Only the count grows: the line keeps the position, description and price it was
            // first added with. 3 rows from one protocol and 4 from the next make one line of 7.
            line.count += count;
            return;
        }
    Lines.push_back({ pos, code, desc, count, price });
}

// Adds the unrounded line totals; rounding to two decimals happens only in Money. No lines give 0.
double MeasCountSummary::GrandTotal() const
{
    double sum = 0;
    for (const MeasCountLine& line : Lines)
        sum += line.total();
    return sum;
}

void MeasCountSummary::Build(const DataSet* protocols, const QStringList& ids)
{
    // Cleared before the checks, so a closed or empty list leaves an empty summary and not the
    // previous one.
    Lines.clear();
    HeaderLines.clear();
    if (!protocols || !protocols->Active() || protocols->IsEmpty() || ids.isEmpty())
        return;
    HeaderLines << LoadStrOfText("Zestawienie dotyczy następujących protokołów:");
    // One preparation line for the whole summary, however many protocols follow. Position -1 sorts
    // it ahead of kinds numbered from 0.
    AddSummaryRow(PreparationCode, -1, LoadStrOfText("Przygotowanie protokołu"), 1, 1.0);
    const Field* idField = protocols->FindField(QStringLiteral("id"));
    const int rows = protocols->RecordCount();
    for (const QString& key : ids) {
        bool ok = false;
        const int id = key.toInt(&ok);
        // An id that is not a whole number is passed over; the remaining ids still count.
        if (!ok || !idField)
            continue;
        // Read by position, so the list's cursor stays where the user left it.
        for (int row = 0; row < rows; ++row) {
            // An id with no matching row adds neither a header line nor counts. An id given twice
            // is listed and counted twice.
            if (protocols->ValueAt(row, idField->Index()).toInt() != id)
                continue;
            // The number_calc text wins; number_text is read only when that one is empty or its
            // field is absent.
            QString number = valueText(*protocols, row, "number_calc");
            if (number.isEmpty())
                number = valueText(*protocols, row, "number_text");
            const QVariant date = protocols->ValueAt(row, protocols->FieldByName(QStringLiteral("print_date")).Index());
            HeaderLines << QStringLiteral(" - ") + number + LoadStrOfText(" z dnia ")
                    + date.toDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", ")
                    + valueText(*protocols, row, "customer_firm") + QStringLiteral(", ")
                    + valueText(*protocols, row, "object_description");
            CountProtocolRows(id);
            break;
        }
    }
    // Appended after the last sort, so it stands at the end. Its price of 0 keeps it out of the
    // total until a price is set or loaded.
    AddSummaryRow(TravelCode, 1000, LoadStrOfText("Koszt dojazdu"), 1, 0.0);
}

// Adds to the existing lines and does not clear them, so it can run once per protocol. It returns
// false only when the kinds cannot be read, and then no line has changed.
bool MeasCountSummary::CountProtocolRows(int protocolId)
{
    QSqlDatabase db = m_database.Connection();
    struct Kind {
        int id;
        int pos;
        QString description;
    };
    std::vector<Kind> kinds;
    {
        // The kinds are read into memory and this query ends with its block before the counting
        // queries start on the same connection.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT id, pos, description FROM p_kind ORDER BY pos")))
            return false;
        while (q.next())
            kinds.push_back({ q.value(0).toInt(), q.value(1).toInt(),
                MeasKinds::descriptionInLanguage(q.value(0).toInt(), q.value(2).toString()) });
    }
    // Rows with isgroup 1 are left out, and so are rows where it is NULL, since a comparison with
    // NULL is not true in SQL.
    const QString base = QStringLiteral(
        "SELECT COUNT(*) FROM m_values WHERE isgroup = 0 AND type_id = :KIND AND p_id = :PROTOCOL");
    // The extra condition is pasted into the SQL text, so pass only fixed text there; values go in
    // as bound parameters.
    auto count = [&](int kind, const QString& extra) {
        QString error;
        const auto n = SelectValue(db, base + extra,
            { { QStringLiteral("KIND"), kind }, { QStringLiteral("PROTOCOL"), protocolId } }, &error);
        return n ? n->toInt() : 0; // an error counts the kind as 0
    };
    for (const Kind& kind : kinds) {
        // These two kinds are split by whether value1 to value3 are filled. For kind 2 the lines
        // get codes 20 and 25, so each has its own count and price. A row with only one or two of
        // the three values filled enters neither count.
        if (kind.id == 2 || kind.id == 3) {
            // Single-phase circuits have no phase-to-phase values, three-phase ones all three.
            const int single = count(kind.id,
                QStringLiteral(" AND value1 IS NULL AND value2 IS NULL AND value3 IS NULL"));
            const int three = count(kind.id,
                QStringLiteral(" AND value1 IS NOT NULL AND value2 IS NOT NULL AND value3 IS NOT NULL"));
            if (single > 0)
                AddSummaryRow(kind.id * 10, kind.pos,
                    kind.description + LoadStrOfText(" - obwody jednofazowe"), single, 1.0);
            if (three > 0)
                AddSummaryRow(kind.id * 10 + 5, kind.pos,
                    kind.description + LoadStrOfText(" - obwody trójfazowe"), three, 1.0);
        } else if (const int n = count(kind.id, {}); n > 0) {
            // A kind without rows gets no line at all.
            AddSummaryRow(kind.id * 10, kind.pos, kind.description, n, 1.0);
        }
    }
    // Sorted after each protocol, because a later one may bring a kind the earlier ones lacked:
    // positions -1, 1, 5 followed by 3 become -1, 1, 3, 5. Being stable, the sort keeps lines of
    // equal position, such as codes 20 and 25, in the order they were added.
    std::stable_sort(Lines.begin(), Lines.end(), [](const MeasCountLine& a, const MeasCountLine& b) {
        return a.pos < b.pos;
    });
    return true;
}

bool MeasCountSummary::SaveDefaultPrices()
{
    // A failed write is shown by the module; the next line is still tried.
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    // Written with up to 15 significant digits and not through Money, so a price with more than
    // two decimals survives. The fixed Polish locale makes the text independent of the user's
    // settings.
    for (const MeasCountLine& line : Lines)
        m_database.WriteSettingText(priceKey(line.code), polish.toString(line.price, 'g', 15));
    return m_database.Connected();
}

bool MeasCountSummary::LoadDefaultPrices()
{
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    for (MeasCountLine& line : Lines) {
        bool read = true;
        const QString text
            = m_database.ReadSettingText(priceKey(line.code), polish.toString(line.price, 'g', 15), &read);
        // Stops at the first failed read: the lines before it already have their stored prices,
        // the later ones keep what they had.
        if (!read)
            return false;
        // A stored text that is no number leaves the line's price as it was.
        if (const auto price = readPrice(text))
            line.price = *price;
    }
    return true;
}

// The report keeps a plain pointer to the dataset handed back in lines. Passing the same pointer
// again frees the former dataset, so a report built on it must be gone by then.
std::unique_ptr<report::Report> MeasCountReport(const MeasCountSummary& summary, const QString& headerText,
    const TSettings& settings, std::unique_ptr<report::MemoryDataset>& lines)
{
    using namespace report;
    // This name and the column names are repeated as text in the data band and its cell
    // expressions; change them together.
    lines = std::make_unique<MemoryDataset>(QStringLiteral("frxCount"),
        QStringList { QStringLiteral("desc"), QStringLiteral("count"), QStringLiteral("price"), QStringLiteral("total") });
    // Price and total go in as finished text, so the cells print the same form as Money gives for
    // the sum.
    for (const MeasCountLine& line : summary.Lines)
        lines->appendRow({ line.desc, line.count, MeasCountSummary::Money(line.price),
            MeasCountSummary::Money(line.total()) });

    auto r = std::make_unique<Report>();
    r->title = LoadStrOfText("Zestawienie");
    r->creator = QStringLiteral("VORLIX+");
    r->addDataset(lines.get());
    ReportPage* page = r->addPage(QStringLiteral("Page1"));
    // Margins in whole millimetres, cut rather than rounded (1.55 cm gives 15 mm).
    auto mmOf = [](double centimetres) { return std::floor(std::round(centimetres * 1000.0) / 100.0); };
    // The inner rounding takes out binary noise before the cut: 2.3 cm gives 2300 / 100 = 23 even
    // if the product falls a hair short of 2300.
    page->leftMargin = mmOf(settings.PrintLeftMargin);
    page->topMargin = mmOf(settings.PrintTopMargin);
    page->rightMargin = mmOf(settings.PrintRightMargin);
    page->bottomMargin = mmOf(settings.PrintBottomMargin);

    auto band = [&](BandType type, const char* name, double heightCm) {
        Band* b = r->addBand(page, type, QLatin1String(name));
        b->height = cm(heightCm);
        return b;
    };
    // Sets a common font and size but no top; a memo that sits lower in its band gets its top
    // through the returned pointer.
    auto memo = [&](Band* b, const char* name, const QString& text, Align align, double leftCm, double widthCm,
                    double heightCm = 0.6) {
        MemoView* m = r->addMemo(b, QLatin1String(name));
        m->text = text;
        m->align = align;
        m->left = cm(leftCm);
        m->width = cm(widthCm);
        m->height = cm(heightCm);
        m->font = QFont(QStringLiteral("Arial"), 10);
        return m;
    };

    Band* title = band(BandType::ReportTitle, "ReportTitle1", 5.2);
    MemoView* header = memo(title, "HeaderMemo", headerText, Align::None, 0, 12, 2.4);
    // Free text may contain square brackets, which must print as they are. The date and page memos
    // rely on the opposite.
    header->allowExpressions = false;
    header->stretchMode = StretchMode::ActualHeight;
    memo(title, "DateMemo", QStringLiteral("[Date]"), Align::Right, 0, 4)->hAlign = HAlign::Right;
    MemoView* heading
        = memo(title, "TitleMemo", LoadStrOfText("Zestawienie z programu VORLIX+"), Align::Width, 0, 1);
    heading->top = cm(2.6);
    heading->hAlign = HAlign::Center;
    heading->font.setPointSize(14);
    heading->font.setBold(true);
    memo(title, "UserCaptionMemo", LoadStrOfText("Wykonawca:"), Align::None, 0, 3)->top = cm(3.5);
    QString firm = settings.HeaderLineUser;
    // The line break is added only with a second part, so a firm without one leaves no blank line.
    if (!settings.HeaderLine.isEmpty())
        firm += QStringLiteral("\r\n") + settings.HeaderLine;
    MemoView* user = memo(title, "MemoUser", firm, Align::None, 3, 12, 1.6);
    user->top = cm(3.5);
    user->allowExpressions = false;
    user->stretchMode = StretchMode::ActualHeight;

    Band* footer = band(BandType::PageFooter, "PageFooter1", 0.8);
    memo(footer, "WebMemo", MakerWebSite, Align::Left, 0, 8)->allowExpressions = false;
    // The [Page#] placeholder is part of the translated text, so a translation has to keep it.
    memo(footer, "PageMemo", LoadStrOfText("Strona nr [Page#]"), Align::Right, 0, 4)->hAlign = HAlign::Right;

    Band* head = band(BandType::Header, "Header1", 1.4);
    MemoView* details = memo(head, "DetailsMemo", LoadStrOfText("Dane szczegółowe:"), Align::None, 0, 8);
    details->font.setBold(true);
    // A width of 0 marks the column that takes the remaining space. Each name is a prefix: "Count"
    // gives the memos CountCaption and CountData.
    const struct {
        const char* name;
        const char* caption;
        const char* field;
        double widthCm;
    } columns[] = {
        // untranslated from here: captions translated where the memos are made
        { "Desc", "Czynność", "desc", 0 },
        { "Count", "Ilość", "count", 2.5 },
        { "Price", "Jednostkowo", "price", 3 },
        { "Total", "Wartość", "total", 3 },
        // untranslated to here
    };
    Band* data = band(BandType::MasterData, "MasterData1", 0.6);
    data->dataSetName = QStringLiteral("frxCount");
    data->stretched = true;
    double right = 0;
    // Runs from the last column to the first, so the right-aligned memos are added from the page
    // edge inwards. The description comes last and fills what 3 + 3 + 2.5 = 8.5 cm leave over.
    for (int i = 3; i >= 0; --i) {
        const auto& c = columns[i];
        const bool fill = c.widthCm == 0;
        MemoView* caption = memo(head, (QByteArray(c.name) + "Caption").constData(), LoadStrOfText(c.caption),
            fill ? Align::Width : Align::Right, 0, fill ? 1 : c.widthCm);
        caption->top = cm(0.8);
        caption->frame = Frame::all();
        caption->font.setBold(true);
        caption->hAlign = HAlign::Center;
        MemoView* cell = memo(data, (QByteArray(c.name) + "Data").constData(),
            QStringLiteral("[frxCount.\"%1\"]").arg(QLatin1String(c.field)), fill ? Align::Width : Align::Right, 0,
            fill ? 1 : c.widthCm);
        cell->frame = Frame::all();
        // A long description may wrap; stretching to the row's height keeps the frames of its
        // cells level.
        cell->stretchMode = StretchMode::MaxHeight;
        cell->hAlign = fill ? HAlign::Left : HAlign::Right;
        right += c.widthCm;
    }
    Band* sum = band(BandType::Footer, "Footer1", 0.8);
    // Added before its caption, for the same edge-inwards order as the columns.
    MemoView* total = memo(sum, "TotalMemo", MeasCountSummary::Money(summary.GrandTotal()), Align::Right, 0, 3);
    total->hAlign = HAlign::Right;
    total->font.setBold(true);
    total->allowExpressions = false;
    MemoView* caption = memo(sum, "TotalCaptionMemo", QStringLiteral("Razem"), Align::Right, 0, 3);
    caption->hAlign = HAlign::Right;
    caption->font.setBold(true);
    Q_UNUSED(right);
    return r;
}

} // namespace vorlix

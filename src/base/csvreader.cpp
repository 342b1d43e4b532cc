/*
 * Turns delimited text into a header with data rows, or into a plain list of records. ReadCsvFile
 * checks the size and hands the bytes to ReadCsv, which decodes them once and pulls records from a
 * CsvParser; SplitRecords drives the same parser over text already decoded. Next returns false
 * both at the end of the text and on a broken record, so callers reset the ReadProblem first and
 * tell the two apart by whether its text is empty afterwards.
 */
#include "base/csvreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace vorlix
{

namespace
{

    // Splits the text into records of fields; tracks the line each record starts on.
    class CsvParser
    {
    public:
        // Keeps references only, so the text and the options must outlive the parser.
        CsvParser(const QString& text, const CsvOptions& options)
            : m_text(text)
            , m_options(options)
        {
        }

        // False at the end of the text, or with *problem set on a broken record.
        bool Next(QStringList* fields, int* line, ReadProblem* problem)
        {
            fields->clear();
            if (m_pos >= m_text.size())
                return false;
            *line = m_line;
            QString field;
            for (;;) {
                // The end of the text closes the last record like a line break would: "a;" gives
                // "a" and an empty field. Text ending in a line break gives no extra record, as
                // the next call stops at the check above.
                if (m_pos >= m_text.size()) {
                    fields->append(field);
                    return true;
                }
                const QChar c = m_text.at(m_pos);
                // A qualifier opens a quoted part only while the field is still empty; later on it
                // is an ordinary character, so 5" stays 5".
                if (m_options.qualifier && c == *m_options.qualifier && field.isEmpty()) {
                    const int start = m_line;
                    if (!ReadQuoted(&field)) {
                        problem->line = start;
                        problem->text = QCoreApplication::translate(
                            "vorlix::BaseFiles", "Niezamknięty cudzysłów w wierszu %1")
                                            .arg(start);
                        return false;
                    }
                    // The position is already past the closing qualifier. Whatever stands before
                    // the next separator joins the same field: "ab"c reads as abc.
                    continue;
                }
                ++m_pos;
                if (c == m_options.separator) {
                    fields->append(field);
                    field.clear();
                } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                    // CR LF counts as one line ending; taken as two it would add a blank record
                    // and shift the later line numbers.
                    if (c == QLatin1Char('\r') && m_pos < m_text.size()
                        && m_text.at(m_pos) == QLatin1Char('\n'))
                        ++m_pos;
                    ++m_line;
                    fields->append(field);
                    return true;
                } else {
                    field.append(c);
                }
            }
        }

    private:
        // Expects the position on the opening qualifier and leaves it just after the closing one;
        // false when the text ends first.
        bool ReadQuoted(QString* field)
        {
            const QChar q = *m_options.qualifier;
            ++m_pos;
            while (m_pos < m_text.size()) {
                const QChar c = m_text.at(m_pos++);
                if (c == q) {
                    // Looking one character ahead tells a doubled qualifier from the closing one:
                    // "a""b" gives a"b.
                    if (m_pos < m_text.size() && m_text.at(m_pos) == q) {
                        field->append(q);
                        ++m_pos;
                        continue;
                    }
                    return true;
                }
                // Line breaks inside quotes stay in the field but still count, so the next record
                // reports its true starting line.
                if (c == QLatin1Char('\n'))
                    ++m_line;
                field->append(c);
            }
            return false;
        }

        const QString& m_text;
        const CsvOptions& m_options;
        qsizetype m_pos = 0;
        int m_line = 1;
    };

    bool isEmptyRecord(const QStringList& fields)
    {
        // A line with separators alone, such as ";", has two fields and is not empty.
        return fields.size() == 1 && fields.front().trimmed().isEmpty();
    }

} // namespace

QString DecodeText(const QByteArray& bytes, const QByteArray& fallbackCodec)
{
    // Notepad's "Unicode" files carry a UTF-16 byte-order mark.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(
            bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
            QStringDecoder::Flag::Stateless);
        QString text = utf16.decode(bytes.mid(2));
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // Stateless makes a sequence cut off at the end of the bytes an error too, instead of being
    // held back for a further call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Storing the result in a QString has already run the decoding, so the error flag is final
    // here. A lone byte 0xB9, "ą" in Windows-1250, is not valid UTF-8 and leads to the fallback.
    // With an unknown codec name the UTF-8 result stays, replacement characters included.
    if (utf8.hasError()) {
        QStringDecoder fallback(fallbackCodec.constData());
        if (fallback.isValid())
            text = fallback.decode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

bool ReadCsv(const QByteArray& bytes, const CsvOptions& options, TextTable* table, ReadProblem* problem)
{
    *table = TextTable();
    *problem = ReadProblem();
    const QString text = DecodeText(bytes, options.fallbackCodec);
    CsvParser parser(text, options);
    QStringList fields;
    int line = 0;
    bool haveHeader = false;
    while (parser.Next(&fields, &line, problem)) {
        // Records above the title line are still parsed, which keeps the line count right.
        if (isEmptyRecord(fields) || line < options.titleLine)
            continue;
        for (const QString& field : fields) {
            if (field.contains(QChar(0))) {
                problem->line = line;
                problem->text = NulCharacterText(line);
                return false;
            }
        }
        if (!haveHeader) {
            // Only the column names are trimmed; data fields keep their spaces.
            for (QString& name : fields)
                name = name.trimmed();
            table->header = fields;
            haveHeader = true;
            continue;
        }
        if (fields.size() != table->header.size()) {
            problem->line = line;
            problem->text = QCoreApplication::translate("vorlix::BaseFiles", "Wiersz %1 ma %2 pól zamiast %3")
                                .arg(line)
                                .arg(fields.size())
                                .arg(table->header.size());
            return false;
        }
        // Rows and lines grow together, so the same index serves both.
        table->rows.push_back(fields);
        table->lines.push_back(line);
    }
    // The loop also ends on an unclosed quote; rows read before it are still in the table.
    if (!problem->text.isEmpty())
        return false;
    if (!haveHeader) {
        problem->text = QStringLiteral("Plik nie zawiera wiersza z nazwami kolumn");
        return false;
    }
    return true;
}

bool SplitRecords(
    const QString& text, QChar separator, QChar qualifier, std::vector<QStringList>* records, ReadProblem* problem)
{
    records->clear();
    *problem = ReadProblem();
    CsvOptions options;
    options.separator = separator;
    options.qualifier = qualifier;
    CsvParser parser(text, options);
    QStringList fields;
    int line = 0;
    // Blank lines are kept here as records of one field, unlike in ReadCsv.
    while (parser.Next(&fields, &line, problem))
        records->push_back(fields);
    return problem->text.isEmpty();
}

QString NulCharacterText(int line)
{
    return QStringLiteral("Wiersz %1 zawiera niedozwolony znak NUL").arg(line);
}

bool ReadCsvFile(const QString& fileName, const CsvOptions& options, TextTable* table, ReadProblem* problem)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *table = TextTable();
        *problem = ReadProblem { 0, file.errorString() };
        return false;
    }
    // A file of exactly the limit passes; the capped read below holds to the same bound.
    if (file.size() > MaxCsvBytes) {
        *table = TextTable();
        *problem = ReadProblem { 0,
            QCoreApplication::translate(
                "vorlix::BaseFiles", "Plik jest za duży do zaimportowania (ponad %1 MB)")
                .arg(MaxCsvBytes / (1024 * 1024)) };
        return false;
    }
    return ReadCsv(file.read(MaxCsvBytes), options, table, problem);
}

} // namespace vorlix

/*
 * Maps a file to a format number and title language, and supplies the open dialog's filter.
 * Detection settles some extensions at once and for text exports compares the first line with the
 * known column titles. The filter text, the lookup by entry and the format names come from one
 * table, so an entry's index in the dialog leads back to its format. An unknown file is no error
 * but yields the format 0, which callers have to test.
 */
#include "transfers/meterfileformat.h"

#include "base/csvreader.h"
#include "shell/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace vorlix
{

namespace
{

    // Joins column titles as a tab-separated header line holds them. The titles are decoded as
    // UTF-8 because some contain Polish letters.
    QString tabbed(std::initializer_list<const char*> titles)
    {
        QStringList list;
        for (const char* t : titles)
            list << QString::fromUtf8(t);
        return list.join(QLatin1Char('\t'));
    }

    // The headers are compared as prefixes, so a line with further columns after these still
    // matches.
    const QString KewHeader = QStringLiteral("A,B,C,D,Function,Autotest,F1,F2,F3,F4");
    const QString DmsHeader = QStringLiteral("FileComment");
    const QString Fluke1623Header
        = QStringLiteral("Measurement,Timestamp,Measuring mode,Earth Ground Resistance Re,Error Status");
    // untranslated from here: the column titles the testers write into their files
    const QString Pat10Header = tabbed({ "Lp.", "Bank", "Komórka", "Type", "Ocena", "Visual", "RPE", "IRPE",
        "Limit", "t", "RISO", "UISO", "LIMIT", "t", "ISUB", "Limit", "t" });
    const QString FlukeConnectPl = tabbed({ "Data rejestracji", "Level A", "Description level A", "Level B",
        "Description level B", "Level C", "Description level C", "Test Function", "Konfiguracja",
        "Primary Measurement", "Sub Measurement 1", "Sub Measurement 2", "Sub Measurement 3",
        "Sub Measurement 4", "Sub Measurement 5", "Sub Measurement 6", "Remark", "Uwagi", "Zasób",
        "Zlecenie pracy", "ID użytkownika", "Numer modelu", "Nazwa narzędzia", "Numer seryjny" });
    const QString FlukeConnectEn = tabbed({ "Capture Date", "Level A", "Description level A", "Level B",
        "Description level B", "Level C", "Description level C", "Test Function", "Configuration",
        "Primary Measurement", "Sub Measurement 1", "Sub Measurement 2", "Sub Measurement 3",
        "Sub Measurement 4", "Sub Measurement 5", "Sub Measurement 6", "Remark", "Notes", "Asset",
        "Work Order", "User ID", "Model Number", "Tool Name", "Serial Number" });
    // untranslated to here

    struct FilterEntry {
        const char* name;
        // Space-separated wildcards, placed in the parentheses of the filter entry as they are.
        const char* patterns;
        int format;
    };
    // In the dialog's order; the entries do not follow the format numbers.
    // The names are translated where they are shown.
    const FilterEntry FilterEntries[] = {
        { "Pliki programu Metrel ES Manager", "*.padfx", MetrelEsManagerFile },
        { "Fluke 1664FC DMS CSV eksport", "*.csv", FlukeDmsCsvFile },
        { "Kyoritsu KEW 3552BT aplikacja mobila", "*.csv", KewAppCsvFile },
        { "PAT-10", "*.csv *.txt", Pat10File },
        { "Fluke 1664FC Fluk Connect XLS", "*.xls", FlukeConnectFile },
        { "Fluke 1623-2 CSV", "*.csv", Fluke1623CsvFile },
        { "Macrotest G3 ZST", "*.zst", MacrotestZstFile },
    };

} // namespace

int FormatOfFirstLine(const QString& firstLine, QString* language)
{
    // The known headers all begin differently, so a line matches one at most and the order decides
    // nothing yet. It would matter for a new header that extends another: the longer one has to be
    // tested later.
    int format = NoMeterFileFormat;
    QString lang = QStringLiteral("PL");
    // Tested in this order; a later match replaces an earlier one.
    if (firstLine.startsWith(KewHeader))
        format = KewAppCsvFile;
    if (firstLine.startsWith(DmsHeader))
        format = FlukeDmsCsvFile;
    if (firstLine.startsWith(Pat10Header))
        format = Pat10File;
    if (firstLine.startsWith(FlukeConnectPl)) {
        format = FlukeConnectFile;
        lang = QStringLiteral("PL");
    }
    if (firstLine.startsWith(FlukeConnectEn)) {
        format = FlukeConnectFile;
        lang = QStringLiteral("EN");
    }
    if (firstLine.startsWith(Fluke1623Header))
        format = Fluke1623CsvFile;
    // A caller that needs only the format may pass null.
    if (language)
        *language = lang;
    return format;
}

bool DetectMeterFileFormat(const QString& path, int* format, QString* language, QString* error)
{
    *format = NoMeterFileFormat;
    *language = QStringLiteral("PL");
    // Only the part after the last dot counts: "a.b.CSV" gives "csv".
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("padfx")) {
        *format = MetrelEsManagerFile;
        // Returns without opening the file, so true does not mean that it exists or can be read.
        return true;
    }
    if (extension == QLatin1String("zst")) {
        *format = MacrotestZstFile;
        return true;
    }
    if (extension != QLatin1String("csv") && extension != QLatin1String("txt")
        && extension != QLatin1String("xls"))
        return true;
    // An ".xls" file is read as text here too, since the Fluke Connect titles are looked for as a
    // tab-separated line; a binary workbook matches no header and stays unrecognised.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = LoadStrOfText("Nie można odczytać pliku %1: %2").arg(path, file.errorString());
        return false;
    }
    const QString text = DecodeText(file.read(MaxCsvBytes));
    // Without a line feed the whole text is taken as the first line. The carriage return of a
    // Windows line ending is cut off below.
    qsizetype end = text.indexOf(QLatin1Char('\n'));
    QString first = end < 0 ? text : text.left(end);
    if (first.endsWith(QLatin1Char('\r')))
        first.chop(1);
    *format = FormatOfFirstLine(first, language);
    return true;
}

// An entry reads, for example, "PAT-10 (*.csv *.txt)". The order must stay that of the table,
// because FormatOfFilterEntry is given the index.
QString MeterFileFilter()
{
    QStringList entries;
    for (const FilterEntry& e : FilterEntries)
        entries << QStringLiteral("%1 (%2)").arg(LoadStrOfText(e.name), QLatin1String(e.patterns));
    return entries.join(QStringLiteral(";;"));
}

int FormatOfFilterEntry(int entry)
{
    // Index 1 gives FlukeDmsCsvFile, which is format 3, so an index must not be used as a format.
    // A negative index, such as the -1 an importer starts with, gives none.
    constexpr int count = int(std::size(FilterEntries));
    return entry >= 0 && entry < count ? FilterEntries[entry].format : NoMeterFileFormat;
}

QString MeterFileFormatName(int format)
{
    for (const FilterEntry& e : FilterEntries)
        if (e.format == format)
            return LoadStrOfText(e.name);
    // A format without an entry is shown by its number, so 0 becomes "0".
    return QString::number(format);
}

} // namespace vorlix

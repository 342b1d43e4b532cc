/*
 * Checks how a meter file's format number and language are found. The lowest step judges a single
 * title line, the next one takes a path and combines the extension with the first line, and the
 * last test ties the entries of the file dialog to the same format numbers. Format 0 stands for
 * "not recognised", which is a normal answer and not an error.
 */
#include "transfers/meterfileformat.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vorlix
{
namespace
{

    // The titles contain Polish letters, so they are decoded as UTF-8 before the tabs go between
    // them.
    QString tabs(std::initializer_list<const char*> titles)
    {
        QStringList list;
        for (const char* t : titles)
            list << QString::fromUtf8(t);
        return list.join(QLatin1Char('\t'));
    }

    // Has the same 24 columns in the same order as the Polish header below.
    const QString FlukeConnectEn = tabs({ "Capture Date", "Level A", "Description level A", "Level B",
        "Description level B", "Level C", "Description level C", "Test Function", "Configuration",
        "Primary Measurement", "Sub Measurement 1", "Sub Measurement 2", "Sub Measurement 3",
        "Sub Measurement 4", "Sub Measurement 5", "Sub Measurement 6", "Remark", "Notes", "Asset",
        "Work Order", "User ID", "Model Number", "Tool Name", "Serial Number" });
    // Nine of the 24 titles are translated, the first among them, while others such as "Test
    // Function" stay English. The language therefore has to be told from the translated ones.
    const QString FlukeConnectPl = tabs({ "Data rejestracji", "Level A", "Description level A", "Level B",
        "Description level B", "Level C", "Description level C", "Test Function", "Konfiguracja",
        "Primary Measurement", "Sub Measurement 1", "Sub Measurement 2", "Sub Measurement 3",
        "Sub Measurement 4", "Sub Measurement 5", "Sub Measurement 6", "Remark", "Uwagi", "Zasób",
        "Zlecenie pracy", "ID użytkownika", "Numer modelu", "Nazwa narzędzia", "Numer seryjny" });
    // Titles repeat here: "t" occurs three times, so a title alone doesn't identify a column.
    const QString Pat10 = tabs({ "Lp.", "Bank", "Komórka", "Type", "Ocena", "Visual", "RPE", "IRPE", "Limit",
        "t", "RISO", "UISO", "LIMIT", "t", "ISUB", "Limit", "t" });

    TEST(Dispatcher, FirstLines)
    {
        struct Case {
            QString line;
            int format;
            const char* language;
        };
        // Two lines carry an extra column at the end, "LNLedsSwapped" and "Uwagi", and are still
        // recognised: further columns after the known header do no harm.
        const Case cases[] = {
            { QStringLiteral("A,B,C,D,Function,Autotest,F1,F2,F3,F4,LNLedsSwapped"), 2, "PL" },
            { QStringLiteral("FileComment,DMS"), 3, "PL" },
            { Pat10 + QStringLiteral("\tUwagi"), 4, "PL" },
            { FlukeConnectPl, 5, "PL" },
            { FlukeConnectEn, 5, "EN" },
            { QStringLiteral("Measurement,Timestamp,Measuring mode,Earth Ground Resistance Re,Error Status"),
                6, "PL" },
            // The comparison counts letter case and needs the whole header.
            { QStringLiteral("filecomment,DMS"), 0, "PL" },
            { QStringLiteral("a,b,c,d,function,autotest,f1,f2,f3,f4"), 0, "PL" },
            { QStringLiteral("A,B,C,D,Function"), 0, "PL" },
            { QString(), 0, "PL" },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.line.toStdString());
            // The question mark is no language, so the check below also proves that the function
            // sets "PL" when it recognises nothing.
            QString language = QStringLiteral("?");
            EXPECT_EQ(FormatOfFirstLine(c.line, &language), c.format);
            EXPECT_EQ(language, QLatin1String(c.language));
        }
    }

    TEST(Dispatcher, ExtensionsAndFiles)
    {
        QTemporaryDir dir;
        // Returns the path so that the table below can create its files in place. The file is
        // closed when the lambda ends, before anything reads it. A value-returning lambda can't
        // use ASSERT_TRUE, hence EXPECT_TRUE.
        auto write = [&](const char* name, const QByteArray& bytes) {
            const QString path = dir.filePath(QLatin1String(name));
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            return path;
        };
        struct Case {
            QString path;
            int format;
            const char* language;
        };
        // The extension decides first, in any letter case. The .padfx and .ZST files don't exist,
        // yet get 1 and 7, so their content isn't needed. The .pdf gets 0 although its text begins
        // like a known header. In the UTF-16 case each character unit takes two bytes, hence the
        // size times two, and the mark FF FE announces the low byte first.
        const Case cases[] = {
            { write("a.CSV", "FileComment,x\nNo,Date\n"), 3, "PL" },
            { write("b.Xls", FlukeConnectEn.toUtf8() + "\n"), 5, "EN" },
            // A Windows "Unicode" export: UTF-16 after its byte-order mark.
            { write("c.xls",
                  QByteArray("\xFF\xFE", 2)
                      + QByteArray(
                          reinterpret_cast<const char*>(FlukeConnectPl.utf16()), FlukeConnectPl.size() * 2)),
                5, "PL" },
            { write("d.txt", ""), 0, "PL" },
            { write("e.csv", "Numer,Data\n"), 0, "PL" },
            { dir.filePath(QStringLiteral("nieistniejacy.padfx")), 1, "PL" },
            { dir.filePath(QStringLiteral("nieistniejacy.ZST")), 7, "PL" },
            { write("f.pdf", "FileComment"), 0, "PL" },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path.toStdString());
            int format = -1;
            QString language, error;
            // True means that detection ran without an error, even where the format is 0, as for
            // the empty d.txt.
            EXPECT_TRUE(DetectMeterFileFormat(c.path, &format, &language, &error));
            EXPECT_EQ(format, c.format);
            EXPECT_EQ(language, QLatin1String(c.language));
        }
        int format = -1;
        QString language, error;
        // A .csv must be opened for its first line, so here a missing file is an error, and the
        // message has to name it.
        EXPECT_FALSE(
            DetectMeterFileFormat(dir.filePath(QStringLiteral("brak.csv")), &format, &language, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("brak.csv")));
    }

    TEST(Dispatcher, FilterEntries)
    {
        const QStringList entries = MeterFileFilter().split(QStringLiteral(";;"));
        // Stops the test on a wrong count, because the at() calls below need those entries to
        // exist.
        ASSERT_EQ(entries.size(), 7);
        EXPECT_EQ(entries.at(1), QStringLiteral("Fluke 1664FC DMS CSV eksport (*.csv)"));
        EXPECT_EQ(entries.at(3), QStringLiteral("PAT-10 (*.csv *.txt)"));
        // The dialog's order isn't the order of the format numbers: entry 1 is format 3 and entry
        // 2 is format 2. A new or moved entry must change the filter text and the mapping
        // together.
        const int formats[] = { 1, 3, 2, 4, 5, 6, 7 };
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(FormatOfFilterEntry(i), formats[i]) << "entry " << i;
        // Positions just outside the list, -1 and 7, give 0 instead of a format.
        EXPECT_EQ(FormatOfFilterEntry(-1), 0);
        EXPECT_EQ(FormatOfFilterEntry(7), 0);
    }

} // namespace
} // namespace vorlix

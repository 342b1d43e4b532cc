// Macrotest G3 ".zst" export: a ZIP archive whose entry "Data" is an Excel
// workbook. "Sheet1" holds one measurement per row, its memory position in
// B, C and D; "Sheet2" lists the memory's nodes in the order the
// measurements reach them, each with its level index in B.

#include "base/xlsreader.h"
#include "shell/messages.h"
#include "transfers/meterfilereader.h"
#include "transfers/readerutils.h"

#include <QFile>
#include <QTemporaryDir>

namespace vorlix
{

namespace
{

    // Sizes the three positions kept by Builder and bounds a walk through Sheet2. The column
    // letters in Row and the names set in Builder's constructor are written out for three levels
    // and must change with it.
    constexpr int Levels = 3;

    // The 0-based index of a column by its sheet letters ("A" 0, "AA" 26).
    constexpr int Col(const char* letters)
    {
        // The letters count as digits 1 to 26 with no zero, which is why one is taken off at the
        // end: "BJ" is 2 * 26 + 10 = 62, so index 61. Only capital letters give a usable index.
        int index = 0;
        for (; *letters; ++letters)
            index = index * 26 + (*letters - 'A' + 1);
        return index - 1;
    }

    // Reads one row's cells by their sheet letters. It keeps a reference to the list, so it must
    // not outlive the row it was made from.
    class RowCells
    {
    public:
        explicit RowCells(const QStringList& cells)
            : m_cells(cells)
        {
        }
        QString operator[](const char* column) const { return CellAt(m_cells, Col(column)); }
        // The value cell followed directly by its unit cell, in the quantity's unit.
        double Value(const char* valueColumn, const char* quantity) const
        {
            // For "T" this joins the cells at 19 and 20, so the parser gets number and unit as one
            // text.
            const int c = Col(valueColumn);
            return ParseReadingValue(CellAt(m_cells, c) + CellAt(m_cells, c + 1), QLatin1String(quantity));
        }

    private:
        const QStringList& m_cells;
    };

    bool isIn(int code, std::initializer_list<int> codes)
    {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }

    void setKind(ValueData& reading, int kind, const char* symbol)
    {
        reading.Kind = kind;
        reading.KindSymbol = QLatin1String(symbol);
    }

    // Turns measurement rows, passed one at a time in sheet order, into readings and nodes of the
    // file. The current position, the position of the last walk and the place in Sheet2 carry over
    // from row to row, so one object serves one file and rows must not be reordered. The structure
    // is held by reference and must outlive the object.
    class Builder
    {
    public:
        Builder(const std::vector<SheetRow>& structure, TransferFile* file)
            : m_structure(structure)
            , m_file(file)
            , m_reading(Levels)
            , m_previous(Levels)
            , m_node(Levels)
        {
            m_reading.SetName(0, QStringLiteral("A"));
            m_reading.SetName(1, QStringLiteral("B"));
            m_reading.SetName(2, QStringLiteral("C"));
            // Copied after the names are set, so that all three positions start out alike.
            m_reading.CopyTo(m_previous);
            m_reading.CopyTo(m_node);
        }

        bool Row(const QStringList& cells, ReadProblem* problem)
        {
            const RowCells c(cells);
            ValueData reading;
            reading.Description = c["A"];
            reading.Notes = c["J"];
            // A code that is not a whole number becomes -1, which no branch below lists, so the
            // row is still stored, as an unsupported measurement.
            const int code = ReadWholeNumber(c["F"]).value_or(-1);
            const char* const levelColumns[Levels] = { "B", "C", "D" };
            for (int level = 0; level < Levels; ++level) {
                const QString text = c[levelColumns[level]];
                // m_reading carries over from the row before: a level whose cell holds no whole
                // number keeps its old number there, while the symbol leaves it out. B 1, C 4 and
                // D "x" give "1/4".
                if (const std::optional<int> number = ReadWholeNumber(text)) {
                    m_reading.SetNumber(level, *number);
                    reading.Symbol += (level > 0 ? QStringLiteral("/") : QString()) + text.trimmed();
                }
            }
            // Sheet2 advances only when the position has changed since the last walk; further
            // measurements at the same place add readings without walking, or the walk would run
            // ahead of the measurements. It comes before any Store, so the nodes precede their
            // readings.
            if (!m_reading.Equals(m_previous) && !WalkStructure(problem))
                return false;

            const QString label = reading.Description;
            if (isIn(code, { 0, 1 })) {
                setKind(reading, 11, "POCHR");
                reading.R = c.Value("T", "R");
            } else if (isIn(code, { 21, 29 })) {
                setKind(reading, 3, "RI-TNS");
                reading.Riso = c.Value("Z", "Riso");
                reading.Uiso = c.Value("T", "Uiso");
            } else if (code == 30) {
                // One such row holds two pairs of Riso and Uiso. The first, from Z and T, is
                // stored here, then a node at the same position; the second, from AL and AF,
                // overwrites the pair in the same object and is stored by the common call at the
                // end.
                setKind(reading, 3, "RI-TNS");
                reading.Description = label + QLatin1Char(' ') + c["M"];
                reading.Riso = c.Value("Z", "Riso");
                reading.Uiso = c.Value("T", "Uiso");
                Store(reading, TransferReading::Step::Reading);
                Store(ValueData(), TransferReading::Step::Node, true);
                reading.Riso = c.Value("AL", "Riso");
                reading.Uiso = c.Value("AF", "Uiso");
            } else if (isIn(code, { 33, 34 })) {
                // Only the symbol is set, so Kind keeps the default of ValueData.
                reading.KindSymbol = QStringLiteral("BRAK");
                reading.Description += QStringLiteral(", ") + c["U"];
            } else if (isIn(code, { 35, 36 })) {
                reading.KindSymbol = QStringLiteral("BRAK");
                reading.Description += QStringLiteral(", ") + c["T"] + c["U"];
            } else if (isIn(code, { 40, 41, 42, 44 })) {
                setKind(reading, 5, "RCD");
                reading.td = c.Value("T", "Td");
                reading.Idn = c.Value("BJ", "Idn");
                reading.Ul = c.Value("CB", "Ul");
                reading.Ud = c.Value("Z", "Ud");
                reading.Description += QStringLiteral(", Faza=") + c["BV"];
            } else if (code == 45) {
                setKind(reading, 5, "RCD");
                reading.td = c.Value("T", "Td");
                reading.Idn = c.Value("BP", "Idn");
                reading.Id = c.Value("Z", "Id");
                reading.Ul = c.Value("CH", "Ul");
                reading.Ud = c.Value("AF", "Ud");
                reading.Description += QStringLiteral(", Faza=") + c["CB"];
            } else if (code == 46) {
                setKind(reading, 5, "RCD");
                reading.Idn = c.Value("CN", "Idn");
                reading.Ul = c.Value("CZ", "Ul");
                // Label and td of the six partial tests; the description grows with each.
                const char* const tests[6][2] = { { "S", "T" }, { "Y", "Z" }, { "AE", "AF" }, { "AK", "AL" },
                    { "AQ", "AR" }, { "AW", "AX" } };
                // Five partial tests are stored inside the loop and the sixth by the common call
                // at the end, so the row gives six readings. Idn and Ul, set above, repeat in
                // each, and the third reading carries the labels from S, Y and AE.
                for (int t = 0; t < 6; ++t) {
                    reading.Description += QStringLiteral(", ") + c[tests[t][0]];
                    reading.td = c.Value(tests[t][1], "Td");
                    if (t < 5)
                        Store(reading, TransferReading::Step::Reading);
                }
            } else if (isIn(code, { 60, 63, 64, 65, 66, 67, 68, 71, 72, 80, 82, 84 })) {
                setKind(reading, 4, "SWZ");
                reading.Zs = c.Value("T", "Zs");
                reading.Ik = c.Value("AL", "Ik");
            } else if (code == 101) {
                setKind(reading, 14, "UZIOM");
                reading.Re = c.Value("T", "Re");
            } else {
                reading.Description
                    += QStringLiteral(" - typ pomiaru nieobsługiwany"); // untranslated: stored reading
            }
            // Placed after the branches, so a text in J replaces the built description of the
            // row's last reading only; those stored earlier for codes 30 and 46 keep theirs.
            if (!c["J"].isEmpty())
                reading.Description = c["J"];
            Store(reading, TransferReading::Step::Reading);
            // Counts sheet rows, not readings: a row of code 46 adds 1 here but six readings.
            ++m_file->records;
            return !m_refused;
        }

    private:
        // Reads Sheet2 onwards until the level of the reading's depth; the
        // sheet is never rewound and its last row is read again at its end.
        bool WalkStructure(ReadProblem* problem)
        {
            int level = -1;
            int count = 0;
            do {
                // m_next stays within the sheet, so the row is null only when Sheet2 is empty. The
                // level is then -1 and the problem names row 2 with an empty level text.
                const SheetRow* row
                    = m_structure.empty() ? nullptr : &m_structure[std::min(m_next, m_structure.size() - 1)];
                const QString levelText = row ? CellAt(row->cells, Col("B")) : QString();
                level = row ? ReadStructLevelFromRow(levelText, CellAt(row->cells, Col("A")), m_node) : -1;
                if (level < 0) {
                    problem->line = row ? row->row : 2;
                    problem->text = LoadStrOfText(
                        "W arkuszu \"Sheet2\" w wierszu %1 poziom \"%2\" nie jest liczbą całkowitą od 0 do 2")
                                        .arg(problem->line)
                                        .arg(levelText);
                    return false;
                }
                // The number comes from the measurement being placed, not from the Sheet2 row, so
                // the two sheets have to run in step.
                m_node.SetNumber(level, m_reading.GetNumber(level));
                TransferReading node;
                node.position = m_node;
                node.step = TransferReading::Step::Node;
                node.numberInName = false;
                if (!m_file->Add(std::move(node)))
                    return false;
                if (m_next + 1 < m_structure.size())
                    ++m_next;
                // Ends the walk after four rows at the latest, as counts 1 to 3 pass the test and
                // 4 does not. Without it, a last row whose level is too shallow would be read
                // again without end.
                ++count;
            } while (level < m_reading.GetDepth() - 1 && count <= Levels);
            // The name must be set before the copy, so that m_previous matches m_reading until a
            // later row changes the position.
            m_reading.SetName(level, m_node.GetName(level));
            m_reading.CopyTo(m_previous);
            return true;
        }

        void Store(const ValueData& reading, TransferReading::Step step, bool numberInName = true)
        {
            TransferReading r;
            r.value = reading;
            r.position = m_reading;
            r.step = step;
            r.numberInName = numberInName;
            // The flag is tested first, so after one refusal nothing more is offered to the file,
            // not even the remaining partial tests of the same row.
            m_refused = m_refused || !m_file->Add(std::move(r));
        }

        const std::vector<SheetRow>& m_structure;
        TransferFile* m_file;
        MeterStructLevel m_reading;
        MeterStructLevel m_previous;
        // Kept between walks: a Sheet2 row changes its own level, and the levels above it stay as
        // earlier rows left them.
        MeterStructLevel m_node;
        std::size_t m_next = 0;
        bool m_refused = false; // by the file's sink: the rest is not wanted
    };

    // An Excel 97-2003 workbook is an OLE2 compound file.
    bool isBiffWorkbook(const QString& path)
    {
        QFile file(path);
        static const QByteArray signature = QByteArray::fromHex("d0cf11e0a1b11ae1");
        // A file that cannot be opened, or is shorter than the signature, counts as no workbook.
        return file.open(QIODevice::ReadOnly) && file.read(signature.size()) == signature;
    }

} // namespace

bool ReadMacrotestRows(const std::vector<SheetRow>& measurements, const std::vector<SheetRow>& structure,
    TransferFile* file, ReadProblem* problem)
{
    // Clear also resets the transfer type, so the type is set after it, and before the first row,
    // because a sink may need it as soon as the first reading arrives.
    file->Clear();
    file->transferType = 101;
    Builder builder(structure, file);
    for (const SheetRow& row : measurements) {
        if (!builder.Row(row.cells, problem)) {
            file->Clear();
            return false;
        }
    }
    return true;
}

bool ReadMacrotestZst(const QString& path, const QString&, TransferFile* file, ReadProblem* problem)
{
    *problem = ReadProblem();
    // Deletes the folder with its contents on return, so it has to live through both sheet reads.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        problem->text
            = LoadStrOfText("Nie można utworzyć folderu tymczasowego: %1").arg(folder.errorString());
        return false;
    }
    const QString workbook = UnzipDataEntry(path, folder.path(), QStringLiteral("Data"), &problem->text);
    if (workbook.isEmpty())
        return false;
    if (!isBiffWorkbook(workbook)) {
        problem->text = LoadStrOfText("Plik \"Data\" w archiwum nie jest skoroszytem programu Excel 97-2003 "
                                      "(.xls), którego oczekiwano.");
        return false;
    }
    // The structure first, so that the measurements are built while the child
    // still reads them; a failure of the measurements' sheet is told first.
    std::vector<SheetRow> structure;
    ReadProblem structureProblem;
    const bool structureRead = ReadXlsRows(workbook, QStringLiteral("Sheet2"), &structure, &structureProblem);
    file->Clear();
    file->transferType = 101;
    Builder builder(structure, file);
    // Kept apart from *problem, which the sheet reader fills for itself. The outcomes are ranked
    // below: the measurements' sheet first, then the structure's, then a row that could not be
    // built.
    ReadProblem buildProblem;
    const bool measurementsRead = ReadXlsRows(
        workbook, QStringLiteral("Sheet1"),
        [&](SheetRow&& row) { return structureRead && builder.Row(row.cells, &buildProblem); }, problem);
    if (measurementsRead && !structureRead)
        *problem = structureProblem;
    else if (measurementsRead && !buildProblem.text.isEmpty())
        *problem = buildProblem;
    // A refusal by the sink leaves no problem text and is not by itself a failure here; whoever
    // set the sink must remember it. Clear drops the readings kept in the file, not those a sink
    // has already taken.
    if (!measurementsRead || !structureRead || !buildProblem.text.isEmpty()) {
        file->Clear();
        return false;
    }
    return true;
}

} // namespace vorlix

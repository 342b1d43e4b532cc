/*
 * Turns the lines of a PAT-10 file into protocol rows and saves them as protocols. ImportPat10File
 * drives the run: ReadPat10Lines splits and checks the whole text, the user chooses the grouping,
 * and a ProtocolFiller then takes the appliances one by one. Pat10Rows serves both stages, first
 * to refuse a line that yields no row, later to produce the rows that are stored. While protocols
 * are being written, prompts go to a collector, so the user gets a single message after the loop.
 */
#include "transfers/pat10import.h"

#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/utils.h"
#include "transfers/readerutils.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cmath>
#include <memory>

namespace vorlix
{

namespace
{

    // Zero-based positions in a line's field list; the numbers left out are columns the import
    // does not read. The highest, 24, needs the 25 fields that ReadPat10Lines gives every row it
    // returns, so the code indexes without checking sizes.
    enum Column {
        BANK = 1,
        KOMORKA = 2,
        OCENA = 4,
        VISUAL = 5,
        RPE = 6,
        RPE_I = 7,
        RPE_LIMIT = 8,
        RISO = 10,
        RISO_U = 11,
        RISO_LIMIT = 12,
        ISUB = 14,
        ISUB_LIMIT = 15,
        ID = 17,
        ID_LIMIT = 18,
        IT = 20,
        IT_LIMIT = 21,
        RETEST = 23,
        TIMESTAMP = 24,
    };

    // Blank and "---" both count as absent, which differs from an unreadable text: an absent
    // reading gives no row, an unreadable one gives a row with a negative result.
    bool notMeasured(const QString& text)
    {
        const QString t = text.trimmed();
        return t.isEmpty() || t == QLatin1String("---");
    }

    // A reading times its factor; an unreadable one stays absent.
    double scaled(const QString& text, double factor)
    {
        // The negative marker is not scaled: -1 times 1000 would give -1000, while Pat10Row marks
        // an absent value with exactly -1.
        const double value = ParseValueWithUnit(text);
        return value < 0 ? -1 : value * factor;
    }

    // Collects what the protocol steps would show, so that a failure is told once.
    class CollectingPrompt : public SilentPrompt
    {
    public:
        void notify(Icon, const QString& text, const QString& detail) override
        {
            messages << (detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
        }
        QStringList messages;
    };

    // Holds at most one unsaved protocol. The order is Start, then Appliance once or more, then
    // Finish; after a false result or an exception the caller must call Discard. The object is
    // reused for the next protocol.
    class ProtocolFiller
    {
    public:
        ProtocolFiller(TDataProt& dataProt, TSettings& settings)
            : m_dataProt(dataProt)
            , m_settings(settings)
        {
        }

        // A new protocol dated date with its root and table; false (*error) when not made.
        bool Start(const QDateTime& date, QString* error)
        {
            m_id = m_dataProt.AddNewProtocol(22, -1, -1, date, -1, -1);
            if (m_id <= 0) {
                *error = LoadStrOfText("Nie udało się dodać nowego protokołu.");
                return false;
            }
            m_data = std::make_unique<TPData>(m_dataProt, m_settings);
            m_data->ProtId = m_id;
            m_data->QuietMode = true;
            // From here on a failure leaves m_id set, so Discard can still delete the protocol row
            // that was already added.
            if (!m_data->OpenProtocol(true)) {
                *error = LoadStrOfText("Nie można otworzyć protokołu.");
                return false;
            }
            // The root goes in first because its returned node is the parent of the table node; a
            // negative return means that adding failed.
            const int root = m_data->AddStructNode(LoadStr(21910), StructNodeType::Root, -1, -1, 0, 0, 0);
            if (root < 0
                || m_data->AddStructNode(QStringLiteral("0"), 22, root, StructNodeType::Root, 0, 0, 0) < 0) {
                *error = m_data->LastError();
                return false;
            }
            // State of the protocol before must not leak into this one: a failed appliance would
            // spoil the next decision, and an unchanged date would look already written, leaving
            // the new protocol without its next-date row.
            m_passed = true;
            m_nextMonths = NoMonths;
            return true;
        }

        // Appends the appliance's rows, then sets the header fields again. In a protocol for the
        // whole file this runs once per line, so the header follows what has been gathered so far.
        bool Appliance(const QStringList& f, bool perAppliance, const QString& fileName, int months)
        {
            TPData& data = *m_data;
            // untranslated from here: written into the protocol
            const QString label = QStringLiteral("Urządzenie ") + f[BANK] + QLatin1Char('/') + f[KOMORKA];
            // untranslated to here
            for (const Pat10Row& row :
                Pat10Rows(f, !perAppliance, m_settings.ResultYes, m_settings.ResultNo, &m_passed))
                data.AppendCalculatedLine(
                    row.circuit, row.value1, row.value2, row.string1, row.string2, row.result, row.isGroup);
            if (!data.BeginProtocolEdit())
                return false;
            DataSet& header = *data.prot_client;
            header.FieldByName(QStringLiteral("object_description"))
                .SetValue(perAppliance ? label : QStringLiteral("Z pliku: ") + fileName);
            // Pat10Rows only ever clears m_passed, so in a shared protocol one "FAIL" keeps the
            // decision negative whatever the later appliances say.
            header.FieldByName(QStringLiteral("decision")).SetValue(LoadStr(m_passed ? 21880 : 21890));
            header.FieldByName(QStringLiteral("notes")).SetValue(QStringLiteral("Brak uwag."));
            const QDateTime measured = months != NoMonths
                ? header.FieldByName(QStringLiteral("meas_date")).AsDateTime()
                : QDateTime();
            // The appliance before gave the same date already.
            if (months != NoMonths && (months != m_nextMonths || measured != m_nextFrom)) {
                DataSet& next = *data.p_nextdates_client;
                // The first date appends a row and a later, different one edits it, so repeated
                // calls do not pile up rows.
                if (next.RecordCount() == 0 ? !next.Append() : !next.Edit())
                    return false;
                // addMonths keeps to valid dates: 31 January plus 1 month gives the last day of
                // February.
                next.FieldByName(QStringLiteral("next_date")).SetValue(measured.addMonths(months));
                next.FieldByName(QStringLiteral("description"))
                    .SetValue(QStringLiteral("Nie później niż")); // untranslated: stored
                if (!next.Post())
                    return false;
                m_nextMonths = months;
                m_nextFrom = measured;
            }
            // The header's next date is the one its row gives, none without a
            // row (not the new protocol's default, which no row holds).
            DataSet& next = *data.p_nextdates_client;
            header.FieldByName(QStringLiteral("next_date"))
                .SetValue(next.RecordCount() > 0 ? next.FieldByName(QStringLiteral("next_date")).Value()
                                                 : QVariant());
            return true;
        }

        // Saves the protocol whole; false leaves it to Discard.
        bool Finish()
        {
            // Default meters and users are added before SaveProtocol so that they are part of what
            // is saved.
            m_data->AddDefaultMeters();
            m_data->AddDefaultUsers();
            const bool saved = m_data->SaveProtocol();
            m_data.reset();
            // A saved protocol's id is forgotten, so a later Discard cannot delete it. After a
            // failed save the id stays, and Discard removes the protocol.
            if (saved)
                m_id = -1;
            return saved;
        }

        // Removes the protocol that could not be filled.
        void Discard()
        {
            m_data.reset();
            // Without an unsaved protocol there is nothing to delete, so Discard may also be
            // called between protocols, as happens when the user stops the run.
            if (m_id > 0)
                m_dataProt.DeleteProtocol(m_id);
            m_id = -1;
        }

        bool Open() const { return m_data != nullptr; }
        // The unsaved protocol's id; read it before Finish, which resets it to -1 on success.
        int Id() const { return m_id; }
        // Cannot clash with a real interval, since the import accepts only values from 0 up; 0
        // itself is a valid interval.
        static constexpr int NoMonths = INT_MIN;

    private:
        TDataProt& m_dataProt;
        TSettings& m_settings;
        std::unique_ptr<TPData> m_data;
        int m_id = -1;
        bool m_passed = true;
        // The next-test date last written: its months and the measurement date.
        int m_nextMonths = NoMonths;
        QDateTime m_nextFrom;
    };

    // The printed numbers of the protocols, from the protocol list.
    QString ProtocolNumbers(TDataProt& dataProt, const QStringList& ids)
    {
        QStringList numbers;
        // Locate moves the current row of the shared protocol list. An id that is not found there
        // is shown as the bare id.
        for (const QString& id : ids)
            numbers << (dataProt.protlist_sql->Locate(QStringLiteral("id"), id.toInt())
                    ? dataProt.ProtocolNumberOfRow(*dataProt.protlist_sql)
                    : id);
        return numbers.join(QStringLiteral(", "));
    }

} // namespace

bool ReadPat10Lines(
    const QByteArray& bytes, std::vector<QStringList>* rows, std::vector<int>* lines, ReadProblem* problem)
{
    rows->clear();
    lines->clear();
    *problem = ReadProblem();
    // Lines end in "\r\n", "\r" or "\n".
    const QString decoded = DecodeText(bytes);
    // These views point into decoded, which must stay alive and unchanged until the loop below has
    // copied the fields.
    std::vector<QStringView> texts;
    for (qsizetype from = 0;;) {
        qsizetype end = from;
        while (end < decoded.size() && decoded.at(end) != QLatin1Char('\r')
            && decoded.at(end) != QLatin1Char('\n'))
            ++end;
        texts.push_back(QStringView(decoded).mid(from, end - from));
        if (end == decoded.size())
            break;
        // "\r\n" is stepped over as one break; counted as two, it would add an empty line and
        // shift the line numbers in messages. "a\r\nb\n" gives "a", "b" and a last empty text.
        from = end
            + (decoded.at(end) == QLatin1Char('\r') && end + 1 < decoded.size()
                        && decoded.at(end + 1) == QLatin1Char('\n')
                    ? 2
                    : 1);
    }
    // Index 0 is the title line. Messages count from 1, hence i + 1. A line holding nothing but
    // tabs is blank after trimming and is skipped too.
    for (int i = 1; i < int(texts.size()); ++i) {
        const QStringView text = texts[size_t(i)];
        if (text.trimmed().isEmpty())
            continue;
        if (text.contains(QChar(0))) {
            *problem = { i + 1, NulCharacterText(i + 1) };
            break;
        }
        // Split by hand into a list sized once: 10,000 lines grow no lists.
        QStringList fields;
        fields.reserve(Pat10Fields);
        // Empty fields are kept, as columns are found by position: "a\t\tb" gives "a", "" and "b".
        for (qsizetype from = 0;;) {
            const qsizetype tab = text.indexOf(QLatin1Char('\t'), from);
            fields.append(text.mid(from, tab < 0 ? text.size() - from : tab - from).toString());
            if (tab < 0)
                break;
            from = tab + 1;
        }
        // Must come before the resize, which would silently cut the surplus fields.
        if (fields.size() > Pat10Fields) {
            *problem = { i + 1,
                LoadStrOfText("Wiersz %1 ma %2 pól, a plik PAT-10 ma ich %3.")
                    .arg(i + 1)
                    .arg(fields.size())
                    .arg(Pat10Fields) };
            break;
        }
        fields.resize(Pat10Fields);
        // Such a line would make an empty protocol that names only its date.
        bool passed = true;
        // A trial run just to see whether rows come out. The heading is left off because with it
        // the result would never be empty; the result words and the verdict are not used.
        if (Pat10Rows(fields, false, {}, {}, &passed).empty()) {
            *problem = { i + 1,
                LoadStrOfText("Wiersz %1 nie zawiera żadnego wyniku badania (oględzin, pomiaru ani oceny).")
                    .arg(i + 1) };
            break;
        }
        rows->push_back(std::move(fields));
        // Kept parallel to rows: skipped blank lines make a row's index useless for naming its
        // line in the file.
        lines->push_back(i + 1);
    }
    if (problem->line == 0)
        return true;
    rows->clear();
    lines->clear();
    return false;
}

std::vector<Pat10Row> Pat10Rows(
    const QStringList& f, bool withHeading, const QString& resultYes, const QString& resultNo, bool* passed)
{
    // untranslated from here: the rows are written into the protocol as the tester names them
    std::vector<Pat10Row> rows;
    if (withHeading)
        rows.push_back({ QStringLiteral("Urządzenie ") + f[BANK] + QLatin1Char('/') + f[KOMORKA], -1, -1, {},
            {}, {}, 1 });
    auto word = [](const QString& text) { return text.trimmed().toUpper(); };
    // Any other text in this column adds no row.
    if (const QString visual = word(f[VISUAL]);
        visual == QLatin1String("PASS") || visual == QLatin1String("FAIL"))
        rows.push_back({ QStringLiteral("Oględziny zewnętrzne"), -1, -1, {}, {},
            visual == QLatin1String("PASS") ? resultYes : resultNo, 0 });
    struct Measurement {
        int value;
        int limit;
        const char* circuit;
        int testColumn; // -1: none in the circuit
        double factor;
        const char* unit;
        // True when the reading must not exceed its limit, false when it must reach it, as for
        // insulation.
        bool atMost;
    };
    static const Measurement measurements[] = {
        { RPE, RPE_LIMIT, "Rezystancja przewodu PE", RPE_I, 1, "Ohm", true },
        { RISO, RISO_LIMIT, "Rezystancja izolacji", RISO_U, 1, "MOhm", false },
        { ISUB, ISUB_LIMIT, "Zastępczy prąd upływu", -1, 1000, "mA", true },
        { ID, ID_LIMIT, "Różnicowy prąd upływu", -1, 1000, "mA", true },
        { IT, IT_LIMIT, "Dotykowy prąd upływu", -1, 0.001, "mA", true },
    };
    for (const Measurement& m : measurements) {
        if (notMeasured(f[m.value]))
            continue;
        Pat10Row row;
        // The names hold Polish letters in UTF-8, which a Latin-1 conversion would garble.
        row.circuit = QString::fromUtf8(m.circuit);
        if (m.testColumn >= 0)
            row.circuit += QStringLiteral(" (") + f[m.testColumn] + QLatin1Char(')');
        row.value1 = scaled(f[m.value], m.factor);
        // Limit and reading take the same factor, so they are compared in one unit.
        row.value2 = scaled(f[m.limit], m.factor);
        row.string1 = QLatin1String(m.unit);
        row.string2 = QLatin1String(m.atMost ? "<=" : ">=");
        // A reading that cannot be read proves nothing; no limit, nothing to fail.
        const bool holds = row.value1 >= 0
            && (row.value2 < 0 || (m.atMost ? row.value1 <= row.value2 : row.value1 >= row.value2));
        // With "<=", 0.2 against a limit of 0.3 passes; with ">=", 1.5 against 2 fails. A reading
        // of -1 fails whatever the limit, and a limit of -1 lets any readable value pass.
        row.result = holds ? resultYes : resultNo;
        rows.push_back(row);
    }
    const QString verdict = word(f[OCENA]);
    if (verdict == QLatin1String("PASS") || verdict == QLatin1String("FAIL")) {
        rows.push_back({ QStringLiteral("Ocena końcowa "), -1, -1, {}, {},
            verdict == QLatin1String("PASS") ? resultYes : resultNo, 0 });
    } else if (!notMeasured(verdict)) {
        // A verdict the tester does not give: no fit appliance on its word.
        rows.push_back({ QStringLiteral("Ocena końcowa "), -1, -1, {}, {}, QStringLiteral("Brak"), 0 });
    }
    // Readings and the visual check do not touch *passed; just the final verdict does, and an
    // absent one leaves it as it was.
    if (verdict != QLatin1String("PASS") && !notMeasured(verdict))
        *passed = false;
    return rows;
    // untranslated to here
}

QStringList ImportPat10File(TDataProt& dataProt, TSettings& settings, const QString& path,
    const std::function<bool(int done, int total)>& progress)
{
    // Taken before the collector is installed below, so the closing messages reach the user and
    // not the collector.
    Prompt& prompt = Prompt::current();
    const QString notImported = LoadStrOfText("Nie zaimportowano pliku %1.").arg(path);
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        prompt.error(notImported, input.errorString());
        return {};
    }
    // Checked before readAll, which would load the whole file into memory.
    if (input.size() > MaxCsvBytes) {
        prompt.error(notImported,
            LoadStrOfText("Plik jest za duży do zaimportowania (ponad %1 MB)")
                .arg(MaxCsvBytes / (1024 * 1024)));
        return {};
    }
    std::vector<QStringList> rows;
    std::vector<int> lines;
    ReadProblem problem;
    if (!ReadPat10Lines(input.readAll(), &rows, &lines, &problem)) {
        prompt.error(notImported, problem.text);
        return {};
    }
    if (rows.empty()) {
        prompt.warning(notImported,
            LoadStrOfText("Plik nie zawiera żadnego urządzenia: poza wierszem z nazwami "
                          "kolumn nie ma w nim wierszy z wynikami badań."));
        return {};
    }
    const bool perAppliance
        = prompt.ask(Prompt::Icon::Question,
              LoadStrOfText("Dane z tego pliku zostaną zaimportowane do kartoteki protkołów.\n"
                            "Czy chczesz importować pomiary jako oddzielne protkoły?"),
              Prompt::Yes | Prompt::No, Prompt::Yes)
        == Prompt::Yes;
    if (!dataProt.Connected() || (!dataProt.protlist_sql->Active() && !dataProt.protlist_sql->Open())) {
        prompt.error(notImported, dataProt.protlist_sql->LastError());
        return {};
    }

    const QString fileName = QFileInfo(path).fileName();
    QStringList made;
    QStringList notes;
    QString failure;
    {
        // Declared before the ScopedPrompt that points to it, so it is destroyed after it. The
        // block ends before the closing messages are shown.
        CollectingPrompt collect;
        ScopedPrompt quiet(&collect);
        ProtocolFiller filler(dataProt, settings);
        // A tester writes the same time for many appliances; each reading of
        // a time asks the system's time zone.
        QHash<QString, QDateTime> readDates;
        bool stopped = false;
        for (std::size_t i = 0; i < rows.size() && failure.isEmpty(); ++i) {
            if (progress && !progress(int(i), int(rows.size()))) {
                stopped = true;
                break;
            }
            const QStringList& f = rows[i];
            QDateTime date;
            // Only dates that were read are remembered, so each line with an unreadable date still
            // gets its own note.
            if (const auto known = readDates.constFind(f[TIMESTAMP]); known != readDates.cend())
                date = *known;
            else if (ParseDateTimeOrToday(date, f[TIMESTAMP]))
                readDates.insert(f[TIMESTAMP], date);
            else
                notes << LoadStrOfText("Wiersz %1: nieczytelna data badania \"%2\", przyjęto dzisiejszą.")
                             .arg(lines[i])
                             .arg(f[TIMESTAMP]);
            int months = ProtocolFiller::NoMonths;
            // The fraction is dropped: 12.9 becomes 12 months.
            if (const double retest = ParseValueWithUnit(f[RETEST]); retest >= 0)
                months = int(std::trunc(retest));
            else
                notes << LoadStrOfText("Wiersz %1: nieczytelny okres do następnego badania \"%2\", bez daty "
                                       "następnego badania.")
                             .arg(lines[i])
                             .arg(f[RETEST]);
            try {
                // One protocol per appliance starts anew each time; a shared one starts on the
                // first line alone and takes that line's date.
                if ((perAppliance || !filler.Open()) && !filler.Start(date, &failure))
                    break;
                if (!filler.Appliance(f, perAppliance, fileName, months)) {
                    failure = LoadStrOfText("Nie można zapisać urządzenia z wiersza %1.").arg(lines[i]);
                    break;
                }
            } catch (const DataSetError& e) {
                failure = e.message();
                break;
            }
            const bool last = i + 1 == rows.size();
            if (perAppliance || last) {
                const int id = filler.Id();
                if (!filler.Finish()) {
                    failure = LoadStrOfText("Nie udało się zapisać protokołu.");
                    break;
                }
                made << QString::number(id);
            }
        }
        if (stopped)
            filler.Discard();
        // Discard comes before the messages are joined, so anything it reports to the collector is
        // included.
        if (!failure.isEmpty()) {
            filler.Discard();
            if (!collect.messages.isEmpty())
                failure += QLatin1Char('\n') + collect.messages.join(QLatin1Char('\n'));
        }
    }
    // The list is reloaded first, because ProtocolNumbers looks up the newly saved protocols in
    // it.
    if (dataProt.protlist_sql->Active())
        dataProt.ReopenAndLocate(*dataProt.protlist_sql, QStringLiteral("id"));
    if (!failure.isEmpty()) {
        prompt.error(
            LoadStrOfText("Import pliku %1 został przerwany. Zaimportowane protokoły: %2.")
                .arg(fileName, made.isEmpty() ? LoadStrOfText("brak") : ProtocolNumbers(dataProt, made)),
            failure);
    } else if (!notes.isEmpty() && !made.isEmpty()) {
        prompt.information(LoadStrOfText("Plik %1 zaimportowano z uwagami:").arg(fileName) + QLatin1Char('\n')
            + notes.join(QLatin1Char('\n')));
    }
    // After a failure or a stop this still holds the protocols saved before it.
    return made;
}

} // namespace vorlix

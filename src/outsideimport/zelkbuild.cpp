/*
 * Builds one protocol from one folder inside a single database transaction. OKBtnClick adds and
 * opens the protocol, FillHeader fills it from Title, and ImportTables runs the importer of each
 * table file found. These steps share ProtData, RootNodeId and RemarkList, which are set only
 * while OKBtnClick runs. Select, Rows and Insert turn database errors into ZelkError, so failures
 * meet in the one place that rolls back. Between steps Pause lets the caller process events, and
 * Stopped is asked before each table.
 */
#include "outsideimport/zelkbuild.h"

#include "base/dataset/field.h"
#include "base/dataset/sqlsupport.h"
#include "base/datetext.h"
#include "database/database.h"
#include "database/writetransaction.h"
#include "outsideimport/zelktables.h"
#include "protocol/pdata.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <cmath>

namespace vorlix
{

namespace zelk
{

    // ImportTables goes through the steps in this order and pairs them by index with the slots of
    // StandardImporters, so a step moved here must move there too. The first step is special: its
    // descriptive page is imported even without a table.
    const std::array<TableStep, TableCount>& TableSteps()
    {
        // untranslated from here: the progress lines are translated where they are shown
        static const std::array<TableStep, TableCount> steps { {
            { QStringLiteral("danep002.db"),
                QStringLiteral("Trwa import danych: Skuteczność samoczynnego wyłączenia..."), 4, 0,
                QStringLiteral("str_opis.002") },
            { QStringLiteral("danep003.db"), QStringLiteral("Trwa import danych: Obowdy w układzie TN-C..."),
                2, 0, QStringLiteral("str_opis.004") },
            { QStringLiteral("danep004.db"), QStringLiteral("Trwa import danych: Obowdy w układzie TN-S..."),
                3, 0, QStringLiteral("str_opis.004") },
            { QStringLiteral("danep005.db"),
                QStringLiteral("Trwa import danych: Wyłączniki róznicowoprądowe..."), 5, 0,
                QStringLiteral("str_opis.005") },
            { QStringLiteral("danep006.db"),
                QStringLiteral("Trwa import danych: Instalacje odgromowe i uziomy..."), 6, 6,
                QStringLiteral("str_opis.006") },
            { QStringLiteral("danep007.db"), QStringLiteral("Trwa import danych: Kable NN i sterownicze..."),
                7, 7, QStringLiteral("str_opis.007") },
            { QStringLiteral("danep012.db"),
                QStringLiteral("Trwa import danych: Odbiorniki zabezpieczone przez wyłączniki "
                               "różnicowoprądowe..."),
                12, 12, QStringLiteral("str_opis.012") },
            { QStringLiteral("danep016.db"), QStringLiteral("Trwa import danych: Natężenie oświeltenia..."),
                8, 8, QStringLiteral("str_opis.016") },
            { QStringLiteral("danep014.db"), QStringLiteral("Trwa import danych: Elektronarzędzia..."), 9, 9,
                QStringLiteral("str_opis.014"), false },
            { QStringLiteral("danep015.db"),
                QStringLiteral("Trwa import danych: Spawarki i transformatory..."), 10, 10,
                QStringLiteral("str_opis.015") },
            { QStringLiteral("danep013.db"), QStringLiteral("Trwa import danych: Uziomy w układzie TT..."),
                14, 14, QStringLiteral("str_opis.013") },
        } };
        // untranslated to here
        return steps;
    }

    ImporterTable StandardImporters()
    {
        ImporterTable table;
        table[0] = ImportDisconnectionTable;
        table[1] = ImportInsulationTncTable;
        table[2] = ImportInsulationTnsTable;
        table[3] = ImportRcdTable;
        table[4] = ImportLightningProtectionTable;
        table[5] = ImportCableTable;
        table[6] = ImportRcdDevicesTable;
        table[7] = ImportLightingTable;
        table[8] = ImportPowerToolsTable;
        table[9] = ImportWeldersTable;
        table[10] = ImportEarthingTable;
        return table;
    }

} // namespace zelk

namespace
{

    // The shared datasets that may hold rows of a rolled-back build, or miss the new ones.
    void RefreshShared(TDataProt& dataProt)
    {
        // Runs after success and failure alike. Only datasets already open are read again; the
        // protocol list is reopened instead and placed by its id.
        for (SqlDataSet* ds : { dataProt.customers_sql, dataProt.objects_sql, dataProt.meters_sql,
                 dataProt.users_sql, dataProt.notes_sql })
            if (ds->Active())
                ds->Refresh();
        if (dataProt.protlist_sql->Active())
            dataProt.ReopenAndLocate(*dataProt.protlist_sql, QStringLiteral("id"));
    }

} // namespace

TZelkBuild::TZelkBuild(TDataProt& dataProt, TSettings& settings)
    : Importers(zelk::StandardImporters())
    , m_dataProt(dataProt)
    , m_settings(settings)
{
}

void TZelkBuild::LogLine(const QString& line)
{
    if (Log)
        Log(line);
}

void TZelkBuild::Pause()
{
    if (LetMessagesRun)
        LetMessagesRun();
}

// Returns the new protocol's id, or -1 when none was kept. A failed step throws, and the handlers
// below turn that into a log line and a rollback. The early returns come before NoConfirm is set,
// so they have nothing to reset.
int TZelkBuild::OKBtnClick()
{
    if (!m_dataProt.Connected())
        return -1;
    if (!m_dataProt.protlist_sql->Active() && !m_dataProt.protlist_sql->Open())
        return -1;
    int id = -1;
    QString error;
    m_dataProt.NoConfirm = true;
    {
        // The block ends the transaction object before RefreshShared runs, so the shared datasets
        // read the final state.
        WriteTransaction transaction(m_dataProt.Connection());
        try {
            if (!transaction.Active())
                throw ZelkError(transaction.LastError());
            id = m_dataProt.AddNewProtocol(1, -1, -1, QDateTime::currentDateTime(), -1, -1);
            if (id <= 0)
                throw ZelkError(LoadStrOfText("Nie można dodać nowego protokołu."));
            TPData data(m_dataProt, m_settings);
            data.ProtId = id;
            data.QuietMode = true;
            data.NoLineHandlers = true;
            if (!data.OpenProtocol(true))
                throw ZelkError(data.LastError().isEmpty()
                        ? LoadStrOfText("Nie można otworzyć nowego protokołu.")
                        : data.LastError());
            // Points at a local object, and FillHeader and ImportTables use it without a test, so
            // they may run only inside this try block.
            ProtData = &data;
            RootNodeId = data.AddStructNode(zelk::RootNodeTitle, StructNodeType::Root, -1, -1, 0, 0, 0);
            if (RootNodeId < 0)
                throw ZelkError(data.LastError());

            LogLine(LoadStrOfText("Rozpoczęcie importu danych z protokołu nr: %1")
                        .arg(zelk::AnsiText(Title.Number)));
            LogLine(LoadStrOfText("Katalog wejściowy:%1").arg(QDir::toNativeSeparators(DataFolder)));
            LogLine(LoadStrOfText("Dodano nowy protokoł."));
            LogLine(LoadStrOfText("Trwa import danych nagłówka i strony końcowej..."));
            Pause();
            FillHeader();

            // Filled before ImportTables, whose importers receive this whole object. Without a
            // remark file the list stays empty. The cap is 10,000 records of 126 bytes, 1,260,000
            // bytes in all.
            RemarkList.clear();
            const QString remarks = zelk::FindFileNoCase(DataFolder, zelk::RemarkFileName);
            // 10,000 remarks are far more than a protocol holds.
            if (const auto raw
                = remarks.isEmpty() ? std::nullopt : zelk::ReadCapped(remarks, 10000LL * zelk::RemarkSize))
                RemarkList = zelk::ConvertRemarkRecords(*raw);
            data.m_values_client->DisableControls();
            Pause();
            ImportTables();
            data.m_values_client->EnableControls();

            // A stop is no error: ImportTables returns early, and the save and commit below still
            // run. The protocol stays, with its header and the tables read so far.
            if (Stopped())
                LogLine(LoadStrOfText("Import przerwano przez użytkownika!"));
            else
                LogLine(LoadStrOfText("Koniec wczytywania danych. Dodano protokół nr: %1")
                            .arg(data.prot_client->FieldByName(QStringLiteral("number_text")).AsString()));
            if (!data.SaveProtocol())
                throw ZelkError(LoadStrOfText("Nie zapisano protokołu."));
            if (!transaction.Commit())
                throw ZelkError(transaction.LastError());
        } catch (const ZelkError& e) {
            error = e.message();
        } catch (const DataSetError& e) {
            error = e.message();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        // data ended with the try block, on success as on failure, so the pointer would dangle
        // from here on.
        ProtData = nullptr;
        RootNodeId = -1;
        RemarkList.clear();
        // id may already hold the number of the added row, which the rollback removes, so it goes
        // back to -1 for the caller.
        if (!error.isEmpty()) {
            transaction.Rollback();
            id = -1;
            LogLine(LoadStrOfText("Błąd importu: %1").arg(error));
        }
    }
    m_dataProt.NoConfirm = false;
    RefreshShared(m_dataProt);
    // Only a committed build moves the dialog's next starting point, and to the folder browsed,
    // not to the protocol folder DataFolder.
    if (id > 0 && !BrowsedFolder.isEmpty())
        m_settings.ZelkProgramDir = QDir::toNativeSeparators(BrowsedFolder);
    return id;
}

// Values are set only in an open edit. The customer, object and meter steps in between work on the
// same protocol, so the edit is asked for again after them. An unknown test type, weather or net
// leaves its field as the new protocol has it.
void TZelkBuild::FillHeader()
{
    TPData& data = *ProtData;
    SqlDataSet& prot = *data.prot_client;
    auto set = [&prot](const char* name, const QVariant& value) {
        prot.FieldByName(QLatin1String(name)).SetValue(value);
    };
    if (!data.BeginProtocolEdit())
        throw ZelkError(LoadStrOfText("Nie można zmienić nagłówka protokołu."));
    set("number_text", zelk::AnsiText(Title.Number));
    set("nonoparse", 1);
    set("pagebreaks", 1);
    const auto dayText = [](const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); };
    // A title without a date holds zero, which reads as 30 December 1899;
    // that and the years no inspection has are no date at all. The new
    // protocol's print date is today's then.
    const QDate execDate = zelk::PlausibleDate(Title.ExecDate.date()) ? Title.ExecDate.date() : QDate();
    if (execDate.isValid())
        set("print_date", WallClock(execDate));
    else
        LogLine(LoadStrOfText("Brak daty wykonania protokołu, przyjęto datę %1.")
                    .arg(dayText(prot.FieldByName(QStringLiteral("print_date")).AsDateTime().date())));
    // The title has only month and year, so the first of the month is taken: 5 and 2014 give
    // 2014-05-01. Month 13 or year 0 falls back to the execution date, or else to today. The
    // result must be a valid date, because next_date is 1830 days after it, here 2019-05-05.
    QDate measDate(Title.MeasYear, Title.MeasMonth, 1);
    if (Title.MeasMonth < 1 || Title.MeasMonth > 12 || !zelk::PlausibleDate(measDate)) {
        measDate = execDate.isValid() ? execDate : QDate::currentDate();
        LogLine(Title.MeasMonth == 0 && Title.MeasYear == 0
                ? LoadStrOfText("Brak miesiąca i roku pomiarów, przyjęto datę %1.").arg(dayText(measDate))
                : LoadStrOfText("Nieprawidłowy miesiąc lub rok pomiarów (%1/%2), przyjęto datę %3.")
                      .arg(Title.MeasMonth)
                      .arg(Title.MeasYear)
                      .arg(dayText(measDate)));
    }
    set("meas_date", WallClock(measDate));
    const QByteArray& test = Title.TestType;
    if (test == "okresowe")
        set("type_id", 1);
    else if (test == "po remoncie")
        set("type_id", 2);
    else if (test == "nowa instalacja")
        set("type_id", 3);
    Pause();

    const auto [customerId, objectId] = CustomerAndObjectStep();
    data.SetCustomerAndObject(customerId, objectId, true);
    Pause();
    MeterStep();

    if (!data.BeginProtocolEdit())
        throw ZelkError(LoadStrOfText("Nie można zmienić nagłówka protokołu."));
    // Converted before comparing, because "słoneczna" has a letter outside ASCII, which the record
    // holds as a Windows-1250 byte. The test types above are plain ASCII and are compared as
    // bytes.
    const QString weather = zelk::AnsiText(Title.Weather);
    if (weather == QStringLiteral("słoneczna")) // untranslated: the word in the peer's file
        set("meas_weather_id", 1);
    else if (weather == QLatin1String("pochumrno"))
        set("meas_weather_id", 2);
    else if (weather == QLatin1String("deszczowa"))
        set("meas_weather_id", 3);
    static const char* const nets[] = { "TN-C", "TN-S", "TN-C-S", "TT", "IT" };
    // The whole text must match, so "TN-C-S" is not taken for "TN-C"; at index 2 it gives net_id
    // 3. Reordering nets would change the stored ids.
    for (int i = 0; i < 5; ++i)
        if (Title.NetType == nets[i])
            set("net_id", i + 1);
    for (const auto& [column, text] :
        { std::pair { "voltage_uo", &Title.Uo }, { "voltage_ul", &Title.Ul } }) {
        // Stored as a whole number: "230 V" gives 230, "49,6 V" gives 50. Without a leading number
        // the field keeps its value, and the log quotes both.
        const QString value = zelk::AnsiText(*text);
        if (const auto number = zelk::LeadingNumber(value))
            set(column, std::round(*number));
        else
            LogLine(LoadStrOfText("Nieczytelne napięcie %1 \"%2\", pozostawiono %3 V.")
                        .arg(QLatin1String(column) == QLatin1String("voltage_uo") ? QStringLiteral("Uo")
                                                                                  : QStringLiteral("Ul"),
                            value, prot.FieldByName(QLatin1String(column)).AsString()));
    }
    Pause();
    const QString notes = zelk::FindFileNoCase(DataFolder, zelk::NotesFileName);
    // The notes page of a protocol; a few megabytes are far more than it holds.
    if (const auto raw = notes.isEmpty() ? std::nullopt : zelk::ReadCapped(notes, 8 << 20))
        set("notes", zelk::AnsiText(*raw));
    set("decision", zelk::AnsiText(Title.Decision.Text1));
    set("next_date", WallClock(measDate.addDays(1830)));
    set("next_date_noprint", 1);
    Pause();
    PerformerStep();
    // Post is needed only while an edit is open; a record already back in Browse has nothing left
    // to write.
    if (prot.State() != DataSetState::Browse && !prot.Post())
        throw ZelkError(prot.LastError());
    Pause();
}

void TZelkBuild::ImportTables()
{
    const auto& steps = zelk::TableSteps();
    for (int i = 0; i < zelk::TableCount; ++i) {
        // Asked before each table, so a stop made during Pause takes effect before the next
        // importer starts.
        if (Stopped())
            return;
        const zelk::TableStep& step = steps[size_t(i)];
        LogLine(LoadStrOfText(step.progress));
        const QString path = zelk::FindFileNoCase(DataFolder, step.fileName);
        // No value means no file, no importer or an importer that returned nothing. A count of 0
        // is still a result: it sets the filter and brings the page.
        std::optional<int> added;
        if (Importers[size_t(i)] && !path.isEmpty())
            added = Importers[size_t(i)](*this, path);
        if (added) {
            LogLine(LoadStrOfText("Zaimportowano %1 pomiarów.").arg(*added));
            // A later table overwrites the filter of an earlier one: danep006.db sets 6, and
            // danep007.db after it sets 7. With 0 the header stays as it is.
            if (step.kindFilter > 0) {
                if (!ProtData->BeginProtocolEdit())
                    throw ZelkError(LoadStrOfText("Nie można zmienić nagłówka protokołu."));
                ProtData->prot_client->FieldByName(QStringLiteral("kind_filter")).SetValue(step.kindFilter);
            }
        } else if (step.logMissing) {
            LogLine(LoadStrOfText("Brak pomiarów."));
        }
        // The first table's page comes with every protocol.
        if (added || i == 0)
            ImportDescriptivePage(step.page, step.kind);
        Pause();
    }
}

// No row and a NULL both come back as no value. A database error throws instead, so it can't pass
// for an empty result.
std::optional<QVariant> TZelkBuild::Select(const QString& sql, const QVariantMap& params)
{
    QString error;
    const auto value = SelectValue(m_dataProt.Connection(), sql, params, &error);
    if (!error.isEmpty())
        throw ZelkError(error);
    if (!value || value->isNull())
        return std::nullopt;
    return value;
}

// Copies all records before returning, so the caller can run other statements while going through
// them. Forward-only must be set before exec; it spares the driver from caching rows already
// passed.
std::vector<QSqlRecord> TZelkBuild::Rows(const QString& sql, const QVariantMap& params)
{
    QSqlQuery query(m_dataProt.Connection());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw ZelkError(DatabaseErrorText(query.lastError()));
    BindValues(query, m_dataProt.DatabaseDialect(), params);
    if (!query.exec())
        throw ZelkError(DatabaseErrorText(query.lastError()));
    std::vector<QSqlRecord> rows;
    while (query.next())
        rows.push_back(query.record());
    return rows;
}

// Values are bound as v0, v1 and so on, numbered by the names gathered so far: two columns give
// VALUES (:v0,:v1). Column names are quoted for the dialect, the table name goes in as it stands.
// values needs at least one entry, or the column list would be empty.
int TZelkBuild::Insert(const QString& table, const QList<QPair<QString, QVariant>>& values)
{
    const Dialect dialect = m_dataProt.DatabaseDialect();
    QStringList names;
    QStringList marks;
    QVariantMap params;
    for (const auto& [column, value] : values) {
        const QString key = QStringLiteral("v%1").arg(names.size());
        names << QuoteName(dialect, column);
        marks << QLatin1Char(':') + key;
        params.insert(key, value);
    }
    const auto id = Select(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING id")
                               .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
        params);
    // RETURNING makes the INSERT yield the new id, which is why Select can run it; no value means
    // there is no id to return.
    if (!id)
        throw ZelkError(LoadStrOfText("Nie dodano wiersza do tabeli %1.").arg(table));
    return id->toInt();
}

} // namespace vorlix

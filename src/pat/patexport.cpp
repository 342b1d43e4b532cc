#include "pat/patexport.h"

#include "base/appservices.h"
#include "pat/mcustomer.h"
#include "pat/mobject.h"
#include "pat/recordsupport.h"
#include "pat/testerfile.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

namespace vorlix
{

namespace
{

    // A code as the tester keeps it (cut to its column), so that it is found again.
    QString fitted(TesterDb& file, const QString& table, const QString& column, const QString& code)
    {
        const QHash<QString, int>& widths = file.TextWidths(table);
        return widths.contains(column) ? code.left(widths.value(column)) : code;
    }

    // The codes of one tester table, read once and kept as the export adds
    // rows: a lookup per appliance would read the whole table every time.
    // Matches as TesterFindCode does (SQLite's lower() folds only ASCII),
    // the lowest key first. With each code its owner's key (an appliance's
    // customer), so that a code taken by another customer can be told.
    class CodeIndex
    {
    public:
        // statement: the key, the code and optionally the owner's key of every row, by key.
        explicit CodeIndex(QString statement)
            : m_statement(std::move(statement))
        {
        }
        // Room for the codes an export may add.
        void Reserve(qsizetype count) { m_keys.reserve(count); }
        qint64 Find(TesterDb& file, const QString& code)
        {
            if (code.isEmpty())
                return -1;
            if (!m_loaded) {
                std::vector<TesterRow> rows;
                if (!file.Select(m_statement, {}, &rows))
                    return -1;
                for (const TesterRow& row : rows)
                    Added(row.value(1).toString(), row.value(0).toLongLong(),
                        row.size() > 2 && !row.value(2).isNull() ? row.value(2).toLongLong() : -1);
                m_loaded = true;
            }
            // A customer's code comes again for each of its appliances and an
            // appliance's is added right after its lookup: the last one is kept.
            if (!m_last || code != m_last->code) {
                QString foldedCode = folded(code);
                const Entry entry = m_keys.value(foldedCode, Entry {});
                m_last = Last { code, std::move(foldedCode), entry };
            }
            return m_last->entry.key;
        }
        // The owner of the code Find found last; -1 when not known.
        qint64 Owner() const { return m_last ? m_last->entry.owner : -1; }
        // The code of a key, as the file holds it.
        QString CodeOf(qint64 key) const { return m_codes.value(key); }
        void Added(const QString& code, qint64 key, qint64 owner = -1)
        {
            if (key <= 0 || code.isEmpty())
                return;
            const QString foldedCode = m_last && code == m_last->code ? m_last->folded : folded(code);
            m_last.reset();
            m_codes.insert(key, code);
            const auto kept = m_keys.find(foldedCode);
            if (kept == m_keys.end())
                m_keys.insert(foldedCode, Entry { key, owner });
            else if (key < kept->key)
                *kept = Entry { key, owner };
        }

    private:
        static QString folded(const QString& code)
        {
            const auto upper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
            // A code with nothing to fold is not copied.
            if (std::none_of(code.cbegin(), code.cend(), upper))
                return code;
            QString out = code;
            for (QChar& c : out) {
                if (upper(c))
                    c = QChar(c.unicode() + ('a' - 'A'));
            }
            return out;
        }
        struct Entry {
            qint64 key = -1;
            qint64 owner = -1;
        };
        struct Last {
            QString code, folded;
            Entry entry;
        };
        QString m_statement;
        QHash<QString, Entry> m_keys;
        QHash<qint64, QString> m_codes;
        std::optional<Last> m_last;
        bool m_loaded = false;
    };

    // How an appliance's name appears in the closing box.
    QString applianceName(const TMObject& object)
    {
        return object.id_txt.isEmpty() ? QStringLiteral("\"%1\"").arg(object.description) : object.id_txt;
    }

    // What differs between the testers: where the codes are, how the codes
    // are fitted to the file, and how a customer and an appliance are
    // written (each answers its new key, or -1).
    struct TesterSide {
        QString customerCodes; // key and code of every customer, by key
        QString applianceCodes; // key, code and customer's key of every appliance, by key
        std::function<void(TMObject& object, TMCustomer& customer)> fit;
        std::function<qint64(TMCustomer& customer)> saveCustomer;
        std::function<qint64(TMObject& object)> saveAppliance;
    };

    // The reasons an appliance is not written whatever the tester.
    std::optional<QString> codesMissing(const TMObject& object, const TMCustomer& customer)
    {
        if (customer.id_txt.isEmpty())
            return LoadStr(92830);
        if (object.id_txt.isEmpty())
            return LoadStr(92829);
        return std::nullopt;
    }

    // The appliance's code is in the file already: under its own customer
    // (an export before, or twice in this one) or under another.
    QString takenCode(const CodeIndex& customers, qint64 owner, qint64 customerKey)
    {
        if (owner < 1 || owner == customerKey)
            return LoadStr(92827);
        const QString other = customers.CodeOf(owner);
        return LoadStr(92828).arg(other.isEmpty() ? QString::number(owner) : other);
    }

    int writeDevices(TesterDb& file, const QSqlDatabase& db, AppServices& app, const QStringList& ids,
        bool* stopped, QList<SkippedAppliance>* skipped, const TesterSide& side)
    {
        CodeIndex customerCodes(side.customerCodes);
        CodeIndex applianceCodes(side.applianceCodes);
        applianceCodes.Reserve(ids.size());
        // One appliance with its customer: nothing when its row was added,
        // else why not (the file's own failures are the file's Error()).
        const auto write = [&](TMObject& object, TMCustomer& customer) -> std::optional<QString> {
            if (side.fit)
                side.fit(object, customer);
            if (customer.id_txt.isEmpty())
                return codesMissing(object, customer);
            qint64 key = customerCodes.Find(file, customer.id_txt);
            if (key < 0 && !file.Failed()) {
                customer.id = -1;
                key = side.saveCustomer(customer);
                customerCodes.Added(customer.id_txt, key);
            }
            if (const auto missing = codesMissing(object, customer))
                return missing;
            if (key < 1 || file.Failed())
                return LoadStr(92834);
            if (applianceCodes.Find(file, object.id_txt) >= 0)
                return takenCode(customerCodes, applianceCodes.Owner(), key);
            object.customer_id = key;
            object.id = -1;
            const qint64 added = side.saveAppliance(object);
            applianceCodes.Added(object.id_txt, added, key);
            return added > 0 ? std::nullopt : std::optional<QString>(LoadStr(92834));
        };
        *stopped = false;
        skipped->clear();
        int written = 0;
        app.ShowStatusProgress(1, 0, LoadStrOfText("Eksport do miernika..."), int(ids.size()));
        // The appliances and their customers are read a thousand at a time
        // (one statement each; every statement also costs the file's lock or
        // a round trip), not two reads of the program's database per appliance.
        constexpr int Slice = 1000;
        std::vector<TMObject> objects;
        QHash<int, qsizetype> objectAt; // by id, into objects
        QHash<int, TMCustomer> customers;
        for (int i = 0; i < ids.size(); ++i) {
            if (!app.ShowStatusProgress(0, i, {}, 0)) {
                *stopped = true;
                break;
            }
            if (i % Slice == 0) {
                QList<int> objectKeys;
                for (const QString& id : ids.mid(i, Slice))
                    objectKeys.append(id.toInt());
                objects = TMObject::LoadMany(db, objectKeys);
                objectAt.clear();
                objectAt.reserve(qsizetype(objects.size()));
                QList<int> customerKeys;
                for (qsizetype at = 0; at < qsizetype(objects.size()); ++at) {
                    const TMObject& object = objects[size_t(at)];
                    objectAt.insert(int(object.id), at);
                    if (!customers.contains(int(object.customer_id)))
                        customerKeys.append(int(object.customer_id));
                }
                customers.insert(TMCustomer::LoadMany(db, customerKeys));
            }
            // New copies for every appliance: nothing of the one before carries over.
            const auto at = objectAt.constFind(ids[i].toInt());
            const TMObject* loadedObject = at == objectAt.cend() ? nullptr : &objects[size_t(*at)];
            const auto loadedCustomer
                = loadedObject ? customers.constFind(int(loadedObject->customer_id)) : customers.cend();
            if (loadedCustomer == customers.cend()) {
                skipped->append(
                    { loadedObject ? applianceName(*loadedObject) : QStringLiteral("id %1").arg(ids[i]),
                        LoadStr(92831) });
                continue;
            }
            TMObject object = *loadedObject;
            TMCustomer customer = *loadedCustomer;
            const std::optional<QString> notWritten = write(object, customer);
            if (file.Failed())
                break;
            if (notWritten)
                skipped->append({ applianceName(*loadedObject), *notWritten });
            else
                ++written;
        }
        app.ShowStatusProgress(-1, 0, {}, 0);
        return *stopped || file.Failed() ? -1 : written;
    }

    // An existing file must hold the tester's layout before anything opens it for writing.
    template <class Open, class Write>
    TesterExport exportTo(const QString& path, const TesterLayout& layout, const QSqlDatabase& db,
        const QStringList& objectIds, const QStringList& customerIds, Open open, Write write)
    {
        TesterExport result;
        if (QFileInfo::exists(path) && !TesterFile::Check(path, layout, &result.problem))
            return result;
        const QStringList ids = ExportedObjectIds(db, objectIds, customerIds);
        auto file = open(&result.problem);
        if (!file)
            return result;
        bool stopped = false;
        result.chosen = int(ids.size());
        QList<SkippedAppliance> skipped;
        const int written = write(*file, ids, &stopped, &skipped);
        if (stopped) {
            result.problem = LoadStrOfText("Eksport został przerwany; plik %1 pozostał bez zmian.").arg(path);
            return result;
        }
        if (written < 0 || !file->Commit()) {
            result.problem
                = LoadStrOfText("Nie udało się zapisać danych do pliku %1; plik pozostał bez zmian.\n%2")
                      .arg(path, file->Error());
            return result;
        }
        result.written = written;
        result.skipped = std::move(skipped);
        return result;
    }

} // namespace

QStringList ExportedObjectIds(
    const QSqlDatabase& db, const QStringList& objectIds, const QStringList& customerIds)
{
    if (customerIds.isEmpty())
        return objectIds;
    QList<int> keys;
    for (const QString& id : customerIds)
        keys.append(id.toInt());
    // The customers found and their appliances in two reads, not two per customer.
    QSet<int> found;
    if (!pat::ProgramSelectByIds(db, QStringLiteral("SELECT id FROM customers"), keys,
            [&found](const QVariantList& row) { found.insert(row[0].toInt()); }))
        return {};
    QHash<int, std::vector<qint64>> appliances;
    if (!pat::ProgramSelectByIds(
            db, QStringLiteral("SELECT customer_id, id FROM objects WHERE type = 1"), keys,
            [&appliances](
                const QVariantList& row) { appliances[row[0].toInt()].push_back(row[1].toLongLong()); },
            QStringLiteral("customer_id")))
        return {};
    QStringList ids;
    for (const int key : std::as_const(keys)) {
        if (!found.contains(key))
            continue;
        // Each customer's in id order.
        std::vector<qint64>& own = appliances[key];
        std::sort(own.begin(), own.end());
        for (const qint64 id : own)
            ids.append(QString::number(id));
    }
    return ids;
}

int WriteSt755Devices(TesterDb& file, const QSqlDatabase& db, AppServices& app, const QStringList& ids,
    bool* stopped, QList<SkippedAppliance>* skipped)
{
    TesterSide side;
    side.customerCodes = QStringLiteral("SELECT Kunden_Index, Kunden_Name FROM Kunden ORDER BY Kunden_Index");
    side.applianceCodes = QStringLiteral(
        "SELECT Geraete_Index, Geraete_ID, Geraete_Kunden_Index FROM Geraete ORDER BY Geraete_Index");
    side.fit = [&file](TMObject& object, TMCustomer& customer) {
        customer.id_txt
            = fitted(file, QStringLiteral("Kunden"), QStringLiteral("Kunden_Name"), customer.id_txt);
        object.id_txt = fitted(file, QStringLiteral("Geraete"), QStringLiteral("Geraete_ID"), object.id_txt);
    };
    side.saveCustomer = [&file](TMCustomer& customer) { return customer.SaveToBenning(file, -1); };
    side.saveAppliance = [&file](TMObject& object) { return object.SaveToBenning(file, -1); };
    return writeDevices(file, db, app, ids, stopped, skipped, side);
}

int WritePat450Devices(TesterDb& file, const QSqlDatabase& db, bool customerLocation, AppServices& app,
    const QStringList& ids, bool* stopped, QList<SkippedAppliance>* skipped)
{
    QHash<qint64, qint64> sites;
    TesterSide side;
    side.customerCodes = QStringLiteral("SELECT ClientIndex, ClientId FROM Client ORDER BY ClientIndex");
    side.applianceCodes
        = QStringLiteral("SELECT Asset.AssetIndex, Asset.AssetId, Location.ClientIndex FROM Asset "
                         "LEFT JOIN Location ON Location.LocationIndex = Asset.LocationIndex ORDER "
                         "BY Asset.AssetIndex");
    side.saveCustomer = [&file](TMCustomer& customer) { return customer.SaveToMegger(file, -1); };
    side.saveAppliance = [&](TMObject& object) {
        object.MeggerCustomerLocation = customerLocation;
        object.MeggerSites = &sites;
        return object.SaveToMegger(file, -1);
    };
    return writeDevices(file, db, app, ids, stopped, skipped, side);
}

TesterExport ExportToSt755(const QSqlDatabase& db, AppServices& app, const QString& path,
    const QStringList& objectIds, const QStringList& customerIds)
{
    return exportTo(
        path, St755Layout(), db, objectIds, customerIds,
        [&path](QString* problem) { return OpenSt755Database(path, problem); },
        [&](TesterDb& file, const QStringList& ids, bool* stopped, QList<SkippedAppliance>* skipped) {
            return WriteSt755Devices(file, db, app, ids, stopped, skipped);
        });
}

TesterExport ExportToPat450(const QSqlDatabase& db, const TSettings& settings, AppServices& app,
    const QString& path, const QStringList& objectIds, const QStringList& customerIds)
{
    return exportTo(
        path, Pat450Layout(), db, objectIds, customerIds,
        [&](QString* problem) { return OpenPat450Database(path, settings, problem); },
        [&](TesterDb& file, const QStringList& ids, bool* stopped, QList<SkippedAppliance>* skipped) {
            return WritePat450Devices(file, db, settings.MeggerCustomerLocation, app, ids, stopped, skipped);
        });
}

QString TesterExportSummary(const QString& path, const TesterExport& done)
{
    // A box, not a report: the first skipped appliances, then how many more.
    constexpr int Named = 15;
    QStringList lines { LoadStr(done.written > 0 ? 23100 : 92833), path,
        LoadStr(92824) + QStringLiteral(": ") + QString::number(done.chosen),
        LoadStr(92825) + QStringLiteral(": ") + QString::number(qMax(done.written, 0)),
        LoadStr(92826) + QStringLiteral(": ") + QString::number(done.skipped.size()) };
    for (qsizetype i = 0; i < done.skipped.size() && i < Named; ++i)
        lines << QStringLiteral("  %1: %2").arg(done.skipped[i].name, done.skipped[i].reason);
    if (done.skipped.size() > Named)
        lines << QStringLiteral("  ") + LoadStr(92832).arg(done.skipped.size() - Named);
    return lines.join(QLatin1Char('\n'));
}

} // namespace vorlix

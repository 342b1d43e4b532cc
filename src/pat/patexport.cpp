#include "pat/patexport.h"

#include "base/appservices.h"
#include "pat/mcustomer.h"
#include "pat/mobject.h"
#include "pat/recordsupport.h"
#include "pat/testerfile.h"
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

    const QString ProgressText = QStringLiteral("Eksport do miernika...");

    // A code as the tester keeps it (cut to its column), so that it is found again.
    QString fitted(TesterDb& file, const QString& table, const QString& column, const QString& code)
    {
        const QHash<QString, int>& widths = file.TextWidths(table);
        return widths.contains(column) ? code.left(widths.value(column)) : code;
    }

    // The codes of one tester table, read once and kept as the export adds
    // rows: a lookup per appliance would read the whole table every time.
    // Matches as TesterFindCode does (SQLite's lower() folds only ASCII),
    // the lowest key first.
    class CodeIndex
    {
    public:
        CodeIndex(QString table, QString keyColumn, QString codeColumn)
            : m_table(std::move(table))
            , m_keyColumn(std::move(keyColumn))
            , m_codeColumn(std::move(codeColumn))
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
                if (!file.Select(QStringLiteral("SELECT %2, %3 FROM %1 ORDER BY %2").arg(m_table, m_keyColumn, m_codeColumn),
                        {}, &rows))
                    return -1;
                for (const TesterRow& row : rows)
                    Added(row.value(1).toString(), row.value(0).toLongLong());
                m_loaded = true;
            }
            // A customer's code comes again for each of its appliances and an
            // appliance's is added right after its lookup: the last one is kept.
            if (!m_last || code != m_last->code) {
                QString foldedCode = folded(code);
                const qint64 key = m_keys.value(foldedCode, -1);
                m_last = Last { code, std::move(foldedCode), key };
            }
            return m_last->key;
        }
        void Added(const QString& code, qint64 key)
        {
            if (key <= 0 || code.isEmpty())
                return;
            const QString foldedCode = m_last && code == m_last->code ? m_last->folded : folded(code);
            m_last.reset();
            const auto kept = m_keys.find(foldedCode);
            if (kept == m_keys.end())
                m_keys.insert(foldedCode, key);
            else
                *kept = std::min(*kept, key);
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
        struct Last {
            QString code, folded;
            qint64 key;
        };
        QString m_table, m_keyColumn, m_codeColumn;
        QHash<QString, qint64> m_keys;
        std::optional<Last> m_last;
        bool m_loaded = false;
    };

    // Writes one appliance with its customer; true when its row was added.
    using DeviceWriter = std::function<bool(TMObject& object, TMCustomer& customer)>;

    int writeDevices(TesterDb& file, const QSqlDatabase& db, AppServices& app, const QStringList& ids, bool* stopped,
        const DeviceWriter& write)
    {
        *stopped = false;
        int written = 0;
        app.ShowStatusProgress(1, 0, ProgressText, int(ids.size()));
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
            if (at == objectAt.cend())
                continue;
            const TMObject& loadedObject = objects[size_t(*at)];
            const auto loadedCustomer = customers.constFind(int(loadedObject.customer_id));
            if (loadedCustomer == customers.cend())
                continue;
            TMObject object = loadedObject;
            TMCustomer customer = *loadedCustomer;
            if (write(object, customer))
                ++written;
            if (file.Failed())
                break;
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
        const int written = write(*file, ids, &stopped);
        if (stopped) {
            result.problem = QStringLiteral("Eksport został przerwany; plik %1 pozostał bez zmian.").arg(path);
            return result;
        }
        if (written < 0 || !file->Commit()) {
            result.problem = QStringLiteral("Nie udało się zapisać danych do pliku %1; plik pozostał bez zmian.\n%2")
                                 .arg(path, file->Error());
            return result;
        }
        result.written = written;
        return result;
    }

} // namespace

QStringList ExportedObjectIds(const QSqlDatabase& db, const QStringList& objectIds, const QStringList& customerIds)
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
    if (!pat::ProgramSelectByIds(db, QStringLiteral("SELECT customer_id, id FROM objects WHERE type = 1"), keys,
            [&appliances](const QVariantList& row) { appliances[row[0].toInt()].push_back(row[1].toLongLong()); },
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

int WriteSt755Devices(TesterDb& file, const QSqlDatabase& db, AppServices& app, const QStringList& ids, bool* stopped)
{
    CodeIndex customers(QStringLiteral("Kunden"), QStringLiteral("Kunden_Index"), QStringLiteral("Kunden_Name"));
    CodeIndex appliances(QStringLiteral("Geraete"), QStringLiteral("Geraete_Index"), QStringLiteral("Geraete_ID"));
    appliances.Reserve(ids.size());
    return writeDevices(file, db, app, ids, stopped, [&](TMObject& object, TMCustomer& customer) {
        customer.id_txt = fitted(file, QStringLiteral("Kunden"), QStringLiteral("Kunden_Name"), customer.id_txt);
        object.id_txt = fitted(file, QStringLiteral("Geraete"), QStringLiteral("Geraete_ID"), object.id_txt);
        qint64 key = customers.Find(file, customer.id_txt);
        if (key < 0 && !file.Failed()) {
            customer.id = -1;
            key = customer.SaveToBenning(file, -1);
            customers.Added(customer.id_txt, key);
        }
        if (key < 1 || appliances.Find(file, object.id_txt) >= 0 || file.Failed())
            return false;
        object.customer_id = key;
        object.id = -1;
        const qint64 added = object.SaveToBenning(file, -1);
        appliances.Added(object.id_txt, added);
        return added > 0;
    });
}

int WritePat450Devices(TesterDb& file, const QSqlDatabase& db, bool customerLocation, AppServices& app,
    const QStringList& ids, bool* stopped)
{
    CodeIndex customers(QStringLiteral("Client"), QStringLiteral("ClientIndex"), QStringLiteral("ClientId"));
    CodeIndex appliances(QStringLiteral("Asset"), QStringLiteral("AssetIndex"), QStringLiteral("AssetId"));
    appliances.Reserve(ids.size());
    QHash<qint64, qint64> sites;
    return writeDevices(file, db, app, ids, stopped, [&](TMObject& object, TMCustomer& customer) {
        qint64 key = customers.Find(file, customer.id_txt);
        if (key < 0 && !file.Failed()) {
            customer.id = -1;
            key = customer.SaveToMegger(file, -1);
            customers.Added(customer.id_txt, key);
        }
        if (key < 1 || appliances.Find(file, object.id_txt) >= 0 || file.Failed())
            return false;
        object.customer_id = key;
        object.id = -1;
        object.MeggerCustomerLocation = customerLocation;
        object.MeggerSites = &sites;
        const qint64 added = object.SaveToMegger(file, -1);
        appliances.Added(object.id_txt, added);
        return added > 0;
    });
}

TesterExport ExportToSt755(const QSqlDatabase& db, AppServices& app, const QString& path, const QStringList& objectIds,
    const QStringList& customerIds)
{
    return exportTo(
        path, St755Layout(), db, objectIds, customerIds,
        [&path](QString* problem) { return OpenSt755Database(path, problem); },
        [&](TesterDb& file, const QStringList& ids, bool* stopped) {
            return WriteSt755Devices(file, db, app, ids, stopped);
        });
}

TesterExport ExportToPat450(const QSqlDatabase& db, const TSettings& settings, AppServices& app, const QString& path,
    const QStringList& objectIds, const QStringList& customerIds)
{
    return exportTo(
        path, Pat450Layout(), db, objectIds, customerIds,
        [&](QString* problem) { return OpenPat450Database(path, settings, problem); },
        [&](TesterDb& file, const QStringList& ids, bool* stopped) {
            return WritePat450Devices(file, db, settings.MeggerCustomerLocation, app, ids, stopped);
        });
}

} // namespace vorlix

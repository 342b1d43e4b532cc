/*
 * Stores tester results as protocols, one run at a time. The run loop asks a plan maker for each
 * item's plan and hands it to the write step, which resolves customer, appliance, meter and
 * performer to ids, then feeds the shared writer and commits last. That commit nests in the run's
 * own transaction, so protocols become permanent only when the run commits. Ids found so far are
 * shared across the run to spare lookups. Failures travel upward as text in *error.
 */
#include "pat/patimport.h"

#include "base/appservices.h"
#include "base/prompt.h"
#include "database/database.h"
#include "database/writetransaction.h"
#include "pat/recordsupport.h"
#include "protocol/newprotocolwriter.h"
#include "protocol/pdata.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QSqlQuery>

namespace vorlix
{

namespace
{

    // While a protocol is written, the errors its steps would show are kept
    // and reported once, with the run's outcome; questions go on as asked.
    class KeepingPrompt : public Prompt
    {
    public:
        // The prompt in force is read before this one takes its place, so the forwarding calls
        // reach that one and not this object.
        KeepingPrompt()
            : m_outer(&Prompt::current())
        {
            Prompt::install(this);
        }
        ~KeepingPrompt() override { Prompt::install(m_outer); }
        int ask(Icon icon, const QString& text, int buttons, int defaultButton) override
        {
            return m_outer->ask(icon, text, buttons, defaultButton);
        }
        int choose(Icon icon, const QString& text, const QStringList& captions, int defaultIndex) override
        {
            return m_outer->choose(icon, text, captions, defaultIndex);
        }
        void notify(Icon icon, const QString& text, const QString& detail) override
        {
            if (icon != Icon::Error && icon != Icon::Warning) {
                m_outer->notify(icon, text, detail);
                return;
            }
            // Once an error is held, later ones are dropped. Text A with detail B is kept as A, a
            // line break, then B.
            if (first.isEmpty())
                first = detail.isEmpty() ? text : text + QLatin1Char('\n') + detail;
        }
        QString openFileName(const QString& caption, const QString& dir, const QString& filter) override
        {
            return m_outer->openFileName(caption, dir, filter);
        }
        QString saveFileName(const QString& caption, const QString& path, const QString& filter) override
        {
            return m_outer->saveFileName(caption, path, filter);
        }
        QString openFileNameAndFilter(
            const QString& caption, const QString& dir, const QString& filter, int* entry) override
        {
            return m_outer->openFileNameAndFilter(caption, dir, filter, entry);
        }
        QString saveFileNameAndFilter(const QString& caption, const QString& path, const QString& filter,
            int* entry, bool confirmOverwrite = true) override
        {
            return m_outer->saveFileNameAndFilter(caption, path, filter, entry, confirmOverwrite);
        }
        QString folderName(const QString& caption, const QString& dir) override
        {
            return m_outer->folderName(caption, dir);
        }
        std::optional<QString> inputText(
            const QString& caption, const QString& label, const QString& value) override
        {
            return m_outer->inputText(caption, label, value);
        }
        QString first;

    private:
        Prompt* m_outer;
    };

    // The run's savepoints (one per protocol) keep their journals in memory
    // on a file database: on disk each would write every page its protocol
    // touches to a temporary file. Set before the run's transaction begins,
    // which is when the file takes it; the connection's own setting after.
    class MemoryJournals
    {
    public:
        explicit MemoryJournals(const QSqlDatabase& db)
            : m_db(db)
        {
            // With a transaction already open the setting is left alone; m_before stays -1 and the
            // destructor does nothing.
            if (DialectOf(db) != Dialect::File || TransactionDepth(db) > 0)
                return;
            QSqlQuery q(m_db);
            if (q.exec(QStringLiteral("PRAGMA temp_store")) && q.next())
                m_before = q.value(0).toInt();
            q.finish();
            // A failed change resets the mark, so no setting is restored that was never altered.
            if (m_before >= 0 && !q.exec(QStringLiteral("PRAGMA temp_store = MEMORY")))
                m_before = -1;
        }
        ~MemoryJournals()
        {
            if (m_before >= 0)
                QSqlQuery(m_db).exec(QStringLiteral("PRAGMA temp_store = %1").arg(m_before));
        }

    private:
        QSqlDatabase m_db;
        int m_before = -1;
    };

    QString failed(const KeepingPrompt& kept, const QString& text)
    {
        return kept.first.isEmpty() ? text : text + QLatin1Char('\n') + kept.first;
    }

} // namespace

// The SQL only narrows the candidates and Qt's comparison settles the match. Rows come by
// ascending id, so with code A1 on ids 4 and 9 the answer is 4. A failed select also gives -1.
int FindCustomerObject(const QSqlDatabase& db, int customerId, const QString& code)
{
    if (customerId < 1 || code.isEmpty())
        return -1;
    std::vector<QVariantList> rows;
    if (!pat::ProgramSelect(db,
            QStringLiteral("SELECT id, id_txt FROM objects WHERE customer_id = ? AND lower(id_txt) = "
                           "lower(CAST(? AS VARCHAR)) ORDER BY id"),
            { customerId, code }, &rows))
        return -1;
    for (const QVariantList& row : rows)
        if (QString::compare(row.value(1).toString(), code, Qt::CaseInsensitive) == 0)
            return row.value(0).toInt();
    return -1;
}

// Customer comes before appliance, because the appliance is searched and inserted under the
// customer's id. Rows inserted before a later step fails are not removed here: the caller needs an
// open transaction to undo them. True may still leave an id at -1, for an empty code or a part the
// plan lacks.
bool FindOrAddRegisters(const QSqlDatabase& db, const PatProtocolPlan& plan, PatRegisterIds* ids,
    QString* error, PatRunRegisters* known)
{
    *ids = PatRegisterIds();
    const QString& customerCode = plan.customer.id_txt;
    ids->customer = known ? known->customers.value(customerCode, -1) : -1;
    if (ids->customer < 1) {
        ids->customer = plan.customer.FindByCode(db, customerCode);
        if (ids->customer < 1 && !customerCode.isEmpty()) {
            TMCustomer customer = plan.customer;
            customer.id = -1;
            if ((ids->customer = customer.Insert(db)) < 1) {
                *error = LoadStrOfText("Nie udało się dodać zleceniodawcy %1.").arg(customer.id_txt);
                return false;
            }
            // Only inserted customers are marked. One that was found may have appliances in the
            // table that known has not seen, so those must still be queried.
            if (known)
                known->added.insert(ids->customer);
        }
        if (known && ids->customer > 0)
            known->customers.insert(customerCode, ids->customer);
    }
    const QString& objectCode = plan.object.id_txt;
    const QPair<int, QString> objectKey { ids->customer, objectCode };
    ids->object = known ? known->objects.value(objectKey, -1) : -1;
    if (ids->object < 1) {
        // A customer this run added has only the appliances it added: none of them matches.
        bool none = false;
        // The hash compares codes exactly, this loop ignores case. With A1 cached under added
        // customer 5, a1 clears none and the table is asked, while B2 leaves none true and goes to
        // the insert without a query.
        if (known && known->added.contains(ids->customer)) {
            none = true;
            for (auto it = known->objects.cbegin(); it != known->objects.cend() && none; ++it)
                none = it.key().first != ids->customer
                    || QString::compare(it.key().second, objectCode, Qt::CaseInsensitive) != 0;
        }
        ids->object = none ? -1 : FindCustomerObject(db, ids->customer, objectCode);
        // Without a customer id there is nothing to attach the appliance to, so object stays -1
        // even when its code is given.
        if (ids->object < 1 && ids->customer > 0 && !objectCode.isEmpty()) {
            TMObject object = plan.object;
            object.id = -1;
            object.customer_id = ids->customer;
            if ((ids->object = object.Insert(db)) < 1) {
                *error = LoadStrOfText("Nie udało się dodać obiektu %1.").arg(object.id_txt);
                return false;
            }
        }
        if (known && ids->object > 0)
            known->objects.insert(objectKey, ids->object);
    }
    // Meters and performers are not held in known: each plan that has them searches again, and
    // rows inserted earlier in the run are already visible on this connection.
    if (plan.meter) {
        ids->meter = plan.meter->Find(db, plan.meter->serial, plan.meter->type);
        if (ids->meter < 1) {
            TMMeter meter = *plan.meter;
            meter.id = -1;
            if ((ids->meter = meter.Insert(db)) < 1) {
                *error = LoadStrOfText("Nie udało się dodać miernika %1.").arg(meter.type);
                return false;
            }
        }
    }
    if (plan.user && !plan.user->lastname.isEmpty()) {
        ids->user = plan.user->FindIdByLastname(db, plan.user->lastname);
        if (ids->user < 1) {
            TMUser user = *plan.user;
            user.id = -1;
            if ((ids->user = user.Insert(db)) < 1) {
                *error = LoadStrOfText("Nie udało się dodać wykonawcy %1.").arg(user.lastname);
                return false;
            }
        }
    }
    return true;
}

// The protocol is gathered in the writer and counts only after Write and the commit. Each return
// before Commit leaves the transaction to be undone as it goes out of scope, register rows
// included. The writer is reused between protocols, so Begin has to precede the other calls on it.
int WritePatProtocol(TDataProt& database, NewProtocolWriter& writer, const TSettings& settings,
    const PatProtocolPlan& plan, QString* error, PatRunRegisters* known)
{
    error->clear();
    const QSqlDatabase db = database.Connection();
    // Declared before the transaction and so destroyed after it: an error notified while the
    // transaction is undone is still caught here instead of being shown.
    KeepingPrompt kept;
    WriteTransaction transaction(db);
    if (!transaction.Active()) {
        *error = transaction.LastError();
        return -1;
    }
    try {
        PatRegisterIds registers;
        if (!FindOrAddRegisters(db, plan, &registers, error, known)) {
            *error = failed(kept, *error);
            return -1;
        }
        const int customerId = registers.customer, objectId = registers.object, meterId = registers.meter,
                  userId = registers.user;
        if (!writer.Begin(ApplianceKind, plan.measDate)) {
            *error = failed(kept, writer.LastError());
            return -1;
        }
        // Its meas_date is the measurement's day already.
        writer.SetHeader("picture_view", 0);
        // From here ok chains the steps: after the first failure the rest are skipped, so
        // LastError still speaks of the step that failed.
        bool ok = writer.AddStructNode(LoadStr(21910), StructNodeType::Root)
            && writer.AddStructNode(QStringLiteral("0"), ApplianceKind);
        if (ok && customerId > 0 && objectId > 0)
            ok = writer.SetCustomerAndObject(customerId, objectId);
        if (ok && meterId > 0)
            ok = writer.AddMeter(meterId);
        if (ok && plan.defaultMeters)
            ok = writer.AddDefaultMeters();
        if (ok && userId > 0)
            ok = writer.AddUser(userId);
        if (ok && plan.defaultUsers)
            ok = writer.AddDefaultUsers();
        if (!ok) {
            *error = failed(kept, writer.LastError());
            return -1;
        }

        bool passed = true;
        // An empty unit or relation is no value, written as NULL like a missing reading.
        auto orNull = [](const QString& text) { return text.isEmpty() ? QString() : text; };
        for (const PatResultRow& row : plan.rows) {
            const bool yes = writer.AppendCalculatedLine(row.circuit, row.value1, row.value2,
                orNull(row.string1), orNull(row.string2), orNull(row.result));
            // Unjudged rows are written too but do not touch the verdict. If three rows answer
            // yes, no, no and only the first two are judged, the second alone clears passed. With
            // no judged row it stays true.
            if (row.judged && !yes)
                passed = false;
        }
        // One flag picks both the closing row's result and the decision text, so the two agree.
        // Notes are written only for closing plans.
        if (plan.closing) {
            writer.AppendCalculatedLine(QStringLiteral("Ocena końcowa"), -1, -1, {}, {},
                passed ? settings.ResultYes : settings.ResultNo); // untranslated: stored row
            writer.SetHeader("decision", LoadStr(passed ? 21880 : 21890));
            writer.SetHeader("notes", plan.notes.isEmpty() ? QStringLiteral("Brak uwag") : plan.notes);
        }
        // The id is provisional until the commit below succeeds; a failed commit answers -1 though
        // the writer had given a number.
        const int id = writer.Write();
        if (id < 1) {
            *error = failed(kept, writer.LastError());
            return -1;
        }
        if (!transaction.Commit()) {
            *error = transaction.LastError();
            return -1;
        }
        return id;
    } catch (const std::exception& e) {
        *error = failed(kept, QString::fromUtf8(e.what()));
        return -1;
    }
}

// Walks the items in order until the first failure or the user's stop, then commits in either
// case, so protocols already made are kept. The collected ids are final only after that commit.
PatImportOutcome RunPatImport(
    TDataProt& database, TSettings& settings, AppServices& app, int count, const PlanMaker& makePlan)
{
    PatImportOutcome outcome;
    app.ShowStatusProgress(1, 0, LoadStr(21730), count);
    // One transaction for the run, each protocol a savepoint of it: a failed
    // protocol leaves nothing, the ones before it are kept, and the file is
    // synced once rather than once per protocol.
    const MemoryJournals journals(database.Connection());
    // Being declared after journals it is destroyed first, so the old temp_store value is written
    // back when this transaction is over.
    WriteTransaction run(database.Connection());
    NewProtocolWriter writer(database, settings);
    // After a failed protocol this may hold ids of rows that were undone; the loop has to end
    // there, before they could be used.
    PatRunRegisters known;
    if (!run.Active())
        outcome.error = run.LastError();
    for (int item = 0; item < count && outcome.error.isEmpty(); ++item) {
        if (!app.ShowStatusProgress(0, item, {}, 0)) {
            outcome.stopped = true;
            break;
        }
        PatProtocolPlan plan;
        QString error;
        // An answer of 0 passes over the item, which counts neither as made nor as failed. A
        // negative one takes the same path as a failed write and has to come with a text in error,
        // since the report at the end depends on it.
        const int made = makePlan(item, &plan, &error);
        if (made == 0)
            continue;
        const int id = made > 0 ? WritePatProtocol(database, writer, settings, plan, &error, &known) : -1;
        if (id < 1) {
            outcome.error = error;
            break;
        }
        outcome.ids.append(id);
        // The three texts go in through one arg call, so a percent sign and digit inside an
        // appliance code are not read as another marker.
        if (!plan.notRead.isEmpty())
            outcome.notRead << QStringLiteral("%1, %2: %3")
                                   .arg(plan.object.id_txt,
                                       plan.measDate.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                                       plan.notRead.join(QStringLiteral(", ")));
    }
    // Reached after a stop or an error as well. When this commit fails nothing of the run is
    // stored, so the ids are withdrawn and its error replaces an earlier one.
    if (run.Active() && !run.Commit()) {
        outcome.error = run.LastError();
        outcome.ids.clear();
    }
    app.ShowStatusProgress(-1, 0, {}, 0);
    // The KeepingPrompt of each write is gone by now, so this reaches the prompt in force outside.
    // Ids 41 and 42 read as "(2): 41, 42". Results not read are listed only when there was no
    // error.
    if (!outcome.error.isEmpty()) {
        QStringList made;
        for (int id : outcome.ids)
            made.append(QString::number(id));
        Prompt::current().error(
            LoadStrOfText("Import został przerwany. Utworzone protokoły (%1): %2")
                .arg(outcome.ids.size())
                .arg(made.isEmpty() ? LoadStrOfText("brak") : made.join(QStringLiteral(", "))),
            outcome.error);
    } else if (!outcome.notRead.isEmpty()) {
        Prompt::current().warning(
            LoadStr(92678) + QStringLiteral("\n- ") + outcome.notRead.join(QStringLiteral("\n- ")));
    }
    return outcome;
}

// Fields are read with value(), which gives an empty text for one past the end of a short line
// instead of failing on the index.
PatProtocolPlan AmprobePlan(const QStringList& line, const TSettings& settings)
{
    PatProtocolPlan plan;
    const QString client = line.value(AmprobeField::ClientCode);
    const QString appliance = line.value(AmprobeField::ApplianceCode);
    plan.customer.id_txt = client;
    plan.customer.firm = client;
    plan.object.id_txt = appliance;
    plan.object.description = appliance;
    plan.object.type = 1;
    plan.object.appliance_class = AmprobeApplianceClass(line.value(AmprobeField::ProtectionClass));
    // meter and user stay unset, so the write uses the defaults alone; closing stays false, so no
    // closing row, decision or notes follow.
    plan.defaultMeters = true;
    plan.defaultUsers = true;
    plan.measDate = AmprobeDateTime(line.value(AmprobeField::TestDate));
    plan.rows = AmprobeTestSteps(line, settings.ResultYes, settings.ResultNo);
    return plan;
}

} // namespace vorlix

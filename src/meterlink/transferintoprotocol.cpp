/*
 * Adds the readings of a downloaded transfer to a protocol, new or existing. Process checks the
 * target and the user's rights, opens a transaction and the protocol, and calls Write, which loads
 * the transfer's memory nodes, completes rows the readings refer to, copies the structure, appends
 * rows for the other readings, recalculates the touched tables and saves. Run carries the state of
 * one such pass. Afterwards Process stores the node references, adds the note and commits. A
 * failure rolls the transaction back, so the transfer and the protocol change together or not at
 * all.
 */
#include "meterlink/transferintoprotocol.h"

#include "base/dataset/filestatement.h"
#include "base/prompt.h"
#include "database/database.h"
#include "meters/meter.h"
#include "protocol/pdata.h"
#include "protocol/tablecalc.h"
#include "protocol/waitcursor.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "transfers/datatransfers.h"
#include "verdicts/protectioncatalogue.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <map>
#include <memory>

namespace vorlix
{

namespace
{

    const QString NoteText
        = QStringLiteral("Przetwarzanie transferu w protokół"); // untranslated: stored, compared
    // Result rows are ordered by lp in steps of this size (as the editor renumbers them).
    constexpr int LpStep = 10000;

    // step groups copies that belong together: once one of them throws, CopyReadingToLine skips
    // the later ones of the same step.
    ReadingCopy copy(const char* target, const char* source, int step, bool onlyNotNull = false)
    {
        return { QString::fromLatin1(target), QString::fromLatin1(source), std::nullopt, onlyNotNull, step };
    }

    std::map<int, std::vector<ReadingCopy>> makeCopies()
    {
        std::map<int, std::vector<ReadingCopy>> m;
        auto one = [](const char* target, const char* source) {
            return std::vector<ReadingCopy> { copy(target, source, 0) };
        };
        m[2] = m[3] = one("value1", "Value_Riso");
        // All five belong to step 0, so a failure drops the ones after it. value5 gets the
        // constant 230, whatever the reading holds; the three optional copies leave the row's own
        // value when the reading has NULL.
        m[4] = { copy("value3", "Value_Zs", 0), { QStringLiteral("value5"), {}, 230.0, false, 0 },
            copy("value1", "value1", 0, true), copy("value6", "value2", 0, true),
            copy("string1", "string1", 0, true) };
        // An automatic test's row also names its multiple of IΔn and whether the device stayed on.
        m[5] = { copy("value1", "Value_Idn", 0), copy("value2", "Value_Id", 1), copy("value3", "Value_td", 2),
            copy("value4", "Value_Ud", 3), copy("value8", "value8", 4), copy("value9", "value9", 5),
            copy("value10", "value10", 6) };
        m[6] = m[14] = m[16] = m[28] = one("value1", "Value_Re");
        m[7] = one("value3", "Value_Riso");
        m[8] = m[25] = one("value1", "Value_E");
        m[9] = { copy("value1", "Value_Riso", 0), copy("value3", "Value_R", 1) };
        m[10] = m[20] = m[21] = one("value1", "Value_Riso");
        m[11] = one("value4", "Value_R");
        m[12] = m[31] = one("value7", "Value_Zs");
        m[17] = one("value1", "Value_R");
        m[18] = m[19] = { copy("value4", "Value_R", 0), copy("value7", "Value_Riso", 1) };
        m[26] = one("value2", "Value_Riso");
        m[27] = one("value3", "Value_R");
        return m;
    }

    // The shipped catalogue's device of a meter's protective-device type:
    // a loop reading names its device so, with its rated current beside it.
    QString CatalogueDeviceOf(const QString& meterDevice)
    {
        // Matched exactly, case included; a type not listed gives an empty text, and
        // LinkMeterDevice then keeps the meter's own.
        static const struct {
            const char* meter;
            const char* catalogue;
        } devices[] = { // untranslated from here: the names of the catalogue's rows
            { "TYP_B", "Wyłącznik nadprądowy B" }, { "TYP_C", "Wyłącznik nadprądowy C" },
            { "TYP_D", "Wyłącznik nadprądowy D" }, { "TYP_K", "Wyłącznik nadprądowy K" },
            { "TYP_GG", "Wkładka bezpiecznikowa gG" }
        };
        // untranslated to here
        for (const auto& d : devices)
            if (meterDevice == QLatin1String(d.meter))
                return QString::fromUtf8(d.catalogue);
        return {};
    }

    int intOf(const QVariant& v, int none = -1)
    {
        // NULL, an empty text and one that is no number all give none; with the default of -1 a
        // caller can test for a missing reference in one comparison.
        bool ok = false;
        const int n = v.toInt(&ok);
        return v.isNull() || !ok ? none : n;
    }

    // A reading's or node's four level numbers (from column first on); a
    // level the position does not reach is 0 however it was written.
    template <typename Row> QString levelKey(const Row& r, int first)
    {
        // Levels 2 and 1 give "2|1|0|0". Nodes and readings are matched by this text alone, so
        // both must be built here.
        QString key;
        for (int i = first; i < first + 4; ++i) {
            if (i > first)
                key += QLatin1Char('|');
            key += QString::number(PositionLevel(r.value(i)));
        }
        return key;
    }

    // The key of the position one level up: the deepest level above 0 becomes 0.
    QString parentKey(const QString& key)
    {
        // From "2|1|0|0" to "2|0|0|0", then "0|0|0|0", and from there to an empty text, which ends
        // the climb in NodeOf.
        QStringList levels = key.split(QLatin1Char('|'));
        for (qsizetype i = levels.size() - 1; i >= 0; --i)
            if (levels[i] != QLatin1String("0")) {
                levels[i] = QStringLiteral("0");
                return levels.join(QLatin1Char('|'));
            }
        return {};
    }

    // What a download's transfer lacks of the meter's memory, as its
    // description says it: how far a cut one got ("przerwano po N z M") and
    // the results it skipped ("pominięto wyników: N z M"); empty for a whole one.
    QString CutOf(const QString& description)
    {
        QStringList said;
        for (const auto& texts : { std::pair { 92601, 92602 }, std::pair { 92675, 92676 } })
            for (int id : { texts.first, texts.second }) {
                // The message itself becomes the pattern: it is split at %1 and %2, its fixed
                // parts are escaped and \d+ takes the places of the numbers, so a text like
                // "przerwano po %1 z %2" finds "przerwano po 12 z 40".
                QStringList parts = LoadStr(id).split(QRegularExpression(QStringLiteral("%[12]")));
                for (QString& part : parts)
                    part = QRegularExpression::escape(part);
                const QRegularExpressionMatch match
                    = QRegularExpression(parts.join(QStringLiteral("\\d+"))).match(description);
                if (match.hasMatch()) {
                    said << match.captured();
                    break;
                }
            }
        return said.join(QStringLiteral(", "));
    }

    // Positions in ReadingColumns().
    enum ReadingColumn {
        // The numbers are positions in the SELECT: a column put in here must go to the same place
        // in ReadingColumns(). The Value_ columns after RString1 have no name here and are found
        // by their text.
        RId,
        RTypeId,
        RDescription,
        RSymbol,
        RIdRef,
        RLevel1,
        RLevel2,
        RLevel3,
        RLevel4,
        RValue1,
        RValue2,
        RValue8,
        RValue9,
        RValue10,
        RString1
    };

} // namespace

const std::vector<ReadingCopy>& KindColumnCopies(int kind)
{
    // Built at the first call and kept to the end of the program, so the pointers to single copies
    // that CopiesOf stores stay valid. A kind without an entry shares the empty list and gets no
    // values copied.
    static const std::map<int, std::vector<ReadingCopy>> copies = makeCopies();
    static const std::vector<ReadingCopy> none;
    const auto it = copies.find(kind);
    return it == copies.end() ? none : it->second;
}

const QStringList& ReadingColumns()
{
    // The same list makes the SELECT in Write and gives the source index in CopiesOf. A column
    // that a copy reads must stand in it, else its index is -1 and NULL takes the place of the
    // value.
    static const QStringList columns { QStringLiteral("id"), QStringLiteral("type_id"),
        QStringLiteral("description"), QStringLiteral("symbol"), QStringLiteral("id_ref"),
        QStringLiteral("struct_level1_num"), QStringLiteral("struct_level2_num"),
        QStringLiteral("struct_level3_num"), QStringLiteral("struct_level4_num"), QStringLiteral("value1"),
        QStringLiteral("value2"), QStringLiteral("value8"), QStringLiteral("value9"),
        QStringLiteral("value10"), QStringLiteral("string1"), QStringLiteral("Value_Riso"),
        QStringLiteral("Value_Zs"), QStringLiteral("Value_Idn"), QStringLiteral("Value_Id"),
        QStringLiteral("Value_td"), QStringLiteral("Value_Ud"), QStringLiteral("Value_Re"),
        QStringLiteral("Value_R"), QStringLiteral("Value_E") };
    return columns;
}

// One processing: the open protocol and what is known of its and the transfer's nodes.
struct TransferIntoProtocol::Run {
    Target target;
    int transferId = -1;
    int protId = -1;
    std::unique_ptr<TPData> data;

    // A node of the meter's memory as the download stored it. oldRef serves the pass over exported
    // rows, protocolNode the later pass; -1 in either means no protocol node.
    struct MemoryNode {
        int id = -1;
        int parent = -1;
        QString description;
        QString levels;
        int oldRef = -1; // id_ref as the download left it
        int protocolNode = -1; // where this processing put it
    };
    std::vector<MemoryNode> memory;
    // Indexes, not pointers, as memory grows while it is loaded. Several nodes may share a key;
    // NodeOf takes the first, the one with the lowest id.
    QHash<QString, std::vector<size_t>> memoryAt; // level key -> memory nodes
    // A reading's values in ReadingColumns() order, with its level key.
    struct Reading {
        QVariantList values;
        QString levels;
        const QVariant& value(int column) const { return values.at(column); }
    };
    // m_values fields the copies write, by kind (looked up once per kind).
    struct FieldCopy {
        Field* target;
        int source; // in ReadingColumns(); -1: constant
        const ReadingCopy* copy;
    };
    std::map<int, std::vector<FieldCopy>> fieldCopies;

    QHash<int, int> nodeType; // protocol node -> type
    // Checked before a table node is added, so a container gets no second table of the same kind.
    QSet<QPair<int, int>> tables; // (container, kind) table nodes present
    std::vector<std::pair<int, int>> touched; // tables that got rows, in order
    // Nodes the protocol had before CopyStructure; the ones it adds are not entered here.
    std::vector<int> roots;
    QHash<int, QString> kindText; // p_kind: "symbol - description"
    QSet<int> rowIds; // the protocol's stored rows
    int nextLine = 1;
    int nextRowId = -1;
    int rows = 0;
    std::unique_ptr<verdicts::SqlProtectionCatalogue> catalogue;
    QStringList withoutKind;

    // Memory node position -> the protocol node it stands for; -1 when its
    // node is not in this protocol. A position without a node of its own
    // (a reader may leave a level out) lands in its nearest node above.
    int NodeOf(const Reading& reading, bool before) const
    {
        // The first key that has a node decides, even if that node has no place in the protocol:
        // then -1 comes back and the climb stops. A reading at "2|1|3|0" without a node there is
        // tried at "2|1|0|0" next.
        for (QString key = reading.levels; !key.isEmpty(); key = parentKey(key)) {
            const auto it = memoryAt.constFind(key);
            if (it == memoryAt.cend())
                continue;
            const MemoryNode& node = memory[it->front()];
            // Before CopyStructure only the reference left by the download is known; after it,
            // protocolNode is.
            const int ref = before ? node.oldRef : node.protocolNode;
            return nodeType.contains(ref) ? ref : -1;
        }
        return -1;
    }

    bool IsRoot(int node) const { return nodeType.value(node) == StructNodeType::Root; }

    // Appends a node and returns the id it got on Append. This is a temporary one until the save,
    // which is why Process asks StoredNodeId later. The parent must be registered in nodeType
    // first, as its type is written into the child. A failed append or post throws.
    int AddNode(int parent, int type, const QString& description, int sort)
    {
        SqlDataSet& ds = *data->prot_struct_client;
        if (!ds.Append())
            throw DataSetError(ds.LastError());
        const int id = ds.FieldByName(QStringLiteral("id")).AsInteger();
        ds.FieldByName(QStringLiteral("type")).SetValue(type);
        ds.FieldByName(QStringLiteral("description")).SetValue(description);
        ds.FieldByName(QStringLiteral("sort")).SetValue(sort);
        if (parent != -1) {
            ds.FieldByName(QStringLiteral("parent_node_id")).SetValue(parent);
            ds.FieldByName(QStringLiteral("parent_node_type")).SetValue(nodeType.value(parent));
        } else {
            ds.FieldByName(QStringLiteral("parent_node_id")).SetValue(-1);
        }
        if (!ds.Post())
            throw DataSetError(ds.LastError());
        nodeType.insert(id, type);
        return id;
    }

    // Maps the memory nodes under memoryParent to protocol nodes and descends into each. The first
    // call passes -1 twice and takes the nodes without a parent; a deeper call takes the children
    // of one node. memory must not grow meanwhile, as the loops hold references into it.
    void CopyStructure(int memoryParent, int protocolParent)
    {
        int sort = 1;
        for (MemoryNode& node : memory) {
            const bool top = node.parent <= 0;
            if (memoryParent == -1 ? !top : node.parent != memoryParent)
                continue;
            int type = StructNodeType::Floor;
            int protocolNode = -1;
            // Without the meter's structure a lower node stands for its parent's protocol node, so
            // everything below a top node ends up in that node's root.
            if (target.skipMeterStructure && protocolParent != -1)
                protocolNode = protocolParent;
            if (protocolParent == -1) {
                // With exactly one root every top node of the memory shares it; with none or
                // several, a new root is added for each.
                if (roots.size() == 1)
                    protocolNode = roots.front();
                type = StructNodeType::Root;
            }
            if (protocolNode == -1)
                protocolNode = AddNode(protocolParent, type, node.description, sort++);
            node.protocolNode = protocolNode;
            CopyStructure(node.id, protocolNode);
        }
    }

    void EnsureKindTableNode(int container, int kind)
    {
        // Adds the table node for this kind unless the container has one. The kind serves both as
        // the node's type and as its sort value.
        const QPair<int, int> key { container, kind };
        if (!tables.contains(key)) {
            AddNode(container, kind, kindText.value(kind), kind);
            tables.insert(key);
        }
    }

    const std::vector<FieldCopy>& CopiesOf(int kind)
    {
        auto it = fieldCopies.find(kind);
        if (it != fieldCopies.end())
            return it->second;
        DataSet& row = *data->m_values_client;
        std::vector<FieldCopy> copies;
        for (const ReadingCopy& c : KindColumnCopies(kind))
            copies.push_back({ &row.FieldByName(c.target),
                c.constant ? -1 : int(ReadingColumns().indexOf(c.source, Qt::CaseInsensitive)), &c });
        return fieldCopies.emplace(kind, std::move(copies)).first->second;
    }

    // The m_values fields every reading writes, found once.
    struct LineFields {
        Field* structId = nullptr;
        Field* kind = nullptr;
        Field* lp = nullptr;
        Field* lpText = nullptr;
        Field* symbol = nullptr;
        Field* circuit = nullptr;
    } lineFields;

    const LineFields& Line()
    {
        if (!lineFields.structId) {
            DataSet& row = *data->m_values_client;
            lineFields = { &row.FieldByName(QStringLiteral("struct_id")),
                &row.FieldByName(QStringLiteral("type_id")), &row.FieldByName(QStringLiteral("lp")),
                &row.FieldByName(QStringLiteral("lp_txt")), &row.FieldByName(QStringLiteral("symbol")),
                &row.FieldByName(QStringLiteral("circuit")) };
        }
        return lineFields;
    }

    // Fills the current row of m_values from the reading.
    void CopyReadingToLine(const Reading& reading, bool exportedPass)
    {
        DataSet& row = *data->m_values_client;
        const LineFields& fields = Line();
        const int readingKind = intOf(reading.value(RTypeId));
        Field& structId = *fields.structId;
        // The row's kind, not the reading's, chooses the copies: a row that a reading completes
        // may have another one. type_id must therefore be set before this call.
        const int kind = intOf(fields.kind->Value());
        if (readingKind < 1 || kind < 1)
            return;
        if (!row.Editing() && !row.Edit())
            throw DataSetError(row.LastError());
        const int line = nextLine++;
        fields.lp->SetValue(line * LpStep);
        fields.lpText->SetValue(QString::number(line));
        fields.symbol->SetValue(reading.value(RSymbol));
        fields.circuit->SetValue(reading.value(RDescription));
        int failedStep = -1;
        for (const FieldCopy& f : CopiesOf(kind)) {
            const ReadingCopy& c = *f.copy;
            if (c.step == failedStep)
                continue;
            try {
                const QVariant value = c.constant ? QVariant(*c.constant)
                    : f.source < 0                ? QVariant()
                                                  : reading.value(f.source);
                // The field keeps what the row had, such as a default of its kind.
                if (c.onlyNotNull && value.isNull())
                    continue;
                f.target->SetValue(value);
            } catch (const DataSetError&) {
                // The row is still kept: copies of the other steps go on.
                failedStep = c.step;
            }
        }
        // Skipped when step 0 failed, since the device name belongs to that step. It runs after
        // the copies because it replaces the string1 they wrote.
        if (kind == MeterTableKind::Loop && failedStep != 0)
            LinkMeterDevice(reading.value(RString1).toString());
        // Temporary ids of new nodes are below -1.
        const int node = NodeOf(reading, exportedPass);
        // -1 means no node was found, and struct_id then stays as it is.
        if (node > 0 || node < -1) {
            // The root's rows have an empty struct_id, but the table node is still added under the
            // root itself.
            structId.SetValue(IsRoot(node) ? QVariant() : QVariant(node));
            EnsureKindTableNode(node, kind);
        }
        // Rows with an empty struct_id are the root's.
        const std::pair<int, int> table { intOf(structId.Value()), kind };
        // Entered once each, in the order first met, so a table with many new rows is recalculated
        // once.
        if (std::find(touched.begin(), touched.end(), table) == touched.end())
            touched.push_back(table);
    }

    // A loop row whose reading names its device is linked to that device of
    // the catalogue, as if the user had picked it; a device the catalogue does
    // not hold leaves the meter's text, which the verdict marks with "?".
    void LinkMeterDevice(const QString& meterDevice)
    {
        if (meterDevice.isEmpty())
            return;
        DataSet& row = *data->m_values_client;
        const QString description = CatalogueDeviceOf(meterDevice);
        const auto device = description.isEmpty() ? std::nullopt : catalogue->findByDescription(description);
        // All three fields are written together: "TYP_B" found in the catalogue gives "Wyłącznik
        // nadprądowy B" with its id and type, otherwise string1 holds "TYP_B" and the other two
        // are cleared, so no link of an earlier device stays.
        row.FieldByName(QStringLiteral("string1")).SetValue(device ? description : meterDevice);
        row.FieldByName(QStringLiteral("ref1")).SetValue(device ? QVariant(device->id) : QVariant());
        row.FieldByName(QStringLiteral("vinteger1"))
            .SetValue(device && device->type ? QVariant(*device->type) : QVariant());
    }

    // The row's verdict before its first post, as the table's recalculation
    // gives it: that pass then finds the row unchanged and copies nothing.
    void JudgeRow(const Field& kindField)
    {
        DataSet& row = *data->m_values_client;
        // Not in edit mode means CopyReadingToLine left the row alone. Kinds judged by groups are
        // left to RecalculateTable.
        if (!row.Editing() || TableJudgedByGroups(intOf(kindField.Value())))
            return;
        // Write keeps the line handlers off; they are let through for this one calculation and
        // blocked again on leaving.
        QScopedValueRollback<bool> handlers(data->NoLineHandlers, false);
        data->CalculateMeasLine();
    }
};

QString TransferIntoProtocol::ClosingText(const Outcome& outcome)
{
    QString kindless;
    if (!outcome.withoutKind.isEmpty()) {
        // At most ten names are listed: 12 readings give ten lines and one that says 2 more
        // follow.
        constexpr qsizetype Named = 10;
        kindless
            = LoadStrOfText("Odczyty bez typu tabeli pomiarowej (%1) nie zostały przeniesione do protokołu:")
                  .arg(outcome.withoutKind.size());
        for (const QString& name : outcome.withoutKind.mid(0, Named))
            kindless += QStringLiteral("\n- ") + name;
        if (outcome.withoutKind.size() > Named)
            kindless += QStringLiteral("\n- ")
                + LoadStrOfText("... i %1 kolejnych").arg(outcome.withoutKind.size() - Named);
        kindless += QLatin1Char('\n')
            + LoadStrOfText("Aby je przenieść, otwórz transfer na stronie \"Transfer danych\", użyj "
                            "\"Przypisz do tabel\" (albo wybierz typ tabeli dla zaznaczonych odczytów) "
                            "i przetwórz transfer ponownie.");
    }
    // Without rows the text ends here, with the kindless readings as the reason if there are any;
    // the question about editing is asked only when something was added.
    if (outcome.rows == 0)
        return kindless.isEmpty()
            ? LoadStrOfText("Nie dodano żadnych wyników do protokołu. Transfer nie zawiera odczytów.")
            : LoadStrOfText("Nie dodano żadnych wyników do protokołu.") + QStringLiteral("\n\n") + kindless;
    return (outcome.added ? LoadStrOfText("Dodano nowy protokół.") : QString())
        + LoadStrOfText("Uzupełniono tabele wynikami pomiarowymi.")
        + (outcome.cut.isEmpty() ? QString() : QStringLiteral("\n\n") + LoadStr(92619).arg(outcome.cut))
        + (kindless.isEmpty() ? QString() : QStringLiteral("\n\n") + kindless) + QStringLiteral("\n\n")
        + LoadStrOfText(
            "Czy chesz przejść do edycji protokołu?\nJeżeli chcesz dodawać następne importy wybierz Nie.");
}

TransferIntoProtocol::TransferIntoProtocol(
    TDataProt& dataProt, TSettings& settings, TDataTransfers& transfers)
    : m_dataProt(dataProt)
    , m_settings(settings)
    , m_transfers(transfers)
{
}

// Returns the protocol named by the current transfer's id_ref, or -1 when there is none, it is not
// in the list or the user declines. On success the list is left standing on it. quiet skips the
// question about its age.
int TransferIntoProtocol::FindExportedProtocol(bool quiet)
{
    DataSet& transfers = *m_transfers.transfers;
    SqlDataSet& list = *m_dataProt.protlist_sql;
    if (!transfers.Active() || transfers.IsEmpty() || !list.Active())
        return -1;
    const int ref = intOf(transfers.FieldByName(QStringLiteral("id_ref")).Value());
    if (ref <= 0)
        return -1;
    list.DisableControls();
    struct Enable {
        DataSet& ds;
        ~Enable() { ds.EnableControls(); }
    } enable { list };
    const QVariant was = list.IsEmpty() ? QVariant() : list.FieldByName(QStringLiteral("id")).Value();
    if (!list.Locate(QStringLiteral("id"), ref)) {
        if (was.isValid())
            list.Locate(QStringLiteral("id"), was);
        return -1;
    }
    if (quiet)
        return ref;
    const QDate measured = list.FieldByName(QStringLiteral("meas_date")).AsDateTime().date();
    // Asked from the day after two months have passed: a protocol of 10 January is asked about
    // from 11 March on. One without a valid date is not asked about.
    if (measured.isValid() && measured.addMonths(2) < QDate::currentDate()
        && Prompt::current().ask(Prompt::Icon::Question,
               LoadStrOfText("Data docelowego protokołu jest starsza niż 2 miesiące.\nCzy na pewno chcesz "
                             "skopiować dane?"),
               Prompt::Yes | Prompt::No, Prompt::No)
            != Prompt::Yes)
        return -1;
    return ref;
}

// The checks and questions come first, while nothing has been written and a plain return is
// enough. From the transaction on, a way out without success has to roll back, mostly through
// fail().
TransferIntoProtocol::Outcome TransferIntoProtocol::Process(const Target& target)
{
    Outcome outcome;
    DataSet& transfers = *m_transfers.transfers;
    if (!m_dataProt.Connected() || !transfers.Active() || transfers.IsEmpty())
        return outcome;
    WaitCursor wait;
    Run run;
    run.target = target;
    run.transferId = transfers.FieldByName(QStringLiteral("id")).AsInteger();
    const QSqlDatabase db = m_dataProt.Connection();

    int protId = -1;
    if (!target.newProtocol) {
        protId = target.exported ? FindExportedProtocol(false) : target.protocolId;
        if (protId <= 0)
            return outcome;
        // The note names every protocol the transfer went into.
        const QRegularExpression named(
            QRegularExpression::escape(NoteText) + QString::number(protId) + QStringLiteral("(?!\\d)"));
        // The lookahead keeps protocol 1 from being found in a note about protocol 12.
        if (transfers.FieldByName(QStringLiteral("description")).AsString().contains(named)
            && Prompt::current().ask(Prompt::Icon::Question,
                   LoadStrOfText("Ten transfer został już przetworzony w ten protokół.\nCzy na pewno dodać "
                                 "jego wyniki ponownie?"),
                   Prompt::Yes | Prompt::No, Prompt::No)
                != Prompt::Yes)
            return outcome;
        const std::vector<QSqlRecord> header = SelectRows(
            db, QStringLiteral("SELECT user_createdby_id, status_id FROM prot WHERE id = ?"), { protId });
        if (header.empty())
            return outcome;
        const int creator = intOf(header.front().value(0));
        const int status = intOf(header.front().value(1));
        // A protocol without a creator is nobody's own: -1 is ruled out before the comparison with
        // the logged user.
        const bool own = creator != -1 && creator == m_settings.LoggedUserId;
        if (!m_dataProt.CheckAccess(own ? 3 : 4, m_settings.LoggedUserId, status)) {
            Prompt::current().warning(LoadStrOfText("Nie masz uprawnień do edycji tego protokołu"));
            return outcome;
        }
    }

    if (target.newProtocol && !m_dataProt.protlist_sql->Active())
        m_dataProt.RefreshProtocolList(QString(), false, false, true);
    Transaction transaction(db);
    QString error;
    bool shown = false;
    bool added = false;
    // Rolled back first, then the protocol data is dropped and the lists are read again, so they
    // show the state the database has returned to.
    auto undo = [&] {
        transaction.Rollback();
        run.data.reset();
        m_dataProt.ReopenAndLocate(transfers, QStringLiteral("id"));
        if (added)
            m_dataProt.ReopenAndLocate(*m_dataProt.protlist_sql, QStringLiteral("id"));
    };
    // Used as the return value: it undoes the work and gives an empty outcome. error is taken by
    // reference, so it must be filled before the call.
    auto fail = [&] {
        undo();
        if (!shown)
            Prompt::current().error(
                LoadStrOfText(
                    "Nie przetworzono transferu w protokół. Protokół i transfer pozostały bez zmian."),
                error);
        return Outcome {};
    };
    if (!transaction.Active()) {
        error = transaction.LastError();
        return fail();
    }
    if (target.newProtocol) {
        protId = m_dataProt.AddNewProtocol(1, -1, -1, QDateTime::currentDateTime(), -1, -1);
        if (protId <= 0) {
            transaction.Rollback();
            return outcome;
        }
        added = true;
    }
    run.protId = protId;
    run.data = std::make_unique<TPData>(m_dataProt, m_settings);
    run.catalogue = std::make_unique<verdicts::SqlProtectionCatalogue>(db);
    run.data->ProtId = protId;
    run.data->QuietMode = true;
    if (!run.data->OpenProtocol(true)) {
        // Read before fail(), which destroys run.data.
        const int holder = run.data->LockHolder();
        // A database error was shown by the opening.
        shown = true;
        if (holder > 0 && m_dataProt.Sessions) {
            QString detail;
            const QString text = m_dataProt.Sessions->LockOwnerMessage(holder, &detail);
            Prompt::current().warning(text, detail);
        }
        return fail();
    }
    try {
        if (!Write(run, &error)) {
            // An empty error from Write means the save has shown its own message.
            shown = error.isEmpty();
            return fail();
        }
    } catch (const DataSetError& e) {
        error = e.message();
        return fail();
    }
    // Taken over before the test for rows: the caller has to name these readings even when nothing
    // else was added.
    outcome.withoutKind = run.withoutKind;
    // Write has already saved the copied structure by now, so returning is not enough.
    if (run.rows == 0) {
        // Nothing to write: no empty protocol, no note; the caller names the readings.
        undo();
        outcome.nothingToWrite = true;
        return outcome;
    }
    // The memory nodes point at the protocol nodes they were written to.
    for (const Run::MemoryNode& node : run.memory) {
        // The save replaced the temporary ids, so each reference is translated first; a node
        // without a stored counterpart gets NULL.
        const int stored = run.data->StoredNodeId(node.protocolNode);
        if (!ExecSql(db, QStringLiteral("UPDATE transfers_struct SET id_ref = :r WHERE id = :id"),
                { { QStringLiteral("r"), stored > 0 ? QVariant(stored) : QVariant() },
                    { QStringLiteral("id"), node.id } },
                &error))
            return fail();
    }
    // A transfer of part of the meter's memory says so in its note too.
    outcome.cut = CutOf(transfers.FieldByName(QStringLiteral("description")).AsString());
    // A cut transfer put into protocol 12 gets the note text followed by "12 (przerwano po 5 z
    // 40)". The number comes directly after the text, as the search for an earlier processing
    // expects.
    if (!m_transfers.AppendTransferNote(NoteText + QString::number(protId)
            + (outcome.cut.isEmpty() ? QString() : QStringLiteral(" (") + outcome.cut + QLatin1Char(')')))) {
        error = m_transfers.transfers->LastError();
        return fail();
    }
    if (!transaction.Commit()) {
        error = transaction.LastError();
        return fail();
    }
    run.data.reset();
    outcome.protocolId = protId;
    outcome.added = added;
    outcome.rows = run.rows;
    return outcome;
}

// Does the work inside the caller's transaction. False with an empty *error means the message was
// shown; data set failures leave as DataSetError, which Process turns into its error message.
bool TransferIntoProtocol::Write(Run& run, QString* error)
{
    const QSqlDatabase db = m_dataProt.Connection();
    TPData& data = *run.data;

    for (const QSqlRecord& r : SelectRows(db,
             QStringLiteral("SELECT id, parent_node_id, description, level1_num, level2_num, level3_num, "
                            "level4_num, id_ref FROM transfers_struct WHERE transfer_id = ? ORDER BY id"),
             { run.transferId })) {
        Run::MemoryNode node;
        node.id = r.value(0).toInt();
        node.parent = intOf(r.value(1));
        node.description = r.value(2).toString();
        node.levels = levelKey(r, 3);
        node.oldRef = intOf(r.value(7));
        run.memoryAt[node.levels].push_back(run.memory.size());
        run.memory.push_back(node);
    }
    // The readings in id order, one at a time into the same storage: kept
    // all at once they would cost as much memory as the rows made from them.
    auto forEachReading = [&](const auto& each) {
        const QString sql
            = QStringLiteral("SELECT %1 FROM transfers_values WHERE transfer_id = ? ORDER BY id")
                  .arg(ReadingColumns().join(QStringLiteral(", ")));
        const int columns = int(ReadingColumns().size());
        // One storage for all readings: a callback must copy what it wants to keep.
        Run::Reading reading;
        reading.values.resize(columns);
        // The file's own statement reads the same values as its driver, without the driver's cache.
        if (sqlite3* file = FileStatement::Handle(db)) {
            FileStatement q(file, sql);
            if (!q.Valid() || !q.Bind(0, run.transferId))
                throw DataSetError(q.Error());
            while (q.Next()) {
                for (int i = 0; i < columns; ++i)
                    reading.values[i] = q.Value(i);
                reading.levels = levelKey(reading, RLevel1);
                each(std::as_const(reading));
            }
            // The loop ends on a failure as on the last row; this tells the two apart, so a partly
            // read transfer is not taken for a whole one.
            if (!q.Error().isEmpty())
                throw DataSetError(q.Error());
            return;
        }
        // Not forward-only: the server's would stream and allow no other statement until it ends.
        QSqlQuery q(db);
        if (!q.prepare(sql))
            throw DataSetError(DatabaseErrorText(q.lastError()));
        q.addBindValue(run.transferId);
        if (!q.exec())
            throw DataSetError(DatabaseErrorText(q.lastError()));
        while (q.next()) {
            for (int i = 0; i < columns; ++i)
                reading.values[i] = q.value(i);
            reading.levels = levelKey(reading, RLevel1);
            each(std::as_const(reading));
        }
        if (q.lastError().isValid())
            throw DataSetError(DatabaseErrorText(q.lastError()));
    };
    for (const QSqlRecord& r : SelectRows(db, QStringLiteral("SELECT id, symbol, description FROM p_kind")))
        run.kindText.insert(
            r.value(0).toInt(), r.value(1).toString() + QStringLiteral(" - ") + r.value(2).toString());

    SqlDataSet& nodes = *data.prot_struct_client;
    SqlDataSet& rows = *data.m_values_client;
    SqlDataSet& header = *data.prot_client;
    // The header's table selection is the user's; only the recalculation moves it.
    const QVariant nodeFilter = header.FieldByName(QStringLiteral("node_filter")).Value();
    const QVariant kindFilter = header.FieldByName(QStringLiteral("kind_filter")).Value();
    {
        // AfterScroll is held off while nodes are added below and the current node changes.
        HandlerDetach scroll(nodes.AfterScroll);
        const int idIndex = nodes.FieldByName(QStringLiteral("id")).Index();
        const int typeIndex = nodes.FieldByName(QStringLiteral("type")).Index();
        const int parentIndex = nodes.FieldByName(QStringLiteral("parent_node_id")).Index();
        for (int i = 0; i < nodes.RecordCount(); ++i) {
            const int id = nodes.ValueAt(i, idIndex).toInt();
            const int type = nodes.ValueAt(i, typeIndex).toInt();
            const int parent = intOf(nodes.ValueAt(i, parentIndex));
            run.nodeType.insert(id, type);
            // Nodes without a parent are the roots; below Root the type number is the kind of a
            // table, which goes into tables.
            if (parent <= 0)
                run.roots.push_back(id);
            else if (type < StructNodeType::Root)
                run.tables.insert({ parent, type });
        }
        rows.DisableControls();
        const bool filtered = rows.Filtered();
        // The filter may hide rows of other tables; all are needed for the highest lp, the ids and
        // Locate.
        rows.SetFiltered(false);
        // A destructor does this, as a DataSetError may leave the block at many steps.
        struct Restore {
            SqlDataSet& rows;
            bool filtered;
            ~Restore()
            {
                rows.SetFiltered(filtered);
                rows.EnableControls();
            }
        } restore { rows, filtered };
        QScopedValueRollback<bool> quiet(data.NoLineHandlers, true);

        const int rowIdIndex = rows.FieldByName(QStringLiteral("id")).Index();
        const int lpIndex = rows.FieldByName(QStringLiteral("lp")).Index();
        int highest = 0;
        for (int i = 0; i < rows.RecordCount(); ++i) {
            run.rowIds.insert(rows.ValueAt(i, rowIdIndex).toInt());
            highest = std::max(highest, rows.ValueAt(i, lpIndex).toInt());
        }
        run.nextLine = highest / LpStep + 1;

        Field& rowKind = rows.FieldByName(QStringLiteral("type_id"));
        // Readings tied to a row of this protocol complete that row.
        QSet<int> completed;
        // This pass places readings by the references the download stored, so it does not need
        // CopyStructure yet. A reading whose row is not in this protocol is left to the second
        // pass.
        if (run.target.exported) {
            forEachReading([&](const Run::Reading& reading) {
                const int ref = intOf(reading.value(RIdRef));
                if (ref <= 0 || intOf(reading.value(RTypeId)) < 1 || !run.rowIds.contains(ref)
                    || !rows.Locate(QStringLiteral("id"), ref))
                    return;
                run.CopyReadingToLine(reading, true);
                run.JudgeRow(rowKind);
                // Not in edit mode when the row's own kind is below 1, in which case nothing was
                // copied.
                if (rows.Editing() && !rows.Post())
                    throw DataSetError(rows.LastError());
                completed.insert(reading.value(RId).toInt());
                ++run.rows;
            });
        }

        // Fills protocolNode, which the second pass needs to place its rows. Memory nodes without
        // readings are carried over too.
        run.CopyStructure(-1, -1);

        Field& rowId = rows.FieldByName(QStringLiteral("id"));
        Field& rowProt = rows.FieldByName(QStringLiteral("p_id"));
        Field& rowCircuit = rows.FieldByName(QStringLiteral("circuit"));
        Field& rowGroup = rows.FieldByName(QStringLiteral("isgroup"));
        forEachReading([&](const Run::Reading& reading) {
            const int kind = intOf(reading.value(RTypeId));
            if (completed.contains(reading.value(RId).toInt()))
                return;
            // A reading without a kind has no table to go into.
            if (kind < 1) {
                const QString name = (reading.value(RSymbol).toString() + QLatin1Char(' ')
                    + reading.value(RDescription).toString())
                                         .simplified();
                // Symbol and description joined, for the user's list; a reading that has neither
                // is named by its id.
                run.withoutKind << (name.isEmpty()
                        ? LoadStrOfText("odczyt nr %1").arg(reading.value(RId).toInt())
                        : name);
                return;
            }
            if (!rows.Append())
                throw DataSetError(rows.LastError());
            // New rows are numbered downwards from -1: -1, -2, -3.
            rowId.SetValue(run.nextRowId--);
            rowProt.SetValue(run.protId);
            rowCircuit.SetValue(reading.value(RDescription));
            // CopyReadingToLine reads the kind from the row, so it has to be in place by then.
            rowKind.SetValue(kind);
            // What a row of the kind typed in starts with (a limit, the
            // TEST button's "Tak"): the reading's values then take their places.
            data.ApplyNewLineDefaults(kind);
            rowGroup.SetValue(0);
            run.CopyReadingToLine(reading, false);
            run.JudgeRow(rowKind);
            if (!rows.Post())
                throw DataSetError(rows.LastError());
            ++run.rows;
        });
    }

    // Verdicts, table by table, as the editor's recalculation gives them.
    if (!header.Editing() && !header.Edit())
        throw DataSetError(header.LastError());
    // RecalculateTable works on the table that the header's two filters select; an empty node
    // filter stands for the root.
    for (const auto& [container, kind] : run.touched) {
        header.FieldByName(QStringLiteral("node_filter"))
            .SetValue(container == -1 || run.IsRoot(container) ? QVariant() : QVariant(container));
        header.FieldByName(QStringLiteral("kind_filter")).SetValue(kind);
        RecalculateTable(data);
    }
    // The recalculation need not leave the header in edit mode, so this is tested again before the
    // user's selection is put back.
    if (!header.Editing() && !header.Edit())
        throw DataSetError(header.LastError());
    header.FieldByName(QStringLiteral("node_filter")).SetValue(nodeFilter);
    header.FieldByName(QStringLiteral("kind_filter")).SetValue(kindFilter);

    // Comes last, so that the verdicts and the user's own table selection are what gets saved.
    if (!data.SaveProtocol()) {
        error->clear(); // shown by the save
        return false;
    }
    return true;
}

} // namespace vorlix

#pragma once
// One protocol held in memory while it is edited, imported, exported or
// filled by a program step: seven datasets (header, structure nodes, result
// rows, meters, performers, next-test dates, documents) on the shared
// connection, their rules as dataset handlers, and the save of all seven as
// one transaction. Every user of a protocol makes its own instance:
// construct, set ProtId, OpenProtocol(true), change, SaveProtocol, free.

#include "base/dataset/sqldataset.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlix
{

class TDataProt;
class TSettings;

namespace verdicts
{
    class DataSetMeasRow;
    class DataSetProtHeader;
    class SqlProtectionCatalogue;
    class VerdictEngine;
}

// Container node types of the structure; any type 1-999 is a result table.
namespace StructNodeType
{
    inline constexpr int Root = 1000;
    inline constexpr int Building = 1001;
    inline constexpr int Floor = 1002;
    inline constexpr int Flat = 1003;
    inline constexpr int Room = 1004;
    inline constexpr int Transformer = 1101;
    inline constexpr int TextDocument = 38;
}

// The table name of a protocol's record lock.
inline const QString ProtocolLockTable = QStringLiteral("prot");
// The root nodes of a protocol's structure (":p" its id).
inline const QString RootNodesSql = QStringLiteral("SELECT COUNT(*) FROM prot_struct WHERE type = 1000 AND prot_id = :p");

class TPData : public QObject
{
    Q_OBJECT
public:
    TPData(TDataProt& dataProt, TSettings& settings, QObject* parent = nullptr);
    ~TPData() override;

    // --- the seven datasets (the sources of the editor's views) ---
    SqlDataSet* prot_client;
    SqlDataSet* prot_struct_client;
    SqlDataSet* m_values_client;
    SqlDataSet* p_meters_client;
    SqlDataSet* p_users_client;
    SqlDataSet* p_nextdates_client;
    SqlDataSet* p_docs_client;
    // In the order the save applies them.
    std::vector<SqlDataSet*> DataSets() const;
    // The shared dictionaries the editor's header pane looks up (the
    // database module's p_type_sql, p_nets_sql, p_weather_sql, p_earth_sql,
    // p_earth_state_sql, p_earth_type_sql), opened by OpenProtocol.
    SqlDataSet* ProtTypeSrc;
    SqlDataSet* ProtNetsSrc;
    SqlDataSet* ProtWeatherSrc;
    SqlDataSet* ProtEarthSrc;
    SqlDataSet* ProtEarthStateSrc;
    SqlDataSet* ProtEarthTypeSrc;

    TDataProt& DataProt() const { return m_dataProt; }
    TSettings& Settings() const { return m_settings; }

    // --- members other parts read or set ---
    int ProtId = -1;
    bool QuietMode = false;
    bool NoLineHandlers = false;
    bool NoCalculation = false;
    bool AppendingLine = false;
    int NewLineLp = 0;
    bool NewLineIsGroup = false;
    QString NewLineSymbol;
    int NewLineLpTxt = 0;
    bool RenumberAfterInsert = true;
    int InsertMode = -1;
    // The values a new result row of the kind starts with, on the row being
    // inserted (also one inserted with the row handlers off).
    void ApplyNewLineDefaults(int kind);

    // The answer to the insert-mode question: mode 0-3, or -1 when cancelled;
    // appendWithoutAsking is the state of its check box.
    struct InsertModeAnswer {
        int mode = -1;
        bool appendWithoutAsking = false;
    };
    // Asks the insert-mode question; the editor sets its dialog here. Unset,
    // a measurement row goes below the current one.
    std::function<InsertModeAnswer()> AskInsertMode;

    // --- lifecycle ---
    // With lock the protocol record is locked first; false (nothing opened,
    // no message) when another session holds it.
    bool OpenProtocol(bool lock);
    void UnlockProtocol();
    bool LockHeld() const { return m_lockHeld; }
    // The session that held the protocol when OpenProtocol was refused (0: none).
    int LockHolder() const { return m_lockHolder; }
    bool BeginProtocolEdit();
    bool HasUnsavedChanges();
    // All seven change logs in one transaction; see pdatasave.cpp.
    bool SaveProtocol();
    // The stored id of a node the last save inserted under a temporary id;
    // any other id as it is.
    int StoredNodeId(int nodeId) const { return m_nodeMap.value(nodeId, nodeId); }
    // Before the user's own save: a protocol with neither customer nor object
    // is saved only after a "Yes" (asked once per opening). False on "No".
    bool ConfirmSaveWithoutOwner();

    // --- result rows ---
    bool PrepareLineInsert(int mode);
    void RenumberLines(bool full);
    void AppendLine(const QString& symbolFlag, const QString& circuit, const QString& result);
    bool AppendCalculatedLine(const QString& circuit, double value1, double value2, const QString& string1,
        const QString& string2, const QString& result, int isGroup);
    bool CopyLineFrom(DataSet& source, int structId, int position);
    void MoveLinesToNode(int nodeId, int nodeType);
    void CalculateMeasLine();
    // One verdict engine for every row judged while it lives (a walk over the table), made from
    // the settings as they are at its start; without it each row's verdict makes its own.
    class KeptVerdictEngine
    {
    public:
        explicit KeptVerdictEngine(TPData& data);
        ~KeptVerdictEngine();
        KeptVerdictEngine(const KeptVerdictEngine&) = delete;
        KeptVerdictEngine& operator=(const KeptVerdictEngine&) = delete;

    private:
        TPData& m_data;
        bool m_made = false; // an outer one keeps its own
    };
    // The row being edited was written quietly (its change handlers bypassed): when it is posted,
    // its lighting group follows it, and with judge it is judged as one whose values were typed
    // (a copy keeps its source's verdict).
    void MarkRowChanged(bool judge);
    void UpdateEarthCoefficient();
    // The next verdict reads the device catalogue anew; runs by itself when
    // the database module reports a changed catalogue.
    void ReloadProtectionCatalogue();

    // --- header, structure and lists ---
    void SetCustomerAndObject(int customerId, int objectId, bool noQuestion);
    // Stores the node at once; its id, or -1 after a database error (LastError()).
    int AddStructNode(const QString& description, int type, int parentNodeId, int parentNodeType,
        int pagebreaks, int printintoc, int printtitle);
    void AddDefaultMeters();
    void AddMeter(int meterId);
    void AddDefaultUsers();
    void AddUser(int userId);
    // roots: the structure's root nodes when already counted. True when it
    // wrote a structure.
    bool EnsureDefaultStructure(std::optional<int> roots = std::nullopt);
    // The database's text of the last failed step.
    const QString& LastError() const { return m_lastError; }

    // --- exchange file ---
    // Writes the open protocol to an exchange file, replacing it; false
    // (LastError()) when the file could not be written. Nothing of the
    // protocol changes.
    bool ExportToXml(const QString& fileName);

    // --- bound handlers ---
    void prot_clientBeforePost(DataSet& ds);
    void prot_clientkind_idChange(Field& sender);
    void prot_clientkind_filterChange(Field& sender);
    void prot_clientcustomer_idChange(Field& sender);
    void prot_clientobject_idChange(Field& sender);
    void prot_clientearth_type_idChange(Field& sender);
    void prot_clientearth_state_idChange(Field& sender);
    // A header field that rules of result rows read: the rows follow it (FollowHeader).
    void prot_clientHeaderChange(Field& sender);
    void prot_struct_clientAfterInsert(DataSet& ds);
    void prot_struct_clientBeforeEdit(DataSet& ds);
    void prot_struct_clientBeforePost(DataSet& ds);
    void prot_struct_clientAfterScroll(DataSet& ds);
    void m_values_clientBeforeInsert(DataSet& ds);
    void m_values_clientAfterInsert(DataSet& ds);
    void m_values_clientBeforeEdit(DataSet& ds);
    void m_values_clientBeforePost(DataSet& ds);
    void m_values_clientBeforeDelete(DataSet& ds);
    void m_values_clientAfterPost(DataSet& ds);
    void m_values_clientAfterCancel(DataSet& ds);
    void p_meters_clientAfterInsert(DataSet& ds);
    void p_meters_clientBeforeEdit(DataSet& ds);
    void p_meters_clientBeforeDelete(DataSet& ds);
    void p_users_clientAfterInsert(DataSet& ds);
    void p_users_clientBeforeEdit(DataSet& ds);
    void p_users_clientBeforeDelete(DataSet& ds);
    void p_nextdates_clientAfterInsert(DataSet& ds);
    void p_nextdates_clientBeforeEdit(DataSet& ds);
    void p_nextdates_clientBeforePost(DataSet& ds);
    void p_nextdates_clientBeforeDelete(DataSet& ds);
    void p_docs_clientAfterInsert(DataSet& ds);
    void p_docs_clientBeforeEdit(DataSet& ds);
    void p_docs_clientBeforeDelete(DataSet& ds);

    // Changes of the rows from the log size `from` on only bring rows to their rules (a table's
    // recalculation, rows following the header, a lighting group following its points): an
    // undo takes them back together with the change before them and judges the rows again.
    void NoteDerivedChanges(int from);
    // Where the run of such changes that ends at the log size `size` starts (size when none).
    int DerivedChangesFrom(int size);
    // Whether a change of the log positions [from, to) was one of them.
    bool DerivedChangesWithin(int from, int to);

    // While held, the results' view stays as it is through changes of the
    // header's table selection and rows read in; the release builds it once.
    void HoldResultView(bool held);
    bool ResultViewHeld() const { return m_resultViewHeld; }

private:
    SqlDataSet* MakeDataSet(const char* name, const QString& table, const QString& keyField);
    void BindHandlers();
    void BindFields();
    void SetChain(SqlDataSet* ds, const QString& sql);
    bool OpenChain(SqlDataSet* ds, const QString& sql);
    void ApplyResultFilter();
    bool ResultRowVisible(DataSet& ds) const;
    bool CopyingRecord() const;
    bool RowHandlersOff() const;
    // The verdict of the current row by its rule, whatever the suppression flags.
    void JudgeLine();
    // The row being edited counts as judged as it stands now.
    void RowJudged();
    // Whether the row being edited changed since it was last judged.
    bool RowUnjudged() const;
    void ForgetDerivedAbove(int size);
    int NextTempId(int& counter) { return counter--; }
    // Stores the header values an edit started from, so that an edit not
    // yet posted can be compared with them.
    void RememberHeader();
    bool HeaderChanged() const;
    // On failure *text says why in the program's words, *detail holds the database's text.
    bool WriteChanges(QString* text, QString* detail);
    bool RemapNewNodes(QString* error);
    // Inside the save's transaction: this session still holds the lock it
    // opened the protocol with, or takes it again when no save came between.
    // False with *text when refused, or with only *detail on a database error.
    bool KeepLockForSave(QString* text, QString* detail);
    // Who saved the protocol last, for the refusal.
    QString LastSaverName();
    // Reads the structure again with its pending changes laid over it; storedId
    // is the node just stored.
    void ReloadStructureKeepingChanges(int storedId);
    void AddMeterRow(const QSqlRecord& meter);
    void AddUserRow(const QSqlRecord& user);
    bool ListEditAllowed();
    void AskBeforeDelete(const QString& question, int buttons, int yesButton);
    QString KindNodeDescription(int kind) const;

    TDataProt& m_dataProt;
    TSettings& m_settings;
    bool m_lockHeld = false;
    // Opened with the lock (held here or by this copy's editor); the save checks it.
    bool m_openedLocked = false;
    // prot.edit_stamp as this module last opened or saved it.
    qint64 m_editStamp = 0;
    // The edit_stamp a save wrote before the server's answer to its commit
    // never came: whether that save was stored is told by the next one.
    std::optional<qint64> m_unconfirmedStamp;
    int m_lockHolder = 0;
    // The user has agreed to keep this protocol without a customer and an object.
    bool m_noOwnerAccepted = false;
    bool m_saving = false;
    // AppendCalculatedLine's insert: the new row is filled before its first post.
    bool m_fillingLine = false;
    // A row is being judged, or the rows follow the header: a header field the rules write
    // (earth_kr) then starts nothing more.
    bool m_judgingLine = false;
    bool m_followingHeader = false;
    // The row being edited: an input its rule reads changed since it was judged (a value written
    // while the calculation was held off, or a text or device field, which start no calculation);
    // its kind and group flag when it was judged; a value or ref1 written (a lighting point
    // changes its group); the row whose post is running.
    bool m_rowUnjudged = false;
    int m_judgedKind = 0;
    int m_judgedGroup = 0;
    bool m_rowValuesChanged = false;
    bool m_groupFlagChanged = false;
    DataSet::Bookmark m_postedRow = 0;
    bool m_regrouping = false;
    // Log positions [first, second) of changes that only judged rows.
    std::vector<std::pair<int, int>> m_derived;
    QString m_lastError;

    // Temporary ids of new rows, per list; see NextTempId. Nodes start
    // below -1, which names the root in the header's node_filter.
    int m_nodeIds = -2;
    int m_lineIds = -1;
    int m_meterIds = -1;
    int m_userIds = -1;
    int m_nextDateIds = -1;
    int m_docIds = -1;

    // The result-row view: kind and container of the table shown.
    std::optional<int> m_filterKind;
    std::optional<int> m_filterNode;
    bool m_resultViewHeld = false;
    Field* m_typeIdField = nullptr;
    Field* m_structIdField = nullptr;
    // The fields a line append writes or reads, found once they exist: a
    // long append does not look every one up by name per row.
    enum class LineField { id, p_id, type_id, lp, struct_id, isgroup, circuit, string1, string2, value1,
        value2, result, symbol, lp_txt, headerId, headerKind, headerNode, Count };
    std::array<Field*, size_t(LineField::Count)> m_lineFields {};
    Field& Line(LineField field) const;

    QVariantList m_headerAtEdit;
    // Old node_id -> stored id of the nodes the last save inserted.
    QHash<int, int> m_nodeMap;

    std::unique_ptr<verdicts::SqlProtectionCatalogue> m_catalogue;
    std::unique_ptr<verdicts::DataSetMeasRow> m_measRow;
    std::unique_ptr<verdicts::DataSetProtHeader> m_header;
    std::unique_ptr<verdicts::VerdictEngine> m_keptEngine; // see KeptVerdictEngine
};

} // namespace vorlix

/*
 * Loads one protocol into a set of datasets for printing and keeps them in step while its
 * structure is scrolled. OpenReportData empties everything, opens the plain views, parts the
 * measured rows by kind and opens the structure after them, because scrolling it filters the kind
 * views and the descriptions through a callback set in the constructor. The header, users, dates
 * and kinds are then copied into members, so later questions need not move a dataset's cursor. The
 * object and customer come last, as their ids stand in the copied header, and their codes go into
 * the calculated protocol number. A failed read empties all views again.
 */
#include "reports/datareport.h"

#include "base/dataset/keptfilestatement.h"
#include "base/prompt.h"
#include "database/database.h"
#include "printout/fastform.h"
#include "reportengine/valuetext.h"
#include "shell/settings.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vorlix::reports
{

using namespace report;

namespace
{

    // Pairs a type_id of m_values with the name of its dataset. Position ties the two lists
    // together: m_kindViews[i] belongs to entry i, so kind 34 is found at index 1, not 34.
    struct KindViewName {
        int kind;
        const char* name;
    };
    // In the order the views are opened.
    const KindViewName KindViewNames[] = { { 15, "prot_view_values_insp" }, { 34, "prot_view_values_spr" },
        { 2, "prot_view_values_ritnc" }, { 3, "prot_view_values_ritns" }, { 16, "prot_view_values_riurz" },
        { 4, "prot_view_values_sww" }, { 5, "prot_view_values_rcd" }, { 6, "prot_view_values_odgr" },
        { 7, "prot_view_values_kable" }, { 8, "prot_view_values_osw" }, { 9, "prot_view_values_tools" },
        { 10, "prot_view_values_spaw" }, { 11, "prot_view_values_pochr" }, { 12, "prot_view_values_odbrcd" },
        { 13, "prot_view_values_lan" }, { 14, "prot_view_values_uziom" }, { 17, "prot_view_values_rwezy" },
        { 18, "prot_view_values_stycz" }, { 19, "prot_view_values_wyl" }, { 20, "prot_view_values_rizwarte" },
        { 21, "prot_view_values_ripodlog" }, { 22, "prot_view_values_pat" }, { 23, "prot_view_values_ppe" },
        { 24, "prot_view_values_oswt" }, { 25, "prot_view_values_oswl" }, { 26, "prot_view_values_sntrri" },
        { 27, "prot_view_values_sntrru" }, { 29, "prot_view_values_snuk" }, { 30, "prot_view_values_snur" },
        { 28, "prot_view_values_ro" }, { 31, "prot_view_values_swzl" }, { 32, "prot_view_values_rlo" },
        { 33, "prot_view_values_pnk" }, { 35, "prot_view_values_pv" }, { 36, "prot_view_values_trri" },
        { 37, "prot_view_values_aku" } };

    // Ends inside the WHERE clause, so that a step can add another AND condition. The ORDER BY has
    // to be appended after that.
    const QString StructSql = QStringLiteral(
        "SELECT id, prot_id, parent_node_id, parent_node_type, node_id, type, sort, expanded, description,"
        " selected, location FROM prot_struct WHERE prot_id = :ProtNo");
    const QString DocsSql = QStringLiteral(
        "SELECT id, prot_id, type_id, description, link, details, noprint, sort FROM documents"
        " WHERE prot_id = :ProtNo");
    // Performers and meters whose certificate prints; an empty print flag is not 1.
    const QString CertsSql = QStringLiteral(
        "SELECT users.id AS users_id, p_users.user_id AS p_users_user_id, users.firstname, users.lastname,"
        " users.leg_name, users.leg_no, users.leg_date, users.leg_doc, users.leg_print, users.leg_name2,"
        " users.leg_no2, users.leg_date2, users.leg_stamp, p_users.p_id, p_users.user_func, p_users.sort,"
        " p_users.p_leg_print, p_users.p_firstname, p_users.p_lastname, p_users.p_leg_name,"
        " p_users.p_leg_no, p_users.p_leg_name2, p_users.p_leg_no2, p_users.p_leg_doc, p_users.p_leg_stamp"
        " FROM users INNER JOIN p_users ON p_users.user_id = users.id"
        " WHERE p_users.p_id = :ProtNo AND users.leg_doc IS NOT NULL AND p_users.p_leg_print <> 1"
        " ORDER BY p_users.user_id, p_users.id");
    // The join gives a row for each p_meters entry, so a meter entered twice for the protocol
    // comes twice, in the order of the entries.
    const QString MetersCertsSql = QStringLiteral(
        "SELECT meters.id AS meters_id, p_meters.meter_id AS p_meters_meter_id, meters.*,"
        " p_meters.p_id, p_meters.sort, p_meters.p_leg_print, p_meters.p_type, p_meters.p_description,"
        " p_meters.p_serial, p_meters.p_leg_doc"
        " FROM meters INNER JOIN p_meters ON p_meters.meter_id = meters.id"
        " WHERE p_meters.p_id = :ProtNo AND meters.leg_doc IS NOT NULL AND p_meters.p_leg_print <> 1"
        " ORDER BY p_meters.meter_id, p_meters.id");
    // Used for a kind whose rows were not read in bulk. Its order must stay the same as the sort
    // in OpenReportData, or the printed order would depend on the kind of database.
    const QString KindSql = QStringLiteral(
        "SELECT * FROM m_values WHERE p_id = :ProtNo AND type_id = :Kind ORDER BY lp, id");
    // The rows of every kind, put in each kind's order here: the database would sort whole rows.
    const QString AllKindsSql = QStringLiteral("SELECT * FROM m_values WHERE p_id = :ProtNo");
    // Takes no account of the kinds chosen for printing, so KindsPresent can name a kind whose own
    // view was opened without rows.
    const QString KindsPresentSql = QStringLiteral(
        "SELECT type_id FROM m_values WHERE p_id = :ProtNo GROUP BY type_id ORDER BY type_id");

    // The kind a stored type_id names, as type_id = :Kind takes it: a whole number, never a text.
    std::optional<int> kindOf(const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            // Narrowing and comparing rejects numbers beyond int: 4294967311 would narrow to 15,
            // but the two differ, so it is not mistaken for kind 15.
            if (const qlonglong k = v.toLongLong(); k == int(k))
                return int(k);
            return {};
        case QMetaType::Double:
            // The size is tested first because converting a double outside the range of int is
            // undefined. 15.0 gives 15, while 15.5 and NaN give no kind.
            if (const double k = v.toDouble(); std::abs(k) < 1e9 && k == int(k))
                return int(k);
            return {};
        default:
            return {};
        }
    }

    // Stored values in the database's ascending order: null, numbers by value, texts by bytes, the rest.
    int storedOrder(const QVariant& a, const QVariant& b)
    {
        // Whole numbers, as the file gives them, compared where they stand.
        const auto* whole = QMetaType::fromType<qlonglong>().iface();
        // Reading through constData() as qlonglong is valid only because both type interfaces have
        // been matched first. Other cells take the slower way through rank and conversion.
        if (a.data_ptr().typeInterface() == whole && b.data_ptr().typeInterface() == whole) {
            const qlonglong x = *static_cast<const qlonglong*>(a.constData()),
                            y = *static_cast<const qlonglong*>(b.constData());
            return x < y ? -1 : x > y ? 1 : 0;
        }
        // The rank decides before any value does: null, 10 and the text "2" sort in just that
        // order. Null is asked first because a null variant can still carry a number or text type.
        auto rank = [](const QVariant& v) {
            if (v.isNull())
                return 0;
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Double:
                return 1;
            case QMetaType::QString:
                return 2;
            default:
                return 3;
            }
        };
        const int ra = rank(a), rb = rank(b);
        if (ra != rb)
            return ra < rb ? -1 : 1;
        if (ra == 1) {
            // Whole numbers stay whole, as a double cannot tell 9007199254740992 from
            // 9007199254740993. Once either side is a double both are compared as doubles, so 2
            // comes before 2.5.
            if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
                const qlonglong x = a.toLongLong(), y = b.toLongLong();
                return x < y ? -1 : x > y ? 1 : 0;
            }
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        // Bytes of UTF-8 are compared without regard to language, so "Z" comes before "a". The
        // result may be any negative or positive number; callers may rely on its sign only.
        if (ra == 2)
            return a.toString().toUtf8().compare(b.toString().toUtf8());
        if (ra == 3)
            return a.toByteArray().compare(b.toByteArray());
        return 0;
    }

    QVariantMap protNo(int id)
    {
        return { { QStringLiteral("ProtNo"), id } };
    }

} // namespace

void StructView::first()
{
    // The base moves the cursor before moved() is called, here as in next() and prior(), because
    // what follows a scroll reads the node now under the cursor.
    SqlDataset::first();
    moved();
}

void StructView::next()
{
    SqlDataset::next();
    moved();
}

void StructView::prior()
{
    SqlDataset::prior();
    moved();
}

std::vector<printout::ReportRow> StructView::RowsWithoutScrolling()
{
    // Each row would refilter every kind's view.
    std::function<void()> follow = std::exchange(afterScroll, nullptr);
    // Puts the callback back however the function is left, also by an exception, and only after
    // the rows have been collected. Without it the views would no longer follow the structure.
    const auto restored = qScopeGuard([&] { afterScroll = std::move(follow); });
    return printout::RowsOf(*this);
}

TDataReport::TDataReport(TDataProt& dataProt, TSettings& settings)
    : m_dataProt(dataProt)
    , m_settings(settings)
{
    // Built in table order, which KindView and OpenReportData rely on when they use one index for
    // kinds and views.
    for (const KindViewName& k : KindViewNames)
        m_kindViews.push_back(std::make_unique<SqlDataset>(QString::fromLatin1(k.name)));
    // This function and the scroll callback hold the this pointer, so the report must stay at its
    // address. The number is complete only once OpenReportData has read the object and customer
    // codes.
    prot_view.addCalculated(
        QStringLiteral("number_calc"), [this](const ReportDataset&) { return QVariant(prot_viewCalcFields()); });
    prot_view_struct.afterScroll = [this] { prot_view_structAfterScroll(); };
}

TDataReport::~TDataReport() = default;

const std::vector<int>& TDataReport::ViewKinds()
{
    static const std::vector<int> kinds = [] {
        std::vector<int> k;
        for (const KindViewName& v : KindViewNames)
            k.push_back(v.kind);
        return k;
    }();
    return kinds;
}

// The report keeps ownership of the dataset. A kind missing from the table, such as 1, gives null,
// so callers have to test for it.
SqlDataset* TDataReport::KindView(int kind) const
{
    const std::vector<int>& kinds = ViewKinds();
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind)
            return m_kindViews[i].get();
    return nullptr;
}

std::vector<ReportDataset*> TDataReport::Views() const
{
    // The const method hands out changeable views, hence the cast. A view added to the class
    // belongs in this list too, or CloseViews would leave the last protocol's rows in it.
    auto* self = const_cast<TDataReport*>(this);
    std::vector<ReportDataset*> views { &self->prot_view, &self->prot_view_struct,
        &self->prot_view_struct_descritpion, &self->prot_view_meters, &self->prot_view_docs,
        &self->prot_view_docs_firstpage, &self->prot_view_docs_measpage, &self->prot_view_docs_lastpage,
        &self->prot_view_users, &self->prot_view_nextdates, &self->prot_view_values_kind,
        &self->prot_view_certs, &self->prot_view_meterscerts, &self->prot_view_obiect,
        &self->prot_view_customer };
    for (const auto& v : m_kindViews)
        views.push_back(v.get());
    return views;
}

void TDataReport::CloseViews()
{
    // The cast is unchecked, so everything Views() returns must be a MemoryDataset.
    for (ReportDataset* v : Views())
        static_cast<MemoryDataset*>(v)->clear();
    m_header.clear();
    Users.clear();
    NextDates.clear();
    KindsPresent.clear();
}

bool TDataReport::OpenReportData(int protocolId, const QStringList& printKinds, QStringList* collected)
{
    ProtNo = protocolId;
    CustomerId = ObjectId = 0;
    // -1 remains when the header names no object. With an object the type becomes its stored
    // number, or 0 if that is absent or not a number.
    ObjectType = -1;
    TestStandard.clear();
    ObjectCode.clear();
    CustomerCode.clear();
    CloseViews();
    const QSqlDatabase db = m_dataProt.Connection();
    auto failed = [&](const SqlDataset& view) {
        // The message is taken before CloseViews clears the view it comes from. It then goes to
        // the caller's list if there is one, and to a prompt otherwise.
        const QString error = view.lastError();
        CloseViews();
        if (collected)
            *collected << error;
        else
            Prompt::current().error(error, view.name());
        return false;
    };
    // Filters of the last protocol's nodes go; the structure sets them anew.
    prot_view_struct_descritpion.clearFilter();
    for (const auto& v : m_kindViews)
        v->clearFilter();
    struct Step {
        SqlDataset* view;
        QString sql;
    };
    const QString order = QStringLiteral(" ORDER BY sort, id");
    // The documents are read once whole and three times narrowed by type_id, each time with the
    // extra condition placed before the order.
    const Step steps[] = {
        { &prot_view, printout::ProtocolHeaderSql() },
        { &prot_view_struct_descritpion, StructSql + QStringLiteral(" AND type < 1000") + order },
        { &prot_view_meters, printout::ProtocolMetersSql() },
        { &prot_view_docs, DocsSql + order },
        { &prot_view_docs_firstpage, DocsSql + QStringLiteral(" AND type_id = -1") + order },
        { &prot_view_docs_measpage, DocsSql + QStringLiteral(" AND type_id = -2") + order },
        { &prot_view_docs_lastpage, DocsSql + QStringLiteral(" AND type_id = 1") + order },
        { &prot_view_users, printout::ProtocolUsersSql() },
        { &prot_view_nextdates, printout::ProtocolNextDatesSql() },
    };
    // Read for every printout: their statements stay prepared on the connection.
    for (const Step& s : steps)
        if (!s.view->open(db, KeptFileStatement::Of(s.sql), protNo(protocolId)))
            return failed(*s.view);
    for (SqlDataset* v : { &prot_view, &prot_view_users, &prot_view_nextdates })
        printout::ReadReportDates(*v);
    printout::ReadStoredWordsInLanguage(prot_view, printout::ShippedDictionaryFields());
    printout::ReadStoredWordsInLanguage(prot_view_struct_descritpion, { QStringLiteral("description") });
    printout::ReadStoredWordsInLanguage(prot_view_users, { QStringLiteral("user_func") });
    printout::ReadStoredWordsInLanguage(prot_view_nextdates, { QStringLiteral("description") });
    // A file database gives the printed kinds' rows by one statement, parted here by kind.
    QStringList rowFields;
    std::vector<QVariantList> protocolRows;
    // When this is false, each kind is opened by its own query in the loop below.
    const bool read = SqlDataset::ReadFileRows(
        db, KeptFileStatement::Of(AllKindsSql), protNo(protocolId), rowFields, protocolRows);
    // A missing column gives -1. row.value() then yields an empty variant, where at() would be out
    // of range, so the row goes to no kind.
    const qsizetype kindField = rowFields.indexOf(QStringLiteral("type_id"));
    const std::vector<int>& kinds = ViewKinds();
    // Parallel to ViewKinds(). Rows are moved in, not copied, and rows of a kind the table lacks
    // are left out.
    std::vector<std::vector<QVariantList>> kindRows(kinds.size());
    for (QVariantList& row : protocolRows)
        if (const auto kind = kindOf(row.value(kindField)))
            if (const auto at = std::find(kinds.begin(), kinds.end(), *kind); at != kinds.end())
                kindRows[size_t(at - kinds.begin())].push_back(std::move(row));
    // ORDER BY lp, id within each kind.
    const qsizetype lpField = rowFields.indexOf(QStringLiteral("lp"));
    const qsizetype idField = rowFields.indexOf(QStringLiteral("id"));
    // The cells compared where they stand: a sort compares each row many times.
    if (lpField >= 0 && idField >= 0)
        for (std::vector<QVariantList>& rows : kindRows)
            std::stable_sort(rows.begin(), rows.end(), [&](const QVariantList& a, const QVariantList& b) {
                // id decides only between equal lp: rows with lp/id of 2/9, 1/12 and 2/4 come out
                // as 1/12, 2/4, 2/9.
                const int lp = storedOrder(a.at(lpField), b.at(lpField));
                return lp != 0 ? lp < 0 : storedOrder(a.at(idField), b.at(idField)) < 0;
            });
    for (size_t i = 0; i < m_kindViews.size(); ++i) {
        const int kind = kinds[i];
        const bool printed = printKinds.contains(QString::number(kind));
        // An unprinted kind takes the query even when the bulk read worked. It asks for protocol
        // -1, so its view is opened with its columns and stays empty as long as no protocol has
        // that number.
        if (read && printed && kindField >= 0 && lpField >= 0 && idField >= 0)
            m_kindViews[i]->openRows(rowFields, std::move(kindRows[i]));
        else if (!m_kindViews[i]->open(db, KindSql,
                     { { QStringLiteral("ProtNo"), printed ? protocolId : -1 },
                         { QStringLiteral("Kind"), kind } }))
            return failed(*m_kindViews[i]);
        printout::ReadStoredWordsInLanguage(*m_kindViews[i]);
    }
    // The structure last: its first node narrows the views just read.
    for (const Step& s : std::initializer_list<Step> { { &prot_view_values_kind, KindsPresentSql },
             { &prot_view_certs, CertsSql }, { &prot_view_meterscerts, MetersCertsSql },
             { &prot_view_struct, StructSql + order } })
        if (!s.view->open(db, KeptFileStatement::Of(s.sql), protNo(protocolId)))
            return failed(*s.view);
    printout::ReadStoredWordsInLanguage(prot_view_struct, { QStringLiteral("description") });

    // Keys are stored in lower case to match HeaderValue. The copy has to be made before object_id
    // and customer_id are looked up below; with no header row both come out as 0.
    if (!prot_view.isEmpty())
        for (const QString& f : prot_view.fieldNames())
            m_header.insert(f.toLower(), prot_view.value(f).value_or(QVariant()));
    Users = printout::RowsOf(prot_view_users);
    NextDates = printout::RowsOf(prot_view_nextdates);
    for (prot_view_values_kind.first(); !prot_view_values_kind.eof(); prot_view_values_kind.next())
        KindsPresent << prot_view_values_kind.value(QStringLiteral("type_id")).value_or(QVariant()).toInt();
    // The loop above ran the cursor past the end, so it is put back for whoever reads the view
    // next.
    prot_view_values_kind.first();

    // A missing, null or non-numeric id becomes 0; the query is then skipped and the object view
    // stays empty.
    ObjectId = HeaderValue(QStringLiteral("object_id")).toInt();
    if (ObjectId >= 1) {
        if (!prot_view_obiect.open(db, QStringLiteral("SELECT * FROM objects WHERE id = :ObjectId"),
                { { QStringLiteral("ObjectId"), ObjectId } }))
            return failed(prot_view_obiect);
        ObjectType = 0;
        if (!prot_view_obiect.isEmpty()) {
            bool ok = false;
            const int type
                = prot_view_obiect.value(QStringLiteral("type")).value_or(QVariant()).toString().trimmed().toInt(&ok);
            if (ok)
                ObjectType = type;
            TestStandard = prot_view_obiect.value(QStringLiteral("test_stadard")).value_or(QVariant()).toString();
            ObjectCode = prot_view_obiect.value(QStringLiteral("id_txt")).value_or(QVariant()).toString();
        }
    }
    CustomerId = HeaderValue(QStringLiteral("customer_id")).toInt();
    if (CustomerId >= 1) {
        if (!prot_view_customer.open(db, QStringLiteral("SELECT * FROM customers WHERE id = :CustomerId"),
                { { QStringLiteral("CustomerId"), CustomerId } }))
            return failed(prot_view_customer);
        // An id with no row in customers is no failure: the code is simply empty.
        CustomerCode = prot_view_customer.value(QStringLiteral("id_txt")).value_or(QVariant()).toString();
    }
    return true;
}

QVariant TDataReport::HeaderValue(const QString& field) const
{
    // Field names match in any case. An unknown field gives an invalid variant, which reads as 0
    // or as an empty text.
    return m_header.value(field.toLower());
}

QString TDataReport::prot_viewCalcFields() const
{
    // Reads the copied header instead of prot_view, so working out a calculated field does not ask
    // the dataset for its own values.
    return TDataProt::FormatProtocolNumber(m_settings.ProtNoFormat, HeaderValue(QStringLiteral("nonoparse")).toInt(),
        HeaderValue(QStringLiteral("number_text")).toString(),
        valueToDateTime(HeaderValue(QStringLiteral("print_date"))), CustomerCode, ObjectCode);
}

void TDataReport::prot_view_structAfterScroll()
{
    // Off the rows the filters stay as they were. For a protocol without structure that means
    // none, since OpenReportData has cleared them.
    if (prot_view_struct.isEmpty() || prot_view_struct.eof() || prot_view_struct.bof())
        return;
    // Result rows name their container by its node number.
    const QVariant node = prot_view_struct.value(QStringLiteral("node_id")).value_or(QVariant());
    // Type 1000 is the root, which is also why the descriptions are read with types below 1000.
    // Only the kind views are told about it.
    const bool root = prot_view_struct.value(QStringLiteral("type")).value_or(QVariant()).toInt() == 1000;
    const int nodeId = node.toInt();
    for (const auto& v : m_kindViews)
        v->setKeyFilter(QStringLiteral("struct_id"), nodeId, root);
    // Matched on the parent, so these are the descriptions directly under the current node, not
    // the node's own.
    prot_view_struct_descritpion.setKeyFilter(QStringLiteral("parent_node_id"), nodeId);
}

QString TDataReport::BuildConditionsText() const
{
    // Works with the protocol number and header left by the last OpenReportData, so it has to be
    // called after that. The header is reached through a callback, while the connection is handed
    // over for further reading.
    return printout::MeasurementConditionsText(m_dataProt.Connection(), ProtNo,
        [this](const QString& field) { return HeaderValue(field); }, m_settings.ODGRUseCondition, false);
}

} // namespace vorlix::reports

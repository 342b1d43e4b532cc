#pragma once
// The data of the template printout of one protocol: its header, structure,
// documents, meters, performers, next dates, certificates, object, customer
// and one view per measurement kind, read once per protocol. Moving through
// the structure narrows the kind views to the node being printed on the rows
// already read.

#include "reportengine/reportdataset.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace vorlix
{
class TDataProt;
class TSettings;
} // namespace vorlix

namespace vorlix::reports
{

// The structure view: every move tells the owner.
class StructView : public report::SqlDataset
{
public:
    using SqlDataset::SqlDataset;
    std::function<void()> afterScroll;
    void first() override;
    void next() override;
    void prior() override;
    // The rows by lower-case field name, read as printout::RowsOf reads them
    // but without afterScroll on every row: the caller calls it once for the
    // row the cursor is put back on.
    std::vector<QHash<QString, QVariant>> RowsWithoutScrolling();

private:
    void moved()
    {
        if (afterScroll)
            afterScroll();
    }
};

class TDataReport
{
public:
    TDataReport(TDataProt& dataProt, TSettings& settings);
    ~TDataReport();
    TDataReport(const TDataReport&) = delete;
    TDataReport& operator=(const TDataReport&) = delete;

    // Opens every view for the protocol; kinds not in printKinds ("0".."37")
    // open empty. False after a database error, told once: every view is
    // then empty and the protocol is to be skipped. When collected is given
    // the error goes there instead of to the user.
    bool OpenReportData(int protocolId, const QStringList& printKinds, QStringList* collected = nullptr);

    int ProtNo = -1;
    int CustomerId = 0;
    int ObjectId = 0;
    int ObjectType = -1;
    QString TestStandard;
    QString ObjectCode;
    QString CustomerCode;

    // The printed protocol number of the open header.
    QString prot_viewCalcFields() const;
    // Narrows the kind views and the table nodes to the current structure node.
    void prot_view_structAfterScroll();
    // The measurement-conditions text of the open protocol.
    QString BuildConditionsText() const;
    // A field of the header's one row, whatever the view's cursor.
    QVariant HeaderValue(const QString& field) const;

    // Copies taken when the data is opened, for values that list them.
    std::vector<QHash<QString, QVariant>> Users; // lower-case field names
    std::vector<QHash<QString, QVariant>> NextDates;
    QList<int> KindsPresent; // kinds with result rows, ascending

    report::SqlDataset prot_view { QStringLiteral("prot_view") };
    StructView prot_view_struct { QStringLiteral("prot_view_struct") };
    report::SqlDataset prot_view_struct_descritpion { QStringLiteral("prot_view_struct_descritpion") };
    report::SqlDataset prot_view_meters { QStringLiteral("prot_view_meters") };
    report::SqlDataset prot_view_docs { QStringLiteral("prot_view_docs") };
    report::SqlDataset prot_view_docs_firstpage { QStringLiteral("prot_view_docs_firstpage") };
    report::SqlDataset prot_view_docs_measpage { QStringLiteral("prot_view_docs_measpage") };
    report::SqlDataset prot_view_docs_lastpage { QStringLiteral("prot_view_docs_lastpage") };
    report::SqlDataset prot_view_users { QStringLiteral("prot_view_users") };
    report::SqlDataset prot_view_nextdates { QStringLiteral("prot_view_nextdates") };
    report::SqlDataset prot_view_values_kind { QStringLiteral("prot_view_values_kind") };
    report::SqlDataset prot_view_certs { QStringLiteral("prot_view_certs") };
    report::SqlDataset prot_view_meterscerts { QStringLiteral("prot_view_meterscerts") };
    report::SqlDataset prot_view_obiect { QStringLiteral("prot_view_obiect") };
    report::SqlDataset prot_view_customer { QStringLiteral("prot_view_customer") };

    // The view of a measurement kind (null for a kind without one).
    report::SqlDataset* KindView(int kind) const;
    // The kinds with a view, in the order they are opened.
    static const std::vector<int>& ViewKinds();
    // Every view, for binding to a report.
    std::vector<report::ReportDataset*> Views() const;

    TDataProt& DataProt() const { return m_dataProt; }
    TSettings& Settings() const { return m_settings; }

private:
    void CloseViews();

    TDataProt& m_dataProt;
    TSettings& m_settings;
    std::vector<std::unique_ptr<report::SqlDataset>> m_kindViews; // in ViewKinds() order
    QHash<QString, QVariant> m_header;
};

} // namespace vorlix::reports

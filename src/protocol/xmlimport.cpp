#include "protocol/xmlimport.h"

#include "base/dataset/field.h"
#include "base/dataset/sqlsupport.h"
#include "base/prompt.h"
#include "database/database.h"
#include "database/writetransaction.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "protocol/xml.h"
#include "shell/messages.h"

#include <QFileInfo>
#include <QSqlRecord>

namespace vorlix
{

namespace
{

    // The shared datasets that may hold rows of a rolled-back import, or miss the new ones.
    // After an import the list only needs the new protocol's row again.
    void RefreshShared(TDataProt& dataProt, int protId)
    {
        if (dataProt.protlist_sql->Active()) {
            if (protId > 0)
                dataProt.protlist_sql->RefreshRecord(protId);
            else
                dataProt.protlist_sql->Refresh();
        }
        for (SqlDataSet* ds : { dataProt.customers_sql, dataProt.objects_sql, dataProt.meters_sql,
                 dataProt.users_sql, dataProt.protections_sql, dataProt.p_status_sql })
            if (ds->Active())
                ds->Refresh();
    }

    // Fills the protocol just created; throws on a failure. With newNumber the
    // protocol keeps the number and print date it was created with. Whether
    // the saved header names a selected node.
    bool Fill(TDataProt& dataProt, TSettings& settings, TXml& xml, int answer, int protId, bool newNumber)
    {
        TPData data(dataProt, settings);
        data.ProtId = protId;
        data.QuietMode = true;
        if (!data.OpenProtocol(true))
            throw XmlImportError(data.LastError().isEmpty()
                    ? LoadStrOfText("Nie można otworzyć nowego protokołu.")
                    : data.LastError());
        const QVariant number = data.prot_client->FieldByName(QStringLiteral("number_text")).Value();
        const QVariant printDate = data.prot_client->FieldByName(QStringLiteral("print_date")).Value();
        // The results' view is built once, for the save, not at each header value and table read.
        data.HoldResultView(true);
        xml.ReadHeader(data);
        if (answer == 1) {
            xml.ImportProtections();
            xml.ReadResults(data);
            const int status = dataProt.FindOrCreateStatus(XmlImportMessages::MobileStatus, true);
            if (status > 0 && data.BeginProtocolEdit())
                data.prot_client->FieldByName(QStringLiteral("status_id")).SetValue(status);
        } else {
            const int customer = xml.ImportCustomer();
            const int object = xml.ImportObject(customer);
            data.SetCustomerAndObject(customer, object, true);
            for (const int meter : xml.ImportMeters())
                data.AddMeter(meter);
            for (const int user : xml.ImportUsers())
                data.AddUser(user);
            xml.ImportProtections();
            xml.ReadStructure(data);
            xml.ReadResults(data);
            xml.ReadNextDates(data);
            xml.ReadDocuments(data);
            // The steps above fill the header from the catalogues (customer and object copies, the
            // next-test date); the protocol keeps the file's own values.
            xml.ReadHeader(data);
        }
        data.HoldResultView(false);
        // A second copy of a protocol the database holds is numbered as a new one (the sort key follows).
        if (newNumber && data.BeginProtocolEdit()) {
            data.prot_client->FieldByName(QStringLiteral("number_text")).SetValue(number);
            data.prot_client->FieldByName(QStringLiteral("print_date")).SetValue(printDate);
        }
        const bool selected = !data.prot_client->FieldByName(QStringLiteral("node_filter")).IsNull();
        if (!data.SaveProtocol())
            throw XmlImportError(QString()); // the save showed why
        return selected;
    }

    // The header's selected node named a node of the file; it follows the renumbering.
    std::optional<int> SelectedNode(TDataProt& dataProt, int protId)
    {
        const auto id = SelectValue(dataProt.Connection(),
            QStringLiteral("SELECT s.id FROM prot p INNER JOIN prot_struct s ON s.prot_id = p.id AND "
                           "s.node_id = p.node_filter WHERE p.id = :p ORDER BY s.id"),
            { { QStringLiteral("p"), protId } });
        return id && !id->isNull() ? std::optional<int>(id->toInt()) : std::nullopt;
    }

    QString DateText(const QVariant& value)
    {
        const QDateTime when = DateTimeOfValue(value);
        return when.isValid() ? when.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }

    // A protocol of the database that the file already is: the same number
    // in the same year, customer, object and measurement date. Its number, or empty.
    QString SameProtocol(TDataProt& dataProt, const TXml& xml)
    {
        const auto number = xml.HeaderValue(QStringLiteral("number_text"));
        if (!number || number->toString().isEmpty())
            return {};
        const auto text = [&xml](const char* name) {
            return xml.HeaderValue(QLatin1String(name)).value_or(QVariant()).toString().trimmed();
        };
        const QString printYear = DateText(xml.HeaderValue(QStringLiteral("print_date")).value_or(QVariant())).right(4);
        const QString measured = DateText(xml.HeaderValue(QStringLiteral("meas_date")).value_or(QVariant()));
        for (const QSqlRecord& r : SelectRows(dataProt.Connection(),
                 QStringLiteral("SELECT print_date, customer_firm, object_description, meas_date FROM prot"
                                " WHERE number_text = ?"),
                 { number->toString() })) {
            const QString year = DateText(r.value(0)).right(4);
            if (year == printYear && r.value(1).toString().trimmed() == text("customer_firm")
                && r.value(2).toString().trimmed() == text("object_description")
                && DateText(r.value(3)) == measured)
                return number->toString() + QLatin1Char('/') + year;
        }
        return {};
    }

} // namespace

int ImportProtocolXml(TDataProt& dataProt, TSettings& settings, const QString& fileName, QString* error)
{
    WaitCursor wait;
    TXml xml(dataProt, fileName);
    if (!xml.LoadFile()) {
        *error = XmlImportMessages::OpenFailed(fileName);
        return -1;
    }
    const int answer = xml.CheckHeader(xmlformat::ProgramVersion);
    if (answer < 0) {
        *error = XmlImportMessages::OtherVersion() + QLatin1Char('\n')
            + XmlImportMessages::ImportError(fileName);
        return -1;
    }
    if (!dataProt.Connected()) {
        *error = XmlImportMessages::ImportError(fileName);
        return -1;
    }
    if (!dataProt.protlist_sql->Active() && !dataProt.protlist_sql->Open()) {
        *error = dataProt.protlist_sql->LastError();
        return -1;
    }

    error->clear();
    // A file imported once already would make a second, equal protocol: only when asked
    // for, and then under the next number, as a new one.
    const QString same = SameProtocol(dataProt, xml);
    if (!same.isEmpty()
        && Prompt::current().ask(Prompt::Icon::Question,
               XmlImportMessages::AlreadyThere(same, QFileInfo(fileName).fileName()),
               Prompt::Yes | Prompt::No, Prompt::No)
            != Prompt::Yes)
        return 0;

    int protId = -1;
    {
        WriteTransaction transaction(dataProt.Connection());
        try {
            if (!transaction.Active())
                throw XmlImportError(transaction.LastError());
            protId = dataProt.AddNewProtocol(1, -1, -1, QDateTime::currentDateTime(), -1, -1);
            if (protId <= 0)
                throw XmlImportError(QString()); // shown by the module
            const auto selected = Fill(dataProt, settings, xml, answer, protId, !same.isEmpty())
                ? SelectedNode(dataProt, protId)
                : std::nullopt;
            QString text;
            if (!dataProt.RemapStructureNodes(protId, &text))
                throw XmlImportError(text);
            if (selected
                && !ExecSql(dataProt.Connection(),
                    QStringLiteral("UPDATE prot SET node_filter = :n WHERE id = :p"),
                    { { QStringLiteral("n"), *selected }, { QStringLiteral("p"), protId } }, &text))
                throw XmlImportError(text);
            if (!transaction.Commit())
                throw XmlImportError(transaction.LastError());
        } catch (const XmlImportError& e) {
            transaction.Rollback();
            if (!e.message().isEmpty())
                *error = XmlImportMessages::ImportError(fileName) + QLatin1Char('\n') + e.message();
            protId = -1;
        } catch (const DataSetError& e) {
            transaction.Rollback();
            *error = XmlImportMessages::ImportError(fileName) + QLatin1Char('\n') + e.message();
            protId = -1;
        }
    }
    dataProt.NoConfirm = false;
    RefreshShared(dataProt, protId);
    if (protId > 0)
        dataProt.protlist_sql->Locate(QStringLiteral("id"), protId);
    return protId;
}

} // namespace vorlix

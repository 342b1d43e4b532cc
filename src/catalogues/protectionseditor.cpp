#include "catalogues/protectionseditor.h"

#include "base/prompt.h"
#include "catalogues/protectionchoice.h"
#include "database/database.h"
#include "database/dbquery.h"
#include "shell/messages.h"
#include "shell/utils.h"

#include <QFile>

namespace vorlix
{

namespace
{

    // Rows of kinds that name a device in ref1.
    const QString DeviceUsers = QStringLiteral(
        "SELECT DISTINCT prot.id, prot.number_text, prot.print_date FROM prot INNER JOIN m_values ON "
        "prot.id = m_values.p_id WHERE m_values.ref1 = :ID AND m_values.type_id IN (4, 5, 11, 31, 34) "
        "ORDER BY prot.id");

} // namespace

ProtectionsEditor::ProtectionsEditor(TDataProt& dataProt, QObject* parent)
    : QObject(parent)
    , m_dataProt(dataProt)
{
    m_devices.setObjectName(QStringLiteral("ProtectionsEditorDevices"));
    m_devices.SetUpdateTable(QStringLiteral("protections"));
    m_points.setObjectName(QStringLiteral("ProtectionsEditorPoints"));
    m_points.SetUpdateTable(QStringLiteral("protections_ia"));
    m_points.SetSql(
        QStringLiteral("SELECT * FROM protections_ia WHERE protection_id = :P ORDER BY \"in\", id"));

    m_devices.AfterScroll = [this](DataSet&) { LoadPoints(); };
    m_devices.BeforePost = [this](DataSet& ds) {
        if (m_points.Editing())
            m_points.Post();
        ds.FieldByName(QStringLiteral("type")).SetValue(m_type);
    };
    // A new device is stored at once, so that its name can carry its id.
    m_devices.AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("description")).SetValue(QStringLiteral("Bez nazwy"));
        ds.FieldByName(QStringLiteral("type")).SetValue(m_type);
        ds.FieldByName(QStringLiteral("in")).SetValue(0);
        ds.Post();
        if (!Apply({ &m_devices }))
            return;
        ds.Edit();
        ds.FieldByName(QStringLiteral("description"))
            .SetValue(QStringLiteral("_Zab nr ") + ds.FieldByName(QStringLiteral("id")).AsString());
    };
    m_points.AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("protection_id")).SetValue(CurrentId());
        const std::optional<double> in = ReadDecimal(m_nextIn);
        ds.FieldByName(QStringLiteral("in")).SetValue(in.value_or(16));
        m_nextIn = IncrementTrailingNumber(QString::number(in ? qRound(*in) : 16));
    };
}

bool ProtectionsEditor::Allowed() const
{
    return !ReadOnly && m_dataProt.Connected();
}

QVariant ProtectionsEditor::CurrentId() const
{
    if (!m_devices.Active() || m_devices.IsEmpty())
        return {};
    return m_devices.FieldByName(QStringLiteral("id")).Value();
}

bool ProtectionsEditor::SetPageType(int type)
{
    m_type = type;
    return ReopenDevices({});
}

bool ProtectionsEditor::SortBy(const QString& field, bool ascending)
{
    if (field != QLatin1String("description") && field != QLatin1String("manufacturer"))
        return false;
    m_sortField = field;
    m_ascending = ascending;
    return ReopenDevices(CurrentId());
}

bool ProtectionsEditor::Refresh()
{
    return ReopenDevices(CurrentId());
}

bool ProtectionsEditor::ReopenDevices(const QVariant& locateId)
{
    if (!m_dataProt.Connected())
        return false;
    m_devices.DisableControls();
    m_devices.Close();
    m_devices.SetConnection(m_dataProt.Connection());
    m_points.SetConnection(m_dataProt.Connection());
    // Only whitelisted names reach the ORDER BY.
    m_devices.SetSql(QStringLiteral("SELECT * FROM protections WHERE type = :T ORDER BY %1 %2, id")
                         .arg(m_sortField, m_ascending ? QStringLiteral("ASC") : QStringLiteral("DESC")));
    m_devices.SetParam(QStringLiteral("T"), m_type);
    const bool ok = m_devices.Open();
    if (ok && locateId.isValid())
        m_devices.Locate(QStringLiteral("id"), locateId);
    m_devices.EnableControls();
    if (!ok) {
        Prompt::current().error(m_devices.LastError());
        return false;
    }
    LoadPoints();
    return true;
}

void ProtectionsEditor::LoadPoints()
{
    m_points.Close();
    m_points.SetParam(QStringLiteral("P"), CurrentId());
    m_nextIn = QStringLiteral("16");
    if (m_points.Connection().isOpen() && !m_points.Open())
        Prompt::current().error(m_points.LastError());
}

bool ProtectionsEditor::Apply(std::vector<SqlDataSet*> dataSets)
{
    SqlDataSet* failed = nullptr;
    if (!ApplyUpdatesTogether(dataSets, &failed)) {
        Prompt::current().error(failed ? failed->LastError() : QString());
        return false;
    }
    Stored();
    return true;
}

void ProtectionsEditor::Stored()
{
    m_dataProt.NotifyProtectionsChanged();
    emit Changed();
}

bool ProtectionsEditor::InsertDevice()
{
    if (!Allowed() || !m_devices.Active() || !Save())
        return false;
    return m_devices.Append() && m_devices.State() == DataSetState::Edit;
}

bool ProtectionsEditor::InsertPoint()
{
    if (!Allowed() || !m_points.Active() || !CurrentId().isValid())
        return false;
    if (m_devices.State() != DataSetState::Browse && !Save())
        return false;
    return m_points.Append();
}

bool ProtectionsEditor::Save()
{
    if (!m_devices.Active())
        return true;
    if (ReadOnly) {
        m_points.Cancel();
        m_devices.Cancel();
        return false;
    }
    if (!m_points.CheckBrowseMode() || !m_devices.CheckBrowseMode())
        return false;
    if (m_devices.ChangeCount() == 0 && m_points.ChangeCount() == 0)
        return true;
    return Apply({ &m_devices, &m_points });
}

bool ProtectionsEditor::PostInsertedRecords()
{
    if (ReadOnly)
        return false;
    for (SqlDataSet* ds : { &m_devices, &m_points })
        if (ds->State() == DataSetState::Insert && !ds->Post())
            return false;
    if (m_devices.ChangeCount() == 0 && m_points.ChangeCount() == 0)
        return true;
    // Only what is posted goes; an edit still open stays pending.
    return Apply({ &m_devices, &m_points });
}

bool ProtectionsEditor::CopyDevice()
{
    const QVariant source = CurrentId();
    if (!Allowed() || !source.isValid() || !Save())
        return false;
    const QSqlDatabase db = m_dataProt.Connection();
    QString error;
    QVariant copy;
    {
        Transaction transaction(db);
        const auto id = SelectValue(db,
            QStringLiteral(
                "INSERT INTO protections (description, type, \"in\", manufacturer_id, manufacturer) "
                "SELECT SUBSTR(description || ' kopia', 1, 128), type, \"in\", manufacturer_id, "
                "manufacturer FROM protections WHERE id = :S RETURNING id"),
            { { QStringLiteral("S"), source } }, &error);
        if (id
            && (m_type != 0
                || ExecSql(db,
                    QStringLiteral(
                        "INSERT INTO protections_ia (protection_id, \"in\", t_01, t_02, t_04, t_1, "
                        "t_4, t_5) SELECT :N, \"in\", t_01, t_02, t_04, t_1, t_4, t_5 FROM "
                        "protections_ia WHERE protection_id = :S ORDER BY id"),
                    { { QStringLiteral("N"), *id }, { QStringLiteral("S"), source } }, &error))) {
            if (transaction.Commit())
                copy = *id;
            else
                error = transaction.LastError();
        }
    }
    if (!copy.isValid()) {
        Prompt::current().error(error);
        return false;
    }
    ReopenDevices(copy);
    Stored();
    return m_devices.Edit();
}

bool ProtectionsEditor::DeleteDevice()
{
    const QVariant id = CurrentId();
    if (!Allowed() || !id.isValid())
        return false;
    m_points.Cancel();
    m_devices.Cancel();
    if (!Prompt::current().confirm(LoadStrOfText("Czy na pewno usunąć zaznaczone zabezpieczenie?")))
        return false;
    const QSqlDatabase db = m_dataProt.Connection();
    std::vector<QVariantList> users;
    QString error;
    if (!SelectRows(db, DeviceUsers, { { QStringLiteral("ID"), id } }, &users, &error)) {
        Prompt::current().error(error);
        return false;
    }
    // Rows that name the device would lose it, and their Ia with it.
    if (!users.empty()) {
        Prompt::current().information(ProtocolUsageMessage(
            LoadStrOfText("Istnieją protokoły z wykorzystaniem tego zabezpieczenia!\nLiczba protokołów: "),
            users,
            LoadStrOfText("\n\nAby skasować zabezpieczenie, nie może ono występować w żadnym protokole!")));
        return false;
    }
    // The row after it stays current, or the one before at the end.
    QVariant neighbour;
    const int recNo = m_devices.RecNo();
    if (recNo < m_devices.RecordCount())
        neighbour = m_devices.ValueAt(recNo, m_devices.FieldByName(QStringLiteral("id")).Index());
    else if (recNo > 1)
        neighbour = m_devices.ValueAt(recNo - 2, m_devices.FieldByName(QStringLiteral("id")).Index());
    {
        Transaction transaction(db);
        const QVariantMap params { { QStringLiteral("ID"), id } };
        if (!ExecSql(
                db, QStringLiteral("DELETE FROM protections_ia WHERE protection_id = :ID"), params, &error)
            || !ExecSql(db, QStringLiteral("DELETE FROM protections WHERE id = :ID"), params, &error)
            || !transaction.Commit()) {
            Prompt::current().error(error.isEmpty() ? transaction.LastError() : error);
            return false;
        }
    }
    ReopenDevices(neighbour);
    Stored();
    return true;
}

bool ProtectionsEditor::DeletePoint()
{
    if (!Allowed() || !m_points.Active() || m_points.IsEmpty())
        return false;
    if (m_points.State() == DataSetState::Insert) {
        m_points.Cancel();
        return true;
    }
    m_points.Cancel();
    return m_points.Delete() && Apply({ &m_points });
}

ProtectionImportResult ProtectionsEditor::ImportFile(const QString& path)
{
    ProtectionImportResult result;
    if (!Allowed() || !Save())
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        Prompt::current().error(LoadStrOfText("Nie można odczytać pliku %1").arg(path), result.error);
        return result;
    }
    const ProtectionDefinitionFile definitions = ReadProtectionDefinitions(file.readAll());
    result = ImportProtectionDefinitions(m_dataProt.Connection(), definitions);
    if (!result.ok) {
        Prompt::current().error(
            LoadStrOfText("Nie zaimportowano zabezpieczeń z pliku %1").arg(path), result.error);
        return result;
    }
    ReopenDevices(CurrentId());
    if (result.added > 0)
        Stored();
    return result;
}

} // namespace vorlix

#pragma once
// The protective-device catalogue as its editor changes it: the devices of
// one type (overcurrent devices or RCDs) and the trip points of the current
// device, each in a dataset of its own, so the database module's shared
// datasets keep their filters and order. Every change reaches the database
// at once, and open protocols are told to read the catalogue anew.

#include "base/dataset/sqldataset.h"
#include "catalogues/protectionini.h"

#include <QObject>

namespace vorlix
{

class TDataProt;

class ProtectionsEditor : public QObject
{
    Q_OBJECT
public:
    explicit ProtectionsEditor(TDataProt& dataProt, QObject* parent = nullptr);

    SqlDataSet& Devices() { return m_devices; }
    SqlDataSet& Points() { return m_points; }
    TDataProt& DataProt() const { return m_dataProt; }

    // Without the editing right nothing is written.
    bool ReadOnly = false;

    // Lists the devices of a type (0 overcurrent, 1 RCD) in the current order.
    bool SetPageType(int type);
    int PageType() const { return m_type; }
    // Orders the devices by "description" or "manufacturer"; another field
    // changes nothing. The current device stays current.
    bool SortBy(const QString& field, bool ascending);
    QString SortField() const { return m_sortField; }
    bool SortAscending() const { return m_ascending; }

    // A new device of the page's type named "_Zab nr " and its id, left in edit.
    bool InsertDevice();
    // A new trip point of the current device: In 16 first, then 17, 18 ...
    bool InsertPoint();
    // Posts and stores what is being edited: the points, then the device.
    bool Save();
    // Stores new rows only; an edited row stays pending.
    bool PostInsertedRecords();
    // A copy of the current device (" kopia" added to its name) with copies
    // of its points, in one transaction; the copy becomes current, in edit.
    bool CopyDevice();
    // Asks, and deletes the current device with its points in one
    // transaction; a device that protocols name is refused.
    bool DeleteDevice();
    bool DeletePoint();
    // Imports a definition file; nothing is stored when it has problems.
    ProtectionImportResult ImportFile(const QString& path);
    // Reads the devices again and returns to the current one.
    bool Refresh();

signals:
    // After every change stored.
    void Changed();

private:
    bool ReopenDevices(const QVariant& locateId);
    void LoadPoints();
    bool Apply(std::vector<SqlDataSet*> dataSets);
    bool Allowed() const;
    void Stored();
    QVariant CurrentId() const;

    TDataProt& m_dataProt;
    SqlDataSet m_devices;
    SqlDataSet m_points;
    int m_type = 0;
    QString m_sortField = QStringLiteral("description");
    bool m_ascending = true;
    QString m_nextIn = QStringLiteral("16");
};

} // namespace vorlix

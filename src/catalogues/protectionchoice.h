#pragma once
// What the protective-device picker chooses for result rows: the device, its
// rated current, the required disconnection time, the RCD parameters and the
// values typed by hand; read from the current row, written into each chosen
// row, and remembered per device type between uses.

#include "base/decimaltext.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace vorlix
{

class DataSet;

// What the picker's controls hold when the choice is read.
struct ProtectionControls {
    QVariant protectionId; // the device grid's current id (null: none)
    QString description;
    int tab = 0; // 0 overcurrent devices, 1 RCDs
    double ratedCurrent = 0;
    QString ulText;
    double ta = 0;
    bool selective = false;
    int rcdType = 0;
    double iaMultiple = 0;
    bool manualZs = false;
    bool manualTz = false;
    QString zsText;
    QString tzText;
};

class ProtectionChoice
{
public:
    // Rated residual currents in mA offered on the RCD tab, and the disconnection times in s.
    static const QList<double>& InList();
    static const QList<double>& TaList();

    // The multiple k of IΔn that gives Ia for an RCD of that type (0 AC, 1 A,
    // 2 B) at that time; -1 and 0 mean that none applies. in is not used.
    static double RcdIaMultiple(double in, int selective, int rcdType, double time);

    // Loads the choice from the current row of rows; prot is the protocol
    // header (net_id and the voltages). False when rows is not open.
    bool LoadFromMeasRow(const DataSet* prot, DataSet& rows);
    // Writes the choice into the current row of rows and posts it; false
    // when the row could not be edited or posted.
    bool SaveToMeasRow(const DataSet* prot, DataSet& rows) const;
    // Takes the controls into the state and into the memory of the last choice.
    void ReadChoice(const ProtectionControls& controls);

    // The kind's own settings when the picker is shown; returns the tab to show.
    int PrepareShow();
    // The rated current the RCD tab starts from: the row's own IΔn when the
    // row names an RCD, else the last one chosen.
    double RcdTabRatedCurrent() const;
    // The disconnection-time warning for the overcurrent tab (In in A, ta in
    // s); sets HintText and returns true when no warning stands.
    bool UpdateTimeHint(bool rcdTab, double in, double ta);

    // --- state of the choice ---
    int KindId = -1;
    int ProtectionId = 0;
    QString Description;
    int DeviceType = 0;
    double RatedCurrent = 0;
    double UlVoltage = 50;
    double DisconnectionTime = 0;
    int ManualZs = 0;
    int ManualTz = 0;
    int SelectiveRcd = 0;
    double RcdType = 0;
    double IaMultiple = 1;
    int NetType = 0;
    bool ShowRcdParameters = true;
    int FilterType = 0;
    QString HintText;
    // "Ia=Inx": the multiple was set by hand.
    bool IaByHand = true;
    // Texts of the Zs and Tz edits.
    QString ZsText;
    QString TzText;

    // --- memory of the last choice ---
    int LastDeviceType = 0;
    QString LastOvercurrentDescription;
    QString LastRcdDescription;
    double LastOvercurrentIn = 16;
    double LastRcdIn = 30;

private:
    // The loaded row names a device of its own (ref1 set).
    bool m_rowHasDevice = false;
    double m_rowRatedCurrent = 0;
};

} // namespace vorlix

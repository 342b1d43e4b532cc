/*
 * Lets a decoding test be a table row: a model and a reply go in, and one line of text to compare
 * comes out. Holding passes the reply through the driver's own SendCommand(), so decoding starts
 * from the state a read leaves. After decoding, changed() compares the record with a default one
 * and position() prints the structure levels.
 */
#pragma once
// Metrel test helpers: a driver holding a reply as after a read, and the
// decoded state as short texts to compare with a table.

#include "base/scriptedseriallink.h"
#include "meters/metrel.h"

#include <QStringList>

namespace metrelcheck
{

using namespace vorlix;

struct Holding : TMetrel {
    // Found and ModelCode must be set before load(), which picks the command and its framing by
    // the model.
    Holding(int model, const QByteArray& reply)
    {
        Found = true;
        ModelCode = model;
        load(reply);
    }
    // Can be called again to give the same driver another reply. The link lives only for this
    // call, so decoding has to work from what the driver itself holds.
    void load(const QByteArray& reply)
    {
        // The command of the model's family, for the problem lines.
        const QByteArray command = IsOlderModel(ModelCode) ? "MRE" : "MR1;1";
        vorlix::ScriptedSerialLink link;
        link.expect(FrameCommand(command), reply);
        SendCommand(link, command, 10);
    }
};

inline QString num(double v)
{
    // Twelve significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    return QString::number(v, 'g', 12);
}

// The fields that differ from a fresh record, as "Name=value" in record order.
inline QString changed(const RecordMetrel& d)
{
    // A field decoded to its default value is not listed, so it looks the same as one that was
    // never set.
    const RecordMetrel f;
    QStringList out;
    const auto i = [&](const char* name, int a, int b) {
        if (a != b)
            out << QLatin1String(name) + QLatin1Char('=') + QString::number(a);
    };
    const auto v = [&](const char* name, double a, double b) {
        if (a != b)
            out << QLatin1String(name) + QLatin1Char('=') + num(a);
    };
    i("Type", d.Type, f.Type);
    i("SubType", d.SubType, f.SubType);
    v("Zs", d.Zs, f.Zs);
    v("Rs", d.Rs, f.Rs);
    v("Ik", d.Ik, f.Ik);
    v("Riso", d.Riso, f.Riso);
    v("Umiso", d.Umiso, f.Umiso);
    v("Uiso", d.Uiso, f.Uiso);
    v("U", d.U, f.U);
    v("U12", d.U12, f.U12);
    v("U23", d.U23, f.U23);
    v("U31", d.U31, f.U31);
    i("VoltageMode", d.VoltageMode, f.VoltageMode);
    v("Freq", d.Freq, f.Freq);
    v("I", d.I, f.I);
    v("P", d.ActivePower, f.ActivePower);
    v("Q", d.ReactivePower, f.ReactivePower);
    v("S", d.ApparentPower, f.ApparentPower);
    v("THD", d.THD, f.THD);
    v("Idn", d.Idn, f.Idn);
    v("Ud", d.Ud, f.Ud);
    v("td", d.td, f.td);
    v("Id", d.Id, f.Id);
    for (int k = 0; k < 8; ++k)
        v(QStringLiteral("t%1").arg(k).toLatin1().constData(), d.AutoTimes[size_t(k)],
            f.AutoTimes[size_t(k)]);
    i("RcdType", d.RcdType, f.RcdType);
    v("Phase", d.Phase, f.Phase);
    v("R", d.R, f.R);
    v("R+", d.RPlus, f.RPlus);
    v("R-", d.RMinus, f.RMinus);
    v("Re", d.Re, f.Re);
    v("Rall", d.Rall, f.Rall);
    v("Rc", d.Rc, f.Rc);
    v("Rp", d.Rp, f.Rp);
    v("ro", d.Rho, f.Rho);
    v("a", d.ProbeSpacing, f.ProbeSpacing);
    v("E", d.E, f.E);
    if (!d.PhaseSequence.isEmpty())
        out << QStringLiteral("PhaseSequence=") + d.PhaseSequence;
    return out.join(QLatin1Char(' '));
}

inline QString position(const MeterStructLevel& s)
{
    QStringList out;
    for (int i = 0; i < s.GetCount(); ++i)
        out << QStringLiteral("%1/%2").arg(s.GetNumber(i)).arg(s.GetType(i));
    return out.join(QLatin1Char(' '));
}

} // namespace metrelcheck

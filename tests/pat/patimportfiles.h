/*
 * Each of the two builders writes a small SQLite tester file into the given folder and returns its
 * path. It takes the table statements of a layout, appends INSERT rows and runs the whole list in
 * one ExecOnFile call, so the tables exist before the rows arrive. The values are fixed, so a test
 * can compare what it imports with exact texts and numbers. Full records stand beside sparse ones,
 * with columns left out or NULL.
 */
#pragma once
// Small Benning ST 755 and Megger PAT 450 files with results, made from the
// testers' layouts by the tests.

#include "pattestsupport.h"

#include <QDateTime>

namespace vorlix::test
{

// Rows one a line, as a failed comparison prints them.
inline std::string joined(const QStringList& rows)
{
    return rows.join(QLatin1Char('\n')).toStdString();
}

inline QString st755File(const QString& folder)
{
    const QString path = folder + QStringLiteral("/st755.db");
    QStringList statements = LayoutStatements(St755Layout());
    // Result 7 is the full one: its two masks are 32 + 512 + 524288 + 1048576 = 1573408 and 23 +
    // 2147483648 = 2147483671. The second exceeds a signed 32-bit integer, hence the 1LL operands.
    // Result 8 has only a date and two masks, the first being 512, the bit 1 << 9 alone. Result 9
    // points at device 99, while the only device inserted here is 5, so it stands for a result
    // without its device.
    statements << "INSERT INTO Kunden (Kunden_Index, Kunden_Name, Kunden_Strasse, Kunden_PLZ, Kunden_Wohnort, "
                  "Ansprechpartner_Abteilung) VALUES (1, 'Firma A', 'Polna 1', '45-001', 'Opole', 'Dział BHP')"
               << "INSERT INTO Geraete (Geraete_Index, Geraete_ID, Geraete_Kunden_Index, Geraete_Bezeichnung, "
                  "Geraete_SN) VALUES (5, 'G-1', 1, 'Wiertarka', 'SN1')"
               << QStringLiteral(
                      "INSERT INTO Ergebnisse (Ergebnisse_Index, Ergebnisse_Geraete_Index, Ergebnisse_Datum, "
                      "Ergebnisse_Pruefablauf, Ergebnisse_Pruefablauf_getestet, Ergebnisse_Messgeraet, "
                      "Ergebnisse_Pruefername, Ergebnisse_RSL_mw_rsl_peak, Ergebnisse_RSL_gw_rsl, "
                      "Ergebnisse_RISO_mw_riso_peak, Ergebnisse_RISO_gw_riso_prim_pe, "
                      "Ergebnisse_RISO_mw_riso_peak_prim_sek, Ergebnisse_RISO_gw_riso_prim_sek, "
                      "Ergebnisse_FM_mw_ifehler_peak, Ergebnisse_FM_gw_ifehler, Ergebnisse_IB_mw_ib_peak, "
                      "Ergebnisse_IB_gw_ib_rms, Ergebnisse_KM_mw_rleitung_peak, Ergebnisse_KM_gw_rleitung, "
                      "Ergebnisse_Pelv_mw_upe_peak, Ergebnisse_Pelv_gw_upelv, Ergebnisse_FM_mw_ufunkt, "
                      "Ergebnisse_FM_mw_ifunkt, Ergebnisse_FM_mw_pfunkt) VALUES (7, 5, '2024-03-15 10:20:00', "
                      "%1, %2, 'ST 755+', 'Nowak', 0.1234, 0.3, 250.5, 1, 300, 2, 0.25, 3.5, 0.1, 0.5, 0.2, 0.3, "
                      "12.34, 25, 229.96, 1.2345, 150.456)")
                      .arg((1LL << 5) | (1LL << 9) | (1LL << 19) | (1LL << 20))
                      .arg(1LL | 2 | 4 | 16 | (1LL << 31))
               << "INSERT INTO Ergebnisse (Ergebnisse_Index, Ergebnisse_Geraete_Index, Ergebnisse_Datum, "
                  "Ergebnisse_Pruefablauf, Ergebnisse_Pruefablauf_getestet) VALUES (8, 5, '2024-03-16 08:00:00', 512, 1)"
               << "INSERT INTO Ergebnisse (Ergebnisse_Index, Ergebnisse_Geraete_Index, Ergebnisse_Datum) VALUES "
                  "(9, 99, '2024-03-17 08:00:00')";
    // A failing statement ends only ExecOnFile, with a test failure recorded; the path is returned
    // all the same.
    ExecOnFile(path, statements);
    return path;
}

inline QString pat450File(const QString& folder)
{
    const QString path = folder + QStringLiteral("/pat450.db");
    // The tester's clock in seconds since 1970, counted without a zone.
    const qint64 tested = QDateTime(QDate(2024, 3, 15), QTime(10, 20), Qt::UTC).toSecsSinceEpoch();
    QStringList statements = LayoutStatements(Pat450Layout());
    // Rows without a column list are positional, so their number and order of values must follow
    // the layout's tables. The time of result 100 is 1710498000, and result 101 lies 86400 seconds
    // later, at the same hour next day. The seventh value of each IndividualTestResult row, 100 or
    // 101, names the result it belongs to. The texts vary on purpose: units, a leading ">", and
    // "Passed", "passed" and "PASS".
    statements << "INSERT INTO Client VALUES (2, 'Polna 1', 'Zakład B', 'Opole', NULL, 'C-100', '45-001')"
               << "INSERT INTO Location VALUES (2, 'Hala 3', NULL, NULL, NULL, 2, 'C-100', NULL)"
               << "INSERT INTO Asset (AssetIndex, AssetId, Description, LocationIndex, SerialNumber, TestGroupIndex, "
                  "RoomId, RetestFrequency) VALUES (10, 'A-1', 'Czajnik', 2, 'SN-9', 1, 'Pokój 4', 12)"
               << QStringLiteral("INSERT INTO TestResult VALUES (100, 10, %1, 1, 0, NULL, 'Kowal')").arg(tested)
               << QStringLiteral("INSERT INTO TestResult VALUES (101, 10, %1, 0, 0, 'Kabel naprawiony', NULL)").arg(tested + 86400)
               << "INSERT INTO IndividualTestResult VALUES (1, 'Passed', 1, 1, 0, 0, 100, 0)"
               << "INSERT INTO IndividualTestResult VALUES (2, '0.05Ω', 1, 1, 1, 0.1, 100, 0)"
               << "INSERT INTO IndividualTestResult VALUES (4, '>299MΩ', 1, 1, 2, 1.0, 100, 0)"
               << "INSERT INTO IndividualTestResult VALUES (8, 'passed', 1, 1, 1, NULL, 100, 0)"
               << "INSERT INTO IndividualTestResult VALUES (1, 'Passed', 1, 0, 0, 0, 101, 2)"
               << "INSERT INTO IndividualTestResult VALUES (2, '0.12Ω', 1, 0, 1, 0.1, 101, 0)"
               << "INSERT INTO IndividualTestResult VALUES (5, 'PASS', 1, 0, 1, 3.5, 101, 0)";
    ExecOnFile(path, statements);
    return path;
}

} // namespace vorlix::test

// The two testers' layouts as the exports make new files, and the opening
// of an existing file.

#include "pattestsupport.h"

#include "base/prompt.h"
#include "pat/patimport.h"
#include "pat/testerfile.h"
#include "scriptedprompt.h"
#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

// ColumnsOf is compared with this list by ==, so position counts as well as spelling: the same 14
// names in another order fail the test. The length also stands as 14 at Kunden in St755Tables, and
// a column added here needs that number raised with it.
const QStringList KundenColumns {
        "Kunden_Index", "Kunden_Name", "Kunden_Strasse", "Kunden_PLZ", "Kunden_Wohnort", "Kunden_Rufnummer",
        "Kunden_Bemerkung", "Kunden_Fax", "Kunden_Email", "Kunden_Ansprechpartner",
        "Ansprechpartner_Abteilung", "Ansprechpartner_Rufnummer", "Ansprechpartner_Email", "Aenderungsdatum"
};

// The order is the table's own and has no grouping to rely on: Geraete_Pruefablauf_Index stands
// 27th, well away from Geraete_Pruefablauf and Geraete_Pruefablauf_Name. Keep a new name at the
// position it has in the file. The 45 names match the count given for Geraete in St755Tables.
const QStringList GeraeteColumns {
        "Geraete_Index", "Geraete_ID", "Geraete_Kunden_Index", "Geraete_Bezeichnung", "Geraete_Bemerkung",
        "Geraete_Abteilung", "Geraete_Pruefablauf", "Geraete_Pruefoptionen", "Geraete_Pruefdatum",
        "Geraete_Pruefablauf_Name", "Geraete_Datum_Naechste_Pruefung", "Geraete_Pruefintervall",
        "Geraete_Nennleistung", "Geraete_SN", "Geraete_Hersteller", "Geraete_Pruefablauf_Admin_Index",
        "Geraete_Pruefablauf_Customer_Index", "Aenderungsdatum", "Geraete_VDE", "Geraete_SK", "Geraete_Fragen",
        "Geraete_Zusatz_Pruefungen", "departmentId", "manufacturerId", "Geraete_Sichtpruefung",
        "ThresholdListID", "Geraete_Pruefablauf_Index", "Geraete_Leitungslaenge", "Geraete_Anz_Leiter",
        "Geraete_Leitungsquerschnitt", "Geraete_U_Ausgang", "Gebaeude", "Geraete_Zeit_rsl",
        "Geraete_Zeit_riso", "Geraete_Zeit_iabl", "Geraete_Zeit_pabl", "Geraete_Zeit_iber",
        "Geraete_Zeit_iberausg", "Geraete_Zeit_funkt", "Geraete_Zeit_pelv", "Geraete_Zeit_schw",
        "Geraete_Zeit_prcd", "Geraete_Zeit_kabel", "Geraete_Zeit_umpolung", "AusserBetrieb"
};

// The names are compared letter by letter as they stand, Ergebnisse_SN_Messgerae included, so
// tidying a spelling here alone breaks the comparison. St755Tables holds the length of this list a
// second time, as 194; the two checks have to agree or one of them fails.
const QStringList ErgebnisseColumns {
        "Ergebnisse_Index", "Ergebnisse_Geraete_Index", "Ergebnisse_Grenzwerte_Index", "Ergebnisse_Datum",
        "Ergebnisse_Pruefablauf", "Ergebnisse_Auftragsnummer", "Ergebnisse_Messgeraet",
        "Ergebnisse_Pruefername", "Ergebnisse_Prueffirma", "Ergebnisse_Zusatzpruefungen", "Ergebnisse_Ort",
        "Ergebnisse_Bemerkung", "Ergebnisse_RSL_mw_usl", "Ergebnisse_RSL_mw_isl", "Ergebnisse_RSL_mw_rsl",
        "Ergebnisse_RSL_mw_rsl_peak", "Ergebnisse_RSL_gw_rsl", "Ergebnisse_RSL_leit_laenge",
        "Ergebnisse_RSL_anz_mess_stellen", "Ergebnisse_RSL_mw_reserve1", "Ergebnisse_RSL_mw_reserve2",
        "Ergebnisse_RSL_mw_reserve3", "Ergebnisse_RISO_mw_uiso", "Ergebnisse_RISO_mw_iiso",
        "Ergebnisse_RISO_mw_riso", "Ergebnisse_RISO_mw_riso_peak_prim_pe",
        "Ergebnisse_RISO_mw_riso_peak_sek_pe", "Ergebnisse_RISO_mw_riso_peak_prim_sek",
        "Ergebnisse_RISO_gw_uiso_prim_pe", "Ergebnisse_RISO_gw_riso_prim_pe", "Ergebnisse_RISO_gw_uiso_sek_pe",
        "Ergebnisse_RISO_gw_riso_sek_pe", "Ergebnisse_RISO_gw_uiso_prim_sek",
        "Ergebnisse_RISO_gw_riso_prim_sek", "Ergebnisse_RISO_gw_schw_prim_schw",
        "Ergebnisse_RISO_gw_schw_prim_koerp", "Ergebnisse_RISO_gw_schw_schw_koerp",
        "Ergebnisse_RISO_mw_reserve1", "Ergebnisse_RISO_mw_reserve2", "Ergebnisse_RISO_mw_reserve3",
        "Ergebnisse_RISO_mw_reserve4", "Ergebnisse_IABL_mw_iabl_rms", "Ergebnisse_IABL_mw_iabl_rms_peak",
        "Ergebnisse_IABL_mw_iabl_ac", "Ergebnisse_IABL_mw_iabl_ac_peak", "Ergebnisse_IABL_mw_iabl_dc",
        "Ergebnisse_IABL_mw_iabl_dc_peak", "Ergebnisse_IABL_mw_uvers", "Ergebnisse_IABL_gw_iabl_rms",
        "Ergebnisse_IABL_gw_iabl_ac", "Ergebnisse_IABL_gw_iabl_dc", "Ergebnisse_IABL_mw_reserve1",
        "Ergebnisse_IABL_mw_reserve2", "Ergebnisse_IABL_mw_reserve3", "Ergebnisse_IABL_mw_reserve4",
        "Ergebnisse_PABL_mw_pabl_rms", "Ergebnisse_PABL_mw_pabl_rms_peak", "Ergebnisse_PABL_mw_pabl_ac",
        "Ergebnisse_PABL_mw_pabl_ac_peak", "Ergebnisse_PABL_mw_pabl_dc", "Ergebnisse_PABL_mw_pabl_dc_peak",
        "Ergebnisse_PABL_mw_uvers", "Ergebnisse_PABL_gw_pabl_rms", "Ergebnisse_PABL_gw_pabl_ac",
        "Ergebnisse_PABL_gw_pabl_dc", "Ergebnisse_PABL_mw_pabl_reserve1", "Ergebnisse_PABL_mw_pabl_reserve2",
        "Ergebnisse_PABL_mw_pabl_reserve3", "Ergebnisse_PABL_mw_pabl_reserve4", "Ergebnisse_IB_mw_ib_rms",
        "Ergebnisse_IB_mw_ib_rms_peak", "Ergebnisse_IB_mw_ib_ac", "Ergebnisse_IB_mw_ib_ac_peak",
        "Ergebnisse_IB_mw_ib_dc", "Ergebnisse_IB_mw_ib_dc_peak", "Ergebnisse_IB_mw_uvers",
        "Ergebnisse_IB_gw_ib_rms", "Ergebnisse_IB_gw_ib_ac", "Ergebnisse_IB_gw_ib_dc",
        "Ergebnisse_IB_mw_reserve1", "Ergebnisse_IB_mw_reserve2", "Ergebnisse_IB_mw_reserve3",
        "Ergebnisse_IB_mw_reserve4", "Ergebnisse_AusgIBer_mw_ib_rms", "Ergebnisse_AusgIBer_mw_ib_rms_peak",
        "Ergebnisse_AusgIBer_mw_ib_ac", "Ergebnisse_AusgIBer_mw_ib_ac_peak", "Ergebnisse_AusgIBer_mw_ib_dc",
        "Ergebnisse_AusgIBer_mw_ib_dc_peak", "Ergebnisse_AusgIBer_mw_uvers", "Ergebnisse_AusgIBer_gw_ib_rms",
        "Ergebnisse_AusgIBer_gw_ib_ac", "Ergebnisse_AusgIBer_gw_ib_dc", "Ergebnisse_AusgIBer_mw_ib_reserve1",
        "Ergebnisse_AusgIBer_mw_ib_reserve2", "Ergebnisse_AusgIBer_mw_ib_reserve3",
        "Ergebnisse_AusgIBer_mw_ib_reserve4", "Ergebnisse_FM_mw_u_l1", "Ergebnisse_FM_mw_u_l1_peak",
        "Ergebnisse_FM_mw_u_l2", "Ergebnisse_FM_mw_u_l2_peak", "Ergebnisse_FM_mw_u_l3",
        "Ergebnisse_FM_mw_u_l3_peak", "Ergebnisse_FM_mw_i_l1", "Ergebnisse_FM_mw_i_l1_peak",
        "Ergebnisse_FM_mw_i_l2", "Ergebnisse_FM_mw_i_l2_peak", "Ergebnisse_FM_mw_i_l3",
        "Ergebnisse_FM_mw_i_l3_peak", "Ergebnisse_FM_mw_ifehler", "Ergebnisse_FM_mw_ifehler_peak",
        "Ergebnisse_FM_mw_p", "Ergebnisse_FM_mw_p_peak", "Ergebnisse_FM_mw_s", "Ergebnisse_FM_mw_s_peak",
        "Ergebnisse_FM_gw_ifehler", "Ergebnisse_FM_test_ok", "Ergebnisse_FM_mw_reserve1",
        "Ergebnisse_FM_mw_reserve2", "Ergebnisse_FM_mw_reserve3", "Ergebnisse_Pelv_mw_upelv",
        "Ergebnisse_Pelv_mw_upelv_peak", "Ergebnisse_Pelv_gw_upelv", "Ergebnisse_Pelv_mw_upelv_dc",
        "Ergebnisse_Pelv_mw_upelv_ac", "Ergebnisse_Pelv_mw_ipelv", "Ergebnisse_Pelv_mw_schw_upeak",
        "Ergebnisse_Pelv_gw_schw_upeak", "Ergebnisse_Pelv_mw_reserve1", "Ergebnisse_Pelv_mw_reserve2",
        "Ergebnisse_KM_mw_ileitung", "Ergebnisse_KM_mw_rleitung", "Ergebnisse_KM_mw_rleitung_peak",
        "Ergebnisse_KM_mw_uleitung", "Ergebnisse_KM_leit_laenge", "Ergebnisse_KM_gw_rleitung",
        "Ergebnisse_KM_mw_r_l", "Ergebnisse_KM_mw_r_n", "Ergebnisse_KM_mw_r_pe", "Ergebnisse_KM_mw_reserve1",
        "Ergebnisse_KM_mw_reserve2", "Ergebnisse_KM_mw_reserve3", "Ergebnisse_KM_mw_reserve4",
        "Ergebnisse_KM_status", "Ergebnisse_RCD_mw_irms", "Ergebnisse_RCD_mw_iausl_1I_pos",
        "Ergebnisse_RCD_mw_iausl_1I_neg", "Ergebnisse_RCD_mw_tausl_1I_pos", "Ergebnisse_RCD_mw_tausl_1I_neg",
        "Ergebnisse_RCD_mw_tausl_5I_pos", "Ergebnisse_RCD_mw_tausl_5I_neg", "Ergebnisse_RCD_mw_tausl_1_2I_pos",
        "Ergebnisse_RCD_mw_tausl_1_2I_neg", "Ergebnisse_RCD_mw_ul_n", "Ergebnisse_RCD_mw_ul_pe",
        "Ergebnisse_RCD_mw_un_pe", "Ergebnisse_RCD_mw_uber", "Ergebnisse_RCD_gw_iausl_1I",
        "Ergebnisse_RCD_gw_tausl_1I", "Ergebnisse_RCD_gw_tausl_5I", "Ergebnisse_RCD_gw_tausl_1_2I",
        "Ergebnisse_RCD_gw_uber", "Ergebnisse_RCD_rcd_status", "Ergebnisse_RCD_reserve1",
        "Ergebnisse_Pruefablauf_Name", "Ergebnisse_Pruefablauf_Ok", "Ergebnisse_Softversion_Messgeraet",
        "Ergebnisse_Softversion_GUI", "Ergebnisse_Pruefablauf_Index", "Ergebnisse_SN_Messgerae",
        "Ergebnisse_Pruefung", "Ergebnisse_Pruefablauf_getestet", "Ergebnisse_Landeskenner",
        "Ergebnisse_Zeit_rsl", "Ergebnisse_Zeit_riso", "Ergebnisse_Zeit_iabl", "Ergebnisse_Zeit_pabl",
        "Ergebnisse_Zeit_iber", "Ergebnisse_Zeit_iberausg", "Ergebnisse_Zeit_funkt", "Ergebnisse_Zeit_pelv",
        "Ergebnisse_Zeit_schw", "Ergebnisse_Zeit_prcd", "Ergebnisse_Zeit_kabel", "Ergebnisse_Zeit_umpolung",
        "Ergebnisse_IABL_mw_iabl_peak", "Ergebnisse_IB_mw_ib_peak", "Ergebnisse_Pelv_mw_upe_peak",
        "Ergebnisse_IABL_mw_ifehler_peak", "Ergebnisse_RISO_mw_riso_peak", "Ergebnisse_FM_mw_ufunkt",
        "Ergebnisse_FM_mw_ifunkt", "Ergebnisse_FM_mw_pfunkt", "Ergebnisse_Bild"
};

// The other tables of the layout with their number of columns.
const QList<std::pair<QString, int>> St755Tables {
    { "ZuPruefendeSichtPruefung", 4 },
    { "ViewQuestions", 4 },
    { "Thresholds", 7 },
    { "TestResult2Customer2Answers", 3 },
    { "TestResult2Admin2Answers", 3 },
    { "Systemdaten", 12 },
    { "SqProcedures", 5 },
    { "SqProcValues", 6 },
    { "SichtPruefung", 4 },
    { "Sequences", 8 },
    { "Pruefung", 9 },
    { "Manufacturers", 2 },
    { "Kunden", 14 },
    { "Grenzwerte", 111 },
    { "Geraete2CustomerQuestions", 2 },
    { "Geraete2AdminQuestions", 2 },
    { "Geraete", 45 },
    { "Ergebnisse_ALT", 173 },
    { "Ergebnisse", 194 },
    { "DurchgefuehrteSichtPruefung", 5 },
    { "Departments", 4 },
    { "DbInfos", 2 },
};

// Here the columns are listed by name for each table, not only counted as in St755Tables. The
// entries follow the order in which the tables are created, because the test also compares their
// names with sqlite_master read by rowid. The limits table takes its name from
// Pat450LimitsTable(), which is therefore called while the statics of this file are initialised.
const QList<std::pair<QString, QStringList>> Pat450Tables {
    { "TestResult", { "TestResultIndex", "AssetIndex", "DateTime", "OverallResult", "RepairCode", "UserNotes", "UserName" } },
    { "TestGroupPosition", { "Category", "Position", "TestGroupIndex" } },
    { "TestGroup", { "TestGroupIndex", "Class", "Description", "TestGroupId", "VoltageOutput" } },
    { "Schema", { "Name", "Value" } },
    { "Location",
        { "LocationIndex", "Address1", "Address2", "Address3", "Address4", "ClientIndex", "LocationId", "Postcode" } },
    { Pat450LimitsTable(),
        { "Duration", "IndividualTestIndex", "Repetition", "Subtype", "TestGroupIndex", "TestLimit" } },
    { "IndividualTestResult",
        { "IndividualTestIndex", "Measurement", "Number", "Result", "Subtype", "TestLimit", "TestResultIndex",
            "VisualFailureCode" } },
    { "IndividualTest", { "Id" } },
    { "CurrentParameters", { "Name", "Value" } },
    { "Company", { "Name", "Address1", "Address2", "Address3", "Address4", "Postcode", "ContactNo", "LabelText" } },
    { "Client", { "ClientIndex", "Address1", "Address2", "Address3", "Address4", "ClientId", "Postcode" } },
    { "Asset",
        { "AssetIndex", "AssetId", "DateTimeAdded", "Description", "FuseRating", "LoadVARating", "LocationIndex",
            "SerialNumber", "TestGroupIndex", "RoomId", "RetestFrequency" } },
};

// GoogleTest builds a new fixture object for each test, so a test starts with an empty folder and
// a prompt without scripted answers. Writers are locals of the test bodies and are gone before the
// fixture's folder is removed.
class LayoutTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to build paths
    // in a folder that could not be made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // This only puts a path together and creates nothing. A path used for the first time therefore
    // names a file that does not exist yet, and opening it takes the new-file way without a
    // question.
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The folder holds only these files (no temporary left behind).
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // The destructor deletes the folder with whatever the test left in it, so the tests need no
    // clean-up of their own.
    QTemporaryDir dir;
    // None of the open calls below receives this object, yet its scripted answers reach the
    // question about an existing file. It has to be alive whenever such a call is made, which is
    // why it is a member here.
    ScriptedPrompt prompt;
};

TEST_F(LayoutTest, NewSt755FileHoldsTheTestersLayout)
{
    // Nothing is at this path yet, so no answer is scripted for this opening.
    const QString path = file("st755.db");
    QString problem;
    // The result tests false when opening fails, and the reason is then in problem. The ASSERT
    // stops the test there, since the next statement already uses the writer.
    auto writer = OpenSt755Database(path, &problem);
    ASSERT_TRUE(writer) << problem.toStdString();
    ASSERT_TRUE(writer->Commit());
    // The file is read only after the writer is gone. That order also matters for the folder
    // listing at the end, which must not meet anything the open writer still keeps beside the
    // database.
    writer.reset();

    // These three tables are compared name by name; the loop below checks the remaining ones by
    // the number of their columns alone.
    EXPECT_EQ(ColumnsOf(path, QStringLiteral("Kunden")), KundenColumns);
    EXPECT_EQ(ColumnsOf(path, QStringLiteral("Geraete")), GeraeteColumns);
    EXPECT_EQ(ColumnsOf(path, QStringLiteral("Ergebnisse")), ErgebnisseColumns);
    QStringList tables;
    // One pass does two jobs: it checks the column count of each table and gathers the names in
    // list order for the comparison with sqlite_master that follows.
    for (const auto& [table, count] : St755Tables) {
        EXPECT_EQ(ColumnsOf(path, table).size(), count) << table.toStdString();
        tables.append(table);
    }
    // SQLite lists its internal tables, such as sqlite_sequence, in sqlite_master too, so names
    // beginning with sqlite are left out. Ordering by rowid gives the order of creation, which
    // makes a moved CREATE TABLE as visible as a lost one.
    EXPECT_EQ(RowsOfFile(path,
                  QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                 "ORDER BY rowid")),
        tables);
    // SQLite makes indexes of its own for UNIQUE and PRIMARY KEY constraints and stores them with
    // a NULL sql. The condition leaves only those made by a CREATE INDEX statement, and the order
    // by name keeps the result independent of when they were made.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                              "ORDER BY name")),
        (QStringList { "INDEX_Kunden_Kunden", "UQ__Kunden__0000000000000330_Kunden" }));
    // Ergebnisse_ALT has no list of names here, so one position is pinned besides its count of
    // 173. The index is zero-based: 126 is the 127th column. Its name carries no Ergebnisse_
    // prefix, unlike the names in ErgebnisseColumns.
    EXPECT_EQ(ColumnsOf(path, QStringLiteral("Ergebnisse_ALT")).at(126), QStringLiteral("Pelv_mw_reserve1"));

    // The version rows and the telling reference rows.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT * FROM Systemdaten")),
        QStringList { "7|102|0|200|<null>|<null>|<null>|<null>|<null>|1006|125|0" });
    // RowsOfFile gives one string for each row, with the values joined by a bar and a NULL shown
    // as <null>. The Systemdaten row above thus shows its 12 columns, five of them NULL, and this
    // one the two columns of DbInfos.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT * FROM DbInfos")), QStringList { "DB-Version|6" });
    // The rows come in the order of Pruefung_ID, the fifth value (1, 15, 17, 50), not of
    // Pruefung_Nr, the sixth, so number 301 stands before 14. The second values 2173698051 and
    // 285873042097207 do not fit a signed 32-bit integer and show that the script's large numbers
    // arrive whole.
    EXPECT_EQ(RowsOfFile(path,
                  QStringLiteral("SELECT * FROM Pruefung WHERE Pruefung_Nr IN (1, 14, 23, 301) ORDER BY Pruefung_ID")),
        (QStringList { QStringLiteral("1 Geräte SK I|19005463|0|1|1|1|1|20|0"),
            QStringLiteral("1 Geräte SK III|2173698051|0|3|15|301|1|3|0"),
            QStringLiteral("14 Leitung Schuko mit Sonde|19398679|0|1|17|14|1|4|0"),
            QStringLiteral("23 PRCD-S|285873042097207|0|1|50|23|1|6|0") }));
    // The numbers are strings because RowsOfFile returns text. The three zeros matter as much as
    // the rest: a new file brings its reference rows but no customer, appliance or result.
    const QList<std::pair<QString, QString>> counts {
        { "Pruefung", "50" }, { "Grenzwerte", "13" }, { "Sequences", "3" }, { "SqProcedures", "18" },
        { "SqProcValues", "69" }, { "TestResult2Admin2Answers", "8" }, { "Geraete2AdminQuestions", "8" },
        { "Kunden", "0" }, { "Geraete", "0" }, { "Ergebnisse", "0" },
    };
    // A table name cannot be bound as a parameter in SQL, so it is put into the statement text.
    // The names come from the constant list above.
    for (const auto& [table, count] : counts)
        EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), QStringList { count })
            << table.toStdString();
    // Grenzwerte_Index is a key and not a position: 20 is a valid row although the table holds 13.
    // The columns are picked by name, since a whole row would be 111 values long.
    EXPECT_EQ(RowsOfFile(path,
                  QStringLiteral("SELECT Hash, RSL_gw_rsl_701, RISO_gw_uiso, IABL_gw_sk1_701, KABEL_gw_r_leit, "
                                 "GW_Testzeit_kabel, GW_Testzeit_umpolung FROM Grenzwerte WHERE Grenzwerte_Index = 20")),
        QStringList { "DEFAULT|0.3|500|3.5|0.3|5|0" });
    // The database must be the only file in the folder, hidden ones included, so a journal or a
    // half-made copy left behind fails here.
    EXPECT_EQ(files(), QStringList { "st755.db" });
}

TEST_F(LayoutTest, NewPat450FileHoldsTheLayoutAndTheCompanyRow)
{
    TSettings settings;
    // The post code is left unset on purpose: the Company row expected below has NULL at Postcode.
    // The Polish letters in street and town show that the settings reach the file without loss.
    settings.CompanyName = QStringLiteral("Elektro-Pomiar s.c.");
    settings.CompanyStreet = QStringLiteral("ul. Długa 5");
    settings.CompanyTown = QStringLiteral("Toruń");
    // The Company table has no column for this number. It is expected under ContactNo, while the
    // street goes to Address1, the town to Address3, and Address2 stays NULL.
    settings.CompanyTaxNumber = QStringLiteral("956-000-11-22");
    const QString path = file("pat450.db");
    QString problem;
    // The settings go in when the file is opened, and the test writes nothing itself before the
    // commit. The company row read back below is therefore the work of the opening alone.
    auto writer = OpenPat450Database(path, settings, &problem);
    ASSERT_TRUE(writer) << problem.toStdString();
    ASSERT_TRUE(writer->Commit());
    writer.reset();

    QStringList tables;
    for (const auto& [table, columns] : Pat450Tables) {
        EXPECT_EQ(ColumnsOf(path, table), columns) << table.toStdString();
        tables.append(table);
    }
    // Unlike the ST 755 query this one leaves out no internal tables. A layout change that makes
    // SQLite add one, such as an AUTOINCREMENT column with its sqlite_sequence, would show up here
    // as an extra name.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")),
        tables);
    // Each index is read together with its table, because the name alone can point elsewhere:
    // LocationIndex_Idx belongs to Asset, not to Location. There is no filter on sql, so an index
    // that SQLite made for a constraint would fail the comparison too.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT name || ':' || tbl_name FROM sqlite_master WHERE type = 'index' "
                                              "ORDER BY rowid")),
        (QStringList { "TestResultIndex_Idx:IndividualTestResult", "LocationIndex_Idx:Asset",
            "LocationClient_Idx:Location", "ClientIndex_Idx:Client", "AssetIndex_Idx:TestResult",
            "AssetId_Idx:Asset" }));
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT * FROM Schema")),
        (QStringList { "Database|asset", "Version|1.04", "Creator|BRINDLEWERK" }));
    // The second value is the class and the fourth the TestGroupId. Groups 2 and 24 are both of
    // class 2, so a class alone does not name one group; the export test expects E-SC2 for a class
    // II appliance.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT * FROM TestGroup WHERE TestGroupIndex IN (1, 2, 13, 24)")),
        (QStringList { QStringLiteral("1|1|Urządzenie w 1 klasie ochronności|E-SC1|230"),
            QStringLiteral("2|2|Urządzenie w 2 klasie ochronności|E-SC2|230"),
            QStringLiteral("13|1|Przenośny RCD 30mA|E-RCD|230"), QStringLiteral("24|2|Klasse 2|N-KL2STD|230") }));
    // The values follow the column order in Pat450Tables. For example 5|2|1|1|1|0.1 is duration 5,
    // individual test 2, repetition 1, subtype 1, test group 1 and limit 0.1.
    EXPECT_EQ(RowsOfFile(path,
                  QStringLiteral("SELECT * FROM %1 WHERE TestGroupIndex = 1 ORDER BY rowid").arg(Pat450LimitsTable())),
        (QStringList { "0|1|0|0|1|0", "5|2|1|1|1|0.1", "5|4|0|2|1|1", "5|5|0|1|1|3.5", "5|6|0|0|1|3000" }));
    // Location and Client start with one row, unlike the customer table of a new ST 755 file. Code
    // that counts or lists clients has to allow for that default row.
    const QList<std::pair<QString, QString>> counts {
        { "TestGroupPosition", "27" }, { "TestGroup", "28" }, { Pat450LimitsTable(), "106" },
        { "IndividualTest", "9" }, { "CurrentParameters", "4" }, { "Location", "1" }, { "Client", "1" },
        { "Asset", "0" }, { "TestResult", "0" },
    };
    for (const auto& [table, count] : counts)
        EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), QStringList { count })
            << table.toStdString();
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT Value FROM CurrentParameters WHERE Name = 'Model'")),
        QStringList { "PAT450" });
    // The script's own row and the company of the settings; an empty post code stays NULL.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT * FROM Company ORDER BY rowid")),
        (QStringList { "default|||||||",
            QStringLiteral("Elektro-Pomiar s.c.|ul. Długa 5|<null>|Toruń|<null>|<null>|956-000-11-22|VORLIX+") }));
    // The only client has index 1 and the ClientId default, with its address columns NULL. The
    // default row of Company differs: its address columns hold empty strings.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT * FROM Client")),
        QStringList { "1|<null>|<null>|<null>|<null>|default|<null>" });

    // Without a company name of its own the maker stands there.
    const QString second = file("maker.db");
    // A second path is used so that the file is new again and no question comes up. This writer
    // stays open until the test ends; the read below relies on the commit alone.
    auto makerWriter = OpenPat450Database(second, TSettings(), &problem);
    ASSERT_TRUE(makerWriter) << problem.toStdString();
    ASSERT_TRUE(makerWriter->Commit());
    // The default row is left out to reach the row made from the settings. Address3 is only tested
    // for being set, which SQLite returns as 1, so the test does not fix the town that stands
    // there.
    const QStringList maker = RowsOfFile(second, QStringLiteral("SELECT Name, LabelText, Address3 IS NOT NULL FROM "
                                                                "Company WHERE Name <> 'default'"));
    EXPECT_EQ(maker, QStringList { "BRINDLEWERK|VORLIX+|1" });
}

TEST_F(LayoutTest, AnExistingFileIsKeptOrReplacedAsAnswered)
{
    const QString path = file("pat450.db");
    QString problem;
    {
        // The blocks in this test end a writer's life before the same path is read or opened
        // again. This first opening finds no file and so needs no scripted answer.
        auto writer = OpenPat450Database(path, TSettings(), &problem);
        ASSERT_TRUE(writer);
        // Only ClientId is given. The row serves as a mark that tells later whether the old
        // contents of the file survived.
        ASSERT_TRUE(writer->Exec(QStringLiteral("INSERT INTO Client (ClientId) VALUES (?)"), { QStringLiteral("K1") }));
        ASSERT_TRUE(writer->Commit());
    }
    // "Dopisz": the clients stay and new rows are added. One question names both choices and a cancel.
    prompt.expectChoose(
        QStringLiteral("Plik %1 już istnieje.\nDopisać urządzenia do danych w tym pliku, czy zastąpić go "
                       "nowym plikiem? Zastąpienie usuwa z pliku wszystkie dane, także wyniki badań.")
            .arg(path),
        0);
    {
        // This opening uses up the scripted answer 0. The expected text above includes the path,
        // so it also checks that the question names the right file.
        auto writer = OpenPat450Database(path, TSettings(), &problem);
        ASSERT_TRUE(writer) << problem.toStdString();
        ASSERT_TRUE(writer->Exec(QStringLiteral("INSERT INTO Client (ClientId) VALUES (?)"), { QStringLiteral("K2") }));
        ASSERT_TRUE(writer->Commit());
    }
    // Two openings must not run the layout script twice: default appears once beside K1 and K2. It
    // comes last because SQLite compares bytes by default and puts capitals before small letters.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT ClientId FROM Client ORDER BY 1")),
        (QStringList { "K1", "K2", "default" }));

    // A writer dropped before its commit leaves nothing.
    prompt.expectChoose(QStringLiteral("już istnieje"), 0);
    {
        auto writer = OpenPat450Database(path, TSettings(), &problem);
        ASSERT_TRUE(writer);
        // The statement itself succeeds, so the rows are gone for this writer. Leaving the block
        // without Commit has to bring back the three clients counted next.
        ASSERT_TRUE(writer->Exec(QStringLiteral("DELETE FROM Client"), {}));
    }
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT COUNT(*) FROM Client")), QStringList { "3" });

    // A script failing half-way through "Zastąp plik": the old file stays byte for byte.
    const QByteArray before = FileChecksum(path);
    TesterLayout broken = Pat450Layout();
    // Client is created before Asset, the last table in Pat450Tables. With the name swapped, the
    // script builds the earlier tables and then fails on a Client that already exists, which is
    // the late failure this step needs.
    broken.script.replace(QStringLiteral("CREATE TABLE Asset"), QStringLiteral("CREATE TABLE Client"));
    prompt.expectChoose(QStringLiteral("już istnieje"), 1);
    // TesterWriter::Open is called directly because OpenPat450Database takes no layout and could
    // not be given the broken script.
    EXPECT_FALSE(TesterWriter::Open(path, broken, {}, &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Nie można utworzyć bazy danych testera Megger PAT 450")))
        << problem.toStdString();
    EXPECT_EQ(FileChecksum(path), before);
    // The checksum covers the old file alone; this line covers its surroundings, so the unfinished
    // new file must be gone as well.
    EXPECT_EQ(files(), QStringList { "pat450.db" });

    // "Zastąp plik": a new file in its place.
    prompt.expectChoose(QStringLiteral("już istnieje"), 1);
    {
        auto writer = OpenPat450Database(path, TSettings(), &problem);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->Commit());
    }
    // K1 and K2 are lost and the default row is back, which shows a file built from the script and
    // not the old one emptied.
    EXPECT_EQ(RowsOfFile(path, QStringLiteral("SELECT ClientId FROM Client")), QStringList { "default" });
    // The four scripted answers must have been used, so an opening that skipped its question would
    // fail here.
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_F(LayoutTest, AFileOfAnotherKindIsNeverOpenedForWriting)
{
    // A PAT 450 file offered to the ST 755 export, and a file that is no database.
    const QString megger = file("megger.db");
    // Running the statements creates the file, a proper SQLite database with the tables of the
    // other tester. It can only be turned down for its contents, not for being unreadable.
    ExecOnFile(megger, MeggerDdl());
    const QString text = file("text.db");
    {
        // The inner block closes the QFile, and so flushes it, before the checksum is taken below.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Kunden;Geraete\n");
    }
    for (const QString& path : { megger, text }) {
        const QByteArray before = FileChecksum(path);
        // Answer 0 chooses adding to the file, the answer under which its present contents matter.
        // The test does not check whether the answer was used.
        prompt.expectChoose(QStringLiteral("już istnieje"), 0);
        QString problem;
        EXPECT_FALSE(OpenSt755Database(path, &problem));
        // A refusal has to come with a reason, so that it can be told from a cancel, which the
        // export test expects to be silent.
        EXPECT_FALSE(problem.isEmpty());
        EXPECT_EQ(FileChecksum(path), before);
    }
}

} // namespace

-- Benning ST 755 database: the tester's whole layout with its reference rows.
BEGIN TRANSACTION;
DROP TABLE IF EXISTS `ZuPruefendeSichtPruefung`;
CREATE TABLE IF NOT EXISTS `ZuPruefendeSichtPruefung` (
  `ID_Nr` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  `Geraete_ID` int,
  `Sichtpruefung_ID` int,
  `Kundenspezifisch` INTEGER
);
DROP TABLE IF EXISTS `ViewQuestions`;
CREATE TABLE IF NOT EXISTS `ViewQuestions` (
  `id` INTEGER,
  `Question` TEXT,
  `ViewLevel` INTEGER,
  `IsDeleted` BOOL,
  PRIMARY KEY (`id`)
);
DROP TABLE IF EXISTS `Thresholds`;
CREATE TABLE IF NOT EXISTS `Thresholds` (
  `Id` INTEGER,
  `ProcedureId` INTEGER,
  `Ident` TEXT,
  `Name` TEXT,
  `DefaultValue` REAL NOT NULL,
  `CustomValue` REAL NOT NULL,
  `BiggerIsWeaker` BIT NOT NULL DEFAULT 0,
  PRIMARY KEY (`Id`)
);
DROP TABLE IF EXISTS `TestResult2Customer2Answers`;
CREATE TABLE IF NOT EXISTS `TestResult2Customer2Answers` (
  `testResultId` INTEGER,
  `questionId` INTEGER,
  `answerId` INTEGER,
  PRIMARY KEY (`testResultId`, `questionId`)
);
DROP TABLE IF EXISTS `TestResult2Admin2Answers`;
CREATE TABLE IF NOT EXISTS `TestResult2Admin2Answers` (
  `testResultId` INTEGER,
  `questionId` INTEGER,
  `answerId` INTEGER,
  PRIMARY KEY (`testResultId`, `questionId`)
);
INSERT INTO `TestResult2Admin2Answers` VALUES (1, 1, 1);
INSERT INTO `TestResult2Admin2Answers` VALUES (1, 2, 1);
INSERT INTO `TestResult2Admin2Answers` VALUES (2, 1, 1);
INSERT INTO `TestResult2Admin2Answers` VALUES (2, 2, 1);
INSERT INTO `TestResult2Admin2Answers` VALUES (3, 1, 1);
INSERT INTO `TestResult2Admin2Answers` VALUES (3, 2, 1);
INSERT INTO `TestResult2Admin2Answers` VALUES (4, 1, 1);
INSERT INTO `TestResult2Admin2Answers` VALUES (4, 2, 1);
DROP TABLE IF EXISTS `Systemdaten`;
CREATE TABLE IF NOT EXISTS `Systemdaten` (
  `Datenbankversion` int,
  `MindestVersion_PC` int,
  `MindestVersion_Pruefgeraet` int,
  `AktuelleVersion_PC` int,
  `Reserver1` nvarchar ( 100 ),
  `Reserve2` nvarchar ( 100 ),
  `Reserve3` nvarchar ( 100 ),
  `Reserver4` nvarchar ( 100 ),
  `Reserver5` nvarchar ( 100 ),
  `AktuelleVersion_Pruefgeraet` int,
  `UserAngezeigteGUIVersion` int,
  `AktuelleVersion_Hardware` INT
);
INSERT INTO `Systemdaten` VALUES (7, 102, 0, 200, NULL, NULL, NULL, NULL, NULL, 1006, 125, 0);
DROP TABLE IF EXISTS `SqProcedures`;
CREATE TABLE IF NOT EXISTS `SqProcedures` (
  `id` INTEGER PRIMARY KEY AUTOINCREMENT,
  `sequenceId` INTEGER,
  `procName` TEXT,
  `bitMask` INTEGER,
  `success` BIT
);
INSERT INTO `SqProcedures` VALUES (1, 1, 'RPE', 4, 1);
INSERT INTO `SqProcedures` VALUES (2, 1, 'RISO-1', 16, 1);
INSERT INTO `SqProcedures` VALUES (3, 1, 'RISO-4', 2251799813685248, 1);
INSERT INTO `SqProcedures` VALUES (4, 1, 'IAbl.', 8192, 1);
INSERT INTO `SqProcedures` VALUES (5, 1, 'Funkt.', 131072, 1);
INSERT INTO `SqProcedures` VALUES (6, 1, 'Kabel', 524288, 1);
INSERT INTO `SqProcedures` VALUES (7, 2, 'RPE', 4, 1);
INSERT INTO `SqProcedures` VALUES (8, 2, 'RISO-1', 16, 1);
INSERT INTO `SqProcedures` VALUES (9, 2, 'RISO-4', 2251799813685248, 1);
INSERT INTO `SqProcedures` VALUES (10, 2, 'IAbl.', 8192, 1);
INSERT INTO `SqProcedures` VALUES (11, 2, 'Funkt.', 131072, 1);
INSERT INTO `SqProcedures` VALUES (12, 2, 'Kabel', 524288, 1);
INSERT INTO `SqProcedures` VALUES (13, 3, 'RPE', 4, 1);
INSERT INTO `SqProcedures` VALUES (14, 3, 'RISO-1', 16, 1);
INSERT INTO `SqProcedures` VALUES (15, 3, 'RISO-4', 2251799813685248, 1);
INSERT INTO `SqProcedures` VALUES (16, 3, 'IAbl.', 8192, 1);
INSERT INTO `SqProcedures` VALUES (17, 3, 'Funkt.', 131072, 1);
INSERT INTO `SqProcedures` VALUES (18, 3, 'Kabel', 524288, 1);
DROP TABLE IF EXISTS `SqProcValues`;
CREATE TABLE IF NOT EXISTS `SqProcValues` (
  `id` INTEGER PRIMARY KEY AUTOINCREMENT,
  `sqProcId` INTEGER,
  `ident` TEXT,
  `valueStr` TEXT,
  `isValid` BIT,
  `value` REAL
);
INSERT INTO `SqProcValues` VALUES (1, 1, 'RPE', '0.12 Ω', 1, 0.12);
INSERT INTO `SqProcValues` VALUES (2, 1, 'U_RPE', '4.1 V', 1, 4.1);
INSERT INTO `SqProcValues` VALUES (3, 1, 'I_RPE', '0.21 A', 1, 0.21);
INSERT INTO `SqProcValues` VALUES (4, 1, 'L', '2.0 m', 1, 2.0);
INSERT INTO `SqProcValues` VALUES (5, 2, 'RISO', '>300 MΩ', 1, 300.0);
INSERT INTO `SqProcValues` VALUES (6, 2, 'U_ISO', '512 V', 1, 512.0);
INSERT INTO `SqProcValues` VALUES (7, 2, 'I_ISO', '0.0 mA', 1, 0.0);
INSERT INTO `SqProcValues` VALUES (8, 2, 'LIMIT', '1.0 MΩ', 1, 1.0);
INSERT INTO `SqProcValues` VALUES (9, 3, 'RISO', '>300 MΩ', 1, 300.0);
INSERT INTO `SqProcValues` VALUES (10, 3, 'U_ISO', '256 V', 1, 256.0);
INSERT INTO `SqProcValues` VALUES (11, 3, 'I_ISO', '0.0 mA', 1, 0.0);
INSERT INTO `SqProcValues` VALUES (12, 3, 'LIMIT', '0.25 MΩ', 1, 0.25);
INSERT INTO `SqProcValues` VALUES (13, 4, 'IABL', '0.21 mA', 1, 0.21);
INSERT INTO `SqProcValues` VALUES (14, 4, 'U_NETZ', '229 V', 1, 229.0);
INSERT INTO `SqProcValues` VALUES (15, 4, 'IABL_AC', '0.20 mA', 1, 0.2);
INSERT INTO `SqProcValues` VALUES (16, 4, 'LIMIT', '3.5 mA', 1, 3.5);
INSERT INTO `SqProcValues` VALUES (17, 5, 'P', '1.2 kW', 1, 1200.0);
INSERT INTO `SqProcValues` VALUES (18, 5, 'S', '1.3 kVA', 1, 1300.0);
INSERT INTO `SqProcValues` VALUES (19, 5, 'I', '5.6 A', 1, 5.6);
INSERT INTO `SqProcValues` VALUES (20, 5, 'U', '230 V', 1, 230.0);
INSERT INTO `SqProcValues` VALUES (21, 6, 'R_L', '0.10 Ω', 1, 0.1);
INSERT INTO `SqProcValues` VALUES (22, 6, 'R_N', '0.10 Ω', 1, 0.1);
INSERT INTO `SqProcValues` VALUES (23, 6, 'R_PE', '0.11 Ω', 1, 0.11);
INSERT INTO `SqProcValues` VALUES (24, 7, 'RPE', '0.12 Ω', 1, 0.12);
INSERT INTO `SqProcValues` VALUES (25, 7, 'U_RPE', '4.1 V', 1, 4.1);
INSERT INTO `SqProcValues` VALUES (26, 7, 'I_RPE', '0.21 A', 1, 0.21);
INSERT INTO `SqProcValues` VALUES (27, 7, 'L', '2.0 m', 1, 2.0);
INSERT INTO `SqProcValues` VALUES (28, 8, 'RISO', '>300 MΩ', 1, 300.0);
INSERT INTO `SqProcValues` VALUES (29, 8, 'U_ISO', '512 V', 1, 512.0);
INSERT INTO `SqProcValues` VALUES (30, 8, 'I_ISO', '0.0 mA', 1, 0.0);
INSERT INTO `SqProcValues` VALUES (31, 8, 'LIMIT', '1.0 MΩ', 1, 1.0);
INSERT INTO `SqProcValues` VALUES (32, 9, 'RISO', '>300 MΩ', 1, 300.0);
INSERT INTO `SqProcValues` VALUES (33, 9, 'U_ISO', '256 V', 1, 256.0);
INSERT INTO `SqProcValues` VALUES (34, 9, 'I_ISO', '0.0 mA', 1, 0.0);
INSERT INTO `SqProcValues` VALUES (35, 9, 'LIMIT', '0.25 MΩ', 1, 0.25);
INSERT INTO `SqProcValues` VALUES (36, 10, 'IABL', '0.21 mA', 1, 0.21);
INSERT INTO `SqProcValues` VALUES (37, 10, 'U_NETZ', '229 V', 1, 229.0);
INSERT INTO `SqProcValues` VALUES (38, 10, 'IABL_AC', '0.20 mA', 1, 0.2);
INSERT INTO `SqProcValues` VALUES (39, 10, 'LIMIT', '3.5 mA', 1, 3.5);
INSERT INTO `SqProcValues` VALUES (40, 11, 'P', '1.2 kW', 1, 1200.0);
INSERT INTO `SqProcValues` VALUES (41, 11, 'S', '1.3 kVA', 1, 1300.0);
INSERT INTO `SqProcValues` VALUES (42, 11, 'I', '5.6 A', 1, 5.6);
INSERT INTO `SqProcValues` VALUES (43, 11, 'U', '230 V', 1, 230.0);
INSERT INTO `SqProcValues` VALUES (44, 12, 'R_L', '0.10 Ω', 1, 0.1);
INSERT INTO `SqProcValues` VALUES (45, 12, 'R_N', '0.10 Ω', 1, 0.1);
INSERT INTO `SqProcValues` VALUES (46, 12, 'R_PE', '0.11 Ω', 1, 0.11);
INSERT INTO `SqProcValues` VALUES (47, 13, 'RPE', '0.12 Ω', 1, 0.12);
INSERT INTO `SqProcValues` VALUES (48, 13, 'U_RPE', '4.1 V', 1, 4.1);
INSERT INTO `SqProcValues` VALUES (49, 13, 'I_RPE', '0.21 A', 1, 0.21);
INSERT INTO `SqProcValues` VALUES (50, 13, 'L', '2.0 m', 1, 2.0);
INSERT INTO `SqProcValues` VALUES (51, 14, 'RISO', '>300 MΩ', 1, 300.0);
INSERT INTO `SqProcValues` VALUES (52, 14, 'U_ISO', '512 V', 1, 512.0);
INSERT INTO `SqProcValues` VALUES (53, 14, 'I_ISO', '0.0 mA', 1, 0.0);
INSERT INTO `SqProcValues` VALUES (54, 14, 'LIMIT', '1.0 MΩ', 1, 1.0);
INSERT INTO `SqProcValues` VALUES (55, 15, 'RISO', '>300 MΩ', 1, 300.0);
INSERT INTO `SqProcValues` VALUES (56, 15, 'U_ISO', '256 V', 1, 256.0);
INSERT INTO `SqProcValues` VALUES (57, 15, 'I_ISO', '0.0 mA', 1, 0.0);
INSERT INTO `SqProcValues` VALUES (58, 15, 'LIMIT', '0.25 MΩ', 1, 0.25);
INSERT INTO `SqProcValues` VALUES (59, 16, 'IABL', '0.21 mA', 1, 0.21);
INSERT INTO `SqProcValues` VALUES (60, 16, 'U_NETZ', '229 V', 1, 229.0);
INSERT INTO `SqProcValues` VALUES (61, 16, 'IABL_AC', '0.20 mA', 1, 0.2);
INSERT INTO `SqProcValues` VALUES (62, 16, 'LIMIT', '3.5 mA', 1, 3.5);
INSERT INTO `SqProcValues` VALUES (63, 17, 'P', '1.2 kW', 1, 1200.0);
INSERT INTO `SqProcValues` VALUES (64, 17, 'S', '1.3 kVA', 1, 1300.0);
INSERT INTO `SqProcValues` VALUES (65, 17, 'I', '5.6 A', 1, 5.6);
INSERT INTO `SqProcValues` VALUES (66, 17, 'U', '230 V', 1, 230.0);
INSERT INTO `SqProcValues` VALUES (67, 18, 'R_L', '0.10 Ω', 1, 0.1);
INSERT INTO `SqProcValues` VALUES (68, 18, 'R_N', '0.10 Ω', 1, 0.1);
INSERT INTO `SqProcValues` VALUES (69, 18, 'R_PE', '0.11 Ω', 1, 0.11);
DROP TABLE IF EXISTS `SichtPruefung`;
CREATE TABLE IF NOT EXISTS `SichtPruefung` (
  `ID_Nr` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  `Text` VARCHAR ( 256 ) NOT NULL,
  `Ungueltig` INTEGER DEFAULT 0,
  `UserSpez` INTEGER
);
DROP TABLE IF EXISTS `Sequences`;
CREATE TABLE IF NOT EXISTS `Sequences` (
  `id` INTEGER PRIMARY KEY AUTOINCREMENT,
  `deviceId` INT,
  `typeId` INT,
  `testResultId` INT,
  `startDate` DATETIME,
  `remark` TEXT,
  `success` BIT,
  `viewTestOk` BIT
);
INSERT INTO `Sequences` VALUES (1, 1, 1, 2, '2018-12-19 21:46:38', NULL, 1, 1);
INSERT INTO `Sequences` VALUES (2, 2, 1, 3, '2018-12-20 20:21:20', NULL, 1, 1);
INSERT INTO `Sequences` VALUES (3, 4, 1, 4, '2019-01-09 03:05:48', NULL, 1, 1);
DROP TABLE IF EXISTS `Pruefung`;
CREATE TABLE IF NOT EXISTS `Pruefung` (
  `Pruefung_Name` nvarchar ( 50 ) NOT NULL,
  `Pruefung_Ablauf` bigint,
  `Ungueltig` bit DEFAULT 0,
  `Pruefung_SK` INTEGER,
  `Pruefung_ID` INTEGER NOT NULL,
  `Pruefung_Nr` int,
  `Fest` bit,
  `Grenzwerte_Index` INTEGER,
  `Individuell` BOOL DEFAULT 0,
  PRIMARY KEY (`Pruefung_ID`)
);
INSERT INTO `Pruefung` VALUES ('1 Geräte SK I', 19005463, 0, 1, 1, 1, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('2 Geräte SK I mit RPE 10A', 19005467, 0, 1, 2, 2, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('3 Geräte SK I mit IBer', 19006487, 0, 1, 3, 3, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('4 Geräte SK I ohne RPE + IBer', 19006483, 0, 1, 4, 4, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('5 Heizgeräte SK I <3,5 kW', 19005463, 0, 1, 5, 5, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('6 Geräte SK I mit IPE (alt.)', 18874519, 0, 1, 6, 6, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('7 Geräte SK I RPE 10A + IPE (alt.)', 18874523, 0, 1, 7, 7, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('8 Geräte SK I mit RIso 250V', 19005463, 0, 1, 8, 8, 1, 19, 0);
INSERT INTO `Pruefung` VALUES ('9 Geräte SK I ohne RIso', 19005447, 0, 1, 9, 9, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('10 Geräte SK I ohne RIso + IBer', 19006471, 0, 1, 10, 10, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('11 Geräte SK I mit sek. U_Ausgang', 3241280535, 0, 1, 11, 11, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('12 Geräte SK I mit IPE (Zange)', 18874647, 0, 1, 12, 12, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('13 Geräte SK I RPE 10A + IPE (Zange)', 18874651, 0, 1, 13, 13, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('14 Leitung Schuko mit Sonde', 19398679, 0, 1, 17, 14, 1, 4, 0);
INSERT INTO `Pruefung` VALUES ('15 Leitung Schuko RIso 250V', 19398807, 0, 1, 14, 15, 1, 4, 0);
INSERT INTO `Pruefung` VALUES ('16 Leitung CEE 3-polig', 19005495, 0, 1, 16, 16, 1, 5, 0);
INSERT INTO `Pruefung` VALUES ('17 Leitung CEE 5-polig', 19005511, 0, 1, 18, 17, 1, 5, 0);
INSERT INTO `Pruefung` VALUES ('18 Mehrfachsteckdose', 19005527, 0, 1, 19, 18, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('19 Mehrfachsteckdose RIso 250V', 19005543, 0, 1, 20, 19, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('20 Kabeltrommel', 19005559, 0, 1, 21, 20, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('21 Verlängerung SK I', 19005463, 0, 1, 22, 21, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('22 PRCD', 19005479, 0, 1, 23, 22, 1, 6, 0);
INSERT INTO `Pruefung` VALUES ('23 PRCD-S', 285873042097207, 0, 1, 50, 23, 1, 6, 0);
INSERT INTO `Pruefung` VALUES ('24 PRCD-K', 19005511, 0, 1, 24, 24, 1, 7, 0);
INSERT INTO `Pruefung` VALUES ('25 Schweißgerät', 19005527, 0, 1, 25, 25, 1, 8, 0);
INSERT INTO `Pruefung` VALUES ('26 Schweißgerät mit U0', 19005543, 0, 1, 26, 26, 1, 8, 0);
INSERT INTO `Pruefung` VALUES ('27 Geräte SK I Ersatzableitstrom', 19005559, 0, 1, 27, 27, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('28 Geräte SK I Differenzstrom', 19005463, 0, 1, 28, 28, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('29 Geräte SK I Direkt', 19005479, 0, 1, 29, 29, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('30 Geräte SK I Leerlauf', 19005495, 0, 1, 30, 30, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('31 Geräte SK I Drehstrom', 19005511, 0, 1, 31, 31, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('32 Geräte SK I Drehstrom RIso 250V', 19005527, 0, 1, 32, 32, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('1 Geräte SK II', 21102611, 0, 2, 33, 201, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('2 Geräte SK II mit IBer (alt.)', 20973587, 0, 2, 34, 202, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('3 Geräte SK II RIso 250V', 21102611, 0, 2, 35, 203, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('4 Geräte SK II ohne RIso', 21102595, 0, 2, 36, 204, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('5 Geräte SK II ohne RIso + IBer', 21103619, 0, 2, 37, 205, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('6 Geräte SK II mit U_Ausgang', 2169634819, 0, 2, 38, 206, 1, 20, 0);
INSERT INTO `Pruefung` VALUES ('1 Geräte SK III', 2173698051, 0, 3, 15, 301, 1, 3, 0);
INSERT INTO `Pruefung` VALUES ('1 Med. Gerät SK I', 35782679, 0, 1, 39, 501, 1, 9, 0);
INSERT INTO `Pruefung` VALUES ('2 Med. Gerät SK I ohne RIso', 35782663, 0, 1, 40, 502, 1, 9, 0);
INSERT INTO `Pruefung` VALUES ('3 Med. Gerät SK II', 37879827, 0, 1, 41, 503, 1, 10, 0);
INSERT INTO `Pruefung` VALUES ('4 Med. Gerät SK II ohne RIso', 37879811, 0, 1, 42, 504, 1, 10, 0);
INSERT INTO `Pruefung` VALUES ('5 Med. Gerät SK I Patientenableitstrom', 35790871, 0, 1, 43, 505, 1, 9, 0);
INSERT INTO `Pruefung` VALUES ('1 Schutzleiterprüfung', 19005479, 0, 1, 44, 701, 1, 15, 0);
INSERT INTO `Pruefung` VALUES ('2 Isolationsprüfung', 19005495, 0, 1, 45, 702, 1, 2, 0);
INSERT INTO `Pruefung` VALUES ('1 Spannungsmessung', 19005543, 0, 1, 46, 901, 1, 16, 0);
INSERT INTO `Pruefung` VALUES ('2 Strommessung', 19005559, 0, 1, 47, 902, 1, 16, 0);
INSERT INTO `Pruefung` VALUES ('3 Leistungsmessung', 19005463, 0, 1, 48, 903, 1, 16, 0);
INSERT INTO `Pruefung` VALUES ('1 Funktionsprüfung', 19005495, 0, 1, 49, 1101, 1, 20, 0);
DROP TABLE IF EXISTS `Manufacturers`;
CREATE TABLE IF NOT EXISTS `Manufacturers` (
  `id` INTEGER PRIMARY KEY AUTOINCREMENT,
  `name` varchar(50)
);
DROP TABLE IF EXISTS `Kunden`;
CREATE TABLE IF NOT EXISTS `Kunden` (
  `Kunden_Index` INTEGER NOT NULL,
  `Kunden_Name` nvarchar ( 50 ),
  `Kunden_Strasse` nvarchar ( 50 ),
  `Kunden_PLZ` nvarchar ( 10 ),
  `Kunden_Wohnort` nvarchar ( 50 ),
  `Kunden_Rufnummer` nvarchar ( 30 ),
  `Kunden_Bemerkung` nvarchar ( 500 ),
  `Kunden_Fax` nvarchar ( 30 ),
  `Kunden_Email` nvarchar ( 50 ),
  `Kunden_Ansprechpartner` nvarchar ( 50 ),
  `Ansprechpartner_Abteilung` nvarchar ( 50 ),
  `Ansprechpartner_Rufnummer` nvarchar ( 30 ),
  `Ansprechpartner_Email` nvarchar ( 50 ),
  `Aenderungsdatum` datetime,
  CONSTRAINT `PK__Kunden__000000000000032B` PRIMARY KEY (`Kunden_Index`)
);
DROP TABLE IF EXISTS `Grenzwerte`;
CREATE TABLE IF NOT EXISTS `Grenzwerte` (
  `Grenzwerte_Index` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  `Hash` TEXT,
  `RSL_gw_rsl_701` REAL,
  `RSL_gw_rsl_751` REAL,
  `RSL_gw_rsl_544` REAL,
  `RSL_gw_rslx` REAL,
  `RSL_gw_leit_laenge` REAL,
  `RSL_gw_leit_quersch` REAL,
  `RSL_gw_reserve1` REAL,
  `RSL_gw_reserve2` REAL,
  `RSL_gw_reserve3` REAL,
  `RSL_gw_reserve4` REAL,
  `RISO1_gw_sk1_701` REAL,
  `RISO2_gw_sk1_701` REAL,
  `RISO3_gw_sk1_701` REAL,
  `RISO4_gw_sk1_701` REAL,
  `RISO1_gw_sk2_701` REAL,
  `RISO2_gw_sk2_701` REAL,
  `RISO3_gw_sk2_701` REAL,
  `RISO1_gw_sk3_701` REAL,
  `RISO2_gw_sk3_701` REAL,
  `RISO3_gw_sk3_701` REAL,
  `RISO1_gw_sk1_751` REAL,
  `RISO2_gw_sk1_751` REAL,
  `RISO3_gw_sk1_751_b` REAL,
  `RISO3_gw_sk1_751_bf` REAL,
  `RISO3_gw_sk1_751_cf` REAL,
  `RISO4_gw_sk1_751` REAL,
  `RISO1_gw_sk2_751` REAL,
  `RISO2_gw_sk2_751` REAL,
  `RISO3_gw_sk2_751_b` REAL,
  `RISO3_gw_sk2_751_bf` REAL,
  `RISO3_gw_sk2_751_cf` REAL,
  `RISO1_gw_sk1_544` REAL,
  `RISO2_gw_sk1_544` REAL,
  `RISO3_gw_sk1_544` REAL,
  `RISO4_gw_sk1_544` REAL,
  `RISO1_gw_sk2_544` REAL,
  `RISO2_gw_sk2_544` REAL,
  `RISO3_gw_sk2_544` REAL,
  `RISO_gw_uiso` REAL,
  `RISO_gw_uiso_sek_pe` REAL,
  `RISO_gw_uiso_prim_sek` REAL,
  `RISO_gw_reserve1` REAL,
  `RISO_gw_reserve2` REAL,
  `RISO_gw_reserve3` REAL,
  `RISO_gw_reserve4` REAL,
  `IABL_gw_sk1_701` REAL,
  `IABL_gw_sk1_544` REAL,
  `IABL_gw_sk1_751` REAL,
  `IABL_gw_sk2_751` REAL,
  `IPABL_gw_sk1_bf_ac_751` REAL,
  `IPABL_gw_sk1_cf_ac_751` REAL,
  `IPABL_gw_sk1_bf_dc_751` REAL,
  `IPABL_gw_sk1_cf_dc_751` REAL,
  `IPABL_gw_sk2_bf_ac_751` REAL,
  `IPABL_gw_sk2_cf_ac_751` REAL,
  `IPABL_gw_sk2_bf_dc_751` REAL,
  `IPABL_gw_sk2_cf_dc_751` REAL,
  `IABL_gw_reserve1` REAL,
  `IABL_gw_reserve2` REAL,
  `IABL_gw_reserve3` REAL,
  `IABL_gw_reserve4` REAL,
  `IBER_gw_ib_701` REAL,
  `IBER_gw_ib_544` REAL,
  `IBER_gw_ib_544_ausg` REAL,
  `IBER_gw_reserve1` REAL,
  `IBER_gw_reserve2` REAL,
  `IBER_gw_reserve3` REAL,
  `IBER_gw_reserve4` REAL,
  `UA_gw_701` REAL,
  `UA_gw_544_ac` REAL,
  `UA_gw_544_dc` REAL,
  `UA_gw_544_upeak` REAL,
  `UA_gw_544_u0_ac` REAL,
  `UA_gw_reserve1` REAL,
  `UA_gw_reserve2` REAL,
  `UA_gw_reserve3` REAL,
  `RCD_gw_iausl` REAL,
  `RCD_gw_tausl_1I` REAL,
  `RCD_gw_tausl_5I` REAL,
  `RCD_gw_tausl_1_2I` REAL,
  `RCD_gw_u_ber` REAL,
  `RCD_gw_reserve1` REAL,
  `RCD_gw_reserve2` REAL,
  `RCD_gw_reserve3` REAL,
  `RCD_gw_reserve4` REAL,
  `KABEL_gw_leit_laenge` REAL,
  `KABEL_gw_leit_quersch` REAL,
  `KABEL_gw_anz_leiter` REAL,
  `KABEL_gw_r_leit` REAL,
  `KABEL_gw_reserve1` REAL,
  `KABEL_gw_reserve2` REAL,
  `KABEL_gw_reserve3` REAL,
  `KABEL_gw_reserve4` REAL,
  `GW_Testzeit_rsl` INTEGER,
  `GW_Testzeit_riso` INTEGER,
  `GW_Testzeit_iabl` INTEGER,
  `GW_Testzeit_pabl` INTEGER,
  `GW_Testzeit_iber` INTEGER,
  `GW_Testzeit_iber_ausg` INTEGER,
  `GW_Testzeit_funkt` INTEGER,
  `GW_Testzeit_pelv` INTEGER,
  `GW_Testzeit_u_schw` INTEGER,
  `GW_Testzeit_prcd` INTEGER,
  `GW_Testzeit_kabel` INTEGER,
  `GW_Testzeit_umpolung` INTEGER,
  `GW_Testzeit_reserve1` INTEGER,
  `GW_Testzeit_reserve2` INTEGER,
  `GW_Testzeit_reserve3` INTEGER,
  `GW_Testzeit_reserve4` INTEGER
);
INSERT INTO `Grenzwerte` VALUES (2, NULL, 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (3, NULL, 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (4, 'SCHUKA87FF679A2F3E71D9181A67B7542122C', 0.10000000149011612, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (5, 'CABLEE4DA3B7FBBCE2345D7772B0674A318D5', 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.6000000238418579, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (6, 'PRCDS1679091C5A880FAF6FB5E6087EB1B2DC', 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 10.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (7, 'WELDR8F14E45FCEEA167A5A36DEDD4BEA2543', 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (8, 'MEDICC9F0F895FB98AB9159F51FD0297E236D', 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (9, 'VOLTS45C48CCE2E2D7FBDEA1AFC51C7C6AD26', 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (10, 'ST755D3D9446802A44259755D38E6D163E820', 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (15, NULL, 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (16, 'SCHUKC74D97B01EAE257E44AA9D5BADE97BAF', 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (19, 'DEFAULT', 0.30000001192092896, 0.30000001192092896, 0.30000001192092896, 0.10000000149011612, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.30000001192092896, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
INSERT INTO `Grenzwerte` VALUES (20, 'DEFAULT', 0.3, 0.3, 0.3, 0.1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 500.0, 250.0, 500.0, NULL, NULL, NULL, NULL, 3.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL, NULL, NULL, NULL, NULL, NULL, 25.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 30.0, 300.0, 40.0, NULL, 50.0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0.3, NULL, NULL, NULL, NULL, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0);
DROP TABLE IF EXISTS `Geraete2CustomerQuestions`;
CREATE TABLE IF NOT EXISTS `Geraete2CustomerQuestions` (
  `GeraeteId` INTEGER NOT NULL,
  `QuestionId` INTEGER NOT NULL,
  PRIMARY KEY (`GeraeteId`, `QuestionId`)
);
DROP TABLE IF EXISTS `Geraete2AdminQuestions`;
CREATE TABLE IF NOT EXISTS `Geraete2AdminQuestions` (
  `GeraeteId` INTEGER NOT NULL,
  `QuestionId` INTEGER NOT NULL,
  PRIMARY KEY (`GeraeteId`, `QuestionId`)
);
INSERT INTO `Geraete2AdminQuestions` VALUES (1, 1);
INSERT INTO `Geraete2AdminQuestions` VALUES (1, 2);
INSERT INTO `Geraete2AdminQuestions` VALUES (2, 1);
INSERT INTO `Geraete2AdminQuestions` VALUES (2, 2);
INSERT INTO `Geraete2AdminQuestions` VALUES (3, 1);
INSERT INTO `Geraete2AdminQuestions` VALUES (3, 2);
INSERT INTO `Geraete2AdminQuestions` VALUES (4, 1);
INSERT INTO `Geraete2AdminQuestions` VALUES (4, 2);
DROP TABLE IF EXISTS `Geraete`;
CREATE TABLE IF NOT EXISTS `Geraete` (
  `Geraete_Index` INTEGER NOT NULL,
  `Geraete_ID` nvarchar ( 50 ),
  `Geraete_Kunden_Index` bigint,
  `Geraete_Bezeichnung` nvarchar ( 50 ),
  `Geraete_Bemerkung` nvarchar ( 500 ),
  `Geraete_Abteilung` nvarchar ( 50 ),
  `Geraete_Pruefablauf` bigint,
  `Geraete_Pruefoptionen` int,
  `Geraete_Pruefdatum` datetime,
  `Geraete_Pruefablauf_Name` nvarchar ( 50 ),
  `Geraete_Datum_Naechste_Pruefung` datetime,
  `Geraete_Pruefintervall` int,
  `Geraete_Nennleistung` real,
  `Geraete_SN` nvarchar ( 50 ),
  `Geraete_Hersteller` nvarchar ( 50 ),
  `Geraete_Pruefablauf_Admin_Index` bigint,
  `Geraete_Pruefablauf_Customer_Index` bigint,
  `Aenderungsdatum` datetime,
  `Geraete_VDE` INT,
  `Geraete_SK` INT,
  `Geraete_Fragen` TEXT,
  `Geraete_Zusatz_Pruefungen` INTEGER,
  `departmentId` INT,
  `manufacturerId` INT,
  `Geraete_Sichtpruefung` INT,
  `ThresholdListID` INT,
  `Geraete_Pruefablauf_Index` INTEGER,
  `Geraete_Leitungslaenge` REAL,
  `Geraete_Anz_Leiter` REAL,
  `Geraete_Leitungsquerschnitt` REAL,
  `Geraete_U_Ausgang` REAL,
  `Gebaeude` TEXT,
  `Geraete_Zeit_rsl` INT,
  `Geraete_Zeit_riso` INT,
  `Geraete_Zeit_iabl` INT,
  `Geraete_Zeit_pabl` INT,
  `Geraete_Zeit_iber` INT,
  `Geraete_Zeit_iberausg` INT,
  `Geraete_Zeit_funkt` INT,
  `Geraete_Zeit_pelv` INT,
  `Geraete_Zeit_schw` INT,
  `Geraete_Zeit_prcd` INT,
  `Geraete_Zeit_kabel` INT,
  `Geraete_Zeit_umpolung` INT,
  `AusserBetrieb` BOOL,
  PRIMARY KEY (`Geraete_Index`)
);
DROP TABLE IF EXISTS `Ergebnisse_ALT`;
CREATE TABLE IF NOT EXISTS `Ergebnisse_ALT` (
  `Id` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  `Geraete_Index` bigint NOT NULL,
  `Grenzwerte_Index` INT,
  `Datum` datetime NOT NULL,
  `Pruefablauf` bigint,
  `Auftragsnummer` nvarchar ( 50 ),
  `Messgeraet` nvarchar ( 50 ),
  `Pruefername` nvarchar ( 50 ),
  `Prueffirma` nvarchar ( 100 ),
  `Zusatzpruefungen` int,
  `Ort` nvarchar ( 100 ),
  `Bemerkung` nvarchar ( 500 ),
  `RSL_mw_usl` real,
  `RSL_mw_isl` real,
  `RSL_mw_rsl` real,
  `RSL_mw_rsl_peak` real,
  `RSL_gw_rsl` real,
  `RSL_leit_laenge` real,
  `RSL_anz_mess_stellen` real,
  `RSL_mw_reserve1` real,
  `RSL_mw_reserve2` real,
  `RSL_mw_reserve3` real,
  `RISO_mw_uiso` real,
  `RISO_mw_iiso` real,
  `RISO_mw_riso` real,
  `RISO_mw_riso_peak_prim_pe` real,
  `RISO_mw_riso_peak_sek_pe` real,
  `RISO_mw_riso_peak_prim_sek` real,
  `RISO_gw_uiso_prim_pe` real,
  `RISO_gw_riso_prim_pe` real,
  `RISO_gw_uiso_sek_pe` real,
  `RISO_gw_riso_sek_pe` real,
  `RISO_gw_uiso_prim_sek` real,
  `RISO_gw_riso_prim_sek` real,
  `RISO_gw_schw_prim_schw` real,
  `RISO_gw_schw_prim_koerp` real,
  `RISO_gw_schw_schw_koerp` real,
  `RISO_mw_reserve1` real,
  `RISO_mw_reserve2` real,
  `RISO_mw_reserve3` real,
  `RISO_mw_reserve4` real,
  `IABL_mw_iabl_rms` real,
  `IABL_mw_iabl_rms_peak` real,
  `IABL_mw_iabl_ac` real,
  `IABL_mw_iabl_ac_peak` real,
  `IABL_mw_iabl_dc` real,
  `IABL_mw_iabl_dc_peak` real,
  `IABL_mw_uvers` real,
  `IABL_gw_iabl_rms` real,
  `IABL_gw_iabl_ac` real,
  `IABL_gw_iabl_dc` real,
  `IABL_mw_reserve1` real,
  `IABL_mw_reserve2` real,
  `IABL_mw_reserve3` real,
  `IABL_mw_reserve4` real,
  `PABL_mw_pabl_rms` real,
  `PABL_mw_pabl_rms_peak` real,
  `PABL_mw_pabl_ac` real,
  `PABL_mw_pabl_ac_peak` real,
  `PABL_mw_pabl_dc` real,
  `PABL_mw_pabl_dc_peak` real,
  `PABL_mw_uvers` real,
  `PABL_gw_pabl_rms` real,
  `PABL_gw_pabl_ac` real,
  `PABL_gw_pabl_dc` real,
  `PABL_mw_pabl_reserve1` real,
  `PABL_mw_pabl_reserve2` real,
  `PABL_mw_pabl_reserve3` real,
  `PABL_mw_pabl_reserve4` real,
  `IB_mw_ib_rms` real,
  `IB_mw_ib_rms_peak` real,
  `IB_mw_ib_ac` real,
  `IB_mw_ib_ac_peak` real,
  `IB_mw_ib_dc` real,
  `IB_mw_ib_dc_peak` real,
  `IB_mw_uvers` real,
  `IB_gw_ib_rms` real,
  `IB_gw_ib_ac` real,
  `IB_gw_ib_dc` real,
  `IB_mw_reserve1` real,
  `IB_mw_reserve2` real,
  `IB_mw_reserve3` real,
  `IB_mw_reserve4` real,
  `AusgIBer_mw_ib_rms` real,
  `AusgIBer_mw_ib_rms_peak` real,
  `AusgIBer_mw_ib_ac` real,
  `AusgIBer_mw_ib_ac_peak` real,
  `AusgIBer_mw_ib_dc` real,
  `AusgIBer_mw_ib_dc_peak` real,
  `AusgIBer_mw_uvers` real,
  `AusgIBer_gw_ib_rms` real,
  `AusgIBer_gw_ib_ac` real,
  `AusgIBer_gw_ib_dc` real,
  `AusgIBer_mw_ib_reserve1` real,
  `AusgIBer_mw_ib_reserve2` real,
  `AusgIBer_mw_ib_reserve3` real,
  `AusgIBer_mw_ib_reserve4` real,
  `FM_mw_u_l1` real,
  `FM_mw_u_l1_peak` real,
  `FM_mw_u_l2` real,
  `FM_mw_u_l2_peak` real,
  `FM_mw_u_l3` real,
  `FM_mw_u_l3_peak` real,
  `FM_mw_i_l1` real,
  `FM_mw_i_l1_peak` real,
  `FM_mw_i_l2` real,
  `FM_mw_i_l2_peak` real,
  `FM_mw_i_l3` real,
  `FM_mw_i_l3_peak` real,
  `FM_mw_ifehler` real,
  `FM_mw_ifehler_peak` real,
  `FM_mw_p` real,
  `FM_mw_p_peak` real,
  `FM_mw_s` real,
  `FM_mw_s_peak` real,
  `FM_gw_ifehler` real,
  `FM_test_ok` real,
  `FM_mw_reserve1` real,
  `FM_mw_reserve2` real,
  `FM_mw_reserve3` real,
  `Pelv_mw_upelv` real,
  `Pelv_mw_upelv_peak` real,
  `Pelv_gw_upelv` real,
  `Pelv_mw_upelv_dc` real,
  `Pelv_mw_upelv_ac` real,
  `Pelv_mw_ipelv` real,
  `Pelv_mw_reserve1` real,
  `Pelv_mw_reserve2` real,
  `Pelv_mw_reserve3` real,
  `Pelv_mw_reserve4` real,
  `KM_mw_ileitung` real,
  `KM_mw_rleitung` real,
  `KM_mw_rleitung_peak` real,
  `KM_mw_uleitung` real,
  `KM_leit_laenge` real,
  `KM_gw_rleitung` real,
  `KM_mw_r_l` real,
  `KM_mw_r_n` real,
  `KM_mw_r_pe` real,
  `KM_mw_reserve1` real,
  `KM_mw_reserve2` real,
  `KM_mw_reserve3` real,
  `KM_mw_reserve4` real,
  `KM_status` int,
  `RCD_mw_irms` real,
  `RCD_mw_iausl_1I_pos` real,
  `RCD_mw_iausl_1I_neg` real,
  `RCD_mw_tausl_1I_pos` real,
  `RCD_mw_tausl_1I_neg` real,
  `RCD_mw_tausl_5I_pos` real,
  `RCD_mw_tausl_5I_neg` real,
  `RCD_mw_tausl_1_2I_pos` real,
  `RCD_mw_tausl_1_2I_neg` real,
  `RCD_mw_ul_n` real,
  `RCD_mw_ul_pe` real,
  `RCD_mw_un_pe` real,
  `RCD_mw_uber` real,
  `RCD_gw_iausl_1I` real,
  `RCD_gw_tausl_1I` real,
  `RCD_gw_tausl_5I` real,
  `RCD_gw_tausl_1_2I` real,
  `RCD_gw_uber` real,
  `RCD_rcd_status` INTEGER,
  `RCD_reserve1` INTEGER,
  `Pruefablauf_Name` nvarchar ( 100 ),
  `Pruefablauf_Ok` bigint,
  `Softversion_Messgeraet` nvarchar ( 50 ),
  `Softversion_GUI` nvarchar ( 50 ),
  `Pruefablauf_Index` bigint,
  `SN_Messgerae` nvarchar ( 50 ),
  `Pruefung` int,
  `Pruefablauf_getestet` bigint,
  `Landeskenner` int
);
DROP TABLE IF EXISTS `Ergebnisse`;
CREATE TABLE IF NOT EXISTS `Ergebnisse` (
  `Ergebnisse_Index` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  `Ergebnisse_Geraete_Index` bigint NOT NULL,
  `Ergebnisse_Grenzwerte_Index` INT,
  `Ergebnisse_Datum` datetime NOT NULL,
  `Ergebnisse_Pruefablauf` bigint,
  `Ergebnisse_Auftragsnummer` nvarchar ( 50 ),
  `Ergebnisse_Messgeraet` nvarchar ( 50 ),
  `Ergebnisse_Pruefername` nvarchar ( 50 ),
  `Ergebnisse_Prueffirma` nvarchar ( 100 ),
  `Ergebnisse_Zusatzpruefungen` int,
  `Ergebnisse_Ort` nvarchar ( 100 ),
  `Ergebnisse_Bemerkung` nvarchar ( 500 ),
  `Ergebnisse_RSL_mw_usl` real,
  `Ergebnisse_RSL_mw_isl` real,
  `Ergebnisse_RSL_mw_rsl` real,
  `Ergebnisse_RSL_mw_rsl_peak` real,
  `Ergebnisse_RSL_gw_rsl` real,
  `Ergebnisse_RSL_leit_laenge` real,
  `Ergebnisse_RSL_anz_mess_stellen` real,
  `Ergebnisse_RSL_mw_reserve1` real,
  `Ergebnisse_RSL_mw_reserve2` real,
  `Ergebnisse_RSL_mw_reserve3` real,
  `Ergebnisse_RISO_mw_uiso` real,
  `Ergebnisse_RISO_mw_iiso` real,
  `Ergebnisse_RISO_mw_riso` real,
  `Ergebnisse_RISO_mw_riso_peak_prim_pe` real,
  `Ergebnisse_RISO_mw_riso_peak_sek_pe` real,
  `Ergebnisse_RISO_mw_riso_peak_prim_sek` real,
  `Ergebnisse_RISO_gw_uiso_prim_pe` real,
  `Ergebnisse_RISO_gw_riso_prim_pe` real,
  `Ergebnisse_RISO_gw_uiso_sek_pe` real,
  `Ergebnisse_RISO_gw_riso_sek_pe` real,
  `Ergebnisse_RISO_gw_uiso_prim_sek` real,
  `Ergebnisse_RISO_gw_riso_prim_sek` real,
  `Ergebnisse_RISO_gw_schw_prim_schw` real,
  `Ergebnisse_RISO_gw_schw_prim_koerp` real,
  `Ergebnisse_RISO_gw_schw_schw_koerp` real,
  `Ergebnisse_RISO_mw_reserve1` real,
  `Ergebnisse_RISO_mw_reserve2` real,
  `Ergebnisse_RISO_mw_reserve3` real,
  `Ergebnisse_RISO_mw_reserve4` real,
  `Ergebnisse_IABL_mw_iabl_rms` real,
  `Ergebnisse_IABL_mw_iabl_rms_peak` real,
  `Ergebnisse_IABL_mw_iabl_ac` real,
  `Ergebnisse_IABL_mw_iabl_ac_peak` real,
  `Ergebnisse_IABL_mw_iabl_dc` real,
  `Ergebnisse_IABL_mw_iabl_dc_peak` real,
  `Ergebnisse_IABL_mw_uvers` real,
  `Ergebnisse_IABL_gw_iabl_rms` real,
  `Ergebnisse_IABL_gw_iabl_ac` real,
  `Ergebnisse_IABL_gw_iabl_dc` real,
  `Ergebnisse_IABL_mw_reserve1` real,
  `Ergebnisse_IABL_mw_reserve2` real,
  `Ergebnisse_IABL_mw_reserve3` real,
  `Ergebnisse_IABL_mw_reserve4` real,
  `Ergebnisse_PABL_mw_pabl_rms` real,
  `Ergebnisse_PABL_mw_pabl_rms_peak` real,
  `Ergebnisse_PABL_mw_pabl_ac` real,
  `Ergebnisse_PABL_mw_pabl_ac_peak` real,
  `Ergebnisse_PABL_mw_pabl_dc` real,
  `Ergebnisse_PABL_mw_pabl_dc_peak` real,
  `Ergebnisse_PABL_mw_uvers` real,
  `Ergebnisse_PABL_gw_pabl_rms` real,
  `Ergebnisse_PABL_gw_pabl_ac` real,
  `Ergebnisse_PABL_gw_pabl_dc` real,
  `Ergebnisse_PABL_mw_pabl_reserve1` real,
  `Ergebnisse_PABL_mw_pabl_reserve2` real,
  `Ergebnisse_PABL_mw_pabl_reserve3` real,
  `Ergebnisse_PABL_mw_pabl_reserve4` real,
  `Ergebnisse_IB_mw_ib_rms` real,
  `Ergebnisse_IB_mw_ib_rms_peak` real,
  `Ergebnisse_IB_mw_ib_ac` real,
  `Ergebnisse_IB_mw_ib_ac_peak` real,
  `Ergebnisse_IB_mw_ib_dc` real,
  `Ergebnisse_IB_mw_ib_dc_peak` real,
  `Ergebnisse_IB_mw_uvers` real,
  `Ergebnisse_IB_gw_ib_rms` real,
  `Ergebnisse_IB_gw_ib_ac` real,
  `Ergebnisse_IB_gw_ib_dc` real,
  `Ergebnisse_IB_mw_reserve1` real,
  `Ergebnisse_IB_mw_reserve2` real,
  `Ergebnisse_IB_mw_reserve3` real,
  `Ergebnisse_IB_mw_reserve4` real,
  `Ergebnisse_AusgIBer_mw_ib_rms` real,
  `Ergebnisse_AusgIBer_mw_ib_rms_peak` real,
  `Ergebnisse_AusgIBer_mw_ib_ac` real,
  `Ergebnisse_AusgIBer_mw_ib_ac_peak` real,
  `Ergebnisse_AusgIBer_mw_ib_dc` real,
  `Ergebnisse_AusgIBer_mw_ib_dc_peak` real,
  `Ergebnisse_AusgIBer_mw_uvers` real,
  `Ergebnisse_AusgIBer_gw_ib_rms` real,
  `Ergebnisse_AusgIBer_gw_ib_ac` real,
  `Ergebnisse_AusgIBer_gw_ib_dc` real,
  `Ergebnisse_AusgIBer_mw_ib_reserve1` real,
  `Ergebnisse_AusgIBer_mw_ib_reserve2` real,
  `Ergebnisse_AusgIBer_mw_ib_reserve3` real,
  `Ergebnisse_AusgIBer_mw_ib_reserve4` real,
  `Ergebnisse_FM_mw_u_l1` real,
  `Ergebnisse_FM_mw_u_l1_peak` real,
  `Ergebnisse_FM_mw_u_l2` real,
  `Ergebnisse_FM_mw_u_l2_peak` real,
  `Ergebnisse_FM_mw_u_l3` real,
  `Ergebnisse_FM_mw_u_l3_peak` real,
  `Ergebnisse_FM_mw_i_l1` real,
  `Ergebnisse_FM_mw_i_l1_peak` real,
  `Ergebnisse_FM_mw_i_l2` real,
  `Ergebnisse_FM_mw_i_l2_peak` real,
  `Ergebnisse_FM_mw_i_l3` real,
  `Ergebnisse_FM_mw_i_l3_peak` real,
  `Ergebnisse_FM_mw_ifehler` real,
  `Ergebnisse_FM_mw_ifehler_peak` real,
  `Ergebnisse_FM_mw_p` real,
  `Ergebnisse_FM_mw_p_peak` real,
  `Ergebnisse_FM_mw_s` real,
  `Ergebnisse_FM_mw_s_peak` real,
  `Ergebnisse_FM_gw_ifehler` real,
  `Ergebnisse_FM_test_ok` real,
  `Ergebnisse_FM_mw_reserve1` real,
  `Ergebnisse_FM_mw_reserve2` real,
  `Ergebnisse_FM_mw_reserve3` real,
  `Ergebnisse_Pelv_mw_upelv` real,
  `Ergebnisse_Pelv_mw_upelv_peak` real,
  `Ergebnisse_Pelv_gw_upelv` real,
  `Ergebnisse_Pelv_mw_upelv_dc` real,
  `Ergebnisse_Pelv_mw_upelv_ac` real,
  `Ergebnisse_Pelv_mw_ipelv` real,
  `Ergebnisse_Pelv_mw_schw_upeak` real,
  `Ergebnisse_Pelv_gw_schw_upeak` real,
  `Ergebnisse_Pelv_mw_reserve1` real,
  `Ergebnisse_Pelv_mw_reserve2` real,
  `Ergebnisse_KM_mw_ileitung` real,
  `Ergebnisse_KM_mw_rleitung` real,
  `Ergebnisse_KM_mw_rleitung_peak` real,
  `Ergebnisse_KM_mw_uleitung` real,
  `Ergebnisse_KM_leit_laenge` real,
  `Ergebnisse_KM_gw_rleitung` real,
  `Ergebnisse_KM_mw_r_l` real,
  `Ergebnisse_KM_mw_r_n` real,
  `Ergebnisse_KM_mw_r_pe` real,
  `Ergebnisse_KM_mw_reserve1` real,
  `Ergebnisse_KM_mw_reserve2` real,
  `Ergebnisse_KM_mw_reserve3` real,
  `Ergebnisse_KM_mw_reserve4` real,
  `Ergebnisse_KM_status` INTEGER,
  `Ergebnisse_RCD_mw_irms` real,
  `Ergebnisse_RCD_mw_iausl_1I_pos` real,
  `Ergebnisse_RCD_mw_iausl_1I_neg` real,
  `Ergebnisse_RCD_mw_tausl_1I_pos` real,
  `Ergebnisse_RCD_mw_tausl_1I_neg` real,
  `Ergebnisse_RCD_mw_tausl_5I_pos` real,
  `Ergebnisse_RCD_mw_tausl_5I_neg` real,
  `Ergebnisse_RCD_mw_tausl_1_2I_pos` real,
  `Ergebnisse_RCD_mw_tausl_1_2I_neg` real,
  `Ergebnisse_RCD_mw_ul_n` real,
  `Ergebnisse_RCD_mw_ul_pe` real,
  `Ergebnisse_RCD_mw_un_pe` real,
  `Ergebnisse_RCD_mw_uber` real,
  `Ergebnisse_RCD_gw_iausl_1I` real,
  `Ergebnisse_RCD_gw_tausl_1I` real,
  `Ergebnisse_RCD_gw_tausl_5I` real,
  `Ergebnisse_RCD_gw_tausl_1_2I` real,
  `Ergebnisse_RCD_gw_uber` real,
  `Ergebnisse_RCD_rcd_status` INTEGER,
  `Ergebnisse_RCD_reserve1` INTEGER,
  `Ergebnisse_Pruefablauf_Name` nvarchar ( 100 ),
  `Ergebnisse_Pruefablauf_Ok` bigint,
  `Ergebnisse_Softversion_Messgeraet` nvarchar ( 50 ),
  `Ergebnisse_Softversion_GUI` nvarchar ( 50 ),
  `Ergebnisse_Pruefablauf_Index` bigint,
  `Ergebnisse_SN_Messgerae` nvarchar ( 50 ),
  `Ergebnisse_Pruefung` int,
  `Ergebnisse_Pruefablauf_getestet` bigint,
  `Ergebnisse_Landeskenner` int,
  `Ergebnisse_Zeit_rsl` INT,
  `Ergebnisse_Zeit_riso` INT,
  `Ergebnisse_Zeit_iabl` INT,
  `Ergebnisse_Zeit_pabl` INT,
  `Ergebnisse_Zeit_iber` INT,
  `Ergebnisse_Zeit_iberausg` INT,
  `Ergebnisse_Zeit_funkt` INT,
  `Ergebnisse_Zeit_pelv` INT,
  `Ergebnisse_Zeit_schw` INT,
  `Ergebnisse_Zeit_prcd` INT,
  `Ergebnisse_Zeit_kabel` INT,
  `Ergebnisse_Zeit_umpolung` INT,
  `Ergebnisse_IABL_mw_iabl_peak` real,
  `Ergebnisse_IB_mw_ib_peak` real,
  `Ergebnisse_Pelv_mw_upe_peak` real,
  `Ergebnisse_IABL_mw_ifehler_peak` real,
  `Ergebnisse_RISO_mw_riso_peak` real,
  `Ergebnisse_FM_mw_ufunkt` real,
  `Ergebnisse_FM_mw_ifunkt` real,
  `Ergebnisse_FM_mw_pfunkt` real,
  `Ergebnisse_Bild` Blob
);
DROP TABLE IF EXISTS `DurchgefuehrteSichtPruefung`;
CREATE TABLE IF NOT EXISTS `DurchgefuehrteSichtPruefung` (
  `ID_Nr` INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  `Geraete_ID` INTEGER,
  `Sichtpruefung_ID` INTEGER,
  `Ergebnis` INTEGER,
  `Kundenspezifisch` INTEGER
);
DROP TABLE IF EXISTS `Departments`;
CREATE TABLE IF NOT EXISTS `Departments` (
  `id` INTEGER PRIMARY KEY AUTOINCREMENT,
  `parentId` INTEGER,
  `customerId` INTEGER,
  `name` TEXT
);
DROP TABLE IF EXISTS `DbInfos`;
CREATE TABLE IF NOT EXISTS `DbInfos` (
  `ident` TEXT,
  `value` TEXT,
  PRIMARY KEY (`ident`)
);
INSERT INTO `DbInfos` VALUES ('DB-Version', '6');
DROP INDEX IF EXISTS `UQ__Kunden__0000000000000330_Kunden`;
CREATE UNIQUE INDEX `UQ__Kunden__0000000000000330_Kunden` ON `Kunden` (`Kunden_Index` ASC);
DROP INDEX IF EXISTS `INDEX_Kunden_Kunden`;
CREATE INDEX `INDEX_Kunden_Kunden` ON `Kunden` (`Kunden_Index` ASC);
COMMIT;

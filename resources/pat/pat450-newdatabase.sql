-- Megger PAT 450 database: the tester's whole layout with its reference rows.
BEGIN TRANSACTION;
DROP TABLE IF EXISTS TestResult;
CREATE TABLE TestResult (TestResultIndex INTEGER PRIMARY KEY ASC, AssetIndex INTEGER, DateTime INTEGER, OverallResult INTEGER, RepairCode INTEGER, UserNotes TEXT, UserName TEXT);
DROP TABLE IF EXISTS TestGroupPosition;
CREATE TABLE TestGroupPosition (Category INTEGER, Position INTEGER, TestGroupIndex INTEGER);
INSERT INTO TestGroupPosition VALUES (1, 1, 1);
INSERT INTO TestGroupPosition VALUES (1, 2, 8);
INSERT INTO TestGroupPosition VALUES (1, 3, 10);
INSERT INTO TestGroupPosition VALUES (1, 4, 19);
INSERT INTO TestGroupPosition VALUES (1, 5, 21);
INSERT INTO TestGroupPosition VALUES (1, 6, 26);
INSERT INTO TestGroupPosition VALUES (1, 7, 27);
INSERT INTO TestGroupPosition VALUES (1, 8, 28);
INSERT INTO TestGroupPosition VALUES (1, 9, 32);
INSERT INTO TestGroupPosition VALUES (2, 1, 2);
INSERT INTO TestGroupPosition VALUES (2, 2, 7);
INSERT INTO TestGroupPosition VALUES (2, 3, 9);
INSERT INTO TestGroupPosition VALUES (2, 4, 24);
INSERT INTO TestGroupPosition VALUES (2, 5, 25);
INSERT INTO TestGroupPosition VALUES (3, 1, 5);
INSERT INTO TestGroupPosition VALUES (3, 2, 6);
INSERT INTO TestGroupPosition VALUES (3, 3, 18);
INSERT INTO TestGroupPosition VALUES (3, 4, 20);
INSERT INTO TestGroupPosition VALUES (3, 5, 23);
INSERT INTO TestGroupPosition VALUES (3, 6, 29);
INSERT INTO TestGroupPosition VALUES (3, 7, 30);
INSERT INTO TestGroupPosition VALUES (3, 8, 31);
INSERT INTO TestGroupPosition VALUES (3, 9, 33);
INSERT INTO TestGroupPosition VALUES (4, 1, 13);
INSERT INTO TestGroupPosition VALUES (4, 2, 14);
INSERT INTO TestGroupPosition VALUES (4, 3, 12);
INSERT INTO TestGroupPosition VALUES (4, 4, 22);
DROP TABLE IF EXISTS TestGroup;
CREATE TABLE TestGroup (TestGroupIndex INTEGER PRIMARY KEY ASC, Class INTEGER, Description TEXT, TestGroupId TEXT, VoltageOutput INTEGER);
INSERT INTO TestGroup VALUES (1, 1, 'Urządzenie w 1 klasie ochronności', 'E-SC1', 230);
INSERT INTO TestGroup VALUES (2, 2, 'Urządzenie w 2 klasie ochronności', 'E-SC2', 230);
INSERT INTO TestGroup VALUES (5, 9, 'Przedłużacz 5 m', 'E-EXT5', 230);
INSERT INTO TestGroup VALUES (6, 9, 'Przedłużacz 10 m', 'E-EXT10', 230);
INSERT INTO TestGroup VALUES (7, 2, 'Urządzenie w 2 klasie z izolacją', 'E-SC2I', 230);
INSERT INTO TestGroup VALUES (8, 1, 'Urządzenie w 1 klasie z prądem upływu', 'E-SC1L', 230);
INSERT INTO TestGroup VALUES (9, 2, 'Urządzenie w 2 klasie z prądem dotykowym', 'E-SC2T', 230);
INSERT INTO TestGroup VALUES (10, 1, 'Urządzenie w 1 klasie bez izolacji', 'E-SC1N', 230);
INSERT INTO TestGroup VALUES (12, 1, 'Urządzenie w 1 klasie z RCD', 'E-SC1R', 230);
INSERT INTO TestGroup VALUES (13, 1, 'Przenośny RCD 30mA', 'E-RCD', 230);
INSERT INTO TestGroup VALUES (14, 1, 'Przenośny RCD 10mA', 'E-RCD10', 230);
INSERT INTO TestGroup VALUES (18, 9, 'Przedłużacz 25 m', 'E-EXT25', 230);
INSERT INTO TestGroup VALUES (19, 1, 'Urządzenie grzewcze w 1 klasie', 'E-SC1H', 230);
INSERT INTO TestGroup VALUES (20, 9, 'Listwa zasilająca', 'E-STRIP', 230);
INSERT INTO TestGroup VALUES (21, 1, 'Urządzenie IT w 1 klasie', 'E-IT1', 230);
INSERT INTO TestGroup VALUES (22, 1, 'Klasse 1 met RCD', 'N-KL1RCD', 230);
INSERT INTO TestGroup VALUES (23, 9, 'Verlengsnoer', 'N-VERL', 230);
INSERT INTO TestGroup VALUES (24, 2, 'Klasse 2', 'N-KL2STD', 230);
INSERT INTO TestGroup VALUES (25, 2, 'Klasse 2 met lekstroom', 'N-KL2LEK', 230);
INSERT INTO TestGroup VALUES (26, 1, 'Klasse 1', 'N-KL1STD', 230);
INSERT INTO TestGroup VALUES (27, 1, 'Klasse 1 met lekstroom', 'N-KL1LEK', 230);
INSERT INTO TestGroup VALUES (28, 1, 'Klasse 1 verwarming', 'N-KL1VER', 230);
INSERT INTO TestGroup VALUES (29, 9, 'Haspel', 'N-HASPEL', 230);
INSERT INTO TestGroup VALUES (30, 9, 'Stekkerdoos', 'N-STEKDS', 230);
INSERT INTO TestGroup VALUES (31, 9, 'Verlengsnoer 3-fase', 'N-VERL3', 230);
INSERT INTO TestGroup VALUES (32, 1, 'Urządzenie spawalnicze', 'E-WELD', 230);
INSERT INTO TestGroup VALUES (33, 9, 'Rozdzielnica przenośna', 'E-DIST', 230);
INSERT INTO TestGroup VALUES (34, 1, 'Test użytkownika', 'E-USER', 230);
DROP TABLE IF EXISTS Schema;
CREATE TABLE Schema (Name TEXT, Value TEXT);
INSERT INTO Schema VALUES ('Database', 'asset');
INSERT INTO Schema VALUES ('Version', '1.04');
INSERT INTO Schema VALUES ('Creator', 'BRINDLEWERK');
DROP TABLE IF EXISTS Location;
CREATE TABLE Location (LocationIndex INTEGER PRIMARY KEY ASC, Address1 TEXT, Address2 TEXT, Address3 TEXT, Address4 TEXT, ClientIndex INTEGER, LocationId TEXT, Postcode TEXT);
INSERT INTO Location VALUES (1, NULL, NULL, NULL, NULL, 1, 'default', NULL);
DROP TABLE IF EXISTS IndividualTestSpecification;
CREATE TABLE IndividualTestSpecification (Duration INTEGER, IndividualTestIndex INTEGER, Repetition INTEGER, Subtype INTEGER, TestGroupIndex INTEGER, TestLimit REAL);
INSERT INTO IndividualTestSpecification VALUES
(0, 1, 0, 0, 1, 0.0),
(5, 2, 1, 1, 1, 0.1),
(5, 4, 0, 2, 1, 1.0),
(5, 5, 0, 1, 1, 3.5),
(5, 6, 0, 0, 1, 3000.0),
(0, 1, 0, 0, 2, 0.0),
(5, 4, 0, 2, 2, 1.0),
(5, 5, 0, 3, 2, 0.25),
(5, 6, 0, 0, 2, 3000.0),
(0, 1, 0, 0, 5, 0.0),
(5, 2, 1, 1, 5, 0.1),
(5, 4, 0, 2, 5, 1.0),
(0, 1, 0, 0, 6, 0.0),
(5, 2, 1, 1, 6, 0.1),
(5, 4, 0, 2, 6, 1.0),
(0, 1, 0, 0, 7, 0.0),
(5, 4, 0, 2, 7, 1.0),
(5, 5, 0, 3, 7, 0.25),
(5, 6, 0, 0, 7, 3000.0),
(0, 1, 0, 0, 8, 0.0),
(5, 2, 1, 1, 8, 0.1),
(5, 4, 0, 2, 8, 1.0),
(5, 5, 0, 1, 8, 3.5),
(5, 6, 0, 0, 8, 3000.0),
(0, 1, 0, 0, 9, 0.0),
(5, 4, 0, 2, 9, 1.0),
(5, 5, 0, 3, 9, 0.25),
(5, 6, 0, 0, 9, 3000.0),
(0, 1, 0, 0, 10, 0.0),
(5, 2, 1, 1, 10, 0.1),
(5, 4, 0, 2, 10, 1.0),
(5, 5, 0, 1, 10, 3.5),
(5, 6, 0, 0, 10, 3000.0),
(0, 1, 0, 0, 12, 0.0),
(5, 2, 1, 1, 12, 0.1),
(5, 4, 0, 2, 12, 1.0),
(5, 5, 0, 1, 12, 3.5),
(5, 7, 0, 0, 12, 30.0),
(0, 1, 0, 0, 13, 0.0),
(5, 7, 0, 0, 13, 30.0),
(0, 1, 0, 0, 14, 0.0),
(5, 7, 0, 0, 14, 30.0),
(0, 1, 0, 0, 18, 0.0),
(5, 2, 1, 1, 18, 0.1),
(5, 4, 0, 2, 18, 1.0),
(0, 1, 0, 0, 19, 0.0),
(5, 2, 1, 1, 19, 0.1),
(5, 4, 0, 2, 19, 1.0),
(5, 5, 0, 1, 19, 3.5),
(5, 6, 0, 0, 19, 3000.0),
(0, 1, 0, 0, 20, 0.0),
(5, 2, 1, 1, 20, 0.1),
(5, 4, 0, 2, 20, 1.0),
(0, 1, 0, 0, 21, 0.0),
(5, 2, 1, 1, 21, 0.1),
(5, 4, 0, 2, 21, 1.0),
(5, 5, 0, 1, 21, 3.5),
(5, 6, 0, 0, 21, 3000.0),
(0, 1, 0, 0, 22, 0.0),
(5, 2, 1, 1, 22, 0.1),
(5, 7, 0, 0, 22, 30.0),
(0, 1, 0, 0, 23, 0.0),
(5, 2, 1, 1, 23, 0.1),
(5, 4, 0, 2, 23, 1.0),
(0, 1, 0, 0, 24, 0.0),
(5, 4, 0, 2, 24, 1.0),
(5, 5, 0, 3, 24, 0.25),
(5, 6, 0, 0, 24, 3000.0),
(0, 1, 0, 0, 25, 0.0),
(5, 4, 0, 2, 25, 1.0),
(5, 5, 0, 3, 25, 0.25),
(5, 6, 0, 0, 25, 3000.0),
(0, 1, 0, 0, 26, 0.0),
(5, 2, 1, 1, 26, 0.1),
(5, 4, 0, 2, 26, 1.0),
(5, 5, 0, 1, 26, 3.5),
(5, 6, 0, 0, 26, 3000.0),
(0, 1, 0, 0, 27, 0.0),
(5, 2, 1, 1, 27, 0.1),
(5, 4, 0, 2, 27, 1.0),
(5, 5, 0, 1, 27, 3.5),
(5, 6, 0, 0, 27, 3000.0),
(0, 1, 0, 0, 28, 0.0),
(5, 2, 1, 1, 28, 0.1),
(5, 4, 0, 2, 28, 1.0),
(5, 5, 0, 1, 28, 3.5),
(5, 6, 0, 0, 28, 3000.0),
(0, 1, 0, 0, 29, 0.0),
(5, 2, 1, 1, 29, 0.1),
(5, 4, 0, 2, 29, 1.0),
(0, 1, 0, 0, 30, 0.0),
(5, 2, 1, 1, 30, 0.1),
(5, 4, 0, 2, 30, 1.0),
(0, 1, 0, 0, 31, 0.0),
(5, 2, 1, 1, 31, 0.1),
(5, 4, 0, 2, 31, 1.0),
(0, 1, 0, 0, 32, 0.0),
(5, 2, 1, 1, 32, 0.1),
(5, 4, 0, 2, 32, 1.0),
(5, 5, 0, 1, 32, 3.5),
(5, 6, 0, 0, 32, 3000.0),
(0, 1, 0, 0, 33, 0.0),
(5, 2, 1, 1, 33, 0.1),
(5, 4, 0, 2, 33, 1.0),
(0, 1, 0, 0, 34, 0.0),
(5, 4, 0, 3, 34, 2.0);
DROP TABLE IF EXISTS IndividualTestResult;
CREATE TABLE IndividualTestResult (IndividualTestIndex INTEGER, Measurement TEXT, Number INTEGER, Result INTEGER, Subtype INTEGER, TestLimit REAL, TestResultIndex INTEGER, VisualFailureCode INTEGER);
DROP TABLE IF EXISTS IndividualTest;
CREATE TABLE IndividualTest (Id INTEGER);
INSERT INTO IndividualTest VALUES (1);
INSERT INTO IndividualTest VALUES (2);
INSERT INTO IndividualTest VALUES (3);
INSERT INTO IndividualTest VALUES (4);
INSERT INTO IndividualTest VALUES (5);
INSERT INTO IndividualTest VALUES (6);
INSERT INTO IndividualTest VALUES (7);
INSERT INTO IndividualTest VALUES (8);
INSERT INTO IndividualTest VALUES (9);
DROP TABLE IF EXISTS CurrentParameters;
CREATE TABLE CurrentParameters (Name TEXT, Value TEXT);
INSERT INTO CurrentParameters VALUES ('CurrentClient', '1');
INSERT INTO CurrentParameters VALUES ('CurrentLocation', '1');
INSERT INTO CurrentParameters VALUES ('SerialNumber', '101450000001');
INSERT INTO CurrentParameters VALUES ('Model', 'PAT450');
DROP TABLE IF EXISTS Company;
CREATE TABLE Company (Name TEXT, Address1 TEXT, Address2 TEXT, Address3 TEXT, Address4 TEXT, Postcode TEXT, ContactNo TEXT, LabelText TEXT);
INSERT INTO Company VALUES ('default', '', '', '', '', '', '', '');
DROP TABLE IF EXISTS Client;
CREATE TABLE Client (ClientIndex INTEGER PRIMARY KEY ASC, Address1 TEXT, Address2 TEXT, Address3 TEXT, Address4 TEXT, ClientId TEXT, Postcode TEXT);
INSERT INTO Client VALUES (1, NULL, NULL, NULL, NULL, 'default', NULL);
DROP TABLE IF EXISTS Asset;
CREATE TABLE Asset (AssetIndex INTEGER PRIMARY KEY ASC, AssetId TEXT, DateTimeAdded INTEGER, Description TEXT, FuseRating INTEGER, LoadVARating INTEGER, LocationIndex INTEGER, SerialNumber TEXT, TestGroupIndex INTEGER, RoomId TEXT, RetestFrequency INTEGER);
DROP INDEX IF EXISTS TestResultIndex_Idx;
CREATE INDEX TestResultIndex_Idx ON IndividualTestResult (TestResultIndex);
DROP INDEX IF EXISTS LocationIndex_Idx;
CREATE INDEX LocationIndex_Idx ON Asset (LocationIndex);
DROP INDEX IF EXISTS LocationClient_Idx;
CREATE INDEX LocationClient_Idx ON Location (ClientIndex ASC);
DROP INDEX IF EXISTS ClientIndex_Idx;
CREATE INDEX ClientIndex_Idx ON Client (ClientIndex ASC);
DROP INDEX IF EXISTS AssetIndex_Idx;
CREATE INDEX AssetIndex_Idx ON TestResult (AssetIndex);
DROP INDEX IF EXISTS AssetId_Idx;
CREATE INDEX AssetId_Idx ON Asset (AssetId);
COMMIT;

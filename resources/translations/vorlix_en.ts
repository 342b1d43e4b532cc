<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>vorlix::TAclDlg</name>
    <message>
        <source>Poziomy dostępu do funkcji programu</source>
        <translation>Access levels of the program's functions</translation>
    </message>
    <message>
        <source>Poprzedni</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Następny</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Statusy protokołów</source>
        <translation>Protocol statuses</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Opis działania</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Wymagane uprawnienia</source>
        <translation>Required rights</translation>
    </message>
</context>
<context>
    <name>vorlix::TAppForm</name>
    <message>
        <source>Kartoteki</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Protokoły z pomiarów elektryczny bardzo długa nazwa</source>
        <translation>Measurement protocols</translation>
    </message>
    <message>
        <source>Zleceniodawcy</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>&amp;Alarmy</source>
        <translation>&amp;Alarms</translation>
    </message>
    <message>
        <source>Transfer danych</source>
        <translation>Data transfer</translation>
    </message>
    <message>
        <source>Szablony</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Protokoły</source>
        <translation>&amp;Protocols</translation>
    </message>
    <message>
        <source>Z&amp;leceniodawcy i obiekty</source>
        <translation>&amp;Customers and objects</translation>
    </message>
    <message>
        <source>Alar&amp;my</source>
        <translation>Alar&amp;ms</translation>
    </message>
    <message>
        <source>&amp;Transfer danych</source>
        <translation>&amp;Data transfer</translation>
    </message>
    <message>
        <source>Import danych pomiarowych</source>
        <translation>Import of measurement data</translation>
    </message>
    <message>
        <source>Sza&amp;blony</source>
        <translation>Tem&amp;plates</translation>
    </message>
    <message>
        <source>&amp;Informacje o programie</source>
        <translation>Program &amp;information</translation>
    </message>
    <message>
        <source>Z&amp;abezpieczenia</source>
        <translation>Protective &amp;devices</translation>
    </message>
    <message>
        <source>&amp;Kartoteka mierników</source>
        <translation>&amp;Meters</translation>
    </message>
    <message>
        <source>&amp;Wykonawcy pomiarów</source>
        <translation>Measurement &amp;performers</translation>
    </message>
    <message>
        <source>&amp;Orzeczenia</source>
        <translation>&amp;Verdicts</translation>
    </message>
    <message>
        <source>&amp;Normy oświetleniowe</source>
        <translation>&amp;Lighting norms</translation>
    </message>
    <message>
        <source>&amp;Rodzaje protokołów</source>
        <translation>Protocol &amp;types</translation>
    </message>
    <message>
        <source>&amp;Statusy protokołów</source>
        <translation>Protocol &amp;statuses</translation>
    </message>
    <message>
        <source>&amp;Zakończ</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Opcje programu</source>
        <translation>Program &amp;options</translation>
    </message>
    <message>
        <source>&amp;Baza danych</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>&amp;Poziomy dostępu</source>
        <translation>&amp;Access levels</translation>
    </message>
    <message>
        <source>&amp;Logowanie</source>
        <translation>&amp;Login</translation>
    </message>
    <message>
        <source>Logowanie</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Umożliwia logowanie do programu</source>
        <translation>Logs in to the program</translation>
    </message>
    <message>
        <source>&amp;Polski</source>
        <translation>&amp;Polski</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;Archiwizacja</source>
        <translation>&amp;Backup</translation>
    </message>
    <message>
        <source>Archiwizacja bazy danych</source>
        <translation>Database backup</translation>
    </message>
    <message>
        <source>Archiwizuje bazę danych</source>
        <translation>Backs up the database</translation>
    </message>
    <message>
        <source>&amp;Rozwiąż problemy bazy danych</source>
        <translation>&amp;Solve database problems</translation>
    </message>
    <message>
        <source>&amp;Kompaktowanie oraz naprawa bazy danych</source>
        <translation>&amp;Compact and repair the database</translation>
    </message>
    <message>
        <source>Po&amp;moc programu</source>
        <translation>Program &amp;help</translation>
    </message>
    <message>
        <source>&amp;Pomoc zdalna</source>
        <translation>&amp;Remote help</translation>
    </message>
    <message>
        <source>&amp;Aktualizacja</source>
        <translation>&amp;Update</translation>
    </message>
    <message>
        <source>Sprawdź czy jest nowa wersja</source>
        <translation>Check for a new version</translation>
    </message>
    <message>
        <source>Sprawdza czy jest dostępna nowa wersja.</source>
        <translation>Checks whether a new version is available.</translation>
    </message>
    <message>
        <source>&amp;Internetowa strona programu</source>
        <translation>Program &amp;web site</translation>
    </message>
    <message>
        <source>&amp;Szkolenia</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>Szkolenia z obsługi programu</source>
        <translation>Training in using the program</translation>
    </message>
    <message>
        <source>&amp;O programie</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Kartoteki</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>&amp;Narzędzia</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Ję&amp;zyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>vorlix::TDBOpenDlg</name>
    <message>
        <source>VORLIX+ Otwieranie bazy danych</source>
        <translation>VORLIX+ Opening a database</translation>
    </message>
    <message>
        <source>Baza danych w pliku mdb</source>
        <translation>Database in an mdb file</translation>
    </message>
    <message>
        <source>Baza danych na serwerze SQL</source>
        <translation>Database on an SQL server</translation>
    </message>
    <message>
        <source>Baza danych</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Plik bazy danych w której znajdują się wszystkie protokoły</source>
        <translation>The database file that holds all protocols</translation>
    </message>
    <message>
        <source>Ostatnio otwierane pliki:</source>
        <translation>Recently opened files:</translation>
    </message>
    <message>
        <source>Serwer PostgreSQL</source>
        <translation>PostgreSQL server</translation>
    </message>
    <message>
        <source>Serwer:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Użytkownik:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Baza danych:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Akcja</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Połącz z bazą</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Funkcje dodatkowe</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>&gt; Odzyskaj bazę z archiwum ..</source>
        <translation>&gt; Restore a database from a backup ..</translation>
    </message>
    <message>
        <source>&gt; Zapisz aktywną bazę jako kopię...</source>
        <translation>&gt; Save the open database as a copy...</translation>
    </message>
    <message>
        <source>&gt; Utwórz pustą bazę danych ..</source>
        <translation>&gt; Create an empty database ..</translation>
    </message>
    <message>
        <source>&gt; Zamknij połączenie z bazą</source>
        <translation>&gt; Close the database connection</translation>
    </message>
    <message>
        <source>Wybierz plik bazy danych...</source>
        <translation>Choose a database file...</translation>
    </message>
    <message>
        <source>Pliki bazy danych VORLIX+</source>
        <translation>VORLIX+ database files</translation>
    </message>
</context>
<context>
    <name>vorlix::TLoginDlg</name>
    <message>
        <source>Logowanie do VORLIX+</source>
        <translation>VORLIX+ login</translation>
    </message>
    <message>
        <source>Zaloguj</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Imię i Nazwisko</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>vorlix::TNewPasswordDlg</name>
    <message>
        <source>Hasło administratora</source>
        <translation>Administrator password</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Administrator nie ma jeszcze hasła. Ustal hasło, aby kontynuować pracę.</source>
        <translation>The administrator has no password yet. Set a password to go on working.</translation>
    </message>
    <message>
        <source>Nowe hasło:</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Powtórz hasło:</source>
        <translation>Repeat password:</translation>
    </message>
</context>
</TS>

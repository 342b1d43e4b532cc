<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>vorlix::TAclDlg</name>
    <message>
        <source>Poziomy dostępu do funkcji programu</source>
        <translation>Zugriffsstufen der Programmfunktionen</translation>
    </message>
    <message>
        <source>Poprzedni</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Następny</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Statusy protokołów</source>
        <translation>Protokollstatus</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Opis działania</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Wymagane uprawnienia</source>
        <translation>Erforderliche Rechte</translation>
    </message>
</context>
<context>
    <name>vorlix::TAppForm</name>
    <message>
        <source>Kartoteki</source>
        <translation>Kartei</translation>
    </message>
    <message>
        <source>Protokoły z pomiarów elektryczny bardzo długa nazwa</source>
        <translation>Messprotokolle</translation>
    </message>
    <message>
        <source>Zleceniodawcy</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>&amp;Alarmy</source>
        <translation>&amp;Alarme</translation>
    </message>
    <message>
        <source>Transfer danych</source>
        <translation>Datenübertragung</translation>
    </message>
    <message>
        <source>Szablony</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Informacje</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>&amp;Protokoły</source>
        <translation>&amp;Protokolle</translation>
    </message>
    <message>
        <source>Z&amp;leceniodawcy i obiekty</source>
        <translation>&amp;Auftraggeber und Objekte</translation>
    </message>
    <message>
        <source>Alar&amp;my</source>
        <translation>Alar&amp;me</translation>
    </message>
    <message>
        <source>&amp;Transfer danych</source>
        <translation>&amp;Datenübertragung</translation>
    </message>
    <message>
        <source>Import danych pomiarowych</source>
        <translation>Import von Messdaten</translation>
    </message>
    <message>
        <source>Sza&amp;blony</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Informacje o programie</source>
        <translation>Programm&amp;informationen</translation>
    </message>
    <message>
        <source>Z&amp;abezpieczenia</source>
        <translation>&amp;Schutzeinrichtungen</translation>
    </message>
    <message>
        <source>&amp;Kartoteka mierników</source>
        <translation>&amp;Messgeräte</translation>
    </message>
    <message>
        <source>&amp;Wykonawcy pomiarów</source>
        <translation>&amp;Prüfer</translation>
    </message>
    <message>
        <source>&amp;Orzeczenia</source>
        <translation>&amp;Beurteilungen</translation>
    </message>
    <message>
        <source>&amp;Normy oświetleniowe</source>
        <translation>&amp;Beleuchtungsnormen</translation>
    </message>
    <message>
        <source>&amp;Rodzaje protokołów</source>
        <translation>Protokoll&amp;arten</translation>
    </message>
    <message>
        <source>&amp;Statusy protokołów</source>
        <translation>Protokoll&amp;status</translation>
    </message>
    <message>
        <source>&amp;Zakończ</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Opcje programu</source>
        <translation>Programm&amp;optionen</translation>
    </message>
    <message>
        <source>&amp;Baza danych</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>&amp;Poziomy dostępu</source>
        <translation>&amp;Zugriffsstufen</translation>
    </message>
    <message>
        <source>&amp;Logowanie</source>
        <translation>&amp;Anmeldung</translation>
    </message>
    <message>
        <source>Logowanie</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Umożliwia logowanie do programu</source>
        <translation>Anmeldung am Programm</translation>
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
        <translation>&amp;Sicherung</translation>
    </message>
    <message>
        <source>Archiwizacja bazy danych</source>
        <translation>Datenbanksicherung</translation>
    </message>
    <message>
        <source>Archiwizuje bazę danych</source>
        <translation>Sichert die Datenbank</translation>
    </message>
    <message>
        <source>&amp;Rozwiąż problemy bazy danych</source>
        <translation>Datenbankprobleme &amp;beheben</translation>
    </message>
    <message>
        <source>&amp;Kompaktowanie oraz naprawa bazy danych</source>
        <translation>Datenbank &amp;komprimieren und reparieren</translation>
    </message>
    <message>
        <source>Po&amp;moc programu</source>
        <translation>Programm&amp;hilfe</translation>
    </message>
    <message>
        <source>&amp;Pomoc zdalna</source>
        <translation>&amp;Fernhilfe</translation>
    </message>
    <message>
        <source>&amp;Aktualizacja</source>
        <translation>&amp;Aktualisierung</translation>
    </message>
    <message>
        <source>Sprawdź czy jest nowa wersja</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <source>Sprawdza czy jest dostępna nowa wersja.</source>
        <translation>Prüft, ob eine neue Version verfügbar ist.</translation>
    </message>
    <message>
        <source>&amp;Internetowa strona programu</source>
        <translation>Programm-&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Szkolenia</source>
        <translation>&amp;Schulungen</translation>
    </message>
    <message>
        <source>Szkolenia z obsługi programu</source>
        <translation>Schulungen zur Bedienung des Programms</translation>
    </message>
    <message>
        <source>&amp;O programie</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <source>&amp;Kartoteki</source>
        <translation>&amp;Kartei</translation>
    </message>
    <message>
        <source>&amp;Narzędzia</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Ję&amp;zyk</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>vorlix::TDBOpenDlg</name>
    <message>
        <source>VORLIX+ Otwieranie bazy danych</source>
        <translation>VORLIX+ Datenbank öffnen</translation>
    </message>
    <message>
        <source>Baza danych w pliku mdb</source>
        <translation>Datenbank in einer mdb-Datei</translation>
    </message>
    <message>
        <source>Baza danych na serwerze SQL</source>
        <translation>Datenbank auf einem SQL-Server</translation>
    </message>
    <message>
        <source>Baza danych</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Plik bazy danych w której znajdują się wszystkie protokoły</source>
        <translation>Die Datenbankdatei mit allen Protokollen</translation>
    </message>
    <message>
        <source>Ostatnio otwierane pliki:</source>
        <translation>Zuletzt geöffnete Dateien:</translation>
    </message>
    <message>
        <source>Serwer PostgreSQL</source>
        <translation>PostgreSQL-Server</translation>
    </message>
    <message>
        <source>Serwer:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Użytkownik:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Baza danych:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Akcja</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Połącz z bazą</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Funkcje dodatkowe</source>
        <translation>Zusätzliche Funktionen</translation>
    </message>
    <message>
        <source>&gt; Odzyskaj bazę z archiwum ..</source>
        <translation>&gt; Datenbank aus Sicherung wiederherstellen ..</translation>
    </message>
    <message>
        <source>&gt; Zapisz aktywną bazę jako kopię...</source>
        <translation>&gt; Aktive Datenbank als Kopie speichern...</translation>
    </message>
    <message>
        <source>&gt; Utwórz pustą bazę danych ..</source>
        <translation>&gt; Leere Datenbank anlegen ..</translation>
    </message>
    <message>
        <source>&gt; Zamknij połączenie z bazą</source>
        <translation>&gt; Datenbankverbindung schließen</translation>
    </message>
    <message>
        <source>Wybierz plik bazy danych...</source>
        <translation>Datenbankdatei wählen...</translation>
    </message>
    <message>
        <source>Pliki bazy danych VORLIX+</source>
        <translation>VORLIX+-Datenbankdateien</translation>
    </message>
</context>
<context>
    <name>vorlix::TLoginDlg</name>
    <message>
        <source>Logowanie do VORLIX+</source>
        <translation>Anmeldung bei VORLIX+</translation>
    </message>
    <message>
        <source>Zaloguj</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Wyloguj</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Passwort:</translation>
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
        <translation>Administratorpasswort</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Administrator nie ma jeszcze hasła. Ustal hasło, aby kontynuować pracę.</source>
        <translation>Der Administrator hat noch kein Passwort. Legen Sie ein Passwort fest, um weiterzuarbeiten.</translation>
    </message>
    <message>
        <source>Nowe hasło:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Powtórz hasło:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
</context>
</TS>

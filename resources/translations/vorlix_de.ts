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
    <name>vorlix::TCheckListDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vorlix::TCustomerEditDlg</name>
    <message>
        <source>Zleceniodawca</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Identyfikator:</source>
        <translation>Kennung:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ulica lub miejscowość, numer budynku, numer mieszkania:</source>
        <translation>Straße oder Ort, Hausnummer, Wohnungsnummer:</translation>
    </message>
    <message>
        <source>Kod:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Poczta:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Dane &amp;podstawowe</source>
        <translation>&amp;Grunddaten</translation>
    </message>
    <message>
        <source>Imię:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Nazwisko:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Numer faksu:</source>
        <translation>Faxnummer:</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Dane &amp;dodatkowe</source>
        <translation>&amp;Zusatzdaten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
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
    <name>vorlix::TDictionaryDlg</name>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Poprzedni rekord</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Następny rekord</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Dodaj rekord</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Usuń rekord</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Edytuj rekord</source>
        <translation>Datensatz bearbeiten</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Schließen</translation>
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
    <name>vorlix::TMetersDlg</name>
    <message>
        <source>Kartoteka mierników</source>
        <translation>Messgerätekartei</translation>
    </message>
    <message>
        <source>Mierniki</source>
        <translation>Messgeräte</translation>
    </message>
    <message>
        <source>Typ miernika</source>
        <translation>Messgerätetyp</translation>
    </message>
    <message>
        <source>Nazwa miernika</source>
        <translation>Messgerätename</translation>
    </message>
    <message>
        <source>Numer miernika</source>
        <translation>Messgerätenummer</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Edytuj miernik</source>
        <translation>Messgerät &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Jeżeli potrzebujesz kupić miernik...</source>
        <translation>Wenn Sie ein Messgerät kaufen möchten...</translation>
    </message>
    <message>
        <source>Zapraszamy do zapoznania się z naszą ofertą mierników</source>
        <translation>Sehen Sie sich unser Angebot an Messgeräten an</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>  &amp;Szukaj:   </source>
        <translation>  S&amp;uchen:   </translation>
    </message>
    <message>
        <source>Aktywuj</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Deaktywuj</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Edycja danych miernika</source>
        <translation>Messgerätedaten bearbeiten</translation>
    </message>
    <message>
        <source>Dodawaj ten miernik do nowych protokołów</source>
        <translation>Dieses Messgerät zu neuen Protokollen hinzufügen</translation>
    </message>
    <message>
        <source>Sprawdzanie</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Generuj alarm jeżeli zbliża się lub minęła data badania</source>
        <translation>Alarm auslösen, wenn das Prüfdatum naht oder überschritten ist</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Drukuj plik wzorcowania przy drukowaniu protokołu</source>
        <translation>Kalibrierdatei mit dem Protokoll drucken</translation>
    </message>
    <message>
        <source>Ważność badania miernika</source>
        <translation>Kalibrierung gültig bis</translation>
    </message>
    <message>
        <source>Plik zawierający świadectwo miernika w formacie jpg, png, bmp lub pdf.</source>
        <translation>Datei mit dem Kalibrierschein des Messgeräts (jpg, png, bmp oder pdf).</translation>
    </message>
    <message>
        <source>Poprzedni rekord</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Następny rekord</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Dodaj rekord</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>Usuń rekord</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Edytuj rekord</source>
        <translation>Datensatz bearbeiten</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Numer seryjny</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Pokaż nieaktywne mierniki</source>
        <translation>Inaktive Messgeräte anzeigen</translation>
    </message>
    <message>
        <source>Świadectwo miernika</source>
        <translation>Kalibrierschein</translation>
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
<context>
    <name>vorlix::TObjectEditDlg</name>
    <message>
        <source>Obiekty</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Identyfikacja</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Kod kreskowy</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Właściciel obiektu lub urządzenia, zleceniodawca:</source>
        <translation>Eigentümer des Objekts oder Geräts, Auftraggeber:</translation>
    </message>
    <message>
        <source>Identyfikator:</source>
        <translation>Kennung:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Dane szczegółowe</source>
        <translation>Detaildaten</translation>
    </message>
    <message>
        <source>Terminy badań</source>
        <translation>Prüftermine</translation>
    </message>
    <message>
        <source>Częstotliwość badań:</source>
        <translation>Prüfintervall:</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Data następnego badania</source>
        <translation>Datum der nächsten Prüfung</translation>
    </message>
    <message>
        <source>Dane &amp;podstawowe</source>
        <translation>&amp;Grunddaten</translation>
    </message>
    <message>
        <source>Zleceniodawca lub właściciel</source>
        <translation>Auftraggeber oder Eigentümer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Lokalizacja:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Napięcie znamionowe:</source>
        <translation>Nennspannung:</translation>
    </message>
    <message>
        <source>Pomieszczenie:</source>
        <translation>Raum:</translation>
    </message>
    <message>
        <source>Numer Seryjny:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Moc znamionowa [kW]</source>
        <translation>Nennleistung [kW]</translation>
    </message>
    <message>
        <source>Długość przewodu [m]</source>
        <translation>Leitungslänge [m]</translation>
    </message>
    <message>
        <source>Przekrój przew. [mm2]</source>
        <translation>Querschnitt [mm2]</translation>
    </message>
    <message>
        <source>Ilość żył zasilających</source>
        <translation>Anzahl der Versorgungsadern</translation>
    </message>
    <message>
        <source>Napięcie wyjściowe [V]</source>
        <translation>Ausgangsspannung [V]</translation>
    </message>
    <message>
        <source>Klasa ochronności</source>
        <translation>Schutzklasse</translation>
    </message>
    <message>
        <source>Podstawa prawna</source>
        <translation>Rechtsgrundlage</translation>
    </message>
    <message>
        <source>Sekwencja badania</source>
        <translation>Prüfablauf</translation>
    </message>
    <message>
        <source>Nr fabryczny transformatora:</source>
        <translation>Fabriknummer des Transformators:</translation>
    </message>
    <message>
        <source>Moc [kVA]</source>
        <translation>Leistung [kVA]</translation>
    </message>
    <message>
        <source>Napięcie:</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>Grupa połączeń:</source>
        <translation>Schaltgruppe:</translation>
    </message>
    <message>
        <source>Napięcie zwarcia [%]</source>
        <translation>Kurzschlussspannung [%]</translation>
    </message>
    <message>
        <source>Prąd znamionowy [A]</source>
        <translation>Nennstrom [A]</translation>
    </message>
    <message>
        <source>Nr fabryczny urządzenia:</source>
        <translation>Fabriknummer des Geräts:</translation>
    </message>
    <message>
        <source>Zmień</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Kliknij aby przypisac nowego zleceniodawce</source>
        <translation>Klicken, um einen neuen Auftraggeber zuzuordnen</translation>
    </message>
    <message>
        <source>Zleceniodawcy - wybierz aby zmienić</source>
        <translation>Auftraggeber - zum Ändern wählen</translation>
    </message>
    <message>
        <source>Właściciel obiektu, zleceniodawca:</source>
        <translation>Eigentümer des Objekts, Auftraggeber:</translation>
    </message>
</context>
<context>
    <name>vorlix::TObjectListForm</name>
    <message>
        <source>Kartoteka obiektów</source>
        <translation>Objektkartei</translation>
    </message>
    <message>
        <source>Kartoteka zleceniodawców</source>
        <translation>Auftraggeberkartei</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj obiekt</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Kopiuj obiekt</source>
        <translation>Objekt kopieren</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Usuń obiekt</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Znajdź protokoły dla obiektu</source>
        <translation>Protokolle zum Objekt suchen</translation>
    </message>
    <message>
        <source>Zmień typ obiektu</source>
        <translation>Objekttyp ändern</translation>
    </message>
    <message>
        <source>Kopiuj do schowka</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Import zleceniodawców i obiektów</source>
        <translation>Import von Auftraggebern und Objekten</translation>
    </message>
    <message>
        <source>Import kartoteki</source>
        <translation>Kartei importieren</translation>
    </message>
    <message>
        <source>Eksport zleceniodawców i obiektów</source>
        <translation>Export von Auftraggebern und Objekten</translation>
    </message>
    <message>
        <source>Eksport kartoteki</source>
        <translation>Kartei exportieren</translation>
    </message>
    <message>
        <source>Obiekt - edycja</source>
        <translation>Objekt - Bearbeiten</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Obiekt: </source>
        <translation>Objekt: </translation>
    </message>
    <message>
        <source>Plik Excela CSV</source>
        <translation>Excel-CSV-Datei</translation>
    </message>
    <message>
        <source>Plik Excela xls</source>
        <translation>Excel-xls-Datei</translation>
    </message>
    <message>
        <source>Operacje na liście</source>
        <translation>Listenoperationen</translation>
    </message>
    <message>
        <source>Zleceniodawcy</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Zleceniodawcy - kartoteka zleceniodawców zawiera szczegółowe informacje na tamt właściceli badanych obiektów</source>
        <translation>Auftraggeber - die Auftraggeberkartei enthält genaue Angaben zu den Eigentümern der geprüften Objekte</translation>
    </message>
    <message>
        <source>Lokalizacja firmy</source>
        <translation>Firmenstandort</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>vorlix::TObjectSelectForm</name>
    <message>
        <source>Wybierz zleceniodawcę i obiekt</source>
        <translation>Auftraggeber und Objekt wählen</translation>
    </message>
    <message>
        <source>Przypisz obiekt</source>
        <translation>Objekt zuordnen</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vorlix::TOptionsDlg</name>
    <message>
        <source>Opcje</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Ogólne</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Nagłówek i stopka</source>
        <translation>&amp;Kopf- und Fußzeile</translation>
    </message>
    <message>
        <source>&amp;Czcionki</source>
        <translation>&amp;Schriftarten</translation>
    </message>
    <message>
        <source>&amp;Wyniki pomiarów</source>
        <translation>&amp;Messergebnisse</translation>
    </message>
    <message>
        <source>Tytuły protokołów</source>
        <translation>Protokolltitel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Widok</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Pokaż pasek narzędzi</source>
        <translation>Symbolleiste anzeigen</translation>
    </message>
    <message>
        <source>Pokaż pasek statusu</source>
        <translation>Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>Pokaż zakładki kartotek programu</source>
        <translation>Registerkarten der Karteien anzeigen</translation>
    </message>
    <message>
        <source>Archiwizacja, kopie zapasowe</source>
        <translation>Archivierung, Sicherungskopien</translation>
    </message>
    <message>
        <source>Wykonywanie kopii bazy danych</source>
        <translation>Datenbanksicherung</translation>
    </message>
    <message>
        <source>Przy każdym zamknięciu programu</source>
        <translation>Bei jedem Beenden des Programms</translation>
    </message>
    <message>
        <source>Raz dziennie</source>
        <translation>Einmal täglich</translation>
    </message>
    <message>
        <source>Raz w tygodniu</source>
        <translation>Einmal wöchentlich</translation>
    </message>
    <message>
        <source>Raz w miesiącu</source>
        <translation>Einmal monatlich</translation>
    </message>
    <message>
        <source>Autozapisywanie  protokołu</source>
        <translation>Automatisches Speichern des Protokolls</translation>
    </message>
    <message>
        <source>Liczba minut pomiędzy autozapisem</source>
        <translation>Minuten zwischen automatischen Speicherungen</translation>
    </message>
    <message>
        <source>Baza danych oraz położenie plików programu</source>
        <translation>Datenbank und Speicherorte der Programmdateien</translation>
    </message>
    <message>
        <source>Plik bazy danych:</source>
        <translation>Datenbankdatei:</translation>
    </message>
    <message>
        <source>Katalog kopii zapasowych</source>
        <translation>Ordner für Sicherungskopien</translation>
    </message>
    <message>
        <source>Katalog specyfikacji importu</source>
        <translation>Ordner der Importspezifikationen</translation>
    </message>
    <message>
        <source>Domyślna lokalizacja plików importowanych oraz załączników</source>
        <translation>Standardordner für importierte Dateien und Anhänge</translation>
    </message>
    <message>
        <source>Konfiguracja alarmów </source>
        <translation>Alarmeinstellungen </translation>
    </message>
    <message>
        <source>Grupuj alarmy według obiektów (dodanie protokołu dla obiektu kasuje alarm)</source>
        <translation>Alarme nach Objekten gruppieren (ein neues Protokoll zum Objekt löscht den Alarm)</translation>
    </message>
    <message>
        <source>Liczba dni poprzedzająca Alarm</source>
        <translation>Tage vor dem Alarm</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Podczas uruchamiania sprawdzaj czy jest nowa wersja</source>
        <translation>Beim Start nach neuer Version suchen</translation>
    </message>
    <message>
        <source>Stosuj logowanie</source>
        <translation>Anmeldung verwenden</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Niemiecki</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Nagłówek:</source>
        <translation>Kopfzeile:</translation>
    </message>
    <message>
        <source>Zmień profil</source>
        <translation>Profil ändern</translation>
    </message>
    <message>
        <source>Drukuj logo</source>
        <translation>Logo drucken</translation>
    </message>
    <message>
        <source>Skaluj logo</source>
        <translation>Logo skalieren</translation>
    </message>
    <message>
        <source>Drukuj informacje o zleceniodawcy oraz obiekcie</source>
        <translation>Angaben zu Auftraggeber und Objekt drucken</translation>
    </message>
    <message>
        <source>Drukuj adres obiektu</source>
        <translation>Objektadresse drucken</translation>
    </message>
    <message>
        <source>Plik logo firmy (zalecany rozmiary logo 120x60 pikseli):</source>
        <translation>Datei des Firmenlogos (empfohlene Größe 120x60 Pixel):</translation>
    </message>
    <message>
        <source>Dodatkowe informacje o firmie wykonawcy w nagłówku (np. nr telefornu, adres, itp):</source>
        <translation>Zusätzliche Angaben zur ausführenden Firma in der Kopfzeile (z. B. Telefonnummer, Adresse usw.):</translation>
    </message>
    <message>
        <source>Format numerowania oraz daty</source>
        <translation>Format von Nummerierung und Datum</translation>
    </message>
    <message>
        <source>Znaki formatujące: # - nr kolejny, rrrr - rok, mm - miesiąc, $o - id obiektu, $z - id zleceniodawcy.</source>
        <translation>Formatzeichen: # - laufende Nr., rrrr - Jahr, mm - Monat, $o - Objekt-ID, $z - Auftraggeber-ID.</translation>
    </message>
    <message>
        <source>sierpień 2015 (mmmm rrrr)</source>
        <translation>August 2015 (mmmm rrrr)</translation>
    </message>
    <message>
        <source>2015-08-19 (rrrr-mm-dd)</source>
        <translation>2015-08-19 (rrrr-mm-dd)</translation>
    </message>
    <message>
        <source>2015-08 (rrrr-mm)</source>
        <translation>2015-08 (rrrr-mm)</translation>
    </message>
    <message>
        <source>Format daty wykonywania pomiarów</source>
        <translation>Datumsformat der Messung</translation>
    </message>
    <message>
        <source>Format daty następnych pomiarów</source>
        <translation>Datumsformat der nächsten Messung</translation>
    </message>
    <message>
        <source>Dokument:</source>
        <translation>Dokument:</translation>
    </message>
    <message>
        <source>Powtarzaj nagłówki tabel na nowej stronie</source>
        <translation>Tabellenköpfe auf neuer Seite wiederholen</translation>
    </message>
    <message>
        <source>Drukuj oznaczenia skrótów z tabeli wyników</source>
        <translation>Abkürzungen der Ergebnistabelle drucken</translation>
    </message>
    <message>
        <source>Drukuj miejsce na podpis i pieczątkę</source>
        <translation>Platz für Unterschrift und Stempel drucken</translation>
    </message>
    <message>
        <source>Drukuj wyniki od nowej strony (dla nowych protokołów)</source>
        <translation>Ergebnisse auf neuer Seite drucken (für neue Protokolle)</translation>
    </message>
    <message>
        <source>Nie stosuj wzorca dla numeru protokołu (dla nowych protokołów)</source>
        <translation>Kein Muster für die Protokollnummer verwenden (für neue Protokolle)</translation>
    </message>
    <message>
        <source>Spis treści - drukuj strukturę</source>
        <translation>Inhaltsverzeichnis - Struktur drucken</translation>
    </message>
    <message>
        <source>Spis treści - drukuj również tytuły tabel</source>
        <translation>Inhaltsverzeichnis - auch Tabellentitel drucken</translation>
    </message>
    <message>
        <source>Stopka:</source>
        <translation>Fußzeile:</translation>
    </message>
    <message>
        <source>Drukuj numery stron</source>
        <translation>Seitenzahlen drucken</translation>
    </message>
    <message>
        <source>Drukuj liczbę stron</source>
        <translation>Seitenanzahl drucken</translation>
    </message>
    <message>
        <source>Drukuj numer protokołu</source>
        <translation>Protokollnummer drucken</translation>
    </message>
    <message>
        <source>Drukuj datę pomiarów</source>
        <translation>Messdatum drucken</translation>
    </message>
    <message>
        <source>Marginesy [cm]:</source>
        <translation>Ränder [cm]:</translation>
    </message>
    <message>
        <source>Kliknij aby ustawić<byte value="xd"/>
standardowe marginesy</source>
        <translation>Klicken, um die<byte value="xd"/>
Standardränder einzustellen</translation>
    </message>
    <message>
        <source>Lewy</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Górny</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Prawy</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Dolny</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Czionki wykorzystywane na wydruku protokołów:</source>
        <translation>Schriftarten im Protokollausdruck:</translation>
    </message>
    <message>
        <source>Tytuł protokołu:</source>
        <translation>Protokolltitel:</translation>
    </message>
    <message>
        <source>Podtytuł protokołu:</source>
        <translation>Protokolluntertitel:</translation>
    </message>
    <message>
        <source>Tytuły punktów:</source>
        <translation>Abschnittstitel:</translation>
    </message>
    <message>
        <source>Zleceniodawca i obiekt:</source>
        <translation>Auftraggeber und Objekt:</translation>
    </message>
    <message>
        <source>Czionka standardowa:</source>
        <translation>Standardschrift:</translation>
    </message>
    <message>
        <source>Tekst orzeczenia</source>
        <translation>Beurteilungstext</translation>
    </message>
    <message>
        <source>Teksty w tabelach</source>
        <translation>Tabellentexte</translation>
    </message>
    <message>
        <source>Wybierz czcionkę...</source>
        <translation>Schriftart wählen...</translation>
    </message>
    <message>
        <source>Przywróć standardowe ustawienia czcionek</source>
        <translation>Standardschriftarten wiederherstellen</translation>
    </message>
    <message>
        <source>Przywróć standardowe teksty</source>
        <translation>Standardtexte wiederherstellen</translation>
    </message>
    <message>
        <source>Adres serwera SQL:</source>
        <translation>SQL-Serveradresse:</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Tytuł protokołu</source>
        <translation>Protokolltitel</translation>
    </message>
    <message>
        <source>Ustawienia wspólne</source>
        <translation>Gemeinsame Einstellungen</translation>
    </message>
    <message>
        <source>Oględziny</source>
        <translation>Besichtigung</translation>
    </message>
    <message>
        <source>Rezystancja izolacji</source>
        <translation>Isolationswiderstand</translation>
    </message>
    <message>
        <source>Pętla zwarcia</source>
        <translation>Schleifenimpedanz</translation>
    </message>
    <message>
        <source>RCD</source>
        <translation>RCD</translation>
    </message>
    <message>
        <source>Ściany i podłogi</source>
        <translation>Wände und Fußböden</translation>
    </message>
    <message>
        <source>Kable i przewody</source>
        <translation>Kabel und Leitungen</translation>
    </message>
    <message>
        <source>Odgromy i uziomy</source>
        <translation>Blitzschutz und Erder</translation>
    </message>
    <message>
        <source>Oświetlenie</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Urządzenia</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Sieci LAN</source>
        <translation>LAN-Netzwerke</translation>
    </message>
    <message>
        <source>Przewodyo ochronne</source>
        <translation>Schutzleiter</translation>
    </message>
    <message>
        <source>Węże paliwowe</source>
        <translation>Kraftstoffschläuche</translation>
    </message>
    <message>
        <source>Kondensatory</source>
        <translation>Kondensatoren</translation>
    </message>
    <message>
        <source>Autonumerowanie w kolumnie Symbol</source>
        <translation>Automatische Nummerierung in der Spalte Symbol</translation>
    </message>
    <message>
        <source>Szerokość strony</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Cała strona</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Pozytywna</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Inna</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Negatywna</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Nie drukuj poprawnych wartości zmierzonych</source>
        <translation>Korrekte Messwerte nicht drucken</translation>
    </message>
    <message>
        <source>Automatycznie formatuj jednostkę wyników</source>
        <translation>Einheit der Ergebnisse automatisch formatieren</translation>
    </message>
    <message>
        <source>Szerokości kolumn [cm]</source>
        <translation>Spaltenbreiten [cm]</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Przywróć standardowe tytuły tabel</source>
        <translation>Standardtabellentitel wiederherstellen</translation>
    </message>
    <message>
        <source>Wysokość wierszy w tabelach</source>
        <translation>Zeilenhöhe in Tabellen</translation>
    </message>
    <message>
        <source>Domyślne powiększenie podglądu wydruku</source>
        <translation>Standardzoom der Druckvorschau</translation>
    </message>
    <message>
        <source>Ocena pozytywna</source>
        <translation>Positive Bewertung</translation>
    </message>
    <message>
        <source>Ocena negatywna</source>
        <translation>Negative Bewertung</translation>
    </message>
    <message>
        <source>Maksymalna wyświetlana wartość</source>
        <translation>Höchster angezeigter Wert</translation>
    </message>
    <message>
        <source>Dopuszczalna wartość rezystancji izolacji</source>
        <translation>Zulässiger Isolationswiderstand</translation>
    </message>
    <message>
        <source>Prąd Ia dla zabezpieczeń przetężeniowych:</source>
        <translation>Strom Ia für Überstromschutzeinrichtungen:</translation>
    </message>
    <message>
        <source>Prąd Ia dla zabezpieczeń różnicowoprądowych:</source>
        <translation>Strom Ia für Fehlerstromschutzeinrichtungen:</translation>
    </message>
    <message>
        <source>Obliczone wartości Zs (układ TN) oraz Ra (układ TT):</source>
        <translation>Berechnete Werte Zs (TN-System) und Ra (TT-System):</translation>
    </message>
    <message>
        <source>Obliczone wartości Re (układ TT):</source>
        <translation>Berechnete Werte Re (TT-System):</translation>
    </message>
    <message>
        <source>Napięcie bezpieczne / Rezystancja uziemienia</source>
        <translation>Zulässige Berührungsspannung / Erdungswiderstand</translation>
    </message>
    <message>
        <source>Napięcie fazowe / 55kOm</source>
        <translation>Phasenspannung / 55kOhm</translation>
    </message>
    <message>
        <source>Sposób oceny prądu pierwszego doziemienia (IT)</source>
        <translation>Bewertung des Stroms beim ersten Erdschluss (IT)</translation>
    </message>
    <message>
        <source>Prąd różnicowy (tylko na wydrukach)</source>
        <translation>Differenzstrom (nur im Ausdruck)</translation>
    </message>
    <message>
        <source>Czas zadziałania (tylko na wydrukach)</source>
        <translation>Auslösezeit (nur im Ausdruck)</translation>
    </message>
    <message>
        <source>Minimalna wyświetlana wartość Ud</source>
        <translation>Kleinster angezeigter Ud-Wert</translation>
    </message>
    <message>
        <source>Uproszczona wersja sprawdzenia RCD</source>
        <translation>Vereinfachte RCD-Prüfung</translation>
    </message>
    <message>
        <source>Pokaż kolumny Id oraz Td</source>
        <translation>Spalten Id und Td anzeigen</translation>
    </message>
    <message>
        <source>Minimana wyświetlana wartość Rez</source>
        <translation>Kleinster angezeigter Rez-Wert</translation>
    </message>
    <message>
        <source>Wartość przeliczona na 1 km (liczba miejsc po przecinku):</source>
        <translation>Wert je 1 km (Nachkommastellen):</translation>
    </message>
    <message>
        <source>Pokaż dobór współczynnika Kr</source>
        <translation>Auswahl des Koeffizienten Kr anzeigen</translation>
    </message>
    <message>
        <source>Pokazuj kolumnę Ciągłość</source>
        <translation>Spalte Durchgang anzeigen</translation>
    </message>
    <message>
        <source>Dodawaj szczegółowe informacje o podstawie wymaganej wartości</source>
        <translation>Genaue Angaben zur Grundlage des geforderten Werts hinzufügen</translation>
    </message>
    <message>
        <source>Nie badano</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Spełnia</source>
        <translation>Erfüllt</translation>
    </message>
    <message>
        <source>Nie spełnia</source>
        <translation>Erfüllt nicht</translation>
    </message>
    <message>
        <source>&gt;1h - spełnia</source>
        <translation>&gt;1h - erfüllt</translation>
    </message>
    <message>
        <source>&gt;1h - nie spełnia</source>
        <translation>&gt;1h - erfüllt nicht</translation>
    </message>
    <message>
        <source>&gt;2h - spełnia</source>
        <translation>&gt;2h - erfüllt</translation>
    </message>
    <message>
        <source>&gt;2h - nie spełnia</source>
        <translation>&gt;2h - erfüllt nicht</translation>
    </message>
    <message>
        <source>&gt;3h - spełnia</source>
        <translation>&gt;3h - erfüllt</translation>
    </message>
    <message>
        <source>&gt;3h - nie spełnia</source>
        <translation>&gt;3h - erfüllt nicht</translation>
    </message>
    <message>
        <source>Ujednolicona ocena olśnienia UGRL:</source>
        <translation>Blendungsbewertung UGRL:</translation>
    </message>
    <message>
        <source>Wskaźnik oddawania barw:</source>
        <translation>Farbwiedergabeindex:</translation>
    </message>
    <message>
        <source>Czas działania:</source>
        <translation>Betriebsdauer:</translation>
    </message>
    <message>
        <source>Luminancja oprawy oświetleniowej:</source>
        <translation>Leuchtdichte der Leuchte:</translation>
    </message>
    <message>
        <source>Pojemność kondensatora</source>
        <translation>Kapazität des Kondensators</translation>
    </message>
    <message>
        <source>Moc kondensatora</source>
        <translation>Leistung des Kondensators</translation>
    </message>
    <message>
        <source>Parametr oceny kondensatora</source>
        <translation>Bewertungsparameter des Kondensators</translation>
    </message>
    <message>
        <source>Tekst nad tabelą z wynikami </source>
        <translation>Text über der Ergebnistabelle </translation>
    </message>
    <message>
        <source>Wykorzystaj niestandardowy tekst opisu pod tabelą</source>
        <translation>Eigenen Beschreibungstext unter der Tabelle verwenden</translation>
    </message>
    <message>
        <source>Edytuj tekst opisu pod tabelą - </source>
        <translation>Beschreibungstext unter der Tabelle bearbeiten - </translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie jest poprawną liczbą.</source>
        <translation>&quot;%1&quot; ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>Nie można wczytać obrazu %1: %2</source>
        <translation>Das Bild %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Wszystkie pliki graficzne (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmapy (*.bmp)|*.bmp|Icony (*.ico)|*.ico|EMF (*.emf)|*.emf|WMF (*.wmf)|*.wmf</source>
        <translation>Alle Grafikdateien (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Symbole (*.ico)|*.ico|EMF (*.emf)|*.emf|WMF (*.wmf)|*.wmf</translation>
    </message>
    <message>
        <source>Maksymalny rozmiar logo to 120x60 pikseli.
Jeżeli rozmiar jest większy wówczas będzie wykorzystana tylko jego część.</source>
        <translation>Die maximale Logogröße beträgt 120x60 Pixel.
Bei einem größeren Logo wird nur ein Teil verwendet.</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtStatusDlg</name>
    <message>
        <source>Statusy protokołów</source>
        <translation>Protokollstatus</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Opis rodzaju protokołu</source>
        <translation>Beschreibung der Protokollart</translation>
    </message>
    <message>
        <source>Edycja protokołu</source>
        <translation>Protokollbearbeitung</translation>
    </message>
    <message>
        <source>Ustawienie statusu</source>
        <translation>Status setzen</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtStructForm</name>
    <message>
        <source>Struktura protokołu - Edycja </source>
        <translation>Protokollstruktur - Bearbeiten </translation>
    </message>
    <message>
        <source>Automatyczne sortowanie</source>
        <translation>Automatisch sortieren</translation>
    </message>
    <message>
        <source>Automatyczne sortowanie struktury</source>
        <translation>Struktur automatisch sortieren</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sortuj strukturę standardowo</source>
        <translation>Struktur in Standardreihenfolge sortieren</translation>
    </message>
    <message>
        <source>Wyżej</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Przenieś element do góry</source>
        <translation>Element nach oben verschieben</translation>
    </message>
    <message>
        <source>Niżej</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Przenieś element w dół</source>
        <translation>Element nach unten verschieben</translation>
    </message>
    <message>
        <source>Podziała stron</source>
        <translation>Seitenumbrüche</translation>
    </message>
    <message>
        <source>Pokaż podział na strony</source>
        <translation>Seitenumbrüche anzeigen</translation>
    </message>
    <message>
        <source>Rozwiń</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>Rozwija drzewko struktury</source>
        <translation>Klappt den Strukturbaum auf</translation>
    </message>
    <message>
        <source>Zwiń</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Zwija drzewko struktury</source>
        <translation>Klappt den Strukturbaum zu</translation>
    </message>
    <message>
        <source>Określ zakres pomiarów:</source>
        <translation>Messumfang festlegen:</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtTypeDlg</name>
    <message>
        <source>Rodzaje protokołów</source>
        <translation>Protokollarten</translation>
    </message>
    <message>
        <source>Opis rodzaju protokołu</source>
        <translation>Beschreibung der Protokollart</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtectionsDlg</name>
    <message>
        <source>Wybór zabezpieczenia</source>
        <translation>Schutzorgan auswählen</translation>
    </message>
    <message>
        <source>Zabezpieczenie</source>
        <translation>Schutzorgan</translation>
    </message>
    <message>
        <source>Producent</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>t [s]</source>
        <translation>t [s]</translation>
    </message>
    <message>
        <source>&amp;Przetężeniowe</source>
        <translation>Ü&amp;berstrom</translation>
    </message>
    <message>
        <source>&amp;Różnicowoprądowe</source>
        <translation>&amp;Fehlerstrom</translation>
    </message>
    <message>
        <source>Filtr producenta</source>
        <translation>Herstellerfilter</translation>
    </message>
    <message>
        <source>In [A]</source>
        <translation>In [A]</translation>
    </message>
    <message>
        <source>Selektywny</source>
        <translation>Selektiv</translation>
    </message>
    <message>
        <source>Ia=Inx</source>
        <translation>Ia=Inx</translation>
    </message>
    <message>
        <source>Wartość zależy od typu A/AC/B, bezzwłoczny/krótkozwłoczny/selektywny oraz wymaganego czasu wyłaczenie. PN-HD 60364-4-41:2009.</source>
        <translation>Der Wert hängt vom Typ A/AC/B, unverzögert/kurzverzögert/selektiv und von der geforderten Abschaltzeit ab. PN-HD 60364-4-41:2009.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Ul [V]</source>
        <translation>Ul [V]</translation>
    </message>
    <message>
        <source>Wprowadź wartości ręcznie</source>
        <translation>Werte manuell eingeben</translation>
    </message>
    <message>
        <source>Zs [Ohm]</source>
        <translation>Zs [Ohm]</translation>
    </message>
    <message>
        <source>Wymagana impedancja pętli zwarcia</source>
        <translation>Erforderliche Schleifenimpedanz</translation>
    </message>
    <message>
        <source>Tz [s]</source>
        <translation>Tz [s]</translation>
    </message>
    <message>
        <source>Zmierzony czas wyłączenia</source>
        <translation>Gemessene Abschaltzeit</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Pobierz zabezpieczenia...</source>
        <translation>Schutzorgane herunterladen...</translation>
    </message>
    <message>
        <source>Pobierz zabezpieczenia z internetu</source>
        <translation>Schutzorgane aus dem Internet herunterladen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>In [mA]</source>
        <translation>In [mA]</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Achtung!</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtectionsEditDlg</name>
    <message>
        <source>Początek</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Poprzednie zabezpieczenie</source>
        <translation>Vorheriges Schutzorgan</translation>
    </message>
    <message>
        <source>Następne zabezpieczenie</source>
        <translation>Nächstes Schutzorgan</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Dodaj zabezpieczenie</source>
        <translation>Schutzorgan hinzufügen</translation>
    </message>
    <message>
        <source>Usuń zabezpieczenie</source>
        <translation>Schutzorgan löschen</translation>
    </message>
    <message>
        <source>Edytu zabezpieczenie</source>
        <translation>Schutzorgan bearbeiten</translation>
    </message>
    <message>
        <source>Zapisz zabezpieczenie</source>
        <translation>Schutzorgan speichern</translation>
    </message>
    <message>
        <source>Anuluj edycję</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Kartoteka zabezpieczeń</source>
        <translation>Schutzorgankartei</translation>
    </message>
    <message>
        <source>Nazwa zabezpieczenia</source>
        <translation>Name des Schutzorgans</translation>
    </message>
    <message>
        <source>Producent</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>&amp;Przetężeniowe</source>
        <translation>Ü&amp;berstrom</translation>
    </message>
    <message>
        <source>&amp;Różnicowoprądowe</source>
        <translation>&amp;Fehlerstrom</translation>
    </message>
    <message>
        <source>&amp;Zabezpieczenia</source>
        <translation>&amp;Schutzorgane</translation>
    </message>
    <message>
        <source>&amp;Charakterystyka</source>
        <translation>&amp;Kennlinie</translation>
    </message>
    <message>
        <source>Nazwa i producent zabezpieczenia</source>
        <translation>Name und Hersteller des Schutzorgans</translation>
    </message>
    <message>
        <source>Zapisz
charakterystykę</source>
        <translation>Kennlinie
speichern</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Importuje charakterystyki zabezpieczeń z pliku</source>
        <translation>Importiert Kennlinien von Schutzorganen aus einer Datei</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Pobierz zabezpieczenia z internetu</source>
        <translation>Schutzorgane aus dem Internet herunterladen</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Kopiuje zabezpieczenie wraz z charakterystyką</source>
        <translation>Kopiert das Schutzorgan mit seiner Kennlinie</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Importuj zabezpieczenia</source>
        <translation>Schutzorgane importieren</translation>
    </message>
    <message>
        <source>Definicja zabezpieczeń (*.ini)|*.ini</source>
        <translation>Schutzorgandefinitionen (*.ini)|*.ini</translation>
    </message>
</context>
<context>
    <name>vorlix::TUsersDlg</name>
    <message>
        <source>Kartoteka wykonawców pomiarów</source>
        <translation>Prüferkartei</translation>
    </message>
    <message>
        <source>Użytkownicy</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Uprawnienia</source>
        <translation>Befähigungsnachweise</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>&amp;Edytuj użytkownika</source>
        <translation>Benutzer &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>  &amp;Szukaj:   </source>
        <translation>  S&amp;uchen:   </translation>
    </message>
    <message>
        <source>Aktywuj</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Deaktywuj</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Edycja wykonawcy pomiarów / użytkownika programu</source>
        <translation>Bearbeitung des Prüfers / Programmbenutzers</translation>
    </message>
    <message>
        <source>Wykonał</source>
        <translation>Durchgeführt von</translation>
    </message>
    <message>
        <source>Sprawdził</source>
        <translation>Geprüft von</translation>
    </message>
    <message>
        <source>Zatwierdził</source>
        <translation>Genehmigt von</translation>
    </message>
    <message>
        <source>Kierownik robót</source>
        <translation>Bauleiter</translation>
    </message>
    <message>
        <source>Inspektor nadzoru</source>
        <translation>Bauaufsicht</translation>
    </message>
    <message>
        <source>Dodawaj tego wykonawcę do nowych protokołów</source>
        <translation>Diesen Prüfer zu neuen Protokollen hinzufügen</translation>
    </message>
    <message>
        <source>Generuj alarm jeżeli zbliża się lub minęła data ważności</source>
        <translation>Alarm auslösen, wenn das Ablaufdatum naht oder überschritten ist</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Drukuj plik uprawnień przy drukowaniu protokołu</source>
        <translation>Datei des Befähigungsnachweises mit dem Protokoll drucken</translation>
    </message>
    <message>
        <source>Nazwa i numer uprawnień #1 (np. E)</source>
        <translation>Bezeichnung und Nummer des Nachweises #1 (z. B. E)</translation>
    </message>
    <message>
        <source>Ważność uprawnień #1</source>
        <translation>Gültigkeit des Nachweises #1</translation>
    </message>
    <message>
        <source>Nazwa i numer uprawnień #2 (np. D)</source>
        <translation>Bezeichnung und Nummer des Nachweises #2 (z. B. D)</translation>
    </message>
    <message>
        <source>Ważność uprawnień #2</source>
        <translation>Gültigkeit des Nachweises #2</translation>
    </message>
    <message>
        <source>Plik zawierający uprawnienia w formacie jpg, png, bmp lub pdf.</source>
        <translation>Datei mit dem Befähigungsnachweis im Format jpg, png, bmp oder pdf.</translation>
    </message>
    <message>
        <source>Plik zawierający skan pieczątki w formacie jpg, png lub bmp</source>
        <translation>Datei mit dem eingescannten Stempel im Format jpg, png oder bmp</translation>
    </message>
    <message>
        <source>Logowanie do programu </source>
        <translation>Anmeldung am Programm </translation>
    </message>
    <message>
        <source>Brak logowania</source>
        <translation>Keine Anmeldung</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Menadżer</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Mistrz</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Pomiarowiec</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Zmień hasło</source>
        <translation>Passwort ändern</translation>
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
        <source>Zapisz</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Imię i Nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Określ standardową funkcję użytkownika:</source>
        <translation>Standardfunktion des Benutzers festlegen:</translation>
    </message>
    <message>
        <source>Pokaż nieaktywnych użytkowników</source>
        <translation>Inaktive Benutzer anzeigen</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Wybierz plik graficzny uprawnień</source>
        <translation>Bilddatei des Befähigungsnachweises wählen</translation>
    </message>
    <message>
        <source>Szkic lub zdjęcie (*.jpg;*.bmp;*.png;*.pdf)|*.jpg;*.bmp;*.png;*.pdf</source>
        <translation>Skizze oder Foto (*.jpg;*.bmp;*.png;*.pdf)|*.jpg;*.bmp;*.png;*.pdf</translation>
    </message>
    <message>
        <source>Wybierz plik graficzny pieczątki</source>
        <translation>Bilddatei des Stempels wählen</translation>
    </message>
    <message>
        <source>Szkic lub zdjęcie (*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png</source>
        <translation>Skizze oder Foto (*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png</translation>
    </message>
    <message>
        <source>Kartoteka wykonawców pomiarów - dodawanie do protokołu</source>
        <translation>Prüferkartei - zum Protokoll hinzufügen</translation>
    </message>
    <message>
        <source>Kartoteka wykonawców pomiarów - Edycja</source>
        <translation>Prüferkartei - Bearbeiten</translation>
    </message>
    <message>
        <source>Ustaw lub zmień hasło dla: </source>
        <translation>Passwort festlegen oder ändern für: </translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>vorlix::report::PageSetupDialog</name>
    <message>
        <source>Ustawienia strony</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Margines lewy:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <source>Margines górny:</source>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <source>Margines prawy:</source>
        <translation>Rechter Rand:</translation>
    </message>
    <message>
        <source>Margines dolny:</source>
        <translation>Unterer Rand:</translation>
    </message>
</context>
<context>
    <name>vorlix::report::PreviewWindow</name>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ustawienia strony</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Szerokość strony</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Cała strona</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Znajdź</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Znajdź dalej</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Pierwsza strona</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Poprzednia strona</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Następna strona</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Ostatnia strona</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source> z %1 </source>
        <translation> von %1 </translation>
    </message>
    <message>
        <source>Raport nie ma stron.</source>
        <translation>Der Bericht hat keine Seiten.</translation>
    </message>
    <message>
        <source>Strona %1 z %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Nie znaleziono tekstu „%1”.</source>
        <translation>Text „%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>Nie znaleziono więcej wystąpień tekstu „%1”.</source>
        <translation>Keine weiteren Vorkommen von „%1“ gefunden.</translation>
    </message>
    <message>
        <source>Wydruk nie powiódł się.</source>
        <translation>Drucken fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Eksport raportu</source>
        <translation>Berichtsexport</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf);;Skoroszyt Excel (*.xlsx);;Dokument RTF (*.rtf)</source>
        <translation>PDF-Dokument (*.pdf);;Excel-Arbeitsmappe (*.xlsx);;RTF-Dokument (*.rtf)</translation>
    </message>
    <message>
        <source>Eksport nie powiódł się.</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
</context>
</TS>

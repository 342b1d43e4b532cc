<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="pl_PL">
<context>
    <name>vorlix::LevelPickDelegate</name>
    <message>
        <source>Wszyscy</source>
        <translation>Alle</translation>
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
</context>
<context>
    <name>vorlix::EditorMenus</name>
    <message>
        <source>Dodaj pomiar poniżej</source>
        <translation>Messung darunter hinzufügen</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie rekordy</source>
        <translation>Alle Datensätze markieren</translation>
    </message>
    <message>
        <source>Uwagi do pomiaru</source>
        <translation>Bemerkungen zur Messung</translation>
    </message>
    <message>
        <source>Usuń uwagi</source>
        <translation>Bemerkungen löschen</translation>
    </message>
    <message>
        <source>Kopiuj do schowka</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Kopiuj kolumnę do schowka</source>
        <translation>Spalte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Wytnij</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Wklej schowek</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Powiel</source>
        <translation>Vervielfältigen</translation>
    </message>
    <message>
        <source>Wypełnij</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Utwórz grupę</source>
        <translation>Gruppe erstellen</translation>
    </message>
    <message>
        <source>Wstaw grupę</source>
        <translation>Gruppe einfügen</translation>
    </message>
    <message>
        <source>Dodaj obiekt z kartoteki</source>
        <translation>Objekt aus der Kartei hinzufügen</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Konsoliduj pomiary</source>
        <translation>Messungen zusammenführen</translation>
    </message>
    <message>
        <source>Przelicz tabelę pomiarową</source>
        <translation>Messtabelle neu berechnen</translation>
    </message>
    <message>
        <source>Przeksztać w linię pomiarową</source>
        <translation>In Messzeile umwandeln</translation>
    </message>
    <message>
        <source>Przeksztać w linię opisową</source>
        <translation>In Beschreibungszeile umwandeln</translation>
    </message>
    <message>
        <source>Wyczyść wartości</source>
        <translation>Werte löschen</translation>
    </message>
    <message>
        <source>Kabel...</source>
        <translation>Kabel...</translation>
    </message>
    <message>
        <source>Ustawienia generowania pomiarów</source>
        <translation>Einstellungen der Messungserzeugung</translation>
    </message>
    <message>
        <source>Generuj pomiary 1-fazowe</source>
        <translation>Einphasige Messungen erzeugen</translation>
    </message>
    <message>
        <source>Generuj pomiary 1-fazowe zasilane z 3 faz</source>
        <translation>Einphasige Messungen mit Versorgung aus 3 Phasen erzeugen</translation>
    </message>
    <message>
        <source>Generuj pomiary 2-fazowe</source>
        <translation>Zweiphasige Messungen erzeugen</translation>
    </message>
    <message>
        <source>Generuj pomiary 3-fazowe</source>
        <translation>Dreiphasige Messungen erzeugen</translation>
    </message>
    <message>
        <source>Generuj pomiary 4-żyłowe bez N</source>
        <translation>4-adrige Messungen ohne N erzeugen</translation>
    </message>
    <message>
        <source>Dodaj lub edytuj wymagane wartości</source>
        <translation>Sollwerte hinzufügen oder bearbeiten</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie ogólne...</source>
        <translation>Allgemeinbeleuchtung hinzufügen...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, obszar zadania..</source>
        <translation>Arbeitsplatzbeleuchtung hinzufügen, Bereich der Sehaufgabe..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, bezpośrednie otoczenie..</source>
        <translation>Arbeitsplatzbeleuchtung hinzufügen, unmittelbarer Umgebungsbereich..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, obszar tła..</source>
        <translation>Arbeitsplatzbeleuchtung hinzufügen, Hintergrundbereich..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne zapasowe...</source>
        <translation>Ersatzbeleuchtung hinzufügen...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - droga ewakuacyjna, środek...</source>
        <translation>Notbeleuchtung hinzufügen - Rettungsweg, Mittellinie...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - droga ewakuacyjna, pas środkowy...</source>
        <translation>Notbeleuchtung hinzufügen - Rettungsweg, Mittelstreifen...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - strefa otwarta...</source>
        <translation>Notbeleuchtung hinzufügen - Antipanikbereich...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - strefa wysokiego ryzyka...</source>
        <translation>Notbeleuchtung hinzufügen - Arbeitsplatz mit besonderer Gefährdung...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie urządzeń PPOŻ...</source>
        <translation>Beleuchtung der Brandschutzeinrichtungen hinzufügen...</translation>
    </message>
    <message>
        <source>Przelicz</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Otwórz edytor uwag i wniosków</source>
        <translation>Editor für Bemerkungen und Schlussfolgerungen öffnen</translation>
    </message>
    <message>
        <source>Edytuj dokument</source>
        <translation>Dokument bearbeiten</translation>
    </message>
    <message>
        <source>Do struktury</source>
        <translation>In die Struktur</translation>
    </message>
    <message>
        <source>Wszystko do struktury</source>
        <translation>Alles in die Struktur</translation>
    </message>
    <message>
        <source>Urządzanie elektryczne</source>
        <translation>Elektrische Betriebsmittel</translation>
    </message>
    <message>
        <source>Dodaj tabelę OGL - Oględziny instalacji elektrycznej</source>
        <translation>Tabelle OGL hinzufügen - Sichtprüfung der elektrischen Anlage</translation>
    </message>
    <message>
        <source>Dodaj tabelę SPR - Sprawdzenie instalacji elektrycznej</source>
        <translation>Tabelle SPR hinzufügen - Prüfung der elektrischen Anlage</translation>
    </message>
    <message>
        <source>Dodaj tabelę RI-TNC - Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNC</source>
        <translation>Tabelle RI-TNC hinzufügen - Isolationswiderstand der Stromkreise einer TN-C-Anlage</translation>
    </message>
    <message>
        <source>Dodaj tabelę RI-TNS - Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNS</source>
        <translation>Tabelle RI-TNS hinzufügen - Isolationswiderstand der Stromkreise einer TN-S-Anlage</translation>
    </message>
    <message>
        <source>Dodaj tabelę RI-ZWAR - Badanie stanu rezystancji izolacji, przewody czynne zwarte</source>
        <translation>Tabelle RI-ZWAR hinzufügen - Isolationswiderstand, aktive Leiter kurzgeschlossen</translation>
    </message>
    <message>
        <source>Dodaj tabelę SWZ - Badanie skuteczności ochrony przeciwporażeniowej przez samoczynne wyłączenie zasilania</source>
        <translation>Tabelle SWZ hinzufügen - Schutz gegen elektrischen Schlag durch automatische Abschaltung</translation>
    </message>
    <message>
        <source>Dodaj tabelę RCD - Badanie wyłączników różnicowoprądowych</source>
        <translation>Tabelle RCD hinzufügen - Fehlerstromschutzschalter</translation>
    </message>
    <message>
        <source>Dodaj tabelę KABLE - Badanie linii kablowych</source>
        <translation>Tabelle KABLE hinzufügen - Kabelstrecken</translation>
    </message>
    <message>
        <source>Dodaj tabelę ODBRCD - Badanie urządzeń chronionych wyłącznikami różnicowoprądowymi</source>
        <translation>Tabelle ODBRCD hinzufügen - Durch Fehlerstromschutzschalter geschützte Geräte</translation>
    </message>
    <message>
        <source>Dodaj tabelę ODGR - Badanie urządzeń piorunochronnych i uziomów</source>
        <translation>Tabelle ODGR hinzufügen - Blitzschutzanlagen und Erder</translation>
    </message>
    <message>
        <source>Dodaj tabelę UZIOM - Badanie rezystancji uziemienia</source>
        <translation>Tabelle UZIOM hinzufügen - Erdungswiderstand</translation>
    </message>
    <message>
        <source>Dodaj tabelę POCHR - Sprawdzenie ciągłości przewodów ochronnych w tym połączeń wyrównawczych</source>
        <translation>Tabelle POCHR hinzufügen - Durchgängigkeit der Schutzleiter einschließlich Potentialausgleich</translation>
    </message>
    <message>
        <source>Dodaj tabelę PAT - Badanie urządzeń przenośnych</source>
        <translation>Tabelle PAT hinzufügen - Ortsveränderliche Geräte</translation>
    </message>
    <message>
        <source>Dodaj tabelę OSW - Badanie natężenia oświetlenia</source>
        <translation>Tabelle OSW hinzufügen - Beleuchtungsstärke</translation>
    </message>
    <message>
        <source>Dodaj tabelę OSWT - Badanie czasu działania lamp oświetlenia awaryjnego</source>
        <translation>Tabelle OSWT hinzufügen - Betriebsdauer der Notbeleuchtung</translation>
    </message>
    <message>
        <source>Dodaj tabelę OSWL - Badanie luminacji dróg</source>
        <translation>Tabelle OSWL hinzufügen - Straßenleuchtdichte</translation>
    </message>
    <message>
        <source>Dodaj tabelę RLO - Badanie ciągłości przewodu i pomiar małych rezystancji</source>
        <translation>Tabelle RLO hinzufügen - Leiterdurchgängigkeit und niederohmige Widerstände</translation>
    </message>
    <message>
        <source>Dodaj tabelę SWZL - Badanie impedancji linii</source>
        <translation>Tabelle SWZL hinzufügen - Netzimpedanz</translation>
    </message>
    <message>
        <source>Dodaj tabelę Ro - Badanie rezystywności gruntu</source>
        <translation>Tabelle Ro hinzufügen - Spezifischer Erdwiderstand</translation>
    </message>
    <message>
        <source>Dodaj tabelę RIURZ - Badanie stanu rezystancji izolacji urządzeń elektroenergetycznych</source>
        <translation>Tabelle RIURZ hinzufügen - Isolationswiderstand elektrischer Betriebsmittel</translation>
    </message>
    <message>
        <source>Dodaj tabelę RI-PODL - Badanie rezystancji izolacji podłóg i ścian</source>
        <translation>Tabelle RI-PODL hinzufügen - Isolationswiderstand von Fußböden und Wänden</translation>
    </message>
    <message>
        <source>Dodaj tabelę ENARZ - Badanie narzędzi ręcznych o napędzie elektrycznym</source>
        <translation>Tabelle ENARZ hinzufügen - Handgeführte Elektrowerkzeuge</translation>
    </message>
    <message>
        <source>Dodaj tabelę SPAW - Badanie spawarek elektrycznych</source>
        <translation>Tabelle SPAW hinzufügen - Elektroschweißgeräte</translation>
    </message>
    <message>
        <source>Dodaj tabelę LAN - Badanie instalacji strukturalnych LAN</source>
        <translation>Tabelle LAN hinzufügen - Strukturierte LAN-Verkabelung</translation>
    </message>
    <message>
        <source>Dodaj tabelę STYCZ - Badanie styczników i przekaźników</source>
        <translation>Tabelle STYCZ hinzufügen - Schütze und Relais</translation>
    </message>
    <message>
        <source>Dodaj tabelę WYL - Badanie wyłączników</source>
        <translation>Tabelle WYL hinzufügen - Leistungsschalter</translation>
    </message>
    <message>
        <source>Dodaj tabelę TRRI - Badanie rezystancji izolacji transformatora olejowego</source>
        <translation>Tabelle TRRI hinzufügen - Isolationswiderstand eines Öltransformators</translation>
    </message>
    <message>
        <source>Dodaj tabelę TRRI - Badanie rezystancji izolacji R60/R15</source>
        <translation>Tabelle TRRI hinzufügen - Isolationswiderstand R60/R15</translation>
    </message>
    <message>
        <source>Dodaj tabelę TRRU - Badanie rezystancji uzwojeń transformatora</source>
        <translation>Tabelle TRRU hinzufügen - Wicklungswiderstand des Transformators</translation>
    </message>
    <message>
        <source>Dodaj tabelę U-KROK - Badanie napięcia rażenia krokowego</source>
        <translation>Tabelle U-KROK hinzufügen - Schrittspannung</translation>
    </message>
    <message>
        <source>Dodaj tabelę U-DOT - Badanie napięcia rażenia dotykowego</source>
        <translation>Tabelle U-DOT hinzufügen - Berührungsspannung</translation>
    </message>
    <message>
        <source>Dodaj tabelę PNK - Próba napięciowa kabla</source>
        <translation>Tabelle PNK hinzufügen - Spannungsprüfung des Kabels</translation>
    </message>
    <message>
        <source>Dodaj tabelę PPE - Badanie sprzętu ochronnego</source>
        <translation>Tabelle PPE hinzufügen - Schutzausrüstung</translation>
    </message>
    <message>
        <source>Dodaj tabelę RWEZY - Badanie rezystancji węży nalewczych</source>
        <translation>Tabelle RWEZY hinzufügen - Widerstand von Füllschläuchen</translation>
    </message>
    <message>
        <source>Dodaj tabelę PV - Badanie instalacji fotowoltaicznych</source>
        <translation>Tabelle PV hinzufügen - Photovoltaikanlagen</translation>
    </message>
    <message>
        <source>Dodaj tabelę AKU - Badanie akumulatorów</source>
        <translation>Tabelle AKU hinzufügen - Akkumulatoren</translation>
    </message>
    <message>
        <source>Dodaj tabelę BKR - Badanie baterii kondensatorów</source>
        <translation>Tabelle BKR hinzufügen - Kondensatorbatterien</translation>
    </message>
</context>
<context>
    <name>vorlix::PageParts</name>
    <message>
        <source>Pierwszy rekord</source>
        <translation>Erster Datensatz</translation>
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
        <source>Ostatni rekord</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>Pierwszy</source>
        <translation>Erster</translation>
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
        <source>Ostatni</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Hinzufügen</translation>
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
        <source>Anuluj edycję</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Daten aktualisieren</translation>
    </message>
</context>
<context>
    <name>vorlix::PrintoutTools</name>
    <message>
        <source>Brak połączenia z bazą danych.</source>
        <translation>Keine Verbindung zur Datenbank.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku:
</source>
        <translation>Die Datei kann nicht geöffnet werden:
</translation>
    </message>
</context>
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
    <message>
        <source>Edycja poziomów uprawnień</source>
        <translation>Bearbeiten der Zugriffsstufen</translation>
    </message>
    <message>
        <source>Wybór bazy danych</source>
        <translation>Auswahl der Datenbank</translation>
    </message>
    <message>
        <source>Edycja własnych protokołów</source>
        <translation>Bearbeiten eigener Protokolle</translation>
    </message>
    <message>
        <source>Edycja wszystkich protokołów</source>
        <translation>Bearbeiten aller Protokolle</translation>
    </message>
    <message>
        <source>Zmiana statusu własnych protokołów</source>
        <translation>Ändern des Status eigener Protokolle</translation>
    </message>
    <message>
        <source>Zmiana statusu wszystkich protokołów</source>
        <translation>Ändern des Status aller Protokolle</translation>
    </message>
    <message>
        <source>Edycja kartoteki mierników</source>
        <translation>Bearbeiten der Messgerätekartei</translation>
    </message>
    <message>
        <source>Edycja kartoteki wykonawców</source>
        <translation>Bearbeiten der Prüferkartei</translation>
    </message>
    <message>
        <source>Edycja kartoteki szablonów dokumentów</source>
        <translation>Bearbeiten der Dokumentvorlagen</translation>
    </message>
    <message>
        <source>Edycja kartoteki zabezpieczeń</source>
        <translation>Bearbeiten der Schutzorgane</translation>
    </message>
    <message>
        <source>Edycja kartoteki orzeczeń</source>
        <translation>Bearbeiten der Beurteilungskartei</translation>
    </message>
    <message>
        <source>Edycja kartoteki norm oświetlenia</source>
        <translation>Bearbeiten der Beleuchtungsnormen</translation>
    </message>
    <message>
        <source>Edycja kartoteki statusów dokumentów</source>
        <translation>Bearbeiten der Dokumentstatus</translation>
    </message>
</context>
<context>
    <name>vorlix::TAdditionalConditionsDlg</name>
    <message>
        <source>Dodatkowe warunki pomiarów</source>
        <translation>Zusätzliche Messbedingungen</translation>
    </message>
    <message>
        <source>Standardowe warunki pomiarów</source>
        <translation>Standardmessbedingungen</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>vorlix::TAlarmListForm</name>
    <message>
        <source>Numer protokołu</source>
        <translation>Protokollnummer</translation>
    </message>
    <message>
        <source>Data protokołu</source>
        <translation>Protokolldatum</translation>
    </message>
    <message>
        <source>Opis daty</source>
        <translation>Datumsbeschreibung</translation>
    </message>
    <message>
        <source>Data następnych pomiarów</source>
        <translation>Datum der nächsten Messungen</translation>
    </message>
    <message>
        <source>Zleceniodawca pomiarów na obiekcie</source>
        <translation>Auftraggeber der Messungen am Objekt</translation>
    </message>
    <message>
        <source>Nazwa badanego obiektu</source>
        <translation>Name des geprüften Objekts</translation>
    </message>
    <message>
        <source>Alarmy - kartoteka alarmów informuje o zbliżających się terminach badań lub odnowienia uprawnień</source>
        <translation>Alarme - die Alarmkartei meldet anstehende Prüftermine und Verlängerungen von Befähigungen</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Protokół</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Entfernen</translation>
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
    <message>
        <source>Nastąpiło automatyczne zapisywanie protokołu.</source>
        <translation>Das Protokoll wurde automatisch gespeichert.</translation>
    </message>
    <message>
        <source>Na stronie </source>
        <translation>Auf der Seite </translation>
    </message>
    <message>
        <source> dostępna jest nowa wersja programu. </source>
        <translation> ist eine neue Programmversion verfügbar. </translation>
    </message>
    <message>
        <source>Dostępna wersja w internecie to: </source>
        <translation>Die im Internet verfügbare Version ist: </translation>
    </message>
    <message>
        <source>Używasz najnowszej wersji programu.</source>
        <translation>Sie verwenden die neueste Programmversion.</translation>
    </message>
    <message>
        <source>Pomoc zdalna (program AnyDesk) nie jest dostępna w tej wersji programu. Pobierz program AnyDesk ze strony jego producenta i uruchom go samodzielnie.</source>
        <translation>Die Fernhilfe (AnyDesk) ist in dieser Programmversion nicht verfügbar. Laden Sie AnyDesk von der Seite des Herstellers herunter und starten Sie es selbst.</translation>
    </message>
    <message>
        <source>Nie można oznaczyć protokołu jako wydrukowanego.</source>
        <translation>Das Protokoll kann nicht als gedruckt markiert werden.</translation>
    </message>
    <message>
        <source>Wprowadzanie identyfikator obiektu lub użyj czytnika</source>
        <translation>Objektkennung eingeben oder Lesegerät verwenden</translation>
    </message>
    <message>
        <source>Zaimportowano protokół z pliku %1</source>
        <translation>Protokoll aus der Datei %1 importiert</translation>
    </message>
    <message>
        <source>Plik został zapisany:
%1

Nie można go otworzyć: brak programu do przeglądania plików tego rodzaju.</source>
        <translation>Die Datei wurde gespeichert:
%1

Sie kann nicht geöffnet werden: Es gibt kein Programm zum Anzeigen von Dateien dieser Art.</translation>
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
    <name>vorlix::TCircutsDlg</name>
    <message>
        <source>Obwody oraz urządzenia</source>
        <translation>Stromkreise und Geräte</translation>
    </message>
    <message>
        <source>Aby wybrać pozycję kliknij myszką lub naciśnij spację.</source>
        <translation>Zum Auswählen eines Eintrags klicken oder die Leertaste drücken.</translation>
    </message>
    <message>
        <source>Opis obwodu lub urządzenia</source>
        <translation>Beschreibung des Stromkreises oder Geräts</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Pytaj czy dadawać</source>
        <translation>Vor dem Hinzufügen fragen</translation>
    </message>
    <message>
        <source>Dodawaj bez pytania</source>
        <translation>Ohne Rückfrage hinzufügen</translation>
    </message>
    <message>
        <source>Nie dodawaj bez pytania</source>
        <translation>Nicht ohne Rückfrage hinzufügen</translation>
    </message>
    <message>
        <source>Opcje...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Czy dodać nowy obwód?
</source>
        <translation>Neuen Stromkreis hinzufügen?
</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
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
    <message>
        <source>Zleceniodawcę</source>
        <translation>Der Auftraggeber</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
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
    <message>
        <source>Wpisz ścieżkę pliku bazy albo wybierz go przyciskiem ...</source>
        <translation>Pfad der Datenbankdatei eingeben oder mit der Schaltfläche ... wählen</translation>
    </message>
</context>
<context>
    <name>vorlix::TDecisionsDlg</name>
    <message>
        <source>Kartoteka uwag i orzeczeń</source>
        <translation>Kartei der Bemerkungen und Beurteilungen</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Hinzufügen</translation>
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
        <source>Edytowany tekst:</source>
        <translation>Bearbeiteter Text:</translation>
    </message>
    <message>
        <source>Kartoteka</source>
        <translation>Kartei</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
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
    <name>vorlix::TFilterCustDlg</name>
    <message>
        <source>Filtrowanie protokołów</source>
        <translation>Protokolle filtern</translation>
    </message>
    <message>
        <source>Zastosouj również filtr dla obiektu</source>
        <translation>Auch nach Objekt filtern</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Zleceniodawcy</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Obiekty</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Standort</translation>
    </message>
</context>
<context>
    <name>vorlix::TFilterSelectDate</name>
    <message>
        <source>Wybierz okres</source>
        <translation>Zeitraum wählen</translation>
    </message>
    <message>
        <source>Data początkowa:</source>
        <translation>Anfangsdatum:</translation>
    </message>
    <message>
        <source>Data końcowa:</source>
        <translation>Enddatum:</translation>
    </message>
</context>
<context>
    <name>vorlix::TFilterTypeDlg</name>
    <message>
        <source>Filtrowanie protokołów</source>
        <translation>Protokolle filtern</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Wybierz typ:</source>
        <translation>Typ wählen:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>vorlix::TImportFromVorlixDlg</name>
    <message>
        <source>Import protokołów z innej bazy danych...</source>
        <translation>Protokolle aus einer anderen Datenbank importieren...</translation>
    </message>
    <message>
        <source>Wybierz jeden lub więcej protokołów (kilka z klawiszem Ctrl lub Shift), a następnie uruchom import.</source>
        <translation>Wählen Sie ein oder mehrere Protokolle (mehrere mit Strg oder Umschalt) und starten Sie den Import.</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Numer protokołu</source>
        <translation>Protokollnummer</translation>
    </message>
    <message>
        <source>Data protokołu</source>
        <translation>Protokolldatum</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Lokalizacja obiektu</source>
        <translation>Objektstandort</translation>
    </message>
    <message>
        <source>Status nowego protokołu</source>
        <translation>Status des neuen Protokolls</translation>
    </message>
    <message>
        <source>Nadaj nowy numer oraz datę</source>
        <translation>Neue Nummer und neues Datum vergeben</translation>
    </message>
    <message>
        <source>Otwórz inną bazę...</source>
        <translation>Andere Datenbank öffnen...</translation>
    </message>
    <message>
        <source>Importuj &gt;&gt;</source>
        <translation>Importieren &gt;&gt;</translation>
    </message>
    <message>
        <source>Protokoły</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Bieżący protokół</source>
        <translation>Aktuelles Protokoll</translation>
    </message>
    <message>
        <source>ESC aby zatrzymać</source>
        <translation>ESC zum Anhalten</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zaimportowano protokołów: %1 z %2.</source>
        <translation>Importierte Protokolle: %1 von %2.</translation>
    </message>
    <message>
        <source>Pominięto (przerwano): %1</source>
        <translation>Übersprungen (abgebrochen): %1</translation>
    </message>
    <message>
        <source>Nie zaimportowano: %1</source>
        <translation>Nicht importiert: %1</translation>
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
    <message>
        <source>Logowanie jest wymagane. Czy zamknąć program?</source>
        <translation>Anmeldung erforderlich. Programm schließen?</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasCountDlg</name>
    <message>
        <source>Rodzaj czynności</source>
        <translation>Tätigkeit</translation>
    </message>
    <message>
        <source>Ilość pomiarów</source>
        <translation>Anzahl der Messungen</translation>
    </message>
    <message>
        <source>Jednostkowy</source>
        <translation>Einzelpreis</translation>
    </message>
    <message>
        <source>Razem</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Ilość</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Koszt</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Więcej funkcji...</source>
        <translation>Weitere Funktionen...</translation>
    </message>
    <message>
        <source>Przelicz tabelkę (F5)</source>
        <translation>Tabelle neu berechnen (F5)</translation>
    </message>
    <message>
        <source>Zapisz koszty jednostkowe jako domyślne</source>
        <translation>Einzelkosten als Standard speichern</translation>
    </message>
    <message>
        <source>Wczytaj domyślne koszty jednostkowe</source>
        <translation>Standard-Einzelkosten laden</translation>
    </message>
    <message>
        <source>Skopiuj dane do schowka</source>
        <translation>Daten in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Drukuj raport</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> Suma: </source>
        <translation> Summe: </translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasGridActions</name>
    <message>
        <source>Dodaj pomiar poniżej</source>
        <translation>Messung darunter hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj grupę poniżej</source>
        <translation>Gruppe darunter hinzufügen</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Przenieś w górę</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Przenieś w dół</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cofnij ostatnią operacje</source>
        <translation>Letzten Vorgang rückgängig machen</translation>
    </message>
    <message>
        <source>Kopiuj do schowka</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Kopiuje zaznaczone pomiary do schowka</source>
        <translation>Kopiert die markierten Messungen in die Zwischenablage</translation>
    </message>
    <message>
        <source>Wytnij</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Wycina do schowka</source>
        <translation>Schneidet in die Zwischenablage aus</translation>
    </message>
    <message>
        <source>Wklej schowek</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Wklej schowek do bieżącej tabeli</source>
        <translation>Fügt die Zwischenablage in die aktuelle Tabelle ein</translation>
    </message>
    <message>
        <source>Przelicz tabelę pomiarową</source>
        <translation>Messtabelle neu berechnen</translation>
    </message>
    <message>
        <source>Przelicz</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Uwagi do pomiaru</source>
        <translation>Bemerkungen zur Messung</translation>
    </message>
    <message>
        <source>Usuń uwagi</source>
        <translation>Bemerkungen löschen</translation>
    </message>
    <message>
        <source>Kopiuj kolumnę do schowka</source>
        <translation>Spalte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Kopiuje aktywną kolumnę zaznaczonych pomiarów do schowka</source>
        <translation>Kopiert die aktive Spalte der markierten Messungen in die Zwischenablage</translation>
    </message>
    <message>
        <source>Wypełnij</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Kreator wypełniania danych w tabeli</source>
        <translation>Assistent zum Ausfüllen der Tabelle</translation>
    </message>
    <message>
        <source>Powiel</source>
        <translation>Vervielfältigen</translation>
    </message>
    <message>
        <source>Pozwala skopiować zaznaczone pomiary</source>
        <translation>Kopiert die markierten Messungen</translation>
    </message>
    <message>
        <source>Kabel...</source>
        <translation>Kabel...</translation>
    </message>
    <message>
        <source>Pozwala dodać kabel</source>
        <translation>Fügt ein Kabel hinzu</translation>
    </message>
    <message>
        <source>Wstaw grupę</source>
        <translation>Gruppe einfügen</translation>
    </message>
    <message>
        <source>Wstaw lub zdefiniuj grupę pomiarów</source>
        <translation>Messgruppe einfügen oder definieren</translation>
    </message>
    <message>
        <source>Konsoliduj pomiary</source>
        <translation>Messungen zusammenführen</translation>
    </message>
    <message>
        <source>Utwórz grupę</source>
        <translation>Gruppe erstellen</translation>
    </message>
    <message>
        <source>Pozwala utworzyć grupę z zaznaczonych pomiarów</source>
        <translation>Erstellt eine Gruppe aus den markierten Messungen</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Pokaż/ukryj symbol z rysunku</source>
        <translation>Symbol aus der Zeichnung ein-/ausblenden</translation>
    </message>
    <message>
        <source>Dopasuj szerokość kolumn</source>
        <translation>Spaltenbreiten anpassen</translation>
    </message>
    <message>
        <source>Dopasuj szerokość tabeli</source>
        <translation>Tabellenbreite anpassen</translation>
    </message>
    <message>
        <source>Dodaj lub edytuj wymagane wartości</source>
        <translation>Sollwerte hinzufügen oder bearbeiten</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie ogólne...</source>
        <translation>Allgemeinbeleuchtung hinzufügen...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, obszar zadania..</source>
        <translation>Arbeitsplatzbeleuchtung hinzufügen, Bereich der Sehaufgabe..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, bezpośrednie otoczenie..</source>
        <translation>Arbeitsplatzbeleuchtung hinzufügen, unmittelbarer Umgebungsbereich..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, obszar tła..</source>
        <translation>Arbeitsplatzbeleuchtung hinzufügen, Hintergrundbereich..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne zapasowe...</source>
        <translation>Ersatzbeleuchtung hinzufügen...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - droga ewakuacyjna, środek...</source>
        <translation>Notbeleuchtung hinzufügen - Rettungsweg, Mittellinie...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - droga ewakuacyjna, pas środkowy...</source>
        <translation>Notbeleuchtung hinzufügen - Rettungsweg, Mittelstreifen...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - strefa otwarta...</source>
        <translation>Notbeleuchtung hinzufügen - Antipanikbereich...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - strefa wysokiego ryzyka...</source>
        <translation>Notbeleuchtung hinzufügen - Arbeitsplatz mit besonderer Gefährdung...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie urządzeń PPOŻ...</source>
        <translation>Beleuchtung der Brandschutzeinrichtungen hinzufügen...</translation>
    </message>
    <message>
        <source>Przelicz tabelę aby wyznaczyć wartości średnie</source>
        <translation>Tabelle neu berechnen, um die Mittelwerte zu ermitteln</translation>
    </message>
    <message>
        <source>Następny</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Ciągłość połączenia wyrównawczego</source>
        <translation>Durchgängigkeit des Potentialausgleichs</translation>
    </message>
    <message>
        <source>Moje pomieszczenie</source>
        <translation>Mein Raum</translation>
    </message>
    <message>
        <source>Utworzono nową grupę pomiarów: </source>
        <translation>Neue Messgruppe erstellt: </translation>
    </message>
    <message>
        <source>Pierwszy</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Poprzedni</source>
        <translation>Vorheriger</translation>
    </message>
    <message>
        <source>Ostatni</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Einfügen</translation>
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
        <source>Nie podano wymaganego natężenia oświetlenia (nie wybrano normy): grupa nie otrzyma oceny.</source>
        <translation>Keine geforderte Beleuchtungsstärke angegeben (keine Norm gewählt): die Gruppe erhält keine Bewertung.</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasMnipDlg</name>
    <message>
        <source>Wykonaj</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Lista grup pomiarów</source>
        <translation>Messgruppen</translation>
    </message>
    <message>
        <source>Nie dodawaj tytułu</source>
        <translation>Keinen Titel hinzufügen</translation>
    </message>
    <message>
        <source>Lista obwodów w wybranej grupie pomiarów</source>
        <translation>Stromkreise der gewählten Messgruppe</translation>
    </message>
    <message>
        <source>&amp;Poniżej bieżącej pozycji</source>
        <translation>&amp;Unter der aktuellen Position</translation>
    </message>
    <message>
        <source>Na &amp;końcu tabeli</source>
        <translation>Am &amp;Ende der Tabelle</translation>
    </message>
    <message>
        <source>&amp;Liczba kopii:</source>
        <translation>&amp;Anzahl der Kopien:</translation>
    </message>
    <message>
        <source>Miejsce dodawanie nowych pomiarów: </source>
        <translation>Einfügeort der neuen Messungen: </translation>
    </message>
    <message>
        <source>Wypełniaj</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Inne opcje </source>
        <translation>Weitere Optionen </translation>
    </message>
    <message>
        <source>&amp;Skopiuj do schowka</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>Wstaw ze schowka</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Skopiuj kolumnę do schowka</source>
        <translation>Spalte in die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>Wypełnij wartość: </source>
        <translation>Mit dem Wert ausfüllen: </translation>
    </message>
    <message>
        <source>Za&amp;kres (+/-):</source>
        <translation>Be&amp;reich (+/-):</translation>
    </message>
    <message>
        <source>&amp;miejsc po przecinku</source>
        <translation>&amp;Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;Numeruj od:</source>
        <translation>&amp;Nummerieren ab:</translation>
    </message>
    <message>
        <source>Wyliczenie dodawane jest na końcu, ale wprowadzenie w tekście znaku # pozwala na wyliczanie wewnątrz.</source>
        <translation>Die Nummer wird am Ende angefügt; ein # im Text setzt sie an diese Stelle.</translation>
    </message>
    <message>
        <source>Zakres wypełnienia</source>
        <translation>Ausfüllbereich</translation>
    </message>
    <message>
        <source>W&amp;szystkie rekordy</source>
        <translation>A&amp;lle Datensätze</translation>
    </message>
    <message>
        <source>&amp;Zaznaczone rekordy</source>
        <translation>&amp;Markierte Datensätze</translation>
    </message>
    <message>
        <source>&amp;Dodaj nowe pomiary</source>
        <translation>Neue Messungen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Rodzaj pomiaru: </source>
        <translation>Messart: </translation>
    </message>
    <message>
        <source>Kabel 2-żyłowy L1 - PEN</source>
        <translation>2-adriges Kabel L1 - PEN</translation>
    </message>
    <message>
        <source>Kabel 3-żyłowy L1 - P E - N</source>
        <translation>3-adriges Kabel L1 - PE - N</translation>
    </message>
    <message>
        <source>Kabel 4-żyłowy L1 - L2 - L3 - N</source>
        <translation>4-adriges Kabel L1 - L2 - L3 - N</translation>
    </message>
    <message>
        <source>Kabel 4-żyłowy L1 - L2 - L3 - PEN</source>
        <translation>4-adriges Kabel L1 - L2 - L3 - PEN</translation>
    </message>
    <message>
        <source>Kabel 4-żyłowy L1 - L2 - L3 - PE</source>
        <translation>4-adriges Kabel L1 - L2 - L3 - PE</translation>
    </message>
    <message>
        <source>Kabel 4-żyłowy - przewód czynny do pozostałych zwartych</source>
        <translation>4-adriges Kabel - aktiver Leiter gegen die übrigen kurzgeschlossenen</translation>
    </message>
    <message>
        <source>Kabel 5-żyłowy - przewód czynny do pozostałych zwartych</source>
        <translation>5-adriges Kabel - aktiver Leiter gegen die übrigen kurzgeschlossenen</translation>
    </message>
    <message>
        <source>Kabel 5-żyłowy L1 - L2 - L3 - PE - N</source>
        <translation>5-adriges Kabel L1 - L2 - L3 - PE - N</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - pomiary dokładny</source>
        <translation>Steuerkabel - vollständige Messungen</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - pomiary każdej żyły do masy N</source>
        <translation>Steuerkabel - jede Ader gegen N</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - pomiary każdej żyły do masy PE</source>
        <translation>Steuerkabel - jede Ader gegen PE</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - pomiary żył sąsiadujących</source>
        <translation>Steuerkabel - benachbarte Adern</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - przewód czynny do pozostałych zwartych</source>
        <translation>Steuerkabel - aktiver Leiter gegen die übrigen kurzgeschlossenen</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - przewód czynny do pozostałych zwartych i uziemionych</source>
        <translation>Steuerkabel - aktiver Leiter gegen die übrigen kurzgeschlossenen und geerdeten</translation>
    </message>
    <message>
        <source>Typ kabla: </source>
        <translation>Kabeltyp: </translation>
    </message>
    <message>
        <source>Opis kabla:</source>
        <translation>Kabelbeschreibung:</translation>
    </message>
    <message>
        <source>Rodzaj izolacji</source>
        <translation>Isolationsart</translation>
    </message>
    <message>
        <source>Liczba żył:</source>
        <translation>Anzahl der Adern:</translation>
    </message>
    <message>
        <source>Przekrój: (mm²)</source>
        <translation>Querschnitt: (mm²)</translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Wyniki pomiarów: </source>
        <translation>Messergebnisse: </translation>
    </message>
    <message>
        <source>Ciągłość:</source>
        <translation>Durchgängigkeit:</translation>
    </message>
    <message>
        <source>Rezystancja zmierzona: (MOhm)</source>
        <translation>Gemessener Widerstand: (MOhm)</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Hinzufügen</translation>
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
        <source>Wszystkie</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Kliknij aby pokazać/Ukryć wszystkie grupy</source>
        <translation>Klicken, um alle Gruppen ein-/auszublenden</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Kolumny do wstawienia: </source>
        <translation>Einzufügende Spalten: </translation>
    </message>
    <message>
        <source>Tylko nazwa obwodu/urządzenia</source>
        <translation>Nur Name des Stromkreises/Geräts</translation>
    </message>
    <message>
        <source>Wszystkie wartości</source>
        <translation>Alle Werte</translation>
    </message>
    <message>
        <source>Sposób wstawiania nowych wartości: </source>
        <translation>Art des Einfügens der neuen Werte: </translation>
    </message>
    <message>
        <source>Nadpisuj zaznaczone wiersze</source>
        <translation>Markierte Zeilen überschreiben</translation>
    </message>
    <message>
        <source>Dodawaj nowe pomiary</source>
        <translation>Neue Messungen hinzufügen</translation>
    </message>
    <message>
        <source>Aby wstawić tylko wartości zaznacz najpierw wiersze w tablei</source>
        <translation>Um nur Werte einzufügen, zuerst die Zeilen der Tabelle markieren</translation>
    </message>
    <message>
        <source>Konsolidacja pozwala na transformację danych zapisanych w aktywnej (pierwszej) kolumnie do odpowiednich kolumn.
Wybór odpowiedniej &quot;specyfikacji&quot; pozwala na rozmieszczenie zgodnie z mierzonym układem.</source>
        <translation>Die Zusammenführung verteilt die Daten der aktiven (ersten) Spalte auf die passenden Spalten.
Die gewählte „Zusammenführungsregel“ ordnet sie nach dem gemessenen System an.</translation>
    </message>
    <message>
        <source>Specyfikacja konsolidacji</source>
        <translation>Zusammenführungsregel</translation>
    </message>
    <message>
        <source>Ilość linii pomiarowych</source>
        <translation>Anzahl der Messzeilen</translation>
    </message>
    <message>
        <source>Kolumny docelowe</source>
        <translation>Zielspalten</translation>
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
    <message>
        <source>Kartoteka mierników - dodawanie do protokołu</source>
        <translation>Messgerätekartei - zum Protokoll hinzufügen</translation>
    </message>
    <message>
        <source>Kartoteka mierników - Edycja</source>
        <translation>Messgerätekartei - Bearbeiten</translation>
    </message>
    <message>
        <source>Szkic lub zdjęcie</source>
        <translation>Skizze oder Foto</translation>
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
    <name>vorlix::TNotesListForm</name>
    <message>
        <source>Szablony - kartoteka zawiera szablony dokumentów do wykorzystania w protokołach</source>
        <translation>Vorlagen - die Kartei enthält Dokumentvorlagen für Protokolle</translation>
    </message>
    <message>
        <source>Szukaj i filtruj</source>
        <translation>Suchen und filtern</translation>
    </message>
    <message>
        <source>Do góry</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>W dół</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Szukaj:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Tytuł dokumentu</source>
        <translation>Dokumenttitel</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Sortowanie</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Edytor tekstu - [Szablon dokumentu]</source>
        <translation>Texteditor - [Dokumentvorlage]</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Sortieren</translation>
    </message>
</context>
<context>
    <name>vorlix::TOSWLDlg</name>
    <message>
        <source>Linia opisowa</source>
        <translation>Beschreibungszeile</translation>
    </message>
    <message>
        <source>Wartości wymagane wprowadzone przez użytkownika</source>
        <translation>Vom Benutzer eingegebene Sollwerte</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME1</source>
        <translation>Beleuchtungsklasse ME1</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME2</source>
        <translation>Beleuchtungsklasse ME2</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME3a</source>
        <translation>Beleuchtungsklasse ME3a</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME3b</source>
        <translation>Beleuchtungsklasse ME3b</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME3c</source>
        <translation>Beleuchtungsklasse ME3c</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME4a</source>
        <translation>Beleuchtungsklasse ME4a</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME4b</source>
        <translation>Beleuchtungsklasse ME4b</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME5</source>
        <translation>Beleuchtungsklasse ME5</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME6</source>
        <translation>Beleuchtungsklasse ME6</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW1</source>
        <translation>Beleuchtungsklasse MEW1</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW2</source>
        <translation>Beleuchtungsklasse MEW2</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW3</source>
        <translation>Beleuchtungsklasse MEW3</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW4</source>
        <translation>Beleuchtungsklasse MEW4</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW5</source>
        <translation>Beleuchtungsklasse MEW5</translation>
    </message>
    <message>
        <source>Luminancja dróg</source>
        <translation>Straßenleuchtdichte</translation>
    </message>
    <message>
        <source>Nazwa obszaru</source>
        <translation>Name des Bereichs</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa</source>
        <translation>Beleuchtungsklasse</translation>
    </message>
    <message>
        <source>Wartości wymagane oraz obliczone z pomiarów  (PN-EN 13201-2) </source>
        <translation>Sollwerte und aus den Messungen berechnete Werte  (PN-EN 13201-2) </translation>
    </message>
    <message>
        <source>Obliczone z pomiarów</source>
        <translation>Aus den Messungen berechnet</translation>
    </message>
    <message>
        <source>Wymagane</source>
        <translation>Gefordert</translation>
    </message>
    <message>
        <source>Luminancja L [cd/m2]</source>
        <translation>Leuchtdichte L [cd/m2]</translation>
    </message>
    <message>
        <source>Równomierność U</source>
        <translation>Gleichmäßigkeit U</translation>
    </message>
    <message>
        <source>ogólna</source>
        <translation>gesamt</translation>
    </message>
    <message>
        <source>wzdłużna</source>
        <translation>längs</translation>
    </message>
    <message>
        <source>Dodawanie nowych punktów pomiarowych</source>
        <translation>Neue Messpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj nowe punkty pomiarowe</source>
        <translation>Neue Messpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Liczba dodawnych punktów</source>
        <translation>Anzahl der hinzuzufügenden Punkte</translation>
    </message>
    <message>
        <source>Obszar</source>
        <translation>Bereich</translation>
    </message>
</context>
<context>
    <name>vorlix::TOSWOblDlg</name>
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
        <source>Oświetlenie - obliczenia</source>
        <translation>Beleuchtung - Berechnungen</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Nazwa pomieszczenia</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Rodzaj oświetlenia</source>
        <translation>Beleuchtungsart</translation>
    </message>
    <message>
        <source>Norma...</source>
        <translation>Norm...</translation>
    </message>
    <message>
        <source>Wartości wymagane i zmierzone</source>
        <translation>Soll- und Messwerte</translation>
    </message>
    <message>
        <source>Wymagane</source>
        <translation>Gefordert</translation>
    </message>
    <message>
        <source>Zmierzone</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Natężenie oświetlenia:</source>
        <translation>Beleuchtungsstärke:</translation>
    </message>
    <message>
        <source>Współczynnik utrzymania:</source>
        <translation>Wartungsfaktor:</translation>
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
        <source>Równomierność oświetlenia:</source>
        <translation>Gleichmäßigkeit der Beleuchtung:</translation>
    </message>
    <message>
        <source>Stosunek Emax/Emin</source>
        <translation>Verhältnis Emax/Emin</translation>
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
        <source>Czas działania</source>
        <translation>Betriebsdauer</translation>
    </message>
    <message>
        <source>Luminancja oprawy oświetleniowej</source>
        <translation>Leuchtdichte der Leuchte</translation>
    </message>
    <message>
        <source>Dodawanie nowych punktów pomiarowych</source>
        <translation>Neue Messpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj punkty pomiarowe</source>
        <translation>Messpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Wypełnij całą kolumnę Ew</source>
        <translation>Ganze Spalte Ew ausfüllen</translation>
    </message>
    <message>
        <source>Liczba punktów:</source>
        <translation>Anzahl der Punkte:</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Obwód</source>
        <translation>Stromkreis</translation>
    </message>
    <message>
        <source>Po zamknięciu przelicz automatycznie</source>
        <translation>Beim Schließen automatisch neu berechnen</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kalkulator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>p - maksymalny wymiar oczka, ilość punktów siatki długość x szerokość</source>
        <translation>p - größte Rasterweite, Anzahl der Rasterpunkte Länge x Breite</translation>
    </message>
    <message>
        <source>Zalecana liczba punktów = 0</source>
        <translation>Empfohlene Punktzahl = 0</translation>
    </message>
    <message>
        <source>&amp;Oblicz i zastosuj</source>
        <translation>&amp;Berechnen und übernehmen</translation>
    </message>
    <message>
        <source>Liczba zalecana</source>
        <translation>Empfohlene Anzahl</translation>
    </message>
    <message>
        <source>Hm [m]</source>
        <translation>Hm [m]</translation>
    </message>
    <message>
        <source>Liczba minimalna</source>
        <translation>Mindestanzahl</translation>
    </message>
    <message>
        <source>w = (P * Q) / Hm(P+Q) = %1     Minimlna liczba punktów = %2</source>
        <translation>w = (P * Q) / Hm(P+Q) = %1     Mindestpunktzahl = %2</translation>
    </message>
    <message>
        <source>Zalecana liczba punktów = %1</source>
        <translation>Empfohlene Punktzahl = %1</translation>
    </message>
    <message>
        <source>Nie znaleziono zapisanego wymagania w katalogu norm: pokazano wartości zapisane w protokole.</source>
        <translation>Die gespeicherte Anforderung wurde im Normenkatalog nicht gefunden: Die im Protokoll gespeicherten Werte werden angezeigt.</translation>
    </message>
    <message>
        <source>Punkt 1</source>
        <translation>Punkt 1</translation>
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
    <message>
        <source>Obiekt</source>
        <translation>Das Objekt</translation>
    </message>
</context>
<context>
    <name>vorlix::TObjectListForm</name>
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
    <message>
        <source>Obiekty budowlane</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Urządzenia przenośne</source>
        <translation>Ortsveränderliche Geräte</translation>
    </message>
    <message>
        <source>Transformatory</source>
        <translation>Transformatoren</translation>
    </message>
    <message>
        <source>Urządzenia i maszyny</source>
        <translation>Geräte und Maschinen</translation>
    </message>
    <message>
        <source>Obiekty - kartoteka obiektów zawiera szczegółowe informacje na temat badanych obiektów</source>
        <translation>Objekte - die Objektkartei enthält genaue Angaben zu den geprüften Objekten</translation>
    </message>
    <message>
        <source>Elektronarzędzia - kartoteka zawiera szczegółowe informacje na temat badanych elektronarzędzi</source>
        <translation>Elektrowerkzeuge - die Kartei enthält genaue Angaben zu den geprüften Elektrowerkzeugen</translation>
    </message>
    <message>
        <source>Transformatory - kartoteka transformatorów zawiera szczegółowe informacje na temat badanych urządzeń</source>
        <translation>Transformatoren - die Transformatorkartei enthält genaue Angaben zu den geprüften Geräten</translation>
    </message>
    <message>
        <source>Urządzenia i maszyny - kartoteka zawiera szczegółowe informacje na temat badanych urządzeń</source>
        <translation>Geräte und Maschinen - die Kartei enthält genaue Angaben zu den geprüften Geräten</translation>
    </message>
    <message>
        <source>Nazwa obiektu</source>
        <translation>Objektname</translation>
    </message>
    <message>
        <source>Nazwa urządzenia</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Oznaczenie lub nazwa transformatora</source>
        <translation>Bezeichnung oder Name des Transformators</translation>
    </message>
    <message>
        <source>Oznaczenie lub nazwa urządzenia</source>
        <translation>Bezeichnung oder Name des Geräts</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Napięcie</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Numer seryjny</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Następne badanie</source>
        <translation>Nächste Prüfung</translation>
    </message>
    <message>
        <source>Nazwa firmy</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Pierwszy</source>
        <translation>Erster</translation>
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
        <source>Ostatni</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Urządzenia PAT do miernika Benning ST 755 (*.db)</source>
        <translation>PAT-Geräte für das Prüfgerät Benning ST 755 (*.db)</translation>
    </message>
    <message>
        <source>Urządzenia PAT do miernika Megger(*.db)</source>
        <translation>PAT-Geräte für das Megger-Prüfgerät (*.db)</translation>
    </message>
    <message>
        <source>Eksportowanie obiektów</source>
        <translation>Objekte exportieren</translation>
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
        <translation>Ordner der Importdateien</translation>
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
        <source>Czas oczekiwania na serwer bazy danych [s]</source>
        <translation>Wartezeit auf den Datenbankserver [s]</translation>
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
    <message>
        <source>%1 pt %2</source>
        <translation>%1 pt %2</translation>
    </message>
    <message>
        <source>Logowanie wymaga hasła administratora. Ustal hasło administratora.</source>
        <translation>Die Anmeldung erfordert das Administratorkennwort. Legen Sie das Administratorkennwort fest.</translation>
    </message>
    <message>
        <source>Zmieniono nagłówek profilu „%1”. Czy zapisać zmiany przed wybraniem innego profilu?</source>
        <translation>Die Kopfzeile des Profils „%1“ wurde geändert. Änderungen speichern, bevor ein anderes Profil gewählt wird?</translation>
    </message>
    <message>
        <source>Profil „%1” został zapisany.</source>
        <translation>Profil „%1“ wurde gespeichert.</translation>
    </message>
    <message>
        <source>Dane firmy (bazy danych testerów):</source>
        <translation>Firmendaten (Prüfgerätedatenbanken):</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>NIP</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>RiPodłóg</source>
        <translation>RI-PODL</translation>
    </message>
</context>
<context>
    <name>vorlix::TOswNormDlg</name>
    <message>
        <source>Normy oświetleniowe</source>
        <translation>Beleuchtungsnormen</translation>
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
        <source>Edycja normy</source>
        <translation>Norm bearbeiten</translation>
    </message>
    <message>
        <source>Kliknij aby wybrać normę</source>
        <translation>Klicken, um eine Norm zu wählen</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Tytuł normy</source>
        <translation>Titel der Norm</translation>
    </message>
    <message>
        <source>Pobierz normy</source>
        <translation>Normen herunterladen</translation>
    </message>
    <message>
        <source>Pobierz normy z internetu</source>
        <translation>Normen aus dem Internet herunterladen</translation>
    </message>
    <message>
        <source>Określenie wartości wymaganych: </source>
        <translation>Festlegung der Sollwerte: </translation>
    </message>
    <message>
        <source>Nr ref.</source>
        <translation>Ref.-Nr.</translation>
    </message>
    <message>
        <source>Grupa rodzajów wnętrza zadania lub czynności</source>
        <translation>Gruppe der Innenraum-, Sehaufgaben- oder Tätigkeitsarten</translation>
    </message>
    <message>
        <source>Rodzaj wnętrza zadania lub czynności</source>
        <translation>Art des Innenraums, der Sehaufgabe oder Tätigkeit</translation>
    </message>
    <message>
        <source>Eśr</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Wybór wymagań oświetleniowych dla obszarów wnętrza, zadań  i działalności</source>
        <translation>Beleuchtungsanforderungen für Innenräume, Sehaufgaben und Tätigkeiten</translation>
    </message>
    <message>
        <source>  &amp;Szukaj:   </source>
        <translation>  S&amp;uchen:   </translation>
    </message>
    <message>
        <source>Nr referencyjny</source>
        <translation>Referenznummer</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Typ obszaru, zadania lub działalności</source>
        <translation>Art des Bereichs, der Sehaufgabe oder Tätigkeit</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć zaznaczoną normę wraz z jej grupami i wymaganiami?</source>
        <translation>Die markierte Norm mit ihren Gruppen und Anforderungen wirklich löschen?</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć zaznaczoną grupę wraz z jej wymaganiami?</source>
        <translation>Die markierte Gruppe mit ihren Anforderungen wirklich löschen?</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć zaznaczone wymagania?</source>
        <translation>Die markierten Anforderungen wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>vorlix::TProgInfoForm</name>
    <message>
        <source>Pomoc zdalna</source>
        <translation>Fernhilfe</translation>
    </message>
    <message>
        <source>&lt;BR&gt;&lt;BR&gt;&lt;FONT FACE=&quot;ARIAL&quot; SIZE=&quot;2&quot;&gt;Pomoc zdalna&lt;/FONT&gt;&lt;BR&gt;&lt;BR&gt;Pomoc zdalna to najwygodniejszy dla użytkownika sposób pomocy. Narzędzie pomocy zdalnej pozwala na współdzielenie ekranu komputera użytkownika oraz konsultanta przy równoczesnym połączeniu telefonicznym, dzięki czemu szybko następuje identyfikacja problemu i jego rozwiązanie&lt;BR&gt;&lt;B&gt;Aby uzyskać pomoc należy na komputerze uruchomić odpowiedni program i zainicjować połączenie z konsultantem.&lt;/B&gt;</source>
        <translation>&lt;BR&gt;&lt;BR&gt;&lt;FONT FACE=&quot;ARIAL&quot; SIZE=&quot;2&quot;&gt;Fernhilfe&lt;/FONT&gt;&lt;BR&gt;&lt;BR&gt;Die Fernhilfe ist der bequemste Weg zur Unterstützung. Das Fernhilfe-Werkzeug teilt den Bildschirm des Benutzers während eines Telefonats mit einem Berater, sodass das Problem schnell erkannt und gelöst wird&lt;BR&gt;&lt;B&gt;Um Hilfe zu erhalten, starten Sie das Fernhilfe-Programm auf dem Computer und bauen Sie eine Verbindung zum Berater auf.&lt;/B&gt;</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtDocsPanel</name>
    <message>
        <source>Drukuj tytuł w nagłówku protokołu</source>
        <translation>Titel in der Protokollkopfzeile drucken</translation>
    </message>
    <message>
        <source>Miejsce wydruku</source>
        <translation>Druckposition</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dokumenty dodatkowe&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zusätzliche Dokumente&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edytuj dokument</source>
        <translation>Dokument bearbeiten</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj nowy dokument</source>
        <translation>Neues Dokument hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj pod tabelą</source>
        <translation>Unter der Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Usuń dokument</source>
        <translation>Dokument löschen</translation>
    </message>
    <message>
        <source>Nagłówek</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Drukuj / nie druku tytuł w nagłówku</source>
        <translation>Titel in der Kopfzeile drucken / nicht drucken</translation>
    </message>
    <message>
        <source>Przenieś w górę</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Przenieś w dół</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Drukuj tytuł w nagłówku</source>
        <translation>Titel in der Kopfzeile drucken</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtEditForm</name>
    <message>
        <source>Wybierz zleceniodawcę i obiekt z kartoteki</source>
        <translation>Auftraggeber und Objekt aus der Kartei wählen</translation>
    </message>
    <message>
        <source>Podgląd (stary)</source>
        <translation>Vorschau (alt)</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Drukuj protokół</source>
        <translation>Protokoll drucken</translation>
    </message>
    <message>
        <source>Zestawienie</source>
        <translation>Zusammenstellung</translation>
    </message>
    <message>
        <source>Oblicza zestawienie pomiarów</source>
        <translation>Berechnet die Zusammenstellung der Messungen</translation>
    </message>
    <message>
        <source>Zapisz strukturę do miernika</source>
        <translation>Struktur in das Messgerät schreiben</translation>
    </message>
    <message>
        <source>Warunki po&amp;miarów</source>
        <translation>&amp;Messbedingungen</translation>
    </message>
    <message>
        <source>Warunki pomiarów</source>
        <translation>Messbedingungen</translation>
    </message>
    <message>
        <source>&amp;Podgląd</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Drukuj</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Z&amp;estawienie</source>
        <translation>&amp;Zusammenstellung</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Z&amp;apisz</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Dodatkowe warunki pomiarów</source>
        <translation>Zusätzliche Messbedingungen</translation>
    </message>
    <message>
        <source>Dodaj miernik</source>
        <translation>Messgerät hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj miernik do protokołu (Ctrl + Insert)</source>
        <translation>Messgerät zum Protokoll hinzufügen (Strg + Einfg)</translation>
    </message>
    <message>
        <source>&amp;Dodaj miernik</source>
        <translation>Messgerät &amp;hinzufügen</translation>
    </message>
    <message>
        <source>D&amp;odaj wybrane</source>
        <translation>&amp;Gewählte hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Usuń</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Przenieś w górę</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Przenieś w dół</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Dodaj wykonawcę</source>
        <translation>Prüfer hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj wykonawcę do protokołu (Ctrl+Insert)</source>
        <translation>Prüfer zum Protokoll hinzufügen (Strg+Einfg)</translation>
    </message>
    <message>
        <source>&amp;Dodaj</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>D&amp;odaj wybranych</source>
        <translation>&amp;Gewählte hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Termin</source>
        <translation>&amp;Termin</translation>
    </message>
    <message>
        <source>Wybierz miernik</source>
        <translation>Messgerät wählen</translation>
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
        <source>Nie później niż</source>
        <translation>Spätestens bis</translation>
    </message>
    <message>
        <source>Po usunięciu usterek</source>
        <translation>Nach Beseitigung der Mängel</translation>
    </message>
    <message>
        <source>Zgodnie z instrukcją eksploatacji, ale nie później niż</source>
        <translation>Gemäß Betriebsanleitung, jedoch spätestens bis</translation>
    </message>
    <message>
        <source>Oględziny instalacji elektrycznej</source>
        <translation>Sichtprüfung der elektrischen Anlage</translation>
    </message>
    <message>
        <source>Zuzozad rezystancji izolacji</source>
        <translation>Isolationswiderstandsmessungen</translation>
    </message>
    <message>
        <source>Badanie wyłączników różnicowoprądowych</source>
        <translation>Prüfung der Fehlerstromschutzschalter</translation>
    </message>
    <message>
        <source>Zuzozad samoczynnego wyłączenia zasilania</source>
        <translation>Messungen der automatischen Abschaltung</translation>
    </message>
    <message>
        <source>Zuzozad kabli</source>
        <translation>Kabelmessungen</translation>
    </message>
    <message>
        <source>Zuzozad oświetlenia</source>
        <translation>Beleuchtungsmessungen</translation>
    </message>
    <message>
        <source>Otwórz edytor uwag i wniosków</source>
        <translation>Editor für Bemerkungen und Schlussfolgerungen öffnen</translation>
    </message>
    <message>
        <source>Edytuj uwagi</source>
        <translation>Bemerkungen bearbeiten</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Zapisz protokół</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zamknij protokół</source>
        <translation>Protokoll schließen</translation>
    </message>
    <message>
        <source>Nagłówek</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Wnioski</source>
        <translation>Schlussfolgerungen</translation>
    </message>
    <message>
        <source>Na&amp;główek protokołu</source>
        <translation>Protokoll&amp;kopf</translation>
    </message>
    <message>
        <source>Tabelka wyników</source>
        <translation>Ergebnistabelle</translation>
    </message>
    <message>
        <source>Dodawaj i przeliczaj wyniki</source>
        <translation>Ergebnisse hinzufügen und neu berechnen</translation>
    </message>
    <message>
        <source>Wyniki badań i po&amp;miarów</source>
        <translation>Prüf- und &amp;Messergebnisse</translation>
    </message>
    <message>
        <source>&amp;Uwagi oraz orzeczenie</source>
        <translation>&amp;Bemerkungen und Beurteilung</translation>
    </message>
    <message>
        <source>Kabel...</source>
        <translation>Kabel...</translation>
    </message>
    <message>
        <source>Układ &amp;sieci:</source>
        <translation>&amp;Netzsystem:</translation>
    </message>
    <message>
        <source>Układ połączeń sieci</source>
        <translation>Netzsystem (Art der Erdverbindung)</translation>
    </message>
    <message>
        <source>U probiercze [V]</source>
        <translation>Prüf-U [V]</translation>
    </message>
    <message>
        <source>Napięcie probiercze pomiaru rezystancji izolacji</source>
        <translation>Prüfspannung der Isolationswiderstandsmessung</translation>
    </message>
    <message>
        <source>Temperatura otoczenia podczas pomiarów</source>
        <translation>Umgebungstemperatur während der Messungen</translation>
    </message>
    <message>
        <source>Napięcie probiercze pomiaru rezystancji izolacji kabli</source>
        <translation>Prüfspannung der Isolationswiderstandsmessung von Kabeln</translation>
    </message>
    <message>
        <source>&amp;Uo [V]:</source>
        <translation>&amp;Uo [V]:</translation>
    </message>
    <message>
        <source>Napięcie względem ziemi</source>
        <translation>Spannung gegen Erde</translation>
    </message>
    <message>
        <source>Współczynnik korekcyjny dla wartości dopuszczalnej (2/3 = 0.67)</source>
        <translation>Korrekturfaktor des zulässigen Werts (2/3 = 0.67)</translation>
    </message>
    <message>
        <source>Uzio&amp;m:</source>
        <translation>&amp;Erder:</translation>
    </message>
    <message>
        <source>G&amp;runt:</source>
        <translation>B&amp;oden:</translation>
    </message>
    <message>
        <source> Kr:</source>
        <translation> Kr:</translation>
    </message>
    <message>
        <source>Po&amp;goda:</source>
        <translation>&amp;Wetter:</translation>
    </message>
    <message>
        <source>Przewód &amp;neutralny</source>
        <translation>&amp;Neutralleiter</translation>
    </message>
    <message>
        <source>R&amp;odzaj gruntu:</source>
        <translation>Boden&amp;art:</translation>
    </message>
    <message>
        <source>Ul [V]:</source>
        <translation>Ul [V]:</translation>
    </message>
    <message>
        <source>Dopuszczalne długotrwale napięcie dotykowe</source>
        <translation>Zulässige dauernde Berührungsspannung</translation>
    </message>
    <message>
        <source>Przeliczaj dla L &lt; 1km</source>
        <translation>Umrechnen für L &lt; 1km</translation>
    </message>
    <message>
        <source>Zaznaczenie powoduje przeliczanie zmierzonych wartości rezystancji kabli również dla długości poniżej 1km</source>
        <translation>Wenn markiert, werden die gemessenen Kabelwiderstände auch für Längen unter 1km umgerechnet</translation>
    </message>
    <message>
        <source>Uwzględnij temperaturę</source>
        <translation>Temperatur berücksichtigen</translation>
    </message>
    <message>
        <source>Zaznaczenie powoduje uwzględnienie temperatury otoczenia innej niż 20 stopni Celcjusza</source>
        <translation>Wenn markiert, wird eine Umgebungstemperatur abweichend von 20 Grad Celsius berücksichtigt</translation>
    </message>
    <message>
        <source>Przewody sterownicze</source>
        <translation>Steuerleitungen</translation>
    </message>
    <message>
        <source>Up [V]:</source>
        <translation>Up [V]:</translation>
    </message>
    <message>
        <source>Identyfikacja</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Rodzaj:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Numer protokołu:</source>
        <translation>Protokollnummer:</translation>
    </message>
    <message>
        <source>Data protokołu:</source>
        <translation>Protokolldatum:</translation>
    </message>
    <message>
        <source>Data badania:</source>
        <translation>Prüfdatum:</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Kartoteka...</source>
        <translation>Kartei...</translation>
    </message>
    <message>
        <source>Kartoteka zleceniodawców - F2</source>
        <translation>Auftraggeberkartei - F2</translation>
    </message>
    <message>
        <source>Nazwa i adres:</source>
        <translation>Name und Anschrift:</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Kartoteka obiektów - F2</source>
        <translation>Objektkartei - F2</translation>
    </message>
    <message>
        <source>Nazwa i lokalizacja:</source>
        <translation>Name und Standort:</translation>
    </message>
    <message>
        <source>Przyrządy pomiarowe wykorzystane podczas pomiarów</source>
        <translation>Verwendete Messgeräte</translation>
    </message>
    <message>
        <source>Dodaj wybrane</source>
        <translation>Gewählte hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj wszystkie zdefiniowane mierniki do protokołu</source>
        <translation>Alle erfassten Messgeräte zum Protokoll hinzufügen</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Usuń miernik z protokołu</source>
        <translation>Messgerät aus dem Protokoll entfernen</translation>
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
        <source>Numer seryjny</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Drukuj certyfikat</source>
        <translation>Zertifikat drucken</translation>
    </message>
    <message>
        <source>Zuzozad wykonał</source>
        <translation>Messungen durchgeführt von</translation>
    </message>
    <message>
        <source>Dodaj wybranych</source>
        <translation>Gewählte hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj wszystkich zdefiniowanych wykonawców do protokołu</source>
        <translation>Alle erfassten Prüfer zum Protokoll hinzufügen</translation>
    </message>
    <message>
        <source>Usuń wykonawcę</source>
        <translation>Prüfer entfernen</translation>
    </message>
    <message>
        <source>Usuń wykonawcę z protokołu</source>
        <translation>Prüfer aus dem Protokoll entfernen</translation>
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
        <source>Uprawnienia</source>
        <translation>Befähigungsnachweise</translation>
    </message>
    <message>
        <source>Data następnego badania</source>
        <translation>Datum der nächsten Prüfung</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj datę do protokołu (Ctrl + Insert)</source>
        <translation>Datum zum Protokoll hinzufügen (Strg + Einfg)</translation>
    </message>
    <message>
        <source>Usuń datę z protokołu</source>
        <translation>Datum aus dem Protokoll entfernen</translation>
    </message>
    <message>
        <source>1 miesiąc</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>2 miesiące</source>
        <translation>2 Monate</translation>
    </message>
    <message>
        <source>3 miesięce</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>4 miesiące</source>
        <translation>4 Monate</translation>
    </message>
    <message>
        <source>&amp;6 miesięcy</source>
        <translation>&amp;6 Monate</translation>
    </message>
    <message>
        <source>&amp;1 rok</source>
        <translation>&amp;1 Jahr</translation>
    </message>
    <message>
        <source>&amp;2 lata</source>
        <translation>&amp;2 Jahre</translation>
    </message>
    <message>
        <source>&amp;3 lata</source>
        <translation>&amp;3 Jahre</translation>
    </message>
    <message>
        <source>&amp;4 lata</source>
        <translation>&amp;4 Jahre</translation>
    </message>
    <message>
        <source>&amp;5 lat</source>
        <translation>&amp;5 Jahre</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Określ datę</source>
        <translation>Datum festlegen</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Nie drukuj daty</source>
        <translation>Datum nicht drucken</translation>
    </message>
    <message>
        <source>Nie alarmuj</source>
        <translation>Kein Alarm</translation>
    </message>
    <message>
        <source>Dodatkowe ustawienia oraz dokumenty</source>
        <translation>Zusätzliche Einstellungen und Dokumente</translation>
    </message>
    <message>
        <source>Dodaj orzeczenie z protokołu do kartoteki</source>
        <translation>Beurteilung des Protokolls in die Kartei übernehmen</translation>
    </message>
    <message>
        <source>Otwórz kartotekę orzeczeń</source>
        <translation>Beurteilungskartei öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edytor uwag i wniosków&lt;/b&gt;</source>
        <translation>&lt;b&gt;Editor für Bemerkungen und Schlussfolgerungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Generuj listę uwag z pomiarów</source>
        <translation>Bemerkungsliste aus den Messungen erzeugen</translation>
    </message>
    <message>
        <source>Dodatkowe opcje tego protokołu</source>
        <translation>Zusätzliche Optionen dieses Protokolls</translation>
    </message>
    <message>
        <source>Określ format wydruku:</source>
        <translation>Druckformat:</translation>
    </message>
    <message>
        <source>Wydruk klasyczny - Nagłówek + Wyniki + Podsumowanie (+ Załączniki)</source>
        <translation>Klassischer Ausdruck - Kopf + Ergebnisse + Zusammenfassung (+ Anlagen)</translation>
    </message>
    <message>
        <source>Wydruk przestronny - Strona tytułowa + Wyniki pomiarów (+ Załączniki)</source>
        <translation>Großzügiger Ausdruck - Titelseite + Messergebnisse (+ Anlagen)</translation>
    </message>
    <message>
        <source>Wydruk zwięzły - Tylko wyniki pomiarów (+ Załączniki)</source>
        <translation>Kompakter Ausdruck - Nur Messergebnisse (+ Anlagen)</translation>
    </message>
    <message>
        <source>Nie stosuj wzorca dla numeru protokołu.</source>
        <translation>Kein Muster für die Protokollnummer verwenden.</translation>
    </message>
    <message>
        <source>Drukuj wyniki od nowej strony</source>
        <translation>Ergebnisse auf einer neuen Seite beginnen</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie rekordy</source>
        <translation>Alle Datensätze markieren</translation>
    </message>
    <message>
        <source>Przeksztać w linię opisową</source>
        <translation>In Beschreibungszeile umwandeln</translation>
    </message>
    <message>
        <source>Pozwala zmienić linię pomiarową w linię opisową</source>
        <translation>Wandelt eine Messzeile in eine Beschreibungszeile um</translation>
    </message>
    <message>
        <source>Przeksztać w linię pomiarową</source>
        <translation>In Messzeile umwandeln</translation>
    </message>
    <message>
        <source>Pozwala zmienić linię opisową w linię pomiarową</source>
        <translation>Wandelt eine Beschreibungszeile in eine Messzeile um</translation>
    </message>
    <message>
        <source>Wyczyść wartości</source>
        <translation>Werte löschen</translation>
    </message>
    <message>
        <source>Pozwala wyczyścić wszystkie wartości z zaznaczonych pomiarów</source>
        <translation>Löscht alle Werte der markierten Messungen</translation>
    </message>
    <message>
        <source>Przliczaj Lp</source>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <source>Przeliczaj automatycznie Lp</source>
        <translation>Automatisch neu nummerieren</translation>
    </message>
    <message>
        <source>Dodaj obiekt z kartoteki</source>
        <translation>Objekt aus der Kartei hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj grupę poniżej</source>
        <translation>Gruppe darunter hinzufügen</translation>
    </message>
    <message>
        <source>Do struktury</source>
        <translation>In die Struktur</translation>
    </message>
    <message>
        <source>Przenieś dokument do struktury</source>
        <translation>Dokument in die Struktur verschieben</translation>
    </message>
    <message>
        <source>Wszystko do struktury</source>
        <translation>Alles in die Struktur</translation>
    </message>
    <message>
        <source>Przenieś dokumenty do strukury</source>
        <translation>Dokumente in die Struktur verschieben</translation>
    </message>
    <message>
        <source>Dokument został przeniesiony do struktury pomiarów i został usunięty z listy dokumentów dodatkowych!</source>
        <translation>Das Dokument wurde in die Messstruktur verschoben und aus den zusätzlichen Dokumenten entfernt!</translation>
    </message>
    <message>
        <source>Nie możesz przenieść dokumentu z załączonym plikiem</source>
        <translation>Ein Dokument mit angehängter Datei kann nicht verschoben werden</translation>
    </message>
    <message>
        <source>Nie możesz przenieść wszystkich dokumentów</source>
        <translation>Es können nicht alle Dokumente verschoben werden</translation>
    </message>
    <message>
        <source>Standardowe elementy oglądzien</source>
        <translation>Standardpunkte der Sichtprüfung</translation>
    </message>
    <message>
        <source>Przegląd okresowy</source>
        <translation>Wiederkehrende Prüfung</translation>
    </message>
    <message>
        <source>Standardowe elementy przeglądu</source>
        <translation>Standardpunkte der Prüfung</translation>
    </message>
    <message>
        <source>Zakres pomiarów według VDE 0751-01</source>
        <translation>Messumfang nach VDE 0751-01</translation>
    </message>
    <message>
        <source>Zakres pomiarów według VDE 0701-0702</source>
        <translation>Messumfang nach VDE 0701-0702</translation>
    </message>
    <message>
        <source>Zakres pomiarów spawarki według PN-EN 60974-4</source>
        <translation>Messumfang für Schweißgeräte nach PN-EN 60974-4</translation>
    </message>
    <message>
        <source>Zakres badania przedłużacza według VDE 0701-0702</source>
        <translation>Prüfumfang für Verlängerungsleitungen nach VDE 0701-0702</translation>
    </message>
    <message>
        <source>Zakres badania endoskopu</source>
        <translation>Prüfumfang für Endoskope</translation>
    </message>
    <message>
        <source>Zakres badania insuflatora</source>
        <translation>Prüfumfang für Insufflatoren</translation>
    </message>
    <message>
        <source>Zakres badania urządzenia elektrochirurgicznego</source>
        <translation>Prüfumfang für HF-Chirurgiegeräte</translation>
    </message>
    <message>
        <source>Zakres pomiarów urządzenia z I klasą izolacji</source>
        <translation>Messumfang für Geräte der Schutzklasse I</translation>
    </message>
    <message>
        <source>Zakres pomiarów urządzenia z II klasą izolacji</source>
        <translation>Messumfang für Geräte der Schutzklasse II</translation>
    </message>
    <message>
        <source>Zakres pomiarów urządzenia z III klasą izolacji</source>
        <translation>Messumfang für Geräte der Schutzklasse III</translation>
    </message>
    <message>
        <source>Zakres pomiarów silnika elektrycznego - uzwojenia zwarte</source>
        <translation>Messumfang für Elektromotoren - Wicklungen kurzgeschlossen</translation>
    </message>
    <message>
        <source>Dodaj przewód 4-żyłowy (L1-L2-L3-PEN)</source>
        <translation>4-adrige Leitung hinzufügen (L1-L2-L3-PEN)</translation>
    </message>
    <message>
        <source>Dodaj przewód 5-żyłowy (L1-L2-L3-N-PE)</source>
        <translation>5-adrige Leitung hinzufügen (L1-L2-L3-N-PE)</translation>
    </message>
    <message>
        <source>Dodaj pomiary rezystancji izolacji transformatora</source>
        <translation>Isolationswiderstandsmessungen des Transformators hinzufügen</translation>
    </message>
    <message>
        <source>Dodaje zestaw pomiarów dla transformatora</source>
        <translation>Fügt einen Messsatz für einen Transformator hinzu</translation>
    </message>
    <message>
        <source>Dodaj pomiary rezystancji uzwojeń transformatora</source>
        <translation>Wicklungswiderstandsmessungen des Transformators hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj zestaw pomiarów transformatora Yyn</source>
        <translation>Messsatz für Transformator Yyn hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj zestaw pomiarów silnika SN</source>
        <translation>Messsatz für MS-Motor hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj przewód 4-żyłowy (L1-L2-L3-PE)</source>
        <translation>4-adrige Leitung hinzufügen (L1-L2-L3-PE)</translation>
    </message>
    <message>
        <source>Dodaj pomiar rezystancji izolacji transformatora suchego</source>
        <translation>Isolationswiderstandsmessung eines Trockentransformators hinzufügen</translation>
    </message>
    <message>
        <source>Oględziny odbiorowe instalacji elektrycznej</source>
        <translation>Abnahme-Sichtprüfung der elektrischen Anlage</translation>
    </message>
    <message>
        <source>Standardowe elementy oglądzien odbiorowych</source>
        <translation>Standardpunkte der Abnahme-Sichtprüfung</translation>
    </message>
    <message>
        <source>Oględziny baterii kondensatorów</source>
        <translation>Sichtprüfung von Kondensatorbatterien</translation>
    </message>
    <message>
        <source>Minimalny zakres oględzin baterii kondensatorów</source>
        <translation>Mindestumfang der Sichtprüfung von Kondensatorbatterien</translation>
    </message>
    <message>
        <source>Dodaj Wyniki pomiarów</source>
        <translation>Messergebnisse hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj Budynek</source>
        <translation>Gebäude hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj piętro</source>
        <translation>Stockwerk hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj mieszkanie</source>
        <translation>Wohnung hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj pomieszczenie</source>
        <translation>Raum hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj maszyny i urządzenia</source>
        <translation>Maschinen und Geräte hinzufügen</translation>
    </message>
    <message>
        <source>Dokument tekstowy</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <source>Zmień nazwę</source>
        <translation>Umbenennen</translation>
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
        <source>Automatyczne sortowanie</source>
        <translation>Automatisch sortieren</translation>
    </message>
    <message>
        <source>Automatyczne sortowanie struktury</source>
        <translation>Struktur automatisch sortieren</translation>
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
        <source>Wstaw podział strony</source>
        <translation>Seitenumbruch einfügen</translation>
    </message>
    <message>
        <source>Dodaj podział strony przed</source>
        <translation>Seitenumbruch davor einfügen</translation>
    </message>
    <message>
        <source>Usuń podział strony</source>
        <translation>Seitenumbruch entfernen</translation>
    </message>
    <message>
        <source>Kontynuuj bez dodania nowej strony</source>
        <translation>Ohne neue Seite fortfahren</translation>
    </message>
    <message>
        <source>Nie zmieniaj podziału stron</source>
        <translation>Seitenumbrüche nicht ändern</translation>
    </message>
    <message>
        <source>Nie zmieniaj, dziel zgodnie z formatem wydruku protokołu</source>
        <translation>Nicht ändern; gemäß Druckformat des Protokolls umbrechen</translation>
    </message>
    <message>
        <source>Dodaj do spisu treści</source>
        <translation>Zum Inhaltsverzeichnis hinzufügen</translation>
    </message>
    <message>
        <source>Dodaje tytuł do spisu treści</source>
        <translation>Fügt den Titel zum Inhaltsverzeichnis hinzu</translation>
    </message>
    <message>
        <source>Drukuj tytuł dokumentu</source>
        <translation>Dokumenttitel drucken</translation>
    </message>
    <message>
        <source>Drukuje tytuł przed dokumentem</source>
        <translation>Druckt den Titel vor dem Dokument</translation>
    </message>
    <message>
        <source>Edytuj dokument</source>
        <translation>Dokument bearbeiten</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Wytnij</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Wklej</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Grupa &quot;%1&quot; lub zakres standardowy</source>
        <translation>Gruppe „%1“ oder Standardumfang</translation>
    </message>
    <message>
        <source>Edytor tekstu oraz szablony</source>
        <translation>Texteditor und Vorlagen</translation>
    </message>
    <message>
        <source>W&amp;k:</source>
        <translation>W&amp;k:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Orzeczenie&lt;/b&gt;</source>
        <translation>&lt;b&gt;Beurteilung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ustawienia generowania pomiarów</source>
        <translation>Einstellungen der Messungserzeugung</translation>
    </message>
    <message>
        <source>Generuj pomiary 1-fazowe</source>
        <translation>Einphasige Messungen erzeugen</translation>
    </message>
    <message>
        <source>Generuj pomiary 1-fazowe zasilane z 3 faz</source>
        <translation>Einphasige Messungen mit Versorgung aus 3 Phasen erzeugen</translation>
    </message>
    <message>
        <source>Generuj pomiary 2-fazowe</source>
        <translation>Zweiphasige Messungen erzeugen</translation>
    </message>
    <message>
        <source>Generuj pomiary 3-fazowe</source>
        <translation>Dreiphasige Messungen erzeugen</translation>
    </message>
    <message>
        <source>Generuj pomiary 3 fazowe bez N</source>
        <translation>Dreiphasige Messungen ohne N erzeugen</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtListForm</name>
    <message>
        <source>&amp;Nowy protokół</source>
        <translation>&amp;Neues Protokoll</translation>
    </message>
    <message>
        <source>Dodaj nowy protokół</source>
        <translation>Neues Protokoll hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Kopiuj protokół</source>
        <translation>Protokoll &amp;kopieren</translation>
    </message>
    <message>
        <source>Kopiuj protokół</source>
        <translation>Protokoll kopieren</translation>
    </message>
    <message>
        <source>P&amp;odgląd wydruku</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Drukuj</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Drukuje</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Podgląd (stary)</source>
        <translation>Vorschau (alt)</translation>
    </message>
    <message>
        <source>Drukuj (stary)</source>
        <translation>Drucken (alt)</translation>
    </message>
    <message>
        <source>Usuń protokół</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>&amp;Zestawienie</source>
        <translation>&amp;Zusammenstellung</translation>
    </message>
    <message>
        <source>Oblicza zestawienie pomiarów</source>
        <translation>Berechnet die Zusammenstellung der Messungen</translation>
    </message>
    <message>
        <source>&amp;Ustaw nie wydrukowany</source>
        <translation>Als &amp;nicht gedruckt setzen</translation>
    </message>
    <message>
        <source>Zmieniastatus protokołu na nie wydrukowany</source>
        <translation>Setzt den Protokollstatus auf nicht gedruckt</translation>
    </message>
    <message>
        <source>Ustaw nie wydrukowany</source>
        <translation>Als nicht gedruckt setzen</translation>
    </message>
    <message>
        <source>&amp;Ustaw wydrukowany</source>
        <translation>Als &amp;gedruckt setzen</translation>
    </message>
    <message>
        <source>Zmieniastatus protokołu na wydrukowany</source>
        <translation>Setzt den Protokollstatus auf gedruckt</translation>
    </message>
    <message>
        <source>Oznacz jako wydrukowany</source>
        <translation>Als gedruckt markieren</translation>
    </message>
    <message>
        <source>Przenieś do archiwum</source>
        <translation>Ins Archiv verschieben</translation>
    </message>
    <message>
        <source>Przenosi protokoły do archiwum</source>
        <translation>Verschiebt die Protokolle ins Archiv</translation>
    </message>
    <message>
        <source>Przywróć z archiwum</source>
        <translation>Aus dem Archiv wiederherstellen</translation>
    </message>
    <message>
        <source>Przywraca protokoły z archiwum</source>
        <translation>Stellt die Protokolle aus dem Archiv wieder her</translation>
    </message>
    <message>
        <source>Kopiuj wiersze tabeli do schowka</source>
        <translation>Tabellenzeilen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Kopiuje zaznaczone wiersze tabeli do schowka</source>
        <translation>Kopiert die markierten Tabellenzeilen in die Zwischenablage</translation>
    </message>
    <message>
        <source>Napraw strukturę</source>
        <translation>Struktur reparieren</translation>
    </message>
    <message>
        <source>Naprawia zaginione węzły w strukturze</source>
        <translation>Repariert verlorene Knoten der Struktur</translation>
    </message>
    <message>
        <source>Kartoteka protokołów Narzędzia</source>
        <translation>Protokollkartei Werkzeuge</translation>
    </message>
    <message>
        <source>Zaznacz duplikaty (numer, data, typ)</source>
        <translation>Duplikate markieren (Nummer, Datum, Typ)</translation>
    </message>
    <message>
        <source>Zaznacza protokoły na podstawie numeru oraz daty</source>
        <translation>Markiert Protokolle nach Nummer und Datum</translation>
    </message>
    <message>
        <source>Pominięto protokoły otwarte w innej sesji: </source>
        <translation>Übersprungene, in einer anderen Sitzung geöffnete Protokolle: </translation>
    </message>
    <message>
        <source>Nie masz uprawnień do wszystkich operacji</source>
        <translation>Ihnen fehlen Rechte für einige Vorgänge</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do zmiany statusu</source>
        <translation>Sie dürfen den Status nicht ändern</translation>
    </message>
    <message>
        <source>Liczba znalezionych duplikatów: %1</source>
        <translation>Gefundene Duplikate: %1</translation>
    </message>
    <message>
        <source>Import z pliku XML</source>
        <translation>Import aus einer XML-Datei</translation>
    </message>
    <message>
        <source>Import z archiwum VORLIX+</source>
        <translation>Import aus einem VORLIX+-Archiv</translation>
    </message>
    <message>
        <source>Dodaj na podstawie archiwum</source>
        <translation>Aus einem Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Nowe protokoły na podstawie danych z miernika Benning ST</source>
        <translation>Neue Protokolle aus Daten des Messgeräts Benning ST</translation>
    </message>
    <message>
        <source>Import wyników z miernika Benning PAT ST</source>
        <translation>Ergebnisse aus dem Messgerät Benning PAT ST importieren</translation>
    </message>
    <message>
        <source>Import wyników z miernika Amprobe GT-900</source>
        <translation>Ergebnisse aus dem Messgerät Amprobe GT-900 importieren</translation>
    </message>
    <message>
        <source>Import wyników z miernika Megger PAT 400</source>
        <translation>Ergebnisse aus dem Messgerät Megger PAT 400 importieren</translation>
    </message>
    <message>
        <source>Import danych z programu Ploxen Tarvelo 2003</source>
        <translation>Daten aus Ploxen Tarvelo 2003 importieren</translation>
    </message>
    <message>
        <source>Eksport do pliku PDF</source>
        <translation>Export in eine PDF-Datei</translation>
    </message>
    <message>
        <source>Eksport do pliku Microsoft Excel</source>
        <translation>Export in eine Microsoft-Excel-Datei</translation>
    </message>
    <message>
        <source>Eksport do pliku Microsoft Word</source>
        <translation>Export in eine Microsoft-Word-Datei</translation>
    </message>
    <message>
        <source>Eksport do pliku XML</source>
        <translation>Export in eine XML-Datei</translation>
    </message>
    <message>
        <source>Transfer danych</source>
        <translation>Datenübertragung</translation>
    </message>
    <message>
        <source>Import danych pomiarowych</source>
        <translation>Import von Messdaten</translation>
    </message>
    <message>
        <source>Nie można otworzyć protokołu.</source>
        <translation>Das Protokoll kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Nie wszystkie protokoły zostały wyeksportowane.</source>
        <translation>Nicht alle Protokolle wurden exportiert.</translation>
    </message>
    <message>
        <source>&amp;Filtr daty</source>
        <translation>&amp;Datumsfilter</translation>
    </message>
    <message>
        <source>&amp;Wyłącz filtr</source>
        <translation>&amp;Filter aus</translation>
    </message>
    <message>
        <source>Okres nieokreślony</source>
        <translation>Beliebiger Zeitraum</translation>
    </message>
    <message>
        <source>&amp;Bieżący dzień</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>B&amp;ieżący tydzień</source>
        <translation>Diese &amp;Woche</translation>
    </message>
    <message>
        <source>Bieżą&amp;cy miesiąc</source>
        <translation>Dieser &amp;Monat</translation>
    </message>
    <message>
        <source>Bi&amp;eżący rok</source>
        <translation>Dieses &amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Dwolny okres</source>
        <translation>&amp;Beliebiger Zeitraum</translation>
    </message>
    <message>
        <source>Fi&amp;ltr zleceniodawcy</source>
        <translation>&amp;Auftraggeberfilter</translation>
    </message>
    <message>
        <source>W&amp;ybierz zleceniodawcę z listy</source>
        <translation>Auftraggeber aus der Liste &amp;wählen</translation>
    </message>
    <message>
        <source>Fil&amp;tr typu</source>
        <translation>&amp;Typfilter</translation>
    </message>
    <message>
        <source>W&amp;ybierz typ</source>
        <translation>Typ &amp;wählen</translation>
    </message>
    <message>
        <source>Filt&amp;r rodzaju</source>
        <translation>&amp;Artfilter</translation>
    </message>
    <message>
        <source>F&amp;iltr wydruku</source>
        <translation>&amp;Druckfilter</translation>
    </message>
    <message>
        <source>W&amp;ydrukowany</source>
        <translation>&amp;Gedruckt</translation>
    </message>
    <message>
        <source>&amp;Niewydrukowany</source>
        <translation>&amp;Nicht gedruckt</translation>
    </message>
    <message>
        <source>&amp;Status protokołu</source>
        <translation>Protokoll&amp;status</translation>
    </message>
    <message>
        <source>Wyłącz filtr</source>
        <translation>Filter aus</translation>
    </message>
    <message>
        <source>&amp;Edytuj protokół</source>
        <translation>Protokoll &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Edytuj protokół</source>
        <translation>Protokoll bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Archiwum</source>
        <translation>&amp;Archiv</translation>
    </message>
    <message>
        <source>Pokaż również protokoły przeniesione do archiwum</source>
        <translation>Auch archivierte Protokolle anzeigen</translation>
    </message>
    <message>
        <source>&amp;Odwież</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Odswież</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Filtruj</source>
        <translation>&amp;Filtern</translation>
    </message>
    <message>
        <source>Filtruj listę protokołów</source>
        <translation>Protokollliste filtern</translation>
    </message>
    <message>
        <source>&amp;Szukaj</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Szukaj i filtruj</source>
        <translation>Suchen und filtern</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zamknij panel wyszukiwania</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Protokoły dla obiektu</source>
        <translation>Protokolle des Objekts</translation>
    </message>
    <message>
        <source>Protokoły dla zleceniodawcy</source>
        <translation>Protokolle des Auftraggebers</translation>
    </message>
    <message>
        <source>Wyłącz filtry</source>
        <translation>Filter aus</translation>
    </message>
    <message>
        <source>Protokoły  - kartoteka protokołów zawiera protokoły z badań</source>
        <translation>Protokolle - die Protokollkartei enthält die Prüfprotokolle</translation>
    </message>
    <message>
        <source>Usuń rekord</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Szukaj:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source> prot.</source>
        <translation> Prot.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do edycji tego protokołu</source>
        <translation>Sie dürfen dieses Protokoll nicht bearbeiten</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć protokół nr %1?</source>
        <translation>Protokoll Nr. %1 löschen?</translation>
    </message>
    <message>
        <source> (liczba protokołów: %1)?</source>
        <translation> (Anzahl der Protokolle: %1)?</translation>
    </message>
    <message>
        <source>Zaimportowane protokoły: %1</source>
        <translation>Importierte Protokolle: %1</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Zapisano plik: %1</source>
        <translation>Datei gespeichert: %1</translation>
    </message>
    <message>
        <source>Zapisano pliki (%1) w folderze: %2</source>
        <translation>Dateien gespeichert (%1) im Ordner: %2</translation>
    </message>
    <message>
        <source>Eksport przerwano klawiszem Esc; nie wyeksportowano protokołów: %1.</source>
        <translation>Export mit Esc abgebrochen; nicht exportierte Protokolle: %1.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do usunięcia protokołów nr: %1</source>
        <translation>Sie dürfen folgende Protokolle nicht löschen: Nr. %1</translation>
    </message>
    <message>
        <source>Jesteś pewien, że chcesz usunąć ten protokół?</source>
        <translation>Sind Sie sicher, dass Sie dieses Protokoll löschen möchten?</translation>
    </message>
    <message>
        <source>nr %1 %2</source>
        <translation>Nr. %1 %2</translation>
    </message>
    <message>
        <source>Nie usunięto protokołu: %1.</source>
        <translation>Das Protokoll wurde nicht gelöscht: %1.</translation>
    </message>
    <message>
        <source>Nie usunięto %1 z %2 protokołów:</source>
        <translation>%1 von %2 Protokollen wurden nicht gelöscht:</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtListModel</name>
    <message>
        <source>Numer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Protokół wydrukowany</source>
        <translation>Protokoll gedruckt</translation>
    </message>
    <message>
        <source>Protokół w archiwum</source>
        <translation>Protokoll im Archiv</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Data protokołu</source>
        <translation>Protokolldatum</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Typ protokołu</source>
        <translation>Protokolltyp</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Standort</translation>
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
    <name>vorlix::TProtectionsView</name>
    <message>
        <source>Zabezpieczenia</source>
        <translation>Schutzorgane</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>vorlix::TRtfEditDlg</name>
    <message>
        <source>&amp;Pliki</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Wyczyść</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>W&amp;czytaj z pliku...</source>
        <translation>Aus Datei &amp;laden...</translation>
    </message>
    <message>
        <source>&amp;Zapisz jako plik</source>
        <translation>Als Datei &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Wytnij</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Kopiuj</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Wk&amp;lej</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Cofnij</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Ponów</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Szukaj</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Znajdź...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Znajdź &amp;następny</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Za&amp;mień...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <source>Wst&amp;aw szablon</source>
        <translation>&amp;Vorlage einfügen</translation>
    </message>
    <message>
        <source>&amp;Wstaw pole</source>
        <translation>&amp;Feld einfügen</translation>
    </message>
    <message>
        <source>Ws&amp;taw legendę</source>
        <translation>&amp;Legende einfügen</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Czcionka...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>&amp;Kolor tekstu...</source>
        <translation>Text&amp;farbe...</translation>
    </message>
    <message>
        <source>&amp;Pogrubienie</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>Ku&amp;rsywa</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>Po&amp;dkreślenie</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Indeks &amp;dolny</source>
        <translation>&amp;Tiefgestellt</translation>
    </message>
    <message>
        <source>Indeks &amp;górny</source>
        <translation>&amp;Hochgestellt</translation>
    </message>
    <message>
        <source>Do &amp;lewej</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Wyśrodkuj</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>Do &amp;prawej</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Wypunktowanie</source>
        <translation>&amp;Aufzählungszeichen</translation>
    </message>
    <message>
        <source>&amp;Numerowanie</source>
        <translation>&amp;Nummerierung</translation>
    </message>
    <message>
        <source>&amp;Zwiększ wcięcie</source>
        <translation>Einzug &amp;vergrößern</translation>
    </message>
    <message>
        <source>Z&amp;mniejsz wcięcie</source>
        <translation>Einzug ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Tabulatory...</source>
        <translation>&amp;Tabulatoren...</translation>
    </message>
    <message>
        <source>Zmi&amp;eń na małe litery</source>
        <translation>In &amp;Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Zmień n&amp;a WIELKIE litery</source>
        <translation>In &amp;GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>Wczytaj z pliku</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Zapisz jako plik</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Szukany tekst:</source>
        <translation>Gesuchter Text:</translation>
    </message>
    <message>
        <source>Zamień</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Zamień na:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Położenie tabulatorów w cm, oddzielone średnikami:</source>
        <translation>Tabulatorpositionen in cm, durch Semikolons getrennt:</translation>
    </message>
    <message>
        <source>Szkic lub zdjęcie (*.pdr *.bmp *.jpg *.png *.pdf);;Dokument tekstowy (*.rtf);;Dokument pdf (*.pdf)</source>
        <translation>Skizze oder Foto (*.pdr *.bmp *.jpg *.png *.pdf);;Textdokument (*.rtf);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Edytor tekstu</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>&amp;Zapisz i zamknij</source>
        <translation>&amp;Speichern und schließen</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Tytuł dokumentu</source>
        <translation>Dokument&amp;titel</translation>
    </message>
    <message>
        <source>Miejsce wydruku:</source>
        <translation>Druckposition:</translation>
    </message>
    <message>
        <source>Plik załączony do dokumentu - rysunek</source>
        <translation>An das Dokument angehängte Datei - Zeichnung</translation>
    </message>
    <message>
        <source>Usuń załącznik</source>
        <translation>Anhang entfernen</translation>
    </message>
    <message>
        <source>Dodaj załącznik</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>dd/MM/yy hh:mm:ss</source>
        <translation>dd.MM.yy hh:mm:ss</translation>
    </message>
    <message>
        <source>Edytor Tekstu</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Zapisać zmiany?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Tabulatory</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>&amp;Numer protokołu</source>
        <translation>Protokoll&amp;nummer</translation>
    </message>
    <message>
        <source>&amp;Data wydruku</source>
        <translation>&amp;Druckdatum</translation>
    </message>
    <message>
        <source>D&amp;ata pomiarów</source>
        <translation>D&amp;atum der Messungen</translation>
    </message>
    <message>
        <source>Da&amp;ta następnych pomiarów</source>
        <translation>Da&amp;tum der nächsten Messungen</translation>
    </message>
    <message>
        <source>&amp;Zleceniodawca - Nazwa</source>
        <translation>&amp;Auftraggeber - Name</translation>
    </message>
    <message>
        <source>Z&amp;leceniodawca - Adres</source>
        <translation>A&amp;uftraggeber - Anschrift</translation>
    </message>
    <message>
        <source>&amp;Obiekt - Nazwa</source>
        <translation>&amp;Objekt - Name</translation>
    </message>
    <message>
        <source>O&amp;biekt - Adres</source>
        <translation>O&amp;bjekt - Anschrift</translation>
    </message>
    <message>
        <source>Ob&amp;iekt - Napięcie</source>
        <translation>Ob&amp;jekt - Spannung</translation>
    </message>
    <message>
        <source>Opis t&amp;ypów pomiarów</source>
        <translation>Beschreibung der Mess&amp;arten</translation>
    </message>
    <message>
        <source>&amp;Rodzaj pomiarów</source>
        <translation>A&amp;rt der Messungen</translation>
    </message>
    <message>
        <source>&amp;Układ sieci</source>
        <translation>&amp;Netzsystem</translation>
    </message>
    <message>
        <source>Na&amp;pięcie Uo</source>
        <translation>Spannung U&amp;o</translation>
    </message>
    <message>
        <source>Napię&amp;cie Ul</source>
        <translation>Spannung U&amp;l</translation>
    </message>
    <message>
        <source>Po&amp;goda - opis</source>
        <translation>&amp;Wetter - Beschreibung</translation>
    </message>
    <message>
        <source>Pogoda - t&amp;emperatura</source>
        <translation>Wetter - T&amp;emperatur</translation>
    </message>
    <message>
        <source>W&amp;staw orzeczenie</source>
        <translation>Beurteilung ein&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Wykonawcy pomiarów</source>
        <translation>&amp;Prüfer</translation>
    </message>
    <message>
        <source>Wy&amp;konawca pomiarów nr 1</source>
        <translation>Prüfer Nr. &amp;1</translation>
    </message>
    <message>
        <source>Wykonawca po&amp;miarów nr 2</source>
        <translation>Prüfer Nr. &amp;2</translation>
    </message>
    <message>
        <source>Wykonawca pomiarów nr &amp;3</source>
        <translation>Prüfer Nr. &amp;3</translation>
    </message>
    <message>
        <source>Tabela %1</source>
        <translation>Tabelle %1</translation>
    </message>
</context>
<context>
    <name>vorlix::TTemplateListForm</name>
    <message>
        <source>Wybierz szablon</source>
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vorlix::TToolsEditDlg</name>
    <message>
        <source>Badanie elektronarzędzi</source>
        <translation>Prüfung von Elektrowerkzeugen</translation>
    </message>
    <message>
        <source>Klasa izolacji</source>
        <translation>Schutzklasse</translation>
    </message>
    <message>
        <source>Klasa izolacji:</source>
        <translation>Schutzklasse:</translation>
    </message>
    <message>
        <source>Zuzozad rezystancji izolacji: </source>
        <translation>Isolationswiderstandsmessung: </translation>
    </message>
    <message>
        <source>R obliczone</source>
        <translation>R berechnet</translation>
    </message>
    <message>
        <source>R wymagane</source>
        <translation>R gefordert</translation>
    </message>
    <message>
        <source>Izolacja podstawowa:</source>
        <translation>Basisisolierung:</translation>
    </message>
    <message>
        <source>Izolacja dodatkowa:</source>
        <translation>Zusätzliche Isolierung:</translation>
    </message>
    <message>
        <source>Oględziny: </source>
        <translation>Sichtprüfung: </translation>
    </message>
    <message>
        <source>Wynik oględzin zewnętrznych:</source>
        <translation>Ergebnis der äußeren Sichtprüfung:</translation>
    </message>
    <message>
        <source>Wynik oględzin wewnętrznych:</source>
        <translation>Ergebnis der inneren Sichtprüfung:</translation>
    </message>
    <message>
        <source>Bieg jałowy: </source>
        <translation>Leerlauf: </translation>
    </message>
    <message>
        <source>Sprawdzenie biegu jałowego:</source>
        <translation>Prüfung des Leerlaufs:</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>zmierzona [MΩ]</source>
        <translation>gemessen [MΩ]</translation>
    </message>
    <message>
        <source>wymagana [MΩ]</source>
        <translation>gefordert [MΩ]</translation>
    </message>
    <message>
        <source>R obliczone [Ω]</source>
        <translation>R berechnet [Ω]</translation>
    </message>
    <message>
        <source>R wymagane [Ω]</source>
        <translation>R gefordert [Ω]</translation>
    </message>
    <message>
        <source>Ciągłość przewodu PE</source>
        <translation>Durchgängigkeit des Schutzleiters</translation>
    </message>
    <message>
        <source>Pomiar rezystancji izolacji podstawowej i dodatkowej:</source>
        <translation>Isolationswiderstand der Basis- und Zusatzisolierung:</translation>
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
    <message>
        <source>Hasło użytkownika</source>
        <translation>Benutzerpasswort</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Bearbeiten</translation>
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
    <name>vorlix::report::Preparation</name>
    <message>
        <source>Przygotowywany jest właśnie inny wydruk. Poczekaj, aż się skończy, albo przerwij go klawiszem Esc.</source>
        <translation>Gerade wird ein anderer Ausdruck vorbereitet. Warten Sie, bis er fertig ist, oder brechen Sie ihn mit Esc ab.</translation>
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
    <message>
        <source>Zapisano plik: %1</source>
        <translation>Datei gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>vorlix::TTransfersListForm</name>
    <message>
        <source>Importy - kartoteka zawiera dane wczytane z mierników lub plików zewnętrznych</source>
        <translation>Importe - die Kartei enthält aus Messgeräten oder externen Dateien eingelesene Daten</translation>
    </message>
    <message>
        <source>Kartoteka transferów</source>
        <translation>Transferkartei</translation>
    </message>
    <message>
        <source>Z pliku...</source>
        <translation>Aus Datei...</translation>
    </message>
    <message>
        <source>Pobierz dane z pliku</source>
        <translation>Daten aus einer Datei einlesen</translation>
    </message>
    <message>
        <source>Z miernika...</source>
        <translation>Vom Messgerät...</translation>
    </message>
    <message>
        <source>Pobierz dane z miernika</source>
        <translation>Daten vom Messgerät herunterladen</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Przetwarzaj w protokół</source>
        <translation>In ein Protokoll übernehmen</translation>
    </message>
    <message>
        <source>Usuń transfer</source>
        <translation>Transfer löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Transfery</source>
        <translation>Transfers</translation>
    </message>
    <message>
        <source>Lista importów danych</source>
        <translation>Liste der Datenimporte</translation>
    </message>
    <message>
        <source>Lp.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Data importu</source>
        <translation>Importdatum</translation>
    </message>
    <message>
        <source>Opis zaimportowanych danych</source>
        <translation>Beschreibung der importierten Daten</translation>
    </message>
</context>
<context>
    <name>vorlix::TTransferEditForm</name>
    <message>
        <source>Typ</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>tabeli</source>
        <translation>typ</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Opis pomiaru</source>
        <translation>Messbeschreibung</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Dopasuj szerokość kolumn</source>
        <translation>Spaltenbreiten &amp;anpassen</translation>
    </message>
    <message>
        <source>Dopasuj szerokość tabeli</source>
        <translation>Tabelle an die Breite anpassen</translation>
    </message>
    <message>
        <source>&amp;Przypisz do tabel</source>
        <translation>Tabellen &amp;zuordnen</translation>
    </message>
    <message>
        <source>Przypisz automatycznie</source>
        <translation>Automatisch zuordnen</translation>
    </message>
    <message>
        <source>&amp;Wybierz tabele docelową</source>
        <translation>&amp;Zieltabelle wählen</translation>
    </message>
    <message>
        <source>Struktura</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Nie zapisano opisu transferu.</source>
        <translation>Die Transferbeschreibung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Ustaw typ tabeli pomiarowej</source>
        <translation>Messtabellentyp festlegen</translation>
    </message>
</context>
<context>
    <name>vorlix::TUpdateDlg</name>
    <message>
        <source>Aktualizacja danych</source>
        <translation>Datenaktualisierung</translation>
    </message>
    <message>
        <source>Szablony dokumentów</source>
        <translation>Dokumentvorlagen</translation>
    </message>
    <message>
        <source>Definicje zabezpieczeń</source>
        <translation>Schutzgerätedefinitionen</translation>
    </message>
    <message>
        <source>Normy oświetleniowe</source>
        <translation>Beleuchtungsnormen</translation>
    </message>
    <message>
        <source>Nazwa  dokumentu</source>
        <translation>Dokument-  name</translation>
    </message>
    <message>
        <source>Nazwa  producenta</source>
        <translation>Hersteller-  name</translation>
    </message>
    <message>
        <source>Ilość</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Tytuł normy</source>
        <translation>Titel der Norm</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Aktualizuj</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zaznacz, które szablony chcesz pobrać. Wstępnie zaznaczono nowe oraz brakujące szablony. Zaznaczenie istniejącego szablonu spowoduje jego nadpisanie.</source>
        <translation>Markieren Sie die Vorlagen, die heruntergeladen werden sollen. Neue und fehlende Vorlagen sind bereits markiert. Eine markierte vorhandene Vorlage wird überschrieben.</translation>
    </message>
    <message>
        <source>Zaznacz, które zabezpieczenia chcesz dodać. Istniejące zabezpieczenia nie zostaną zmienione.</source>
        <translation>Markieren Sie die Schutzgeräte, die hinzugefügt werden sollen. Vorhandene Geräte bleiben unverändert.</translation>
    </message>
    <message>
        <source>Zaznacz, które normy chcesz dodać. Wstępnie zaznaczono normy, których brak w bazie danych.</source>
        <translation>Markieren Sie die Normen, die hinzugefügt werden sollen. In der Datenbank fehlende Normen sind bereits markiert.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do zmiany kartoteki szablonów dokumentów.</source>
        <translation>Sie haben kein Recht, die Dokumentvorlagen zu ändern.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do zmiany kartoteki zabezpieczeń.</source>
        <translation>Sie haben kein Recht, die Schutzgeräte zu ändern.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do zmiany kartoteki norm oświetleniowych.</source>
        <translation>Sie haben kein Recht, die Beleuchtungsnormen zu ändern.</translation>
    </message>
    <message>
        <source>Serwer aktualizacji jest niedostępny. Poniżej są dane dostarczone z programem.</source>
        <translation>Der Aktualisierungsserver ist nicht erreichbar. Unten stehen die mit dem Programm gelieferten Daten.</translation>
    </message>
    <message>
        <source>Zaznacz dane, które chcesz dodać do bazy danych, i naciśnij &quot;Aktualizuj&quot;.</source>
        <translation>Markieren Sie die Daten, die der Datenbank hinzugefügt werden sollen, und drücken Sie &quot;Aktualisieren&quot;.</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasAddDlg</name>
    <message>
        <source>VORLIX+ Protokoły z pomiarów elektrycznych</source>
        <translation>VORLIX+ Protokolle elektrischer Messungen</translation>
    </message>
    <message>
        <source>Wstaw rekord</source>
        <translation>Datensatz einfügen</translation>
    </message>
    <message>
        <source>Wstaw nowy POMIAR powyżej bieżącej pozycji</source>
        <translation>Neue MESSUNG über der aktuellen Position einfügen</translation>
    </message>
    <message>
        <source>Wstaw nowy &amp;POMIAR poniżej bieżącej pozycji</source>
        <translation>Neue &amp;MESSUNG unter der aktuellen Position einfügen</translation>
    </message>
    <message>
        <source>Wstaw nowy OPIS powyżej bieżącej pozycji</source>
        <translation>Neue BESCHREIBUNG über der aktuellen Position einfügen</translation>
    </message>
    <message>
        <source>Wstaw nowy &amp;OPIS poniżej bieżącej pozycji</source>
        <translation>Neue &amp;BESCHREIBUNG unter der aktuellen Position einfügen</translation>
    </message>
    <message>
        <source>Dodawaj nowy pomiar poniżej bez pytania.</source>
        <translation>Neue Messungen ohne Rückfrage darunter einfügen.</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>vorlix::MeasMnip</name>
    <message>
        <source>wiersz %1, kolumna „%2”: „%3”</source>
        <translation>Zeile %1, Spalte „%2“: „%3“</translation>
    </message>
    <message>
        <source>oraz %1 innych</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Nie wklejono wartości, które nie są liczbami przyjmowanymi przez ich kolumnę:
%1</source>
        <translation>Diese eingefügten Werte wurden ausgelassen, da sie keine Zahlen sind, die ihre Spalte annimmt:
%1</translation>
    </message>
    <message>
        <source>brak wiersza z nazwami pól</source>
        <translation>die Zeile mit den Feldnamen fehlt</translation>
    </message>
    <message>
        <source>pole „%1” występuje dwa razy</source>
        <translation>das Feld „%1“ ist zweimal genannt</translation>
    </message>
    <message>
        <source>tabela nie ma pól: %1</source>
        <translation>die Tabelle hat keine Felder: %1</translation>
    </message>
    <message>
        <source>liczba komórek wiersza %1 (%2) nie zgadza się z liczbą nazw pól (%3)</source>
        <translation>Zeile %1 hat %2 Zellen für %3 Feldnamen</translation>
    </message>
    <message>
        <source>Wiersze ze schowka nie pasują do tej tabeli i nie zostały wklejone: %1.</source>
        <translation>Die Zeilen in der Zwischenablage passen nicht zu dieser Tabelle und wurden nicht eingefügt: %1.</translation>
    </message>
    <message>
        <source>„%1” nie jest poprawną liczbą całkowitą</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Błędna wartość!</source>
        <translation>Ungültiger Wert!</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasRndSetupDlg</name>
    <message>
        <source>Ustaw parametry dla wartości losowych</source>
        <translation>Parameter für Zufallswerte festlegen</translation>
    </message>
    <message>
        <source>Wartość bazowa </source>
        <translation>Basiswert </translation>
    </message>
    <message>
        <source>Wartość bazowa określa poziom wokół którego będą generowane wartości losowe.</source>
        <translation>Der Basiswert ist das Niveau, um das die Zufallswerte erzeugt werden.</translation>
    </message>
    <message>
        <source>Wykorzystaj wartość w pierwszej kolumnie jako wartość bazową</source>
        <translation>Wert der ersten Spalte als Basiswert verwenden</translation>
    </message>
    <message>
        <source>Zakres procentowy</source>
        <translation>Prozentbereich</translation>
    </message>
    <message>
        <source>Zakres procentowy wyraża o ile procent maksymalnie wygenerowana wartość może być większa lub mniejsza od wartości bazowej.</source>
        <translation>Der Prozentbereich gibt an, um wie viel Prozent ein erzeugter Wert höchstens über oder unter dem Basiswert liegen darf.</translation>
    </message>
    <message>
        <source>Liczba miejsc dziesiętnych</source>
        <translation>Dezimalstellen</translation>
    </message>
    <message>
        <source>Liczba miejsc dziesiętnych określa liczbę miejsc po przecinku wartości generowanych.</source>
        <translation>Die Anzahl der Nachkommastellen der erzeugten Werte.</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>vorlix::TWizard</name>
    <message>
        <source>Podłączenie wtykowe o prądzie znamionowym do 32A</source>
        <translation>Steckeranschluss bis 32 A Nennstrom</translation>
    </message>
    <message>
        <source>Podłączenie wtykowe o prądzie znamionowym większym niż 32A</source>
        <translation>Steckeranschluss über 32 A Nennstrom</translation>
    </message>
    <message>
        <source>Podłączenie stałe bez specjalnych środków</source>
        <translation>Festanschluss ohne besondere Maßnahmen</translation>
    </message>
    <message>
        <source>Podłączenie stałe ze wzmocnionym przewodem ochronnym</source>
        <translation>Festanschluss mit verstärktem Schutzleiter</translation>
    </message>
    <message>
        <source>Spawarka wg. PN-EN 60974-4</source>
        <translation>Schweißgerät nach PN-EN 60974-4</translation>
    </message>
    <message>
        <source>Określ sposób podłączenia spawarki</source>
        <translation>Wie ist das Schweißgerät angeschlossen?</translation>
    </message>
    <message>
        <source>Badanie przedłużacza według DIN VDE 0701-0702</source>
        <translation>Prüfung der Verlängerungsleitung nach DIN VDE 0701-0702</translation>
    </message>
    <message>
        <source>Określ długość przedłużacza [m]</source>
        <translation>Länge der Verlängerungsleitung [m]</translation>
    </message>
    <message>
        <source>Pomiar rezystancji uzwojeń transformatora</source>
        <translation>Wicklungswiderstand des Transformators</translation>
    </message>
    <message>
        <source>Wprowadź ilość zaczepów</source>
        <translation>Anzahl der Anzapfungen</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Zmień tytuł tabeli</source>
        <translation>Tabellentitel ändern</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty badania silnika - uzwojenia zwarte?</source>
        <translation>Die Punkte der Motorprüfung mit verbundenen Wicklungen hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów PAT zgodnie z VDE 0701-0702?</source>
        <translation>Die PAT-Messpunkte nach VDE 0701-0702 hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów endoskopu?</source>
        <translation>Die Messpunkte eines Endoskops hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów insuflatora?</source>
        <translation>Die Messpunkte eines Insufflators hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzanie elektrochirurgicznego?</source>
        <translation>Die Messpunkte eines elektrochirurgischen Geräts hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzanie w I klasie izolacji?</source>
        <translation>Die Messpunkte eines Geräts der Schutzklasse I hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzanie w II klasie izolacji?</source>
        <translation>Die Messpunkte eines Geräts der Schutzklasse II hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzanie w III klasie izolacji?</source>
        <translation>Die Messpunkte eines Geräts der Schutzklasse III hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzenia medycznego zgodnie z VDE 0751?</source>
        <translation>Die Messpunkte eines medizinischen Geräts nach VDE 0751 hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać standardowe elmenty oględzin baterii kondensatorów?</source>
        <translation>Die Standardpunkte der Besichtigung der Kondensatorbatterie hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać standardowe elmenty oględzin instalacji elektrycznej?</source>
        <translation>Die Standardpunkte der Besichtigung der elektrischen Anlage hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać standardowe elmenty oględzin odbiorowych instalacji elektrycznej?</source>
        <translation>Die Standardpunkte der Abnahmebesichtigung der elektrischen Anlage hinzufügen?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać standardowe elmenty przeglądu instalacji elektrycznej?</source>
        <translation>Die Standardpunkte der Überprüfung der elektrischen Anlage hinzufügen?</translation>
    </message>
</context>
<context>
    <name>vorlix::TWizardChoiceDlg</name>
    <message>
        <source>Anuluj</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>vorlix::reports::TProtPrintDlg</name>
    <message>
        <source>Drukowanie wielu protokołów</source>
        <translation>Druck von Protokollen</translation>
    </message>
    <message>
        <source>Drukuj wszystkie tabele</source>
        <translation>Alle Tabellen drucken</translation>
    </message>
    <message>
        <source>Drukuj Spis Treści</source>
        <translation>Inhaltsverzeichnis drucken</translation>
    </message>
    <message>
        <source>Wybierz tabele do wydrukowania:</source>
        <translation>Zu druckende Tabellen wählen:</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Opcje wydruku</source>
        <translation>Druck&amp;optionen</translation>
    </message>
    <message>
        <source>&amp;Podgląd wydruku</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Drukuj</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Wydruk jednego protokołu</source>
        <translation>Druck eines Protokolls</translation>
    </message>
    <message>
        <source>Wydruk wielu protokołów (%1)</source>
        <translation>Druck mehrerer Protokolle (%1)</translation>
    </message>
    <message>
        <source>Czy chcesz wydrukować zaznaczone protokoły?
Liczba protokołów do wydruku: %1 protokołów?</source>
        <translation>Möchten Sie die markierten Protokolle drucken?
Anzahl der zu druckenden Protokolle: %1 Protokolle?</translation>
    </message>
</context>
<context>
    <name>vorlix::TImportDlg</name>
    <message>
        <source>Kreator importu danych z miernika</source>
        <translation>Assistent für den Datenimport vom Messgerät</translation>
    </message>
    <message>
        <source>Port komunikacyjny</source>
        <translation>Kommunikationsanschluss</translation>
    </message>
    <message>
        <source>Producent miernika:</source>
        <translation>Hersteller des Messgeräts:</translation>
    </message>
    <message>
        <source>(Auto) - wyszukiwanie miernika</source>
        <translation>(Auto) - Messgerätesuche</translation>
    </message>
    <message>
        <source>Inna firma</source>
        <translation>Anderer Hersteller</translation>
    </message>
    <message>
        <source>Wybrany typ miernika...</source>
        <translation>Gewählter Messgerättyp...</translation>
    </message>
    <message>
        <source>Szukanie miernika...</source>
        <translation>Messgerät wird gesucht...</translation>
    </message>
    <message>
        <source>Parametry transmisji: </source>
        <translation>Übertragungsparameter: </translation>
    </message>
    <message>
        <source>Czytam komórkę nr 1</source>
        <translation>Lese Zelle Nr. 1</translation>
    </message>
    <message>
        <source>Przebieg transmisji: </source>
        <translation>Übertragungsverlauf: </translation>
    </message>
    <message>
        <source>Wybierz protokół</source>
        <translation>Protokoll wählen</translation>
    </message>
    <message>
        <source>Możesz zdecydować czy utworzyć nowy protokół, czy dodać importowane dane do istniejącego już protokołu.</source>
        <translation>Sie können ein neues Protokoll anlegen oder die importierten Daten einem vorhandenen Protokoll hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;Dodaj do istniejącego protokołu</source>
        <translation>Zu einem vorhandenen Protokoll &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Dodaj &amp;nowy protokół</source>
        <translation>&amp;Neues Protokoll hinzufügen</translation>
    </message>
    <message>
        <source>Uzupełnij wyniki w protokole, który został zapisany do miernika.</source>
        <translation>Ergebnisse im Protokoll ergänzen, das in das Messgerät geschrieben wurde.</translation>
    </message>
    <message>
        <source>Pomiń strukturę danych z miernika</source>
        <translation>Datenstruktur des Messgeräts überspringen</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Dalej &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Producent i model miernika: </source>
        <translation>Hersteller und Modell des Messgeräts: </translation>
    </message>
    <message>
        <source>Wybierz protokół z listy.</source>
        <translation>Wählen Sie ein Protokoll aus der Liste.</translation>
    </message>
    <message>
        <source>Nie zapisano danych pobranych z miernika.</source>
        <translation>Die vom Messgerät heruntergeladenen Daten wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Objekt</translation>
    </message>
</context>
<context>
    <name>vorlix::GridLayout</name>
    <message>
        <source>Obwód lub urządzenie</source>
        <translation>Stromkreis oder Gerät</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Oznaczenie</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Pierwsze doziemienie</source>
        <translation>Erster Erdschluss</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Typ zabezpieczenia</source>
        <translation>Schutzorgan</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Prąd znamionowy zabezpieczenia</source>
        <translation>Bemessungsstrom des Schutzorgans</translation>
    </message>
    <message>
        <source>Prąd zapewniający wyłączenie w wymaganym czasie</source>
        <translation>Strom, der die Abschaltung in der geforderten Zeit sicherstellt</translation>
    </message>
    <message>
        <source>Zmierzona wartość impoedancji pętli zwaria</source>
        <translation>Gemessene Schleifenimpedanz</translation>
    </message>
    <message>
        <source>Wymagana wartość impoedancji pętli zwaria</source>
        <translation>Geforderte Schleifenimpedanz</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Wilgotność</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Adres sygnału</source>
        <translation>Signaladresse</translation>
    </message>
    <message>
        <source>Azymut</source>
        <translation>Azimut</translation>
    </message>
    <message>
        <source>Azymut modułów względem południa</source>
        <translation>Azimut der Module gegenüber Süden</translation>
    </message>
    <message>
        <source>Bieg jałowy</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Ciągłość</source>
        <translation>Durchgängigkeit</translation>
    </message>
    <message>
        <source>Ciągłość PE</source>
        <translation>PE-Durchgängigkeit</translation>
    </message>
    <message>
        <source>Ciągłość przewodu ochronnego [Ω]</source>
        <translation>Durchgängigkeit des Schutzleiters [Ω]</translation>
    </message>
    <message>
        <source>Ciągłość przewodów|Ciągłość przewodu PE</source>
        <translation>Durchgängigkeit der Leiter|Durchgängigkeit des PE-Leiters</translation>
    </message>
    <message>
        <source>Ciągłość|R PE</source>
        <translation>Durchgängigkeit|R PE</translation>
    </message>
    <message>
        <source>Czas próby</source>
        <translation>Prüfdauer</translation>
    </message>
    <message>
        <source>Dopuszczalny prad upływu</source>
        <translation>Zulässiger Ableitstrom</translation>
    </message>
    <message>
        <source>Dopuszczalny prąd upływu</source>
        <translation>Zulässiger Ableitstrom</translation>
    </message>
    <message>
        <source>Element instalacji</source>
        <translation>Anlagenteil</translation>
    </message>
    <message>
        <source>Impedancja pętli zwarcia|Impedancja pętli zwarcia</source>
        <translation>Schleifenimpedanz|Schleifenimpedanz</translation>
    </message>
    <message>
        <source>Izolacja</source>
        <translation>Isolation</translation>
    </message>
    <message>
        <source>Klasa izolacji</source>
        <translation>Schutzklasse</translation>
    </message>
    <message>
        <source>Kąt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Kąt nachylenia modułów względem ziemi</source>
        <translation>Neigungswinkel der Module gegenüber dem Boden</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Miejsce pomiaru</source>
        <translation>Messort</translation>
    </message>
    <message>
        <source>Napięcie krokowe dopuszczalne</source>
        <translation>Zulässige Schrittspannung</translation>
    </message>
    <message>
        <source>Napięcie krokowe zmierzone</source>
        <translation>Gemessene Schrittspannung</translation>
    </message>
    <message>
        <source>Napięcie obwodu otwartego szeregu</source>
        <translation>Leerlaufspannung des Strangs</translation>
    </message>
    <message>
        <source>Napięcie probiercze</source>
        <translation>Prüfspannung</translation>
    </message>
    <message>
        <source>Napięcie rażenia dopuszczalne</source>
        <translation>Zulässige Berührungsspannung</translation>
    </message>
    <message>
        <source>Napięcie rażenia zmierzone</source>
        <translation>Gemessene Berührungsspannung</translation>
    </message>
    <message>
        <source>Napięcie zmierzone</source>
        <translation>Gemessene Spannung</translation>
    </message>
    <message>
        <source>Nasłonecznienie w czasie pomiaru</source>
        <translation>Einstrahlung während der Messung</translation>
    </message>
    <message>
        <source>Nazwa obwodu</source>
        <translation>Stromkreisname</translation>
    </message>
    <message>
        <source>Nazwa odbiornika</source>
        <translation>Verbrauchername</translation>
    </message>
    <message>
        <source>Nazwa urządzania</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Nazwa, nr fabryczny</source>
        <translation>Name, Seriennummer</translation>
    </message>
    <message>
        <source>Nazwa, typ, nr fabryczny</source>
        <translation>Name, Typ, Seriennummer</translation>
    </message>
    <message>
        <source>Nr zaczepu</source>
        <translation>Anzapfung Nr.</translation>
    </message>
    <message>
        <source>Obwód</source>
        <translation>Stromkreis</translation>
    </message>
    <message>
        <source>Ogl. wew.</source>
        <translation>Sichtpr. innen</translation>
    </message>
    <message>
        <source>Ogl. zewn.</source>
        <translation>Sichtpr. außen</translation>
    </message>
    <message>
        <source>Oględziny</source>
        <translation>Sichtprüfung</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Opis czynności lub nazwa mierzonego parametru</source>
        <translation>Tätigkeit oder Name der gemessenen Größe</translation>
    </message>
    <message>
        <source>Oznaczenie RCD</source>
        <translation>RCD-Bezeichnung</translation>
    </message>
    <message>
        <source>Oznaczenie badanego węża</source>
        <translation>Bezeichnung des geprüften Schlauchs</translation>
    </message>
    <message>
        <source>Oznaczenie kabla lub żyły</source>
        <translation>Bezeichnung des Kabels oder der Ader</translation>
    </message>
    <message>
        <source>Oznaczenie kabla, żyły lub powłoki</source>
        <translation>Bezeichnung des Kabels, der Ader oder des Mantels</translation>
    </message>
    <message>
        <source>Oznaczenie lampy</source>
        <translation>Leuchtenbezeichnung</translation>
    </message>
    <message>
        <source>Oznaczenie obwodu</source>
        <translation>Stromkreisbezeichnung</translation>
    </message>
    <message>
        <source>Oznaczenie szeregu</source>
        <translation>Strangbezeichnung</translation>
    </message>
    <message>
        <source>Oznacznie obwodu</source>
        <translation>Stromkreisbezeichnung</translation>
    </message>
    <message>
        <source>Pojemność zmierzona</source>
        <translation>Gemessene Kapazität</translation>
    </message>
    <message>
        <source>Polaryzacja</source>
        <translation>Polarität</translation>
    </message>
    <message>
        <source>Przedmiot oględzin</source>
        <translation>Gegenstand der Sichtprüfung</translation>
    </message>
    <message>
        <source>Przewody|Przekrój przewodów czynnych</source>
        <translation>Leiter|Querschnitt der aktiven Leiter</translation>
    </message>
    <message>
        <source>Przewody|Przekrój przewodów ochronnych PE</source>
        <translation>Leiter|Querschnitt der PE-Schutzleiter</translation>
    </message>
    <message>
        <source>Przewody|S</source>
        <translation>Leiter|S</translation>
    </message>
    <message>
        <source>Przewody|S PE</source>
        <translation>Leiter|S PE</translation>
    </message>
    <message>
        <source>Przewody|Ułożenie</source>
        <translation>Leiter|Verlegung</translation>
    </message>
    <message>
        <source>Przycisk TEST</source>
        <translation>Prüftaste</translation>
    </message>
    <message>
        <source>Przycisk
Test</source>
        <translation>Prüf-
taste</translation>
    </message>
    <message>
        <source>Prąd pomiarowy</source>
        <translation>Messstrom</translation>
    </message>
    <message>
        <source>Prąd ziemnozwarciowy</source>
        <translation>Erdschlussstrom</translation>
    </message>
    <message>
        <source>Prąd zwarciowy seregu</source>
        <translation>Kurzschlussstrom des Strangs</translation>
    </message>
    <message>
        <source>Punkt pomiaru</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>R60/R15 wymagane</source>
        <translation>R60/R15 gefordert</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód A1 - Obudowa</source>
        <translation>Isolationswiderstand Stromkreis A1 - Gehäuse</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód A2 - Obudowa</source>
        <translation>Isolationswiderstand Stromkreis A2 - Gehäuse</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód A2 - Obwód A2</source>
        <translation>Isolationswiderstand Stromkreis A2 - Stromkreis A2</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód spawania - Obudowa</source>
        <translation>Isolationswiderstand Schweißstromkreis - Gehäuse</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód spawania - Obwód sterowania</source>
        <translation>Isolationswiderstand Schweißstromkreis - Steuerstromkreis</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód sterowania - Obudowa</source>
        <translation>Isolationswiderstand Steuerstromkreis - Gehäuse</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód wejściowy - Obwód spawania</source>
        <translation>Isolationswiderstand Eingangsstromkreis - Schweißstromkreis</translation>
    </message>
    <message>
        <source>Rezystancja izolacji modułów PV</source>
        <translation>Isolationswiderstand der PV-Module</translation>
    </message>
    <message>
        <source>Rezystancja izolacji|R L-L</source>
        <translation>Isolationswiderstand|R L-L</translation>
    </message>
    <message>
        <source>Rezystancja izolacji|R L-PE</source>
        <translation>Isolationswiderstand|R L-PE</translation>
    </message>
    <message>
        <source>Rezystancja izolacji|Rezystancja izolacji L-L</source>
        <translation>Isolationswiderstand|Isolationswiderstand L-L</translation>
    </message>
    <message>
        <source>Rezystancja izolacji|Rezystancja izolacji L-PE</source>
        <translation>Isolationswiderstand|Isolationswiderstand L-PE</translation>
    </message>
    <message>
        <source>Rezystancja wymagana</source>
        <translation>Geforderter Widerstand</translation>
    </message>
    <message>
        <source>Rezystancji izolacji po 15 sekundach</source>
        <translation>Isolationswiderstand nach 15 Sekunden</translation>
    </message>
    <message>
        <source>Rezystancji izolacji po 60 sekundach</source>
        <translation>Isolationswiderstand nach 60 Sekunden</translation>
    </message>
    <message>
        <source>Rezystancji wewnętrzna maksymalnie dopuszczalna</source>
        <translation>Höchstzulässiger Innenwiderstand</translation>
    </message>
    <message>
        <source>Rezystancji wewnętrzna zmierzona</source>
        <translation>Gemessener Innenwiderstand</translation>
    </message>
    <message>
        <source>Rodzaj oświetlenia</source>
        <translation>Beleuchtungsart</translation>
    </message>
    <message>
        <source>Rodzaj przewodu</source>
        <translation>Leitertyp</translation>
    </message>
    <message>
        <source>Schemat Połączeń|Koniec</source>
        <translation>Anschlussplan|Ende</translation>
    </message>
    <message>
        <source>Schemat Połączeń|Początek</source>
        <translation>Anschlussplan|Anfang</translation>
    </message>
    <message>
        <source>Selektywny</source>
        <translation>Selektiv</translation>
    </message>
    <message>
        <source>Sposób ułożenia przewodów|Sposób ułożenia przewodów</source>
        <translation>Verlegeart|Verlegeart der Leiter</translation>
    </message>
    <message>
        <source>Sprawdzenie polaryzacji</source>
        <translation>Polaritätsprüfung</translation>
    </message>
    <message>
        <source>Temperatura modułów PV</source>
        <translation>Temperatur der PV-Module</translation>
    </message>
    <message>
        <source>Temperatura oleju</source>
        <translation>Öltemperatur</translation>
    </message>
    <message>
        <source>Temperatura otoczenia</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Temperatura zmierzona</source>
        <translation>Gemessene Temperatur</translation>
    </message>
    <message>
        <source>Typ akumulatora/przeznaczenie</source>
        <translation>Akkutyp/Verwendung</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Wartość dopuszczalna Re</source>
        <translation>Zulässiger Wert von Re</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|In</source>
        <translation>Überstromschutz|In</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Iz</source>
        <translation>Überstromschutz|Iz</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Prąd znamionowy zabezpieczenia</source>
        <translation>Überstromschutz|Bemessungsstrom der Schutzeinrichtung</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Typ</source>
        <translation>Überstromschutz|Typ</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Typ zabezpieczenia nadprądowego</source>
        <translation>Überstromschutz|Typ der Überstromschutzeinrichtung</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Zwarciowa zdolność łączeniowa</source>
        <translation>Überstromschutz|Kurzschlussschaltvermögen</translation>
    </message>
    <message>
        <source>Zabezpieczenie różnicowoprądowe|Czas zadziałania RCD przy prądzie 1xIdn</source>
        <translation>Fehlerstromschutz|Auslösezeit des RCD bei 1xIdn</translation>
    </message>
    <message>
        <source>Zabezpieczenie różnicowoprądowe|Czas zadziałania RCD przy prądzie 5xIdn</source>
        <translation>Fehlerstromschutz|Auslösezeit des RCD bei 5xIdn</translation>
    </message>
    <message>
        <source>Zabezpieczenie różnicowoprądowe|Sprawdzenie przycisku Test</source>
        <translation>Fehlerstromschutz|Prüfung der Prüftaste</translation>
    </message>
    <message>
        <source>Zabezpieczenie różnicowoprądowe|Znamionowy prąd różnicowy</source>
        <translation>Fehlerstromschutz|Bemessungsdifferenzstrom</translation>
    </message>
    <message>
        <source>Zależność</source>
        <translation>Beziehung</translation>
    </message>
    <message>
        <source>Zmierzona</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Zmierzona wartość rezystancji</source>
        <translation>Gemessener Widerstand</translation>
    </message>
    <message>
        <source>Zmierzony prąd upływu</source>
        <translation>Gemessener Ableitstrom</translation>
    </message>
    <message>
        <source>Zmierzony ustalony prąd upływu w ostatnich 4 minutach</source>
        <translation>Gemessener stationärer Ableitstrom in den letzten 4 Minuten</translation>
    </message>
    <message>
        <source>Zuzozad dla kombinacji par|ACR</source>
        <translation>Paarkombinationen|ACR</translation>
    </message>
    <message>
        <source>Zuzozad dla kombinacji par|Przesłuch</source>
        <translation>Paarkombinationen|Übersprechen</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Długość</source>
        <translation>Einzelne Adernpaare|Länge</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Impedancja</source>
        <translation>Einzelne Adernpaare|Impedanz</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Pojemność</source>
        <translation>Einzelne Adernpaare|Kapazität</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Rezystancja</source>
        <translation>Einzelne Adernpaare|Widerstand</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Tłumienność</source>
        <translation>Einzelne Adernpaare|Dämpfung</translation>
    </message>
    <message>
        <source>[Tak/Nie]</source>
        <translation>[Ja/Nein]</translation>
    </message>
    <message>
        <source>jednostka</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>pomiaru</source>
        <translation>der Messung</translation>
    </message>
    <message>
        <source>wymagana</source>
        <translation>gefordert</translation>
    </message>
    <message>
        <source>Rezystancja izolacji</source>
        <translation>Isolationswiderstand</translation>
    </message>
    <message>
        <source>Rezystancja izolacji pomiędzy rozwartymi stykami Rss</source>
        <translation>Isolationswiderstand zwischen den offenen Kontakten Rss</translation>
    </message>
    <message>
        <source>Rezystancja styków rozwartych Rsk</source>
        <translation>Widerstand der offenen Kontakte Rsk</translation>
    </message>
    <message>
        <source>Rezystancja styków zwartych Rstyk</source>
        <translation>Widerstand der geschlossenen Kontakte Rstyk</translation>
    </message>
    <message>
        <source>Zmierzona moc|PL1</source>
        <translation>Gemessene Leistung|PL1</translation>
    </message>
    <message>
        <source>Zmierzona pojemność|QL1</source>
        <translation>Gemessene Kapazität|QL1</translation>
    </message>
    <message>
        <source>Zmierzona rezystancja stycznika|RL1</source>
        <translation>Gemessener Schützwiderstand|RL1</translation>
    </message>
    <message>
        <source>Zmierzony czas rozładowania|tL1</source>
        <translation>Gemessene Entladezeit|tL1</translation>
    </message>
    <message>
        <source>Zmierzona moc|PL2</source>
        <translation>Gemessene Leistung|PL2</translation>
    </message>
    <message>
        <source>Zmierzona pojemność|QL2</source>
        <translation>Gemessene Kapazität|QL2</translation>
    </message>
    <message>
        <source>Zmierzona rezystancja stycznika|RL2</source>
        <translation>Gemessener Schützwiderstand|RL2</translation>
    </message>
    <message>
        <source>Zmierzony czas rozładowania|tL2</source>
        <translation>Gemessene Entladezeit|tL2</translation>
    </message>
    <message>
        <source>Zmierzona moc|PL3</source>
        <translation>Gemessene Leistung|PL3</translation>
    </message>
    <message>
        <source>Zmierzona pojemność|QL3</source>
        <translation>Gemessene Kapazität|QL3</translation>
    </message>
    <message>
        <source>Zmierzona rezystancja stycznika|RL3</source>
        <translation>Gemessener Schützwiderstand|RL3</translation>
    </message>
    <message>
        <source>Zmierzony czas rozładowania|tL3</source>
        <translation>Gemessene Entladezeit|tL3</translation>
    </message>
</context>
<context>
    <name>vorlix::TTesterInDlg</name>
    <message>
        <source>Aby wybrać, które pomiary zaimportować, zmień zaznaczenie pierwszej kolumny.</source>
        <translation>Um die zu importierenden Messungen zu wählen, ändern Sie die Markierung in der ersten Spalte.</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Odznacz wszystko</source>
        <translation>Keine markieren</translation>
    </message>
    <message>
        <source>Odwróć zaznaczenie</source>
        <translation>Markierung umkehren</translation>
    </message>
</context>
<context>
    <name>vorlix::TAmprobeInDlg</name>
    <message>
        <source>Import z miernika Amprobe</source>
        <translation>Import von einem Amprobe-Prüfgerät</translation>
    </message>
    <message>
        <source>Otwórz inny plik...</source>
        <translation>Andere Datei öffnen...</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Auftraggeber</translation>
    </message>
    <message>
        <source>Identyfikator obiektu</source>
        <translation>Objektkennung</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Wykonawca</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Plik z miernika Amprobe</source>
        <translation>Amprobe-Prüfgerätedatei</translation>
    </message>
</context>
<context>
    <name>vorlix::TBenningInDlg</name>
    <message>
        <source>Import z miernika Benning ST 750</source>
        <translation>Import von einem Benning ST 750-Prüfgerät</translation>
    </message>
    <message>
        <source>Otwórz inną bazę...</source>
        <translation>Andere Datenbank öffnen...</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Identyfikator urządzenia</source>
        <translation>Gerätekennung</translation>
    </message>
    <message>
        <source>Nr seryjny urządzenia</source>
        <translation>Seriennr. des Geräts</translation>
    </message>
    <message>
        <source>Pliki bazy danych Benning ST 750 (*.sdf, Microsoft SQL Server Compact) nie są obsługiwane w tej wersji programu.</source>
        <translation>Benning ST 750-Datenbankdateien (*.sdf, Microsoft SQL Server Compact) werden in dieser Programmversion nicht unterstützt.</translation>
    </message>
    <message>
        <source>Plik bazy danych Benning ST 755</source>
        <translation>Benning ST 755-Datenbankdatei</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeggerInDlg</name>
    <message>
        <source>Import z miernika Megger PAT 450</source>
        <translation>Import von einem Megger PAT 450-Prüfgerät</translation>
    </message>
    <message>
        <source>Otwórz inną bazę...</source>
        <translation>Andere Datenbank öffnen...</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Prüfdatum</translation>
    </message>
    <message>
        <source>Identyfikator urządzenia</source>
        <translation>Gerätekennung</translation>
    </message>
    <message>
        <source>Nr seryjny urządzenia</source>
        <translation>Seriennr. des Geräts</translation>
    </message>
    <message>
        <source>Plik z miernika Megger PAT 450</source>
        <translation>Megger PAT 450-Prüfgerätedatei</translation>
    </message>
</context>
<context>
    <name>vorlix::TExportDlg</name>
    <message>
        <source>Eksport struktury do miernika</source>
        <translation>Strukturexport zum Messgerät</translation>
    </message>
    <message>
        <source>Port komunikacyjny</source>
        <translation>Kommunikationsanschluss</translation>
    </message>
    <message>
        <source>Zakres danych </source>
        <translation>Datenumfang </translation>
    </message>
    <message>
        <source>Wyślij identyfikatory strukury (umożliwia wczytanie danych do tego sameg protokołu)</source>
        <translation>Strukturkennungen senden (Daten können in dasselbe Protokoll zurückgelesen werden)</translation>
    </message>
    <message>
        <source>Wyślij również obwody z tabel pomiarowych</source>
        <translation>Auch die Stromkreise der Messtabellen senden</translation>
    </message>
    <message>
        <source>Źródło do opisania obwodów w mierniku</source>
        <translation>Quelle der Stromkreisnamen im Messgerät</translation>
    </message>
    <message>
        <source>Symobl</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Nazwa obwodu</source>
        <translation>Stromkreisname</translation>
    </message>
    <message>
        <source>Przebieg transmisji: </source>
        <translation>Übertragungsverlauf: </translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Prześlij &gt;</source>
        <translation>Senden &gt;</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>vorlix::TZelkOpenDlg</name>
    <message>
        <source>Dodawanie protokołu na podstawie danych z programu Tarvelo</source>
        <translation>Protokoll aus den Daten des Programms Tarvelo hinzufügen</translation>
    </message>
    <message>
        <source>Szczegółowe dane wybranego protokołu: </source>
        <translation>Details des gewählten Protokolls: </translation>
    </message>
    <message>
        <source>Proszę czekać</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wróć</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Nazwa skrócona:   </source>
        <translation>Kurzname:   </translation>
    </message>
    <message>
        <source>Numer kolejny:   </source>
        <translation>Laufende Nummer:   </translation>
    </message>
    <message>
        <source>Data wykonania:   </source>
        <translation>Ausführungsdatum:   </translation>
    </message>
    <message>
        <source>Użytkownik obiektu:   </source>
        <translation>Nutzer des Objekts:   </translation>
    </message>
    <message>
        <source>Miejsce pomiarów:   </source>
        <translation>Messort:   </translation>
    </message>
    <message>
        <source>Rok:   </source>
        <translation>Jahr:   </translation>
    </message>
    <message>
        <source>Grupa:   </source>
        <translation>Gruppe:   </translation>
    </message>
    <message>
        <source>Nie znaleziono protokołu lub wybrano więcej niż jeden! </source>
        <translation>Kein Protokoll gefunden oder mehr als eines gewählt! </translation>
    </message>
    <message>
        <source>Standardowo należy szukać w %1</source>
        <translation>Standardmäßig in %1 suchen</translation>
    </message>
    <message>
        <source>Protokół %1 z %2</source>
        <translation>Protokoll %1 von %2</translation>
    </message>
    <message>
        <source>Zakończono wczytywanie danych.</source>
        <translation>Einlesen der Daten beendet.</translation>
    </message>
</context>
<context>
    <name>vorlix::TMetrelInDlg</name>
    <message>
        <source>Import bazy Metrel ES Manager</source>
        <translation>Metrel ES Manager-Datenbank importieren</translation>
    </message>
    <message>
        <source>Otwórz inną bazę...</source>
        <translation>Andere Datenbank öffnen...</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pliki programu Metrel ES Manager</source>
        <translation>Metrel ES Manager-Dateien</translation>
    </message>
    <message>
        <source>Plik bazy: </source>
        <translation>Datenbankdatei: </translation>
    </message>
    <message>
        <source>Baza utworzona przez: </source>
        <translation>Datenbank erstellt von: </translation>
    </message>
    <message>
        <source>Data zapisu: </source>
        <translation>Gespeichert am: </translation>
    </message>
    <message>
        <source>Właściciel bazy: </source>
        <translation>Datenbankbesitzer: </translation>
    </message>
    <message>
        <source>Mierniki: </source>
        <translation>Messgeräte: </translation>
    </message>
</context>
<context>
    <name>vorlix::PortBox</name>
    <message>
        <source>Wybierz port z listy albo wpisz ścieżkę urządzenia portu, np. /dev/ttyUSB0 lub /dev/rfcomm0.</source>
        <translation>Wählen Sie einen Anschluss aus der Liste oder geben Sie den Gerätepfad des Anschlusses ein, z. B. /dev/ttyUSB0 oder /dev/rfcomm0.</translation>
    </message>
</context>
<context>
    <name>vorlix::printout::PrintoutRunner</name>
    <message>
        <source>Nie można rozpocząć wydruku: nie wybrano drukarki albo w systemie nie ma żadnej drukarki.</source>
        <translation>Der Druck kann nicht beginnen: Es ist kein Drucker gewählt oder im System ist kein Drucker vorhanden.</translation>
    </message>
    <message>
        <source>Nie można rozpocząć wydruku: drukarka „%1” jest niedostępna.</source>
        <translation>Der Druck kann nicht beginnen: Der Drucker „%1“ ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Wybierz znowu „Drukuj” (na liście protokołów albo w edytorze protokołu), w oknie wydruku naciśnij „Opcje wydruku” i wybierz inną drukarkę albo wydruk do pliku PDF.</source>
        <translation>Wählen Sie erneut „Drucken“ (in der Protokollliste oder im Protokolleditor), drücken Sie im Druckfenster „Druckoptionen“ und wählen Sie einen anderen Drucker oder den Druck in eine PDF-Datei.</translation>
    </message>
</context>
<context>
    <name>vorlix::TypedNumber</name>
    <message>
        <source>&quot;%1&quot; nie jest liczbą. Wpisz liczbę, np. %2.</source>
        <translation>&quot;%1&quot; ist keine Zahl. Geben Sie eine Zahl ein, z. B. %2.</translation>
    </message>
</context>
<context>
    <name>vorlix::OswTypes</name>
    <message>
        <source>Linia opisowa</source>
        <translation>Beschreibungszeile</translation>
    </message>
    <message>
        <source>Oświetlenie ogólne</source>
        <translation>Allgemeinbeleuchtung</translation>
    </message>
    <message>
        <source>Oświetlenie stanowiska - obszar zadania</source>
        <translation>Arbeitsplatzbeleuchtung - Bereich der Sehaufgabe</translation>
    </message>
    <message>
        <source>Oświetlenie stanowiska - obszar bezpośredniego otoczenia</source>
        <translation>Arbeitsplatzbeleuchtung - unmittelbarer Umgebungsbereich</translation>
    </message>
    <message>
        <source>Oświetlenie stanowiska - obszar tła</source>
        <translation>Arbeitsplatzbeleuchtung - Hintergrundbereich</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne zapasowe</source>
        <translation>Ersatzbeleuchtung</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne - droga ewakuacyjna, środek</source>
        <translation>Notbeleuchtung - Rettungsweg, Mittellinie</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne - droga ewakuacyjna, pas środkowy</source>
        <translation>Notbeleuchtung - Rettungsweg, Mittelstreifen</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne - strefa otwarta</source>
        <translation>Notbeleuchtung - Antipanikbereich</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne - strefa wysokiego ryzyka</source>
        <translation>Notbeleuchtung - Arbeitsplatz mit besonderer Gefährdung</translation>
    </message>
    <message>
        <source>Oświetlenie urządzeń PPOŻ</source>
        <translation>Beleuchtung der Brandschutzeinrichtungen</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Obszar zadania</source>
        <translation>Bereich der Sehaufgabe</translation>
    </message>
    <message>
        <source>obszar bezpośredniego otoczenia</source>
        <translation>unmittelbarer Umgebungsbereich</translation>
    </message>
    <message>
        <source>Obszar tła</source>
        <translation>Hintergrundbereich</translation>
    </message>
    <message>
        <source>Awaryjne zapasowe</source>
        <translation>Ersatzbeleuchtung</translation>
    </message>
    <message>
        <source>Droga ewakuacyjna - środek</source>
        <translation>Rettungsweg - Mittellinie</translation>
    </message>
    <message>
        <source>Droga ewakuacyjna - pas środkowy</source>
        <translation>Rettungsweg - Mittelstreifen</translation>
    </message>
    <message>
        <source>Strefa otwarta</source>
        <translation>Antipanikbereich</translation>
    </message>
    <message>
        <source>Strefa wysokiego ryzyka</source>
        <translation>Arbeitsplatz mit besonderer Gefährdung</translation>
    </message>
</context>
<context>
    <name>vorlix::GridText</name>
    <message>
        <source>Eśr</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Lśr</source>
        <translation>Lm</translation>
    </message>
</context>
<context>
    <name>vorlix::TableTitles</name>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji instalacji TNC</source>
        <translation>Isolationswiderstand der TNC-Anlage</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji instalacji TNS</source>
        <translation>Isolationswiderstand der TNS-Anlage</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji instalacji IT</source>
        <translation>Isolationswiderstand der IT-Anlage</translation>
    </message>
    <message>
        <source>Wyniki pomiarów skuteczności samoczynnego wyłączenia zasilania</source>
        <translation>Wirksamkeit der automatischen Abschaltung der Stromversorgung</translation>
    </message>
    <message>
        <source>Wyniki z badania wyłączników różnicowoprądowych</source>
        <translation>Prüfung der Fehlerstrom-Schutzschalter</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów obwodów piorunochronnych i uziomów</source>
        <translation>Messungen an Blitzschutzanlagen und Erdern</translation>
    </message>
    <message>
        <source>Wyniki pomiarów z badania kabli</source>
        <translation>Kabelprüfung</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów natężenia oświetlenia</source>
        <translation>Beleuchtungsstärkemessungen</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów elektronarzędzi</source>
        <translation>Messungen an Elektrowerkzeugen</translation>
    </message>
    <message>
        <source>Wyniki z badań spawarek</source>
        <translation>Prüfung der Schweißgeräte</translation>
    </message>
    <message>
        <source>Wyniki sprawdzenia ciągłości przewodów ochronnych oraz połączeń wyrównawczych</source>
        <translation>Durchgängigkeit der Schutz- und Potentialausgleichsleiter</translation>
    </message>
    <message>
        <source>Wyniki badania odbiorników chronionych wyłącznikami róznicowoprądowymi</source>
        <translation>Durch Fehlerstrom-Schutzschalter geschützte Verbraucher</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów sieci LAN</source>
        <translation>LAN-Messungen</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów uziomów</source>
        <translation>Erdermessungen</translation>
    </message>
    <message>
        <source>Oględziny instalacji elektrycznej</source>
        <translation>Sichtprüfung der elektrischen Anlage</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji urządzeń elektroenergetycznych</source>
        <translation>Isolationswiderstand der Starkstromgeräte</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji węży nalewczych</source>
        <translation>Widerstand der Füllschläuche</translation>
    </message>
    <message>
        <source>Wyniki z badania styczników i przekaźników</source>
        <translation>Prüfung der Schütze und Relais</translation>
    </message>
    <message>
        <source>Wyniki z badania wyłączników</source>
        <translation>Prüfung der Leistungsschalter</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji</source>
        <translation>Isolationswiderstand</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji podłóg i ścian</source>
        <translation>Widerstand von Fußböden und Wänden</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów urządzeń elektrycznych</source>
        <translation>Messungen an elektrischen Geräten</translation>
    </message>
    <message>
        <source>Badanie sprzętu ochronnego</source>
        <translation>Prüfung der Schutzausrüstung</translation>
    </message>
    <message>
        <source>Badanie czasu działania oświetlenia awaryjnego</source>
        <translation>Prüfung der Betriebsdauer der Notbeleuchtung</translation>
    </message>
    <message>
        <source>Badanie luminancji dróg</source>
        <translation>Prüfung der Straßenleuchtdichte</translation>
    </message>
    <message>
        <source>Badanie rezystancji izolacji transformatora</source>
        <translation>Prüfung des Isolationswiderstands des Transformators</translation>
    </message>
    <message>
        <source>Badanie rezystancji uzwojeń transformatora</source>
        <translation>Prüfung des Wicklungswiderstands des Transformators</translation>
    </message>
    <message>
        <source>Badanie rezystywności gruntu</source>
        <translation>Prüfung des spezifischen Erdwiderstands</translation>
    </message>
    <message>
        <source>Badanie napięcia rażenia krokowego</source>
        <translation>Prüfung der Schrittspannung</translation>
    </message>
    <message>
        <source>Badanie napięcia rażenia dotykowego</source>
        <translation>Prüfung der Berührungsspannung</translation>
    </message>
    <message>
        <source>Badanie impedancji linii</source>
        <translation>Prüfung der Leitungsimpedanz</translation>
    </message>
    <message>
        <source>Badanie ciągłości przewodów</source>
        <translation>Prüfung der Durchgängigkeit der Leiter</translation>
    </message>
    <message>
        <source>Próba napięciowa kabla</source>
        <translation>Spannungsprüfung des Kabels</translation>
    </message>
    <message>
        <source>Sprawdzenie instalacji elektrycznej</source>
        <translation>Prüfung der elektrischen Anlage</translation>
    </message>
    <message>
        <source>Badanie instalacji fotowoltaicznej</source>
        <translation>Prüfung der Photovoltaikanlage</translation>
    </message>
    <message>
        <source>Badanie akumulatorów</source>
        <translation>Prüfung der Akkumulatoren</translation>
    </message>
    <message>
        <source>Dokument tekstowy</source>
        <translation>Textdokument</translation>
    </message>
    <message>
        <source>Badanie baterii kondensatorów</source>
        <translation>Prüfung der Kondensatorbatterie</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>vorlix::TServerWaitDlg</name>
    <message>
        <source>Serwer bazy danych nie odpowiada od %1 s. Program czeka na jego odpowiedź.</source>
        <translation>Der Datenbankserver antwortet seit %1 s nicht. Das Programm wartet auf seine Antwort.</translation>
    </message>
    <message>
        <source>Przerwanie oczekiwania nie zmieni niczego w bazie danych; zmiany w edytorze pozostaną. Połączenie z serwerem zostanie nawiązane na nowo przy następnej pracy.</source>
        <translation>Das Abbrechen des Wartens ändert nichts in der Datenbank; Änderungen im Editor bleiben erhalten. Die Verbindung zum Server wird bei der nächsten Arbeit neu aufgebaut.</translation>
    </message>
    <message>
        <source>&amp;Przerwij oczekiwanie</source>
        <translation>Warten &amp;abbrechen</translation>
    </message>
</context>
<context>
    <name>ChangedRecordNotice</name>
    <message>
        <source>(puste)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>%1 zmienił w międzyczasie inny użytkownik.</source>
        <translation>%1 wurde inzwischen von einem anderen Benutzer geändert.</translation>
    </message>
    <message>
        <source>Okno pokazuje teraz zapisane wartości:</source>
        <translation>Das Fenster zeigt jetzt die gespeicherten Werte:</translation>
    </message>
    <message>
        <source>Twoja zmiana pozostała w oknie i zastąpi zapisaną: %1</source>
        <translation>Ihre Änderung bleibt im Fenster und ersetzt die gespeicherte: %1</translation>
    </message>
    <message>
        <source>Sprawdź dane i naciśnij OK, aby zapisać swoje zmiany.</source>
        <translation>Prüfen Sie die Daten und drücken Sie OK, um Ihre Änderungen zu speichern.</translation>
    </message>
</context>
<context>
    <name>vorlix::report::Engine</name>
    <message>
        <source>Błąd raportowania: %1</source>
        <translation>Berichtsfehler: %1</translation>
    </message>
    <message>
        <source>Raport zawiera błędy.</source>
        <translation>Der Bericht enthält Fehler.</translation>
    </message>
    <message>
        <source>Nieznana strona podraportu: %1</source>
        <translation>Unbekannte Unterberichtsseite: %1</translation>
    </message>
    <message>
        <source>Podraport %1 wywołuje sam siebie.</source>
        <translation>Der Unterbericht %1 ruft sich selbst auf.</translation>
    </message>
    <message>
        <source>Nieznany zbiór danych: %1</source>
        <translation>Unbekannte Datenmenge: %1</translation>
    </message>
    <message>
        <source>Błąd w wyrażeniu [%1]: %2</source>
        <translation>Fehler im Ausdruck [%1]: %2</translation>
    </message>
    <message>
        <source>Nieznane pole: %1."%2"</source>
        <translation>Unbekanntes Feld: %1."%2"</translation>
    </message>
    <message>
        <source>Nieznana zmienna: %1</source>
        <translation>Unbekannte Variable: %1</translation>
    </message>
    <message>
        <source>niepoprawna liczba %1</source>
        <translation>ungültige Zahl %1</translation>
    </message>
    <message>
        <source>niezamknięty tekst</source>
        <translation>nicht abgeschlossener Text</translation>
    </message>
    <message>
        <source>nieoczekiwany znak '%1'</source>
        <translation>unerwartetes Zeichen '%1'</translation>
    </message>
    <message>
        <source>nadmiarowy tekst w wyrażeniu</source>
        <translation>überzähliger Text im Ausdruck</translation>
    </message>
    <message>
        <source>brak nawiasu zamykającego</source>
        <translation>schließende Klammer fehlt</translation>
    </message>
    <message>
        <source>niepełne wyrażenie</source>
        <translation>unvollständiger Ausdruck</translation>
    </message>
    <message>
        <source>oczekiwano nazwy po kropce</source>
        <translation>nach dem Punkt wurde ein Name erwartet</translation>
    </message>
    <message>
        <source>IIF wymaga trzech argumentów</source>
        <translation>IIF benötigt drei Argumente</translation>
    </message>
    <message>
        <source>Nieznana funkcja: %1</source>
        <translation>Unbekannte Funktion: %1</translation>
    </message>
    <message>
        <source>Błędny zakres stron: %1 (raport ma stron: %2).</source>
        <translation>Ungültiger Seitenbereich: %1 (der Bericht hat %2 Seiten).</translation>
    </message>
    <message>
        <source>Raport nie ma stron.</source>
        <translation>Der Bericht hat keine Seiten.</translation>
    </message>
    <message>
        <source>Nie można odczytać tekstu RTF: %1</source>
        <translation>Der RTF-Text kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Nieznany rodzaj pliku eksportu: %1</source>
        <translation>Unbekannter Exportdateityp: %1</translation>
    </message>
    <message>
        <source>%1 jest folderem.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje i nie zostanie zastąpiony.</source>
        <translation>Die Datei %1 existiert bereits und wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje. Czy zastąpić go?</source>
        <translation>Die Datei %1 existiert bereits. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Nie można rozpocząć wydruku.</source>
        <translation>Der Druck kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Wydruk został przerwany.</source>
        <translation>Der Druck wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Za dużo kolumn dla arkusza.</source>
        <translation>Zu viele Spalten für ein Arbeitsblatt.</translation>
    </message>
    <message>
        <source>Nie można utworzyć skoroszytu.</source>
        <translation>Die Arbeitsmappe kann nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>vorlix::RtfReader</name>
    <message>
        <source>Plik RTF jest zbyt duży.</source>
        <translation>Die RTF-Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Nieprawidłowy plik RTF: brak nagłówka {\rtf.</source>
        <translation>Ungültige RTF-Datei: der Kopf {\rtf fehlt.</translation>
    </message>
    <message>
        <source>Nieprawidłowy plik RTF: plik jest urwany (niezamknięta grupa).</source>
        <translation>Ungültige RTF-Datei: die Datei ist abgeschnitten (nicht geschlossene Gruppe).</translation>
    </message>
    <message>
        <source>Nieprawidłowy plik RTF: zbyt głębokie zagnieżdżenie grup.</source>
        <translation>Ungültige RTF-Datei: Gruppen sind zu tief verschachtelt.</translation>
    </message>
</context>
<context>
    <name>vorlix::BaseFiles</name>
    <message>
        <source>Plik jest uszkodzony lub nie jest arkuszem programu Excel (.xls): %1</source>
        <translation>Die Datei ist beschädigt oder keine Excel-Tabelle (.xls): %1</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu odczytu arkuszy: %1</source>
        <translation>Das Programm zum Lesen von Tabellenblättern kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Plik nie zawiera arkusza %1</source>
        <translation>Die Datei enthält kein Tabellenblatt %1</translation>
    </message>
    <message>
        <source>Nie można odczytać arkusza %1</source>
        <translation>Das Tabellenblatt %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Nie można odczytać komórki w wierszu %1</source>
        <translation>Eine Zelle in Zeile %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Plik %1 nie jest archiwum ZIP lub jest uszkodzony.</source>
        <translation>Die Datei %1 ist kein ZIP-Archiv oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Archiwum %1 nie zawiera pliku &quot;%2&quot;.</source>
        <translation>Das Archiv %1 enthält keine Datei „%2“.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; w archiwum %2 jest za duży (ponad %3 MB).</source>
        <translation>Die Datei „%1“ im Archiv %2 ist zu groß (über %3 MB).</translation>
    </message>
    <message>
        <source>Nie można rozpakować pliku &quot;%1&quot; z archiwum %2: archiwum jest uszkodzone.</source>
        <translation>Die Datei „%1“ kann nicht aus dem Archiv %2 entpackt werden: Das Archiv ist beschädigt.</translation>
    </message>
    <message>
        <source>znacznik zamykający nie pasuje do otwierającego</source>
        <translation>das schließende Tag passt nicht zum öffnenden</translation>
    </message>
    <message>
        <source>za końcem dokumentu jest jeszcze treść</source>
        <translation>nach dem Ende des Dokuments folgt noch Inhalt</translation>
    </message>
    <message>
        <source>niedozwolony znak</source>
        <translation>unzulässiges Zeichen</translation>
    </message>
    <message>
        <source>tekst w błędnym kodowaniu</source>
        <translation>Text in falscher Kodierung</translation>
    </message>
    <message>
        <source>brak znacznika otwierającego</source>
        <translation>ein öffnendes Tag fehlt</translation>
    </message>
    <message>
        <source>błędna nazwa elementu lub atrybutu</source>
        <translation>ungültiger Element- oder Attributname</translation>
    </message>
    <message>
        <source>błędna budowa dokumentu XML</source>
        <translation>das XML-Dokument ist fehlerhaft aufgebaut</translation>
    </message>
    <message>
        <source>plik jest niekompletny, urywa się przed końcem dokumentu</source>
        <translation>die Datei ist unvollständig, sie bricht vor dem Ende des Dokuments ab</translation>
    </message>
    <message>
        <source>nieoczekiwany element</source>
        <translation>unerwartetes Element</translation>
    </message>
    <message>
        <source>błąd odczytu dokumentu XML</source>
        <translation>Fehler beim Lesen des XML-Dokuments</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu odczytu tabel: %1</source>
        <translation>Das Programm zum Lesen von Tabellen kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Nie można odczytać rekordu %1 tabeli %2.</source>
        <translation>Der Datensatz %1 der Tabelle %2 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Tabela %1 jest zaszyfrowana (chroniona hasłem); takich tabel program nie odczytuje.</source>
        <translation>Die Tabelle %1 ist verschlüsselt (kennwortgeschützt); solche Tabellen liest das Programm nicht.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony lub nie jest tabelą programu Paradox: %1</source>
        <translation>Die Datei ist beschädigt oder keine Paradox-Tabelle: %1</translation>
    </message>
    <message>
        <source>Niezamknięty cudzysłów w wierszu %1</source>
        <translation>Nicht geschlossenes Anführungszeichen in Zeile %1</translation>
    </message>
    <message>
        <source>Wiersz %1 ma %2 pól zamiast %3</source>
        <translation>Zeile %1 hat %2 Felder statt %3</translation>
    </message>
    <message>
        <source>Plik jest za duży do zaimportowania (ponad %1 MB)</source>
        <translation>Die Datei ist zu groß für den Import (über %1 MB)</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu odczytu plików: %1</source>
        <translation>Das Programm zum Lesen von Dateien kann nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>vorlix::DataSetErrors</name>
    <message>
        <source>Przerwano oczekiwanie na odpowiedź serwera bazy danych.</source>
        <translation>Das Warten auf die Antwort des Datenbankservers wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Serwer bazy danych nie odpowiedział w wyznaczonym czasie (%1 s).</source>
        <translation>Der Datenbankserver hat nicht rechtzeitig geantwortet (%1 s).</translation>
    </message>
    <message>
        <source>Połączenie z serwerem bazy danych czeka jeszcze na odpowiedź na poprzednie polecenie.</source>
        <translation>Die Verbindung zum Datenbankserver wartet noch auf die Antwort auf den vorigen Befehl.</translation>
    </message>
    <message>
        <source>Brak połączenia z serwerem bazy danych.</source>
        <translation>Keine Verbindung zum Datenbankserver.</translation>
    </message>
    <message>
        <source>Brak połączenia z bazą danych</source>
        <translation>Keine Verbindung zur Datenbank</translation>
    </message>
    <message>
        <source>Zmiana wiersza została odrzucona</source>
        <translation>Die Änderung der Zeile wurde abgelehnt</translation>
    </message>
    <message>
        <source>Zbiór %1 nie ma tabeli do zapisu</source>
        <translation>Der Datensatz %1 hat keine Tabelle zum Speichern</translation>
    </message>
    <message>
        <source>Nie znaleziono zmienianego wiersza (%1 = %2): mógł zostać usunięty przez innego użytkownika</source>
        <translation>Die geänderte Zeile wurde nicht gefunden (%1 = %2): Ein anderer Benutzer hat sie möglicherweise gelöscht</translation>
    </message>
    <message>
        <source>Baza danych nie podała kluczy nowych wierszy %1</source>
        <translation>Die Datenbank hat die Schlüssel der neuen Zeilen von %1 nicht geliefert</translation>
    </message>
</context>
<context>
    <name>vorlix::TextLimit</name>
    <message>
        <source>Tekst jest za długi. Największa liczba znaków w tym polu: %1.</source>
        <translation>Der Text ist zu lang. Höchstzahl der Zeichen in diesem Feld: %1.</translation>
    </message>
</context>
</TS>

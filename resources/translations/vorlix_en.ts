<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>vorlix::LevelPickDelegate</name>
    <message>
        <source>Wszyscy</source>
        <translation>All</translation>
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
        <translation>Foreman</translation>
    </message>
    <message>
        <source>Pomiarowiec</source>
        <translation>Measurer</translation>
    </message>
</context>
<context>
    <name>vorlix::EditorMenus</name>
    <message>
        <source>Dodaj pomiar poniżej</source>
        <translation>Add a measurement below</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie rekordy</source>
        <translation>Select all records</translation>
    </message>
    <message>
        <source>Uwagi do pomiaru</source>
        <translation>Notes on the measurement</translation>
    </message>
    <message>
        <source>Usuń uwagi</source>
        <translation>Delete the notes</translation>
    </message>
    <message>
        <source>Kopiuj do schowka</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Kopiuj kolumnę do schowka</source>
        <translation>Copy the column to the clipboard</translation>
    </message>
    <message>
        <source>Wytnij</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Wklej schowek</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Powiel</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Wypełnij</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Utwórz grupę</source>
        <translation>Create a group</translation>
    </message>
    <message>
        <source>Wstaw grupę</source>
        <translation>Insert a group</translation>
    </message>
    <message>
        <source>Dodaj obiekt z kartoteki</source>
        <translation>Add an object from the register</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Konsoliduj pomiary</source>
        <translation>Consolidate measurements</translation>
    </message>
    <message>
        <source>Przelicz tabelę pomiarową</source>
        <translation>Recalculate the measurement table</translation>
    </message>
    <message>
        <source>Przeksztać w linię pomiarową</source>
        <translation>Turn into a measurement line</translation>
    </message>
    <message>
        <source>Przeksztać w linię opisową</source>
        <translation>Turn into a description line</translation>
    </message>
    <message>
        <source>Wyczyść wartości</source>
        <translation>Clear the values</translation>
    </message>
    <message>
        <source>Kabel...</source>
        <translation>Cable...</translation>
    </message>
    <message>
        <source>Ustawienia generowania pomiarów</source>
        <translation>Measurement generation settings</translation>
    </message>
    <message>
        <source>Generuj pomiary 1-fazowe</source>
        <translation>Generate single-phase measurements</translation>
    </message>
    <message>
        <source>Generuj pomiary 1-fazowe zasilane z 3 faz</source>
        <translation>Generate single-phase measurements fed from 3 phases</translation>
    </message>
    <message>
        <source>Generuj pomiary 2-fazowe</source>
        <translation>Generate two-phase measurements</translation>
    </message>
    <message>
        <source>Generuj pomiary 3-fazowe</source>
        <translation>Generate three-phase measurements</translation>
    </message>
    <message>
        <source>Generuj pomiary 4-żyłowe bez N</source>
        <translation>Generate 4-core measurements without N</translation>
    </message>
    <message>
        <source>Dodaj lub edytuj wymagane wartości</source>
        <translation>Add or edit the required values</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie ogólne...</source>
        <translation>Add general lighting...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, obszar zadania..</source>
        <translation>Add workplace lighting, task area..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, bezpośrednie otoczenie..</source>
        <translation>Add workplace lighting, immediate surrounding area..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, obszar tła..</source>
        <translation>Add workplace lighting, background area..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne zapasowe...</source>
        <translation>Add standby emergency lighting...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - droga ewakuacyjna, środek...</source>
        <translation>Add emergency lighting - escape route, centre line...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - droga ewakuacyjna, pas środkowy...</source>
        <translation>Add emergency lighting - escape route, central band...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - strefa otwarta...</source>
        <translation>Add emergency lighting - open area...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - strefa wysokiego ryzyka...</source>
        <translation>Add emergency lighting - high-risk task area...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie urządzeń PPOŻ...</source>
        <translation>Add lighting of fire safety equipment...</translation>
    </message>
    <message>
        <source>Przelicz</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Otwórz edytor uwag i wniosków</source>
        <translation>Open the notes and conclusions editor</translation>
    </message>
    <message>
        <source>Edytuj dokument</source>
        <translation>Edit the document</translation>
    </message>
    <message>
        <source>Do struktury</source>
        <translation>To the structure</translation>
    </message>
    <message>
        <source>Wszystko do struktury</source>
        <translation>All to the structure</translation>
    </message>
    <message>
        <source>Urządzanie elektryczne</source>
        <translation>Electrical equipment</translation>
    </message>
    <message>
        <source>Dodaj tabelę OGL - Oględziny instalacji elektrycznej</source>
        <translation>Add table OGL - Visual inspection of the electrical installation</translation>
    </message>
    <message>
        <source>Dodaj tabelę SPR - Sprawdzenie instalacji elektrycznej</source>
        <translation>Add table SPR - Check of the electrical installation</translation>
    </message>
    <message>
        <source>Dodaj tabelę RI-TNC - Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNC</source>
        <translation>Add table RI-TNC - Insulation resistance of the circuits of a TN-C installation</translation>
    </message>
    <message>
        <source>Dodaj tabelę RI-TNS - Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej TNS</source>
        <translation>Add table RI-TNS - Insulation resistance of the circuits of a TN-S installation</translation>
    </message>
    <message>
        <source>Dodaj tabelę RI-ZWAR - Badanie stanu rezystancji izolacji, przewody czynne zwarte</source>
        <translation>Add table RI-ZWAR - Insulation resistance, live conductors shorted</translation>
    </message>
    <message>
        <source>Dodaj tabelę SWZ - Badanie skuteczności ochrony przeciwporażeniowej przez samoczynne wyłączenie zasilania</source>
        <translation>Add table SWZ - Protection against electric shock by automatic disconnection of supply</translation>
    </message>
    <message>
        <source>Dodaj tabelę RCD - Badanie wyłączników różnicowoprądowych</source>
        <translation>Add table RCD - Residual current devices</translation>
    </message>
    <message>
        <source>Dodaj tabelę KABLE - Badanie linii kablowych</source>
        <translation>Add table KABLE - Cable lines</translation>
    </message>
    <message>
        <source>Dodaj tabelę ODBRCD - Badanie urządzeń chronionych wyłącznikami różnicowoprądowymi</source>
        <translation>Add table ODBRCD - Equipment protected by residual current devices</translation>
    </message>
    <message>
        <source>Dodaj tabelę ODGR - Badanie urządzeń piorunochronnych i uziomów</source>
        <translation>Add table ODGR - Lightning protection systems and earth electrodes</translation>
    </message>
    <message>
        <source>Dodaj tabelę UZIOM - Badanie rezystancji uziemienia</source>
        <translation>Add table UZIOM - Earth resistance</translation>
    </message>
    <message>
        <source>Dodaj tabelę POCHR - Sprawdzenie ciągłości przewodów ochronnych w tym połączeń wyrównawczych</source>
        <translation>Add table POCHR - Continuity of protective conductors including equipotential bonding</translation>
    </message>
    <message>
        <source>Dodaj tabelę PAT - Badanie urządzeń przenośnych</source>
        <translation>Add table PAT - Portable appliances</translation>
    </message>
    <message>
        <source>Dodaj tabelę OSW - Badanie natężenia oświetlenia</source>
        <translation>Add table OSW - Illuminance</translation>
    </message>
    <message>
        <source>Dodaj tabelę OSWT - Badanie czasu działania lamp oświetlenia awaryjnego</source>
        <translation>Add table OSWT - Operating time of emergency lighting</translation>
    </message>
    <message>
        <source>Dodaj tabelę OSWL - Badanie luminacji dróg</source>
        <translation>Add table OSWL - Road luminance</translation>
    </message>
    <message>
        <source>Dodaj tabelę RLO - Badanie ciągłości przewodu i pomiar małych rezystancji</source>
        <translation>Add table RLO - Conductor continuity and low resistance</translation>
    </message>
    <message>
        <source>Dodaj tabelę SWZL - Badanie impedancji linii</source>
        <translation>Add table SWZL - Line impedance</translation>
    </message>
    <message>
        <source>Dodaj tabelę Ro - Badanie rezystywności gruntu</source>
        <translation>Add table Ro - Soil resistivity</translation>
    </message>
    <message>
        <source>Dodaj tabelę RIURZ - Badanie stanu rezystancji izolacji urządzeń elektroenergetycznych</source>
        <translation>Add table RIURZ - Insulation resistance of power equipment</translation>
    </message>
    <message>
        <source>Dodaj tabelę RI-PODL - Badanie rezystancji izolacji podłóg i ścian</source>
        <translation>Add table RI-PODL - Insulation resistance of floors and walls</translation>
    </message>
    <message>
        <source>Dodaj tabelę ENARZ - Badanie narzędzi ręcznych o napędzie elektrycznym</source>
        <translation>Add table ENARZ - Hand-held power tools</translation>
    </message>
    <message>
        <source>Dodaj tabelę SPAW - Badanie spawarek elektrycznych</source>
        <translation>Add table SPAW - Electric welders</translation>
    </message>
    <message>
        <source>Dodaj tabelę LAN - Badanie instalacji strukturalnych LAN</source>
        <translation>Add table LAN - Structured LAN cabling</translation>
    </message>
    <message>
        <source>Dodaj tabelę STYCZ - Badanie styczników i przekaźników</source>
        <translation>Add table STYCZ - Contactors and relays</translation>
    </message>
    <message>
        <source>Dodaj tabelę WYL - Badanie wyłączników</source>
        <translation>Add table WYL - Circuit breakers</translation>
    </message>
    <message>
        <source>Dodaj tabelę TRRI - Badanie rezystancji izolacji transformatora olejowego</source>
        <translation>Add table TRRI - Insulation resistance of an oil transformer</translation>
    </message>
    <message>
        <source>Dodaj tabelę TRRI - Badanie rezystancji izolacji R60/R15</source>
        <translation>Add table TRRI - Insulation resistance R60/R15</translation>
    </message>
    <message>
        <source>Dodaj tabelę TRRU - Badanie rezystancji uzwojeń transformatora</source>
        <translation>Add table TRRU - Transformer winding resistance</translation>
    </message>
    <message>
        <source>Dodaj tabelę U-KROK - Badanie napięcia rażenia krokowego</source>
        <translation>Add table U-KROK - Step voltage</translation>
    </message>
    <message>
        <source>Dodaj tabelę U-DOT - Badanie napięcia rażenia dotykowego</source>
        <translation>Add table U-DOT - Touch voltage</translation>
    </message>
    <message>
        <source>Dodaj tabelę PNK - Próba napięciowa kabla</source>
        <translation>Add table PNK - Cable voltage test</translation>
    </message>
    <message>
        <source>Dodaj tabelę PPE - Badanie sprzętu ochronnego</source>
        <translation>Add table PPE - Protective equipment</translation>
    </message>
    <message>
        <source>Dodaj tabelę RWEZY - Badanie rezystancji węży nalewczych</source>
        <translation>Add table RWEZY - Resistance of filling hoses</translation>
    </message>
    <message>
        <source>Dodaj tabelę PV - Badanie instalacji fotowoltaicznych</source>
        <translation>Add table PV - Photovoltaic installations</translation>
    </message>
    <message>
        <source>Dodaj tabelę AKU - Badanie akumulatorów</source>
        <translation>Add table AKU - Batteries</translation>
    </message>
    <message>
        <source>Dodaj tabelę BKR - Badanie baterii kondensatorów</source>
        <translation>Add table BKR - Capacitor banks</translation>
    </message>
</context>
<context>
    <name>vorlix::PageParts</name>
    <message>
        <source>Pierwszy rekord</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Poprzedni rekord</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Następny rekord</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Ostatni rekord</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Pierwszy</source>
        <translation>First</translation>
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
        <source>Ostatni</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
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
        <source>Anuluj edycję</source>
        <translation>Cancel editing</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Refresh data</translation>
    </message>
</context>
<context>
    <name>vorlix::PrintoutTools</name>
    <message>
        <source>Brak połączenia z bazą danych.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku:
</source>
        <translation>Cannot open the file:
</translation>
    </message>
</context>
<context>
    <name>vorlix::TAclDlg</name>
    <message>
        <source>Poziomy dostępu do funkcji programu</source>
        <translation>Access levels of the program&apos;s functions</translation>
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
    <message>
        <source>Edycja poziomów uprawnień</source>
        <translation>Editing the access levels</translation>
    </message>
    <message>
        <source>Wybór bazy danych</source>
        <translation>Choosing the database</translation>
    </message>
    <message>
        <source>Edycja własnych protokołów</source>
        <translation>Editing one&apos;s own protocols</translation>
    </message>
    <message>
        <source>Edycja wszystkich protokołów</source>
        <translation>Editing all protocols</translation>
    </message>
    <message>
        <source>Zmiana statusu własnych protokołów</source>
        <translation>Changing the status of one&apos;s own protocols</translation>
    </message>
    <message>
        <source>Zmiana statusu wszystkich protokołów</source>
        <translation>Changing the status of all protocols</translation>
    </message>
    <message>
        <source>Edycja kartoteki mierników</source>
        <translation>Editing the meters register</translation>
    </message>
    <message>
        <source>Edycja kartoteki wykonawców</source>
        <translation>Editing the performers register</translation>
    </message>
    <message>
        <source>Edycja kartoteki szablonów dokumentów</source>
        <translation>Editing the document templates</translation>
    </message>
    <message>
        <source>Edycja kartoteki zabezpieczeń</source>
        <translation>Editing the protective devices</translation>
    </message>
    <message>
        <source>Edycja kartoteki orzeczeń</source>
        <translation>Editing the verdicts register</translation>
    </message>
    <message>
        <source>Edycja kartoteki norm oświetlenia</source>
        <translation>Editing the lighting norms</translation>
    </message>
    <message>
        <source>Edycja kartoteki statusów dokumentów</source>
        <translation>Editing the document statuses</translation>
    </message>
</context>
<context>
    <name>vorlix::TAdditionalConditionsDlg</name>
    <message>
        <source>Dodatkowe warunki pomiarów</source>
        <translation>Additional measurement conditions</translation>
    </message>
    <message>
        <source>Standardowe warunki pomiarów</source>
        <translation>Standard measurement conditions</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>vorlix::TAlarmListForm</name>
    <message>
        <source>Numer protokołu</source>
        <translation>Protocol number</translation>
    </message>
    <message>
        <source>Data protokołu</source>
        <translation>Protocol date</translation>
    </message>
    <message>
        <source>Opis daty</source>
        <translation>Date description</translation>
    </message>
    <message>
        <source>Data następnych pomiarów</source>
        <translation>Date of the next measurements</translation>
    </message>
    <message>
        <source>Zleceniodawca pomiarów na obiekcie</source>
        <translation>Customer of the measurements at the object</translation>
    </message>
    <message>
        <source>Nazwa badanego obiektu</source>
        <translation>Name of the tested object</translation>
    </message>
    <message>
        <source>Alarmy - kartoteka alarmów informuje o zbliżających się terminach badań lub odnowienia uprawnień</source>
        <translation>Alarms - the alarm register tells of coming test dates and qualification renewals</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Protokół</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Remove</translation>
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
    <message>
        <source>Nastąpiło automatyczne zapisywanie protokołu.</source>
        <translation>The protocol was saved automatically.</translation>
    </message>
    <message>
        <source>Na stronie </source>
        <translation>On the site </translation>
    </message>
    <message>
        <source> dostępna jest nowa wersja programu. </source>
        <translation> a new version of the program is available. </translation>
    </message>
    <message>
        <source>Dostępna wersja w internecie to: </source>
        <translation>The version available on the internet is: </translation>
    </message>
    <message>
        <source>Używasz najnowszej wersji programu.</source>
        <translation>You are using the newest version of the program.</translation>
    </message>
    <message>
        <source>Pomoc zdalna (program AnyDesk) nie jest dostępna w tej wersji programu. Pobierz program AnyDesk ze strony jego producenta i uruchom go samodzielnie.</source>
        <translation>Remote help (AnyDesk) is not available in this version of the program. Download AnyDesk from its maker&apos;s site and start it yourself.</translation>
    </message>
    <message>
        <source>Nie można oznaczyć protokołu jako wydrukowanego.</source>
        <translation>The protocol cannot be marked as printed.</translation>
    </message>
    <message>
        <source>Wprowadzanie identyfikator obiektu lub użyj czytnika</source>
        <translation>Enter the object identifier or use the reader</translation>
    </message>
    <message>
        <source>Zaimportowano protokół z pliku %1</source>
        <translation>Protocol imported from the file %1</translation>
    </message>
    <message>
        <source>Plik został zapisany:
%1

Nie można go otworzyć: brak programu do przeglądania plików tego rodzaju.</source>
        <translation>The file was written:
%1

It cannot be opened: there is no program to view files of this kind.</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vorlix::TCircutsDlg</name>
    <message>
        <source>Obwody oraz urządzenia</source>
        <translation>Circuits and devices</translation>
    </message>
    <message>
        <source>Aby wybrać pozycję kliknij myszką lub naciśnij spację.</source>
        <translation>To choose an item, click it or press the space bar.</translation>
    </message>
    <message>
        <source>Opis obwodu lub urządzenia</source>
        <translation>Circuit or device description</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Pytaj czy dadawać</source>
        <translation>Ask before adding</translation>
    </message>
    <message>
        <source>Dodawaj bez pytania</source>
        <translation>Add without asking</translation>
    </message>
    <message>
        <source>Nie dodawaj bez pytania</source>
        <translation>Do not add without asking</translation>
    </message>
    <message>
        <source>Opcje...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Czy dodać nowy obwód?
</source>
        <translation>Add a new circuit?
</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>vorlix::TCustomerEditDlg</name>
    <message>
        <source>Zleceniodawca</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Identyfikator:</source>
        <translation>Identifier:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Ulica lub miejscowość, numer budynku, numer mieszkania:</source>
        <translation>Street or town, building number, flat number:</translation>
    </message>
    <message>
        <source>Kod:</source>
        <translation>Postcode:</translation>
    </message>
    <message>
        <source>Poczta:</source>
        <translation>Post town:</translation>
    </message>
    <message>
        <source>Dane &amp;podstawowe</source>
        <translation>&amp;Basic data</translation>
    </message>
    <message>
        <source>Imię:</source>
        <translation>First name:</translation>
    </message>
    <message>
        <source>Nazwisko:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>Numer faksu:</source>
        <translation>Fax number:</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Dane &amp;dodatkowe</source>
        <translation>&amp;Additional data</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zleceniodawcę</source>
        <translation>The customer</translation>
    </message>
    <message>
        <source>Adres:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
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
    <message>
        <source>Wpisz ścieżkę pliku bazy albo wybierz go przyciskiem ...</source>
        <translation>Type the database file&apos;s path or choose it with the ... button</translation>
    </message>
</context>
<context>
    <name>vorlix::TDecisionsDlg</name>
    <message>
        <source>Kartoteka uwag i orzeczeń</source>
        <translation>Notes and verdicts register</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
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
        <source>Edytowany tekst:</source>
        <translation>Edited text:</translation>
    </message>
    <message>
        <source>Kartoteka</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>vorlix::TDictionaryDlg</name>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Poprzedni rekord</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Następny rekord</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Dodaj rekord</source>
        <translation>Add record</translation>
    </message>
    <message>
        <source>Usuń rekord</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Edytuj rekord</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>vorlix::TFilterCustDlg</name>
    <message>
        <source>Filtrowanie protokołów</source>
        <translation>Protocol filter</translation>
    </message>
    <message>
        <source>Zastosouj również filtr dla obiektu</source>
        <translation>Also filter by object</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Zleceniodawcy</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Obiekty</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Location</translation>
    </message>
</context>
<context>
    <name>vorlix::TFilterSelectDate</name>
    <message>
        <source>Wybierz okres</source>
        <translation>Choose a period</translation>
    </message>
    <message>
        <source>Data początkowa:</source>
        <translation>Start date:</translation>
    </message>
    <message>
        <source>Data końcowa:</source>
        <translation>End date:</translation>
    </message>
</context>
<context>
    <name>vorlix::TFilterTypeDlg</name>
    <message>
        <source>Filtrowanie protokołów</source>
        <translation>Protocol filter</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Wybierz typ:</source>
        <translation>Choose a type:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>vorlix::TImportFromVorlixDlg</name>
    <message>
        <source>Import protokołów z innej bazy danych...</source>
        <translation>Import protocols from another database...</translation>
    </message>
    <message>
        <source>Wybierz jeden lub więcej protokołów (kilka z klawiszem Ctrl lub Shift), a następnie uruchom import.</source>
        <translation>Choose one or more protocols (several with Ctrl or Shift) and start the import.</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Numer protokołu</source>
        <translation>Protocol number</translation>
    </message>
    <message>
        <source>Data protokołu</source>
        <translation>Protocol date</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Lokalizacja obiektu</source>
        <translation>Object location</translation>
    </message>
    <message>
        <source>Status nowego protokołu</source>
        <translation>Status of the new protocol</translation>
    </message>
    <message>
        <source>Nadaj nowy numer oraz datę</source>
        <translation>Give a new number and date</translation>
    </message>
    <message>
        <source>Otwórz inną bazę...</source>
        <translation>Open another database...</translation>
    </message>
    <message>
        <source>Importuj &gt;&gt;</source>
        <translation>Import &gt;&gt;</translation>
    </message>
    <message>
        <source>Protokoły</source>
        <translation>Protocols</translation>
    </message>
    <message>
        <source>Bieżący protokół</source>
        <translation>Current protocol</translation>
    </message>
    <message>
        <source>ESC aby zatrzymać</source>
        <translation>ESC to stop</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zaimportowano protokołów: %1 z %2.</source>
        <translation>Imported protocols: %1 of %2.</translation>
    </message>
    <message>
        <source>Pominięto (przerwano): %1</source>
        <translation>Skipped (stopped): %1</translation>
    </message>
    <message>
        <source>Nie zaimportowano: %1</source>
        <translation>Not imported: %1</translation>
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
    <message>
        <source>Logowanie jest wymagane. Czy zamknąć program?</source>
        <translation>Login is required. Close the program?</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasCountDlg</name>
    <message>
        <source>Rodzaj czynności</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Ilość pomiarów</source>
        <translation>Number of measurements</translation>
    </message>
    <message>
        <source>Jednostkowy</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Razem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ilość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Koszt</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Podsumowanie</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Więcej funkcji...</source>
        <translation>More functions...</translation>
    </message>
    <message>
        <source>Przelicz tabelkę (F5)</source>
        <translation>Recalculate the table (F5)</translation>
    </message>
    <message>
        <source>Zapisz koszty jednostkowe jako domyślne</source>
        <translation>Save the unit costs as defaults</translation>
    </message>
    <message>
        <source>Wczytaj domyślne koszty jednostkowe</source>
        <translation>Load the default unit costs</translation>
    </message>
    <message>
        <source>Skopiuj dane do schowka</source>
        <translation>Copy the data to the clipboard</translation>
    </message>
    <message>
        <source>Drukuj raport</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Suma: </source>
        <translation> Total: </translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasGridActions</name>
    <message>
        <source>Dodaj pomiar poniżej</source>
        <translation>Add a measurement below</translation>
    </message>
    <message>
        <source>Dodaj grupę poniżej</source>
        <translation>Add a group below</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Przenieś w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przenieś w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Cofnij</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cofnij ostatnią operacje</source>
        <translation>Undo the last operation</translation>
    </message>
    <message>
        <source>Kopiuj do schowka</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Kopiuje zaznaczone pomiary do schowka</source>
        <translation>Copies the selected measurements to the clipboard</translation>
    </message>
    <message>
        <source>Wytnij</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Wycina do schowka</source>
        <translation>Cuts to the clipboard</translation>
    </message>
    <message>
        <source>Wklej schowek</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Wklej schowek do bieżącej tabeli</source>
        <translation>Pastes the clipboard into the current table</translation>
    </message>
    <message>
        <source>Przelicz tabelę pomiarową</source>
        <translation>Recalculate the measurement table</translation>
    </message>
    <message>
        <source>Przelicz</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Uwagi do pomiaru</source>
        <translation>Notes on the measurement</translation>
    </message>
    <message>
        <source>Usuń uwagi</source>
        <translation>Delete the notes</translation>
    </message>
    <message>
        <source>Kopiuj kolumnę do schowka</source>
        <translation>Copy the column to the clipboard</translation>
    </message>
    <message>
        <source>Kopiuje aktywną kolumnę zaznaczonych pomiarów do schowka</source>
        <translation>Copies the active column of the selected measurements to the clipboard</translation>
    </message>
    <message>
        <source>Wypełnij</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Kreator wypełniania danych w tabeli</source>
        <translation>Table fill wizard</translation>
    </message>
    <message>
        <source>Powiel</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Pozwala skopiować zaznaczone pomiary</source>
        <translation>Copies the selected measurements</translation>
    </message>
    <message>
        <source>Kabel...</source>
        <translation>Cable...</translation>
    </message>
    <message>
        <source>Pozwala dodać kabel</source>
        <translation>Adds a cable</translation>
    </message>
    <message>
        <source>Wstaw grupę</source>
        <translation>Insert a group</translation>
    </message>
    <message>
        <source>Wstaw lub zdefiniuj grupę pomiarów</source>
        <translation>Insert or define a measurement group</translation>
    </message>
    <message>
        <source>Konsoliduj pomiary</source>
        <translation>Consolidate measurements</translation>
    </message>
    <message>
        <source>Utwórz grupę</source>
        <translation>Create a group</translation>
    </message>
    <message>
        <source>Pozwala utworzyć grupę z zaznaczonych pomiarów</source>
        <translation>Creates a group from the selected measurements</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Pokaż/ukryj symbol z rysunku</source>
        <translation>Show/hide the symbol from the drawing</translation>
    </message>
    <message>
        <source>Dopasuj szerokość kolumn</source>
        <translation>Fit the column widths</translation>
    </message>
    <message>
        <source>Dopasuj szerokość tabeli</source>
        <translation>Fit the table width</translation>
    </message>
    <message>
        <source>Dodaj lub edytuj wymagane wartości</source>
        <translation>Add or edit the required values</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie ogólne...</source>
        <translation>Add general lighting...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, obszar zadania..</source>
        <translation>Add workplace lighting, task area..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, bezpośrednie otoczenie..</source>
        <translation>Add workplace lighting, immediate surrounding area..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie stanowiska, obszar tła..</source>
        <translation>Add workplace lighting, background area..</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne zapasowe...</source>
        <translation>Add standby emergency lighting...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - droga ewakuacyjna, środek...</source>
        <translation>Add emergency lighting - escape route, centre line...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - droga ewakuacyjna, pas środkowy...</source>
        <translation>Add emergency lighting - escape route, central band...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - strefa otwarta...</source>
        <translation>Add emergency lighting - open area...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie awaryjne - strefa wysokiego ryzyka...</source>
        <translation>Add emergency lighting - high-risk task area...</translation>
    </message>
    <message>
        <source>Dodaj oświetlenie urządzeń PPOŻ...</source>
        <translation>Add lighting of fire safety equipment...</translation>
    </message>
    <message>
        <source>Przelicz tabelę aby wyznaczyć wartości średnie</source>
        <translation>Recalculate the table to find the mean values</translation>
    </message>
    <message>
        <source>Następny</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ciągłość połączenia wyrównawczego</source>
        <translation>Continuity of the equipotential bonding</translation>
    </message>
    <message>
        <source>Moje pomieszczenie</source>
        <translation>My room</translation>
    </message>
    <message>
        <source>Utworzono nową grupę pomiarów: </source>
        <translation>A new measurement group was created: </translation>
    </message>
    <message>
        <source>Pierwszy</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Poprzedni</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Ostatni</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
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
        <source>Nie podano wymaganego natężenia oświetlenia (nie wybrano normy): grupa nie otrzyma oceny.</source>
        <translation>No required illuminance was given (no norm chosen): the group gets no verdict.</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasMnipDlg</name>
    <message>
        <source>Wykonaj</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lista grup pomiarów</source>
        <translation>Measurement groups</translation>
    </message>
    <message>
        <source>Nie dodawaj tytułu</source>
        <translation>Do not add a title</translation>
    </message>
    <message>
        <source>Lista obwodów w wybranej grupie pomiarów</source>
        <translation>Circuits of the chosen measurement group</translation>
    </message>
    <message>
        <source>&amp;Poniżej bieżącej pozycji</source>
        <translation>&amp;Below the current position</translation>
    </message>
    <message>
        <source>Na &amp;końcu tabeli</source>
        <translation>At the &amp;end of the table</translation>
    </message>
    <message>
        <source>&amp;Liczba kopii:</source>
        <translation>&amp;Number of copies:</translation>
    </message>
    <message>
        <source>Miejsce dodawanie nowych pomiarów: </source>
        <translation>Where to add the new measurements: </translation>
    </message>
    <message>
        <source>Wypełniaj</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Inne opcje </source>
        <translation>Other options </translation>
    </message>
    <message>
        <source>&amp;Skopiuj do schowka</source>
        <translation>&amp;Copy to the clipboard</translation>
    </message>
    <message>
        <source>Wstaw ze schowka</source>
        <translation>Insert from the clipboard</translation>
    </message>
    <message>
        <source>&amp;Skopiuj kolumnę do schowka</source>
        <translation>&amp;Copy the column to the clipboard</translation>
    </message>
    <message>
        <source>Wypełnij wartość: </source>
        <translation>Fill with the value: </translation>
    </message>
    <message>
        <source>Za&amp;kres (+/-):</source>
        <translation>Ran&amp;ge (+/-):</translation>
    </message>
    <message>
        <source>&amp;miejsc po przecinku</source>
        <translation>&amp;decimal places</translation>
    </message>
    <message>
        <source>&amp;Numeruj od:</source>
        <translation>&amp;Number from:</translation>
    </message>
    <message>
        <source>Wyliczenie dodawane jest na końcu, ale wprowadzenie w tekście znaku # pozwala na wyliczanie wewnątrz.</source>
        <translation>The number is added at the end; a # in the text puts it inside.</translation>
    </message>
    <message>
        <source>Zakres wypełnienia</source>
        <translation>Fill range</translation>
    </message>
    <message>
        <source>W&amp;szystkie rekordy</source>
        <translation>&amp;All records</translation>
    </message>
    <message>
        <source>&amp;Zaznaczone rekordy</source>
        <translation>&amp;Selected records</translation>
    </message>
    <message>
        <source>&amp;Dodaj nowe pomiary</source>
        <translation>A&amp;dd new measurements</translation>
    </message>
    <message>
        <source>Rodzaj pomiaru: </source>
        <translation>Kind of measurement: </translation>
    </message>
    <message>
        <source>Kabel 2-żyłowy L1 - PEN</source>
        <translation>2-core cable L1 - PEN</translation>
    </message>
    <message>
        <source>Kabel 3-żyłowy L1 - P E - N</source>
        <translation>3-core cable L1 - PE - N</translation>
    </message>
    <message>
        <source>Kabel 4-żyłowy L1 - L2 - L3 - N</source>
        <translation>4-core cable L1 - L2 - L3 - N</translation>
    </message>
    <message>
        <source>Kabel 4-żyłowy L1 - L2 - L3 - PEN</source>
        <translation>4-core cable L1 - L2 - L3 - PEN</translation>
    </message>
    <message>
        <source>Kabel 4-żyłowy L1 - L2 - L3 - PE</source>
        <translation>4-core cable L1 - L2 - L3 - PE</translation>
    </message>
    <message>
        <source>Kabel 4-żyłowy - przewód czynny do pozostałych zwartych</source>
        <translation>4-core cable - live conductor to the others shorted</translation>
    </message>
    <message>
        <source>Kabel 5-żyłowy - przewód czynny do pozostałych zwartych</source>
        <translation>5-core cable - live conductor to the others shorted</translation>
    </message>
    <message>
        <source>Kabel 5-żyłowy L1 - L2 - L3 - PE - N</source>
        <translation>5-core cable L1 - L2 - L3 - PE - N</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - pomiary dokładny</source>
        <translation>Control cable - full measurements</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - pomiary każdej żyły do masy N</source>
        <translation>Control cable - each core to N</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - pomiary każdej żyły do masy PE</source>
        <translation>Control cable - each core to PE</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - pomiary żył sąsiadujących</source>
        <translation>Control cable - adjacent cores</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - przewód czynny do pozostałych zwartych</source>
        <translation>Control cable - live conductor to the others shorted</translation>
    </message>
    <message>
        <source>Kabel sterowniczy - przewód czynny do pozostałych zwartych i uziemionych</source>
        <translation>Control cable - live conductor to the others shorted and earthed</translation>
    </message>
    <message>
        <source>Typ kabla: </source>
        <translation>Cable type: </translation>
    </message>
    <message>
        <source>Opis kabla:</source>
        <translation>Cable description:</translation>
    </message>
    <message>
        <source>Rodzaj izolacji</source>
        <translation>Insulation type</translation>
    </message>
    <message>
        <source>Liczba żył:</source>
        <translation>Number of cores:</translation>
    </message>
    <message>
        <source>Przekrój: (mm²)</source>
        <translation>Cross-section: (mm²)</translation>
    </message>
    <message>
        <source>Długość:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Wyniki pomiarów: </source>
        <translation>Measurement results: </translation>
    </message>
    <message>
        <source>Ciągłość:</source>
        <translation>Continuity:</translation>
    </message>
    <message>
        <source>Rezystancja zmierzona: (MOhm)</source>
        <translation>Measured resistance: (MOhm)</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Kliknij aby pokazać/Ukryć wszystkie grupy</source>
        <translation>Click to show/hide all groups</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Kolumny do wstawienia: </source>
        <translation>Columns to insert: </translation>
    </message>
    <message>
        <source>Tylko nazwa obwodu/urządzenia</source>
        <translation>Circuit/device name only</translation>
    </message>
    <message>
        <source>Wszystkie wartości</source>
        <translation>All values</translation>
    </message>
    <message>
        <source>Sposób wstawiania nowych wartości: </source>
        <translation>How to insert the new values: </translation>
    </message>
    <message>
        <source>Nadpisuj zaznaczone wiersze</source>
        <translation>Overwrite the selected rows</translation>
    </message>
    <message>
        <source>Dodawaj nowe pomiary</source>
        <translation>Add new measurements</translation>
    </message>
    <message>
        <source>Aby wstawić tylko wartości zaznacz najpierw wiersze w tablei</source>
        <translation>To insert values only, first select the rows in the table</translation>
    </message>
    <message>
        <source>Konsolidacja pozwala na transformację danych zapisanych w aktywnej (pierwszej) kolumnie do odpowiednich kolumn.
Wybór odpowiedniej &quot;specyfikacji&quot; pozwala na rozmieszczenie zgodnie z mierzonym układem.</source>
        <translation>Consolidation moves the data of the active (first) column into the matching columns.
The chosen &quot;merge rule&quot; lays them out as the measured system is.</translation>
    </message>
    <message>
        <source>Specyfikacja konsolidacji</source>
        <translation>Merge rule</translation>
    </message>
    <message>
        <source>Ilość linii pomiarowych</source>
        <translation>Number of measurement lines</translation>
    </message>
    <message>
        <source>Kolumny docelowe</source>
        <translation>Target columns</translation>
    </message>
</context>
<context>
    <name>vorlix::TMetersDlg</name>
    <message>
        <source>Kartoteka mierników</source>
        <translation>Meter register</translation>
    </message>
    <message>
        <source>Mierniki</source>
        <translation>Meters</translation>
    </message>
    <message>
        <source>Typ miernika</source>
        <translation>Meter type</translation>
    </message>
    <message>
        <source>Nazwa miernika</source>
        <translation>Meter name</translation>
    </message>
    <message>
        <source>Numer miernika</source>
        <translation>Meter number</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Edytuj miernik</source>
        <translation>&amp;Edit meter</translation>
    </message>
    <message>
        <source>Jeżeli potrzebujesz kupić miernik...</source>
        <translation>If you need to buy a meter...</translation>
    </message>
    <message>
        <source>Zapraszamy do zapoznania się z naszą ofertą mierników</source>
        <translation>Have a look at our range of meters</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>  &amp;Szukaj:   </source>
        <translation>  &amp;Search:   </translation>
    </message>
    <message>
        <source>Aktywuj</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Deaktywuj</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Edycja danych miernika</source>
        <translation>Meter data</translation>
    </message>
    <message>
        <source>Dodawaj ten miernik do nowych protokołów</source>
        <translation>Add this meter to new protocols</translation>
    </message>
    <message>
        <source>Sprawdzanie</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Generuj alarm jeżeli zbliża się lub minęła data badania</source>
        <translation>Raise an alarm when the calibration date is near or past</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Drukuj plik wzorcowania przy drukowaniu protokołu</source>
        <translation>Print the calibration file with the protocol</translation>
    </message>
    <message>
        <source>Ważność badania miernika</source>
        <translation>Calibration valid until</translation>
    </message>
    <message>
        <source>Plik zawierający świadectwo miernika w formacie jpg, png, bmp lub pdf.</source>
        <translation>File with the meter&apos;s calibration certificate (jpg, png, bmp or pdf).</translation>
    </message>
    <message>
        <source>Poprzedni rekord</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Następny rekord</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Dodaj rekord</source>
        <translation>Add record</translation>
    </message>
    <message>
        <source>Usuń rekord</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Edytuj rekord</source>
        <translation>Edit record</translation>
    </message>
    <message>
        <source>Zapisz zmiany</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Numer seryjny</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Pokaż nieaktywne mierniki</source>
        <translation>Show inactive meters</translation>
    </message>
    <message>
        <source>Świadectwo miernika</source>
        <translation>Calibration certificate</translation>
    </message>
    <message>
        <source>Kartoteka mierników - dodawanie do protokołu</source>
        <translation>Meter register - adding to the protocol</translation>
    </message>
    <message>
        <source>Kartoteka mierników - Edycja</source>
        <translation>Meter register - Edit</translation>
    </message>
    <message>
        <source>Szkic lub zdjęcie</source>
        <translation>Sketch or photo</translation>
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
<context>
    <name>vorlix::TNotesListForm</name>
    <message>
        <source>Szablony - kartoteka zawiera szablony dokumentów do wykorzystania w protokołach</source>
        <translation>Templates - the register holds document templates for use in protocols</translation>
    </message>
    <message>
        <source>Szukaj i filtruj</source>
        <translation>Search and filter</translation>
    </message>
    <message>
        <source>Do góry</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>W dół</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Szukaj:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source>Tytuł dokumentu</source>
        <translation>Document title</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Sortowanie</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>Edytor tekstu - [Szablon dokumentu]</source>
        <translation>Text editor - [Document template]</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Sort</translation>
    </message>
</context>
<context>
    <name>vorlix::TOSWLDlg</name>
    <message>
        <source>Linia opisowa</source>
        <translation>Description line</translation>
    </message>
    <message>
        <source>Wartości wymagane wprowadzone przez użytkownika</source>
        <translation>Required values entered by the user</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME1</source>
        <translation>Lighting class ME1</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME2</source>
        <translation>Lighting class ME2</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME3a</source>
        <translation>Lighting class ME3a</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME3b</source>
        <translation>Lighting class ME3b</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME3c</source>
        <translation>Lighting class ME3c</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME4a</source>
        <translation>Lighting class ME4a</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME4b</source>
        <translation>Lighting class ME4b</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME5</source>
        <translation>Lighting class ME5</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa ME6</source>
        <translation>Lighting class ME6</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW1</source>
        <translation>Lighting class MEW1</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW2</source>
        <translation>Lighting class MEW2</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW3</source>
        <translation>Lighting class MEW3</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW4</source>
        <translation>Lighting class MEW4</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa MEW5</source>
        <translation>Lighting class MEW5</translation>
    </message>
    <message>
        <source>Luminancja dróg</source>
        <translation>Road luminance</translation>
    </message>
    <message>
        <source>Nazwa obszaru</source>
        <translation>Area name</translation>
    </message>
    <message>
        <source>Klasa oświetleniowa</source>
        <translation>Lighting class</translation>
    </message>
    <message>
        <source>Wartości wymagane oraz obliczone z pomiarów  (PN-EN 13201-2) </source>
        <translation>Required values and values calculated from the measurements  (PN-EN 13201-2) </translation>
    </message>
    <message>
        <source>Obliczone z pomiarów</source>
        <translation>Calculated from the measurements</translation>
    </message>
    <message>
        <source>Wymagane</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Luminancja L [cd/m2]</source>
        <translation>Luminance L [cd/m2]</translation>
    </message>
    <message>
        <source>Równomierność U</source>
        <translation>Uniformity U</translation>
    </message>
    <message>
        <source>ogólna</source>
        <translation>overall</translation>
    </message>
    <message>
        <source>wzdłużna</source>
        <translation>longitudinal</translation>
    </message>
    <message>
        <source>Dodawanie nowych punktów pomiarowych</source>
        <translation>Adding new measuring points</translation>
    </message>
    <message>
        <source>Dodaj nowe punkty pomiarowe</source>
        <translation>Add new measuring points</translation>
    </message>
    <message>
        <source>Liczba dodawnych punktów</source>
        <translation>Number of points to add</translation>
    </message>
    <message>
        <source>Obszar</source>
        <translation>Area</translation>
    </message>
</context>
<context>
    <name>vorlix::TOSWOblDlg</name>
    <message>
        <source>Nie badano</source>
        <translation>Not tested</translation>
    </message>
    <message>
        <source>Spełnia</source>
        <translation>Meets</translation>
    </message>
    <message>
        <source>Nie spełnia</source>
        <translation>Does not meet</translation>
    </message>
    <message>
        <source>Oświetlenie - obliczenia</source>
        <translation>Lighting - calculations</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Nazwa pomieszczenia</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Rodzaj oświetlenia</source>
        <translation>Kind of lighting</translation>
    </message>
    <message>
        <source>Norma...</source>
        <translation>Norm...</translation>
    </message>
    <message>
        <source>Wartości wymagane i zmierzone</source>
        <translation>Required and measured values</translation>
    </message>
    <message>
        <source>Wymagane</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Zmierzone</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Natężenie oświetlenia:</source>
        <translation>Illuminance:</translation>
    </message>
    <message>
        <source>Współczynnik utrzymania:</source>
        <translation>Maintenance factor:</translation>
    </message>
    <message>
        <source>Ujednolicona ocena olśnienia UGRL:</source>
        <translation>Unified glare rating UGRL:</translation>
    </message>
    <message>
        <source>Wskaźnik oddawania barw:</source>
        <translation>Colour rendering index:</translation>
    </message>
    <message>
        <source>Równomierność oświetlenia:</source>
        <translation>Illuminance uniformity:</translation>
    </message>
    <message>
        <source>Stosunek Emax/Emin</source>
        <translation>Ratio Emax/Emin</translation>
    </message>
    <message>
        <source>&gt;1h - spełnia</source>
        <translation>&gt;1h - meets</translation>
    </message>
    <message>
        <source>&gt;1h - nie spełnia</source>
        <translation>&gt;1h - does not meet</translation>
    </message>
    <message>
        <source>&gt;2h - spełnia</source>
        <translation>&gt;2h - meets</translation>
    </message>
    <message>
        <source>&gt;2h - nie spełnia</source>
        <translation>&gt;2h - does not meet</translation>
    </message>
    <message>
        <source>&gt;3h - spełnia</source>
        <translation>&gt;3h - meets</translation>
    </message>
    <message>
        <source>&gt;3h - nie spełnia</source>
        <translation>&gt;3h - does not meet</translation>
    </message>
    <message>
        <source>Czas działania</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Luminancja oprawy oświetleniowej</source>
        <translation>Luminaire luminance</translation>
    </message>
    <message>
        <source>Dodawanie nowych punktów pomiarowych</source>
        <translation>Adding new measuring points</translation>
    </message>
    <message>
        <source>Dodaj punkty pomiarowe</source>
        <translation>Add measuring points</translation>
    </message>
    <message>
        <source>Wypełnij całą kolumnę Ew</source>
        <translation>Fill the whole Ew column</translation>
    </message>
    <message>
        <source>Liczba punktów:</source>
        <translation>Number of points:</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Obwód</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Po zamknięciu przelicz automatycznie</source>
        <translation>Recalculate automatically on closing</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kalkulator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>p - maksymalny wymiar oczka, ilość punktów siatki długość x szerokość</source>
        <translation>p - largest grid cell size, number of grid points length x width</translation>
    </message>
    <message>
        <source>Zalecana liczba punktów = 0</source>
        <translation>Recommended number of points = 0</translation>
    </message>
    <message>
        <source>&amp;Oblicz i zastosuj</source>
        <translation>&amp;Calculate and apply</translation>
    </message>
    <message>
        <source>Liczba zalecana</source>
        <translation>Recommended number</translation>
    </message>
    <message>
        <source>Hm [m]</source>
        <translation>Hm [m]</translation>
    </message>
    <message>
        <source>Liczba minimalna</source>
        <translation>Minimum number</translation>
    </message>
    <message>
        <source>w = (P * Q) / Hm(P+Q) = %1     Minimlna liczba punktów = %2</source>
        <translation>w = (P * Q) / Hm(P+Q) = %1     Minimum number of points = %2</translation>
    </message>
    <message>
        <source>Zalecana liczba punktów = %1</source>
        <translation>Recommended number of points = %1</translation>
    </message>
    <message>
        <source>Nie znaleziono zapisanego wymagania w katalogu norm: pokazano wartości zapisane w protokole.</source>
        <translation>The stored requirement was not found in the norms catalogue: the values stored in the protocol are shown.</translation>
    </message>
    <message>
        <source>Punkt 1</source>
        <translation>Point 1</translation>
    </message>
</context>
<context>
    <name>vorlix::TObjectEditDlg</name>
    <message>
        <source>Obiekty</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Identyfikacja</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Kod kreskowy</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Właściciel obiektu lub urządzenia, zleceniodawca:</source>
        <translation>Owner of the object or device, customer:</translation>
    </message>
    <message>
        <source>Identyfikator:</source>
        <translation>Identifier:</translation>
    </message>
    <message>
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Dane szczegółowe</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Terminy badań</source>
        <translation>Test dates</translation>
    </message>
    <message>
        <source>Częstotliwość badań:</source>
        <translation>Test interval:</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>Data następnego badania</source>
        <translation>Date of next test</translation>
    </message>
    <message>
        <source>Dane &amp;podstawowe</source>
        <translation>&amp;Basic data</translation>
    </message>
    <message>
        <source>Zleceniodawca lub właściciel</source>
        <translation>Customer or owner</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Lokalizacja:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Napięcie znamionowe:</source>
        <translation>Rated voltage:</translation>
    </message>
    <message>
        <source>Pomieszczenie:</source>
        <translation>Room:</translation>
    </message>
    <message>
        <source>Numer Seryjny:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>Moc znamionowa [kW]</source>
        <translation>Rated power [kW]</translation>
    </message>
    <message>
        <source>Długość przewodu [m]</source>
        <translation>Cable length [m]</translation>
    </message>
    <message>
        <source>Przekrój przew. [mm2]</source>
        <translation>Cross-section [mm2]</translation>
    </message>
    <message>
        <source>Ilość żył zasilających</source>
        <translation>Number of supply cores</translation>
    </message>
    <message>
        <source>Napięcie wyjściowe [V]</source>
        <translation>Output voltage [V]</translation>
    </message>
    <message>
        <source>Klasa ochronności</source>
        <translation>Protection class</translation>
    </message>
    <message>
        <source>Podstawa prawna</source>
        <translation>Legal basis</translation>
    </message>
    <message>
        <source>Sekwencja badania</source>
        <translation>Test sequence</translation>
    </message>
    <message>
        <source>Nr fabryczny transformatora:</source>
        <translation>Transformer serial no.:</translation>
    </message>
    <message>
        <source>Moc [kVA]</source>
        <translation>Power [kVA]</translation>
    </message>
    <message>
        <source>Napięcie:</source>
        <translation>Voltage:</translation>
    </message>
    <message>
        <source>Grupa połączeń:</source>
        <translation>Vector group:</translation>
    </message>
    <message>
        <source>Napięcie zwarcia [%]</source>
        <translation>Short-circuit voltage [%]</translation>
    </message>
    <message>
        <source>Prąd znamionowy [A]</source>
        <translation>Rated current [A]</translation>
    </message>
    <message>
        <source>Nr fabryczny urządzenia:</source>
        <translation>Device serial no.:</translation>
    </message>
    <message>
        <source>Zmień</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Kliknij aby przypisac nowego zleceniodawce</source>
        <translation>Click to assign a new customer</translation>
    </message>
    <message>
        <source>Zleceniodawcy - wybierz aby zmienić</source>
        <translation>Customers - choose to change</translation>
    </message>
    <message>
        <source>Właściciel obiektu, zleceniodawca:</source>
        <translation>Owner of the object, customer:</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>The object</translation>
    </message>
</context>
<context>
    <name>vorlix::TObjectListForm</name>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dodaj obiekt</source>
        <translation>Add object</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiuj obiekt</source>
        <translation>Copy object</translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń obiekt</source>
        <translation>Delete object</translation>
    </message>
    <message>
        <source>Znajdź protokoły dla obiektu</source>
        <translation>Find protocols of the object</translation>
    </message>
    <message>
        <source>Zmień typ obiektu</source>
        <translation>Change object type</translation>
    </message>
    <message>
        <source>Kopiuj do schowka</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Import zleceniodawców i obiektów</source>
        <translation>Import of customers and objects</translation>
    </message>
    <message>
        <source>Import kartoteki</source>
        <translation>Import register</translation>
    </message>
    <message>
        <source>Eksport zleceniodawców i obiektów</source>
        <translation>Export of customers and objects</translation>
    </message>
    <message>
        <source>Eksport kartoteki</source>
        <translation>Export register</translation>
    </message>
    <message>
        <source>Obiekt - edycja</source>
        <translation>Object - edit</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Obiekt: </source>
        <translation>Object: </translation>
    </message>
    <message>
        <source>Plik Excela CSV</source>
        <translation>Excel CSV file</translation>
    </message>
    <message>
        <source>Plik Excela xls</source>
        <translation>Excel xls file</translation>
    </message>
    <message>
        <source>Operacje na liście</source>
        <translation>List operations</translation>
    </message>
    <message>
        <source>Zleceniodawcy</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Zleceniodawcy - kartoteka zleceniodawców zawiera szczegółowe informacje na tamt właściceli badanych obiektów</source>
        <translation>Customers - the customers register holds details of the owners of the tested objects</translation>
    </message>
    <message>
        <source>Lokalizacja firmy</source>
        <translation>Company location</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Obiekty budowlane</source>
        <translation>Buildings</translation>
    </message>
    <message>
        <source>Urządzenia przenośne</source>
        <translation>Portable appliances</translation>
    </message>
    <message>
        <source>Transformatory</source>
        <translation>Transformers</translation>
    </message>
    <message>
        <source>Urządzenia i maszyny</source>
        <translation>Equipment and machines</translation>
    </message>
    <message>
        <source>Obiekty - kartoteka obiektów zawiera szczegółowe informacje na temat badanych obiektów</source>
        <translation>Objects - the object register holds details of the tested objects</translation>
    </message>
    <message>
        <source>Elektronarzędzia - kartoteka zawiera szczegółowe informacje na temat badanych elektronarzędzi</source>
        <translation>Power tools - the register holds details of the tested power tools</translation>
    </message>
    <message>
        <source>Transformatory - kartoteka transformatorów zawiera szczegółowe informacje na temat badanych urządzeń</source>
        <translation>Transformers - the transformer register holds details of the tested units</translation>
    </message>
    <message>
        <source>Urządzenia i maszyny - kartoteka zawiera szczegółowe informacje na temat badanych urządzeń</source>
        <translation>Equipment and machines - the register holds details of the tested equipment</translation>
    </message>
    <message>
        <source>Nazwa obiektu</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>Nazwa urządzenia</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Oznaczenie lub nazwa transformatora</source>
        <translation>Transformer designation or name</translation>
    </message>
    <message>
        <source>Oznaczenie lub nazwa urządzenia</source>
        <translation>Device designation or name</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Napięcie</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Numer seryjny</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>Następne badanie</source>
        <translation>Next test</translation>
    </message>
    <message>
        <source>Nazwa firmy</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Pierwszy</source>
        <translation>First</translation>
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
        <source>Ostatni</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Urządzenia PAT do miernika Benning ST 755 (*.db)</source>
        <translation>PAT devices for the Benning ST 755 tester (*.db)</translation>
    </message>
    <message>
        <source>Urządzenia PAT do miernika Megger(*.db)</source>
        <translation>PAT devices for the Megger tester (*.db)</translation>
    </message>
    <message>
        <source>Eksportowanie obiektów</source>
        <translation>Exporting objects</translation>
    </message>
</context>
<context>
    <name>vorlix::TObjectSelectForm</name>
    <message>
        <source>Wybierz zleceniodawcę i obiekt</source>
        <translation>Choose a customer and an object</translation>
    </message>
    <message>
        <source>Przypisz obiekt</source>
        <translation>Assign object</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vorlix::TOptionsDlg</name>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Ogólne</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Nagłówek i stopka</source>
        <translation>&amp;Header and footer</translation>
    </message>
    <message>
        <source>&amp;Czcionki</source>
        <translation>&amp;Fonts</translation>
    </message>
    <message>
        <source>&amp;Wyniki pomiarów</source>
        <translation>&amp;Measurement results</translation>
    </message>
    <message>
        <source>Tytuły protokołów</source>
        <translation>Protocol titles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Widok</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Pokaż pasek narzędzi</source>
        <translation>Show the toolbar</translation>
    </message>
    <message>
        <source>Pokaż pasek statusu</source>
        <translation>Show the status bar</translation>
    </message>
    <message>
        <source>Pokaż zakładki kartotek programu</source>
        <translation>Show the register tabs</translation>
    </message>
    <message>
        <source>Archiwizacja, kopie zapasowe</source>
        <translation>Archiving, backups</translation>
    </message>
    <message>
        <source>Wykonywanie kopii bazy danych</source>
        <translation>Database backup</translation>
    </message>
    <message>
        <source>Przy każdym zamknięciu programu</source>
        <translation>Each time the program closes</translation>
    </message>
    <message>
        <source>Raz dziennie</source>
        <translation>Once a day</translation>
    </message>
    <message>
        <source>Raz w tygodniu</source>
        <translation>Once a week</translation>
    </message>
    <message>
        <source>Raz w miesiącu</source>
        <translation>Once a month</translation>
    </message>
    <message>
        <source>Autozapisywanie  protokołu</source>
        <translation>Protocol autosave</translation>
    </message>
    <message>
        <source>Liczba minut pomiędzy autozapisem</source>
        <translation>Minutes between autosaves</translation>
    </message>
    <message>
        <source>Baza danych oraz położenie plików programu</source>
        <translation>Database and program file locations</translation>
    </message>
    <message>
        <source>Plik bazy danych:</source>
        <translation>Database file:</translation>
    </message>
    <message>
        <source>Katalog kopii zapasowych</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>Katalog specyfikacji importu</source>
        <translation>Import files folder</translation>
    </message>
    <message>
        <source>Domyślna lokalizacja plików importowanych oraz załączników</source>
        <translation>Default location of imported files and attachments</translation>
    </message>
    <message>
        <source>Konfiguracja alarmów </source>
        <translation>Alarm settings </translation>
    </message>
    <message>
        <source>Grupuj alarmy według obiektów (dodanie protokołu dla obiektu kasuje alarm)</source>
        <translation>Group alarms by object (adding a protocol for the object clears the alarm)</translation>
    </message>
    <message>
        <source>Liczba dni poprzedzająca Alarm</source>
        <translation>Days before the alarm</translation>
    </message>
    <message>
        <source>Czas oczekiwania na serwer bazy danych [s]</source>
        <translation>Database server wait time [s]</translation>
    </message>
    <message>
        <source>Inne</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Podczas uruchamiania sprawdzaj czy jest nowa wersja</source>
        <translation>Check for a new version at start-up</translation>
    </message>
    <message>
        <source>Stosuj logowanie</source>
        <translation>Use login</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Niemiecki</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Nagłówek:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Zmień profil</source>
        <translation>Change profile</translation>
    </message>
    <message>
        <source>Drukuj logo</source>
        <translation>Print logo</translation>
    </message>
    <message>
        <source>Skaluj logo</source>
        <translation>Scale logo</translation>
    </message>
    <message>
        <source>Drukuj informacje o zleceniodawcy oraz obiekcie</source>
        <translation>Print customer and object details</translation>
    </message>
    <message>
        <source>Drukuj adres obiektu</source>
        <translation>Print the object address</translation>
    </message>
    <message>
        <source>Plik logo firmy (zalecany rozmiary logo 120x60 pikseli):</source>
        <translation>Company logo file (recommended logo size 120x60 pixels):</translation>
    </message>
    <message>
        <source>Dodatkowe informacje o firmie wykonawcy w nagłówku (np. nr telefornu, adres, itp):</source>
        <translation>Additional details of the contractor&apos;s company in the header (e.g. phone no., address, etc.):</translation>
    </message>
    <message>
        <source>Format numerowania oraz daty</source>
        <translation>Numbering and date format</translation>
    </message>
    <message>
        <source>Znaki formatujące: # - nr kolejny, rrrr - rok, mm - miesiąc, $o - id obiektu, $z - id zleceniodawcy.</source>
        <translation>Format characters: # - sequence no., rrrr - year, mm - month, $o - object id, $z - customer id.</translation>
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
        <translation>Measurement date format</translation>
    </message>
    <message>
        <source>Format daty następnych pomiarów</source>
        <translation>Next measurement date format</translation>
    </message>
    <message>
        <source>Dokument:</source>
        <translation>Document:</translation>
    </message>
    <message>
        <source>Powtarzaj nagłówki tabel na nowej stronie</source>
        <translation>Repeat table headers on a new page</translation>
    </message>
    <message>
        <source>Drukuj oznaczenia skrótów z tabeli wyników</source>
        <translation>Print the abbreviations of the results table</translation>
    </message>
    <message>
        <source>Drukuj miejsce na podpis i pieczątkę</source>
        <translation>Print a place for signature and stamp</translation>
    </message>
    <message>
        <source>Drukuj wyniki od nowej strony (dla nowych protokołów)</source>
        <translation>Print results from a new page (for new protocols)</translation>
    </message>
    <message>
        <source>Nie stosuj wzorca dla numeru protokołu (dla nowych protokołów)</source>
        <translation>Do not use the protocol number pattern (for new protocols)</translation>
    </message>
    <message>
        <source>Spis treści - drukuj strukturę</source>
        <translation>Contents - print the structure</translation>
    </message>
    <message>
        <source>Spis treści - drukuj również tytuły tabel</source>
        <translation>Contents - print the table titles too</translation>
    </message>
    <message>
        <source>Stopka:</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>Drukuj numery stron</source>
        <translation>Print page numbers</translation>
    </message>
    <message>
        <source>Drukuj liczbę stron</source>
        <translation>Print the page count</translation>
    </message>
    <message>
        <source>Drukuj numer protokołu</source>
        <translation>Print the protocol number</translation>
    </message>
    <message>
        <source>Drukuj datę pomiarów</source>
        <translation>Print the measurement date</translation>
    </message>
    <message>
        <source>Marginesy [cm]:</source>
        <translation>Margins [cm]:</translation>
    </message>
    <message>
        <source>Kliknij aby ustawić<byte value="xd"/>
standardowe marginesy</source>
        <translation>Click to set<byte value="xd"/>
the standard margins</translation>
    </message>
    <message>
        <source>Lewy</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Górny</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Prawy</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Dolny</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Czionki wykorzystywane na wydruku protokołów:</source>
        <translation>Fonts used in protocol printouts:</translation>
    </message>
    <message>
        <source>Tytuł protokołu:</source>
        <translation>Protocol title:</translation>
    </message>
    <message>
        <source>Podtytuł protokołu:</source>
        <translation>Protocol subtitle:</translation>
    </message>
    <message>
        <source>Tytuły punktów:</source>
        <translation>Section titles:</translation>
    </message>
    <message>
        <source>Zleceniodawca i obiekt:</source>
        <translation>Customer and object:</translation>
    </message>
    <message>
        <source>Czionka standardowa:</source>
        <translation>Standard font:</translation>
    </message>
    <message>
        <source>Tekst orzeczenia</source>
        <translation>Verdict text</translation>
    </message>
    <message>
        <source>Teksty w tabelach</source>
        <translation>Table texts</translation>
    </message>
    <message>
        <source>Wybierz czcionkę...</source>
        <translation>Choose font...</translation>
    </message>
    <message>
        <source>Przywróć standardowe ustawienia czcionek</source>
        <translation>Restore the standard fonts</translation>
    </message>
    <message>
        <source>Przywróć standardowe teksty</source>
        <translation>Restore the standard texts</translation>
    </message>
    <message>
        <source>Adres serwera SQL:</source>
        <translation>SQL server address:</translation>
    </message>
    <message>
        <source>Rodzaj</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Tytuł protokołu</source>
        <translation>Protocol title</translation>
    </message>
    <message>
        <source>Ustawienia wspólne</source>
        <translation>Common settings</translation>
    </message>
    <message>
        <source>Oględziny</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Rezystancja izolacji</source>
        <translation>Insulation resistance</translation>
    </message>
    <message>
        <source>Pętla zwarcia</source>
        <translation>Fault loop</translation>
    </message>
    <message>
        <source>RCD</source>
        <translation>RCD</translation>
    </message>
    <message>
        <source>Ściany i podłogi</source>
        <translation>Walls and floors</translation>
    </message>
    <message>
        <source>Kable i przewody</source>
        <translation>Cables and wires</translation>
    </message>
    <message>
        <source>Odgromy i uziomy</source>
        <translation>Lightning protection and earthing</translation>
    </message>
    <message>
        <source>Oświetlenie</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Urządzenia</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Sieci LAN</source>
        <translation>LAN networks</translation>
    </message>
    <message>
        <source>Przewodyo ochronne</source>
        <translation>Protective conductors</translation>
    </message>
    <message>
        <source>Węże paliwowe</source>
        <translation>Fuel hoses</translation>
    </message>
    <message>
        <source>Kondensatory</source>
        <translation>Capacitors</translation>
    </message>
    <message>
        <source>Autonumerowanie w kolumnie Symbol</source>
        <translation>Automatic numbering in the Symbol column</translation>
    </message>
    <message>
        <source>Szerokość strony</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Cała strona</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Pozytywna</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Inna</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Negatywna</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Nie drukuj poprawnych wartości zmierzonych</source>
        <translation>Do not print correct measured values</translation>
    </message>
    <message>
        <source>Automatycznie formatuj jednostkę wyników</source>
        <translation>Format the unit of results automatically</translation>
    </message>
    <message>
        <source>Szerokości kolumn [cm]</source>
        <translation>Column widths [cm]</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Przywróć standardowe tytuły tabel</source>
        <translation>Restore the standard table titles</translation>
    </message>
    <message>
        <source>Wysokość wierszy w tabelach</source>
        <translation>Row height in tables</translation>
    </message>
    <message>
        <source>Domyślne powiększenie podglądu wydruku</source>
        <translation>Default print preview zoom</translation>
    </message>
    <message>
        <source>Ocena pozytywna</source>
        <translation>Positive verdict</translation>
    </message>
    <message>
        <source>Ocena negatywna</source>
        <translation>Negative verdict</translation>
    </message>
    <message>
        <source>Maksymalna wyświetlana wartość</source>
        <translation>Maximum value shown</translation>
    </message>
    <message>
        <source>Dopuszczalna wartość rezystancji izolacji</source>
        <translation>Permissible insulation resistance</translation>
    </message>
    <message>
        <source>Prąd Ia dla zabezpieczeń przetężeniowych:</source>
        <translation>Current Ia for overcurrent devices:</translation>
    </message>
    <message>
        <source>Prąd Ia dla zabezpieczeń różnicowoprądowych:</source>
        <translation>Current Ia for residual current devices:</translation>
    </message>
    <message>
        <source>Obliczone wartości Zs (układ TN) oraz Ra (układ TT):</source>
        <translation>Calculated values of Zs (TN system) and Ra (TT system):</translation>
    </message>
    <message>
        <source>Obliczone wartości Re (układ TT):</source>
        <translation>Calculated values of Re (TT system):</translation>
    </message>
    <message>
        <source>Napięcie bezpieczne / Rezystancja uziemienia</source>
        <translation>Safe voltage / Earth resistance</translation>
    </message>
    <message>
        <source>Napięcie fazowe / 55kOm</source>
        <translation>Phase voltage / 55kOhm</translation>
    </message>
    <message>
        <source>Sposób oceny prądu pierwszego doziemienia (IT)</source>
        <translation>Verdict method for the first earth fault current (IT)</translation>
    </message>
    <message>
        <source>Prąd różnicowy (tylko na wydrukach)</source>
        <translation>Residual current (printouts only)</translation>
    </message>
    <message>
        <source>Czas zadziałania (tylko na wydrukach)</source>
        <translation>Tripping time (printouts only)</translation>
    </message>
    <message>
        <source>Minimalna wyświetlana wartość Ud</source>
        <translation>Minimum Ud value shown</translation>
    </message>
    <message>
        <source>Uproszczona wersja sprawdzenia RCD</source>
        <translation>Simplified RCD check</translation>
    </message>
    <message>
        <source>Pokaż kolumny Id oraz Td</source>
        <translation>Show the Id and Td columns</translation>
    </message>
    <message>
        <source>Minimana wyświetlana wartość Rez</source>
        <translation>Minimum Rez value shown</translation>
    </message>
    <message>
        <source>Wartość przeliczona na 1 km (liczba miejsc po przecinku):</source>
        <translation>Value per 1 km (decimal places):</translation>
    </message>
    <message>
        <source>Pokaż dobór współczynnika Kr</source>
        <translation>Show the choice of the Kr coefficient</translation>
    </message>
    <message>
        <source>Pokazuj kolumnę Ciągłość</source>
        <translation>Show the Continuity column</translation>
    </message>
    <message>
        <source>Dodawaj szczegółowe informacje o podstawie wymaganej wartości</source>
        <translation>Add details of the basis of the required value</translation>
    </message>
    <message>
        <source>Nie badano</source>
        <translation>Not tested</translation>
    </message>
    <message>
        <source>Spełnia</source>
        <translation>Meets</translation>
    </message>
    <message>
        <source>Nie spełnia</source>
        <translation>Does not meet</translation>
    </message>
    <message>
        <source>&gt;1h - spełnia</source>
        <translation>&gt;1h - meets</translation>
    </message>
    <message>
        <source>&gt;1h - nie spełnia</source>
        <translation>&gt;1h - does not meet</translation>
    </message>
    <message>
        <source>&gt;2h - spełnia</source>
        <translation>&gt;2h - meets</translation>
    </message>
    <message>
        <source>&gt;2h - nie spełnia</source>
        <translation>&gt;2h - does not meet</translation>
    </message>
    <message>
        <source>&gt;3h - spełnia</source>
        <translation>&gt;3h - meets</translation>
    </message>
    <message>
        <source>&gt;3h - nie spełnia</source>
        <translation>&gt;3h - does not meet</translation>
    </message>
    <message>
        <source>Ujednolicona ocena olśnienia UGRL:</source>
        <translation>Unified glare rating UGRL:</translation>
    </message>
    <message>
        <source>Wskaźnik oddawania barw:</source>
        <translation>Colour rendering index:</translation>
    </message>
    <message>
        <source>Czas działania:</source>
        <translation>Operating time:</translation>
    </message>
    <message>
        <source>Luminancja oprawy oświetleniowej:</source>
        <translation>Luminaire luminance:</translation>
    </message>
    <message>
        <source>Pojemność kondensatora</source>
        <translation>Capacitor capacitance</translation>
    </message>
    <message>
        <source>Moc kondensatora</source>
        <translation>Capacitor power</translation>
    </message>
    <message>
        <source>Parametr oceny kondensatora</source>
        <translation>Capacitor verdict parameter</translation>
    </message>
    <message>
        <source>Tekst nad tabelą z wynikami </source>
        <translation>Text above the results table </translation>
    </message>
    <message>
        <source>Wykorzystaj niestandardowy tekst opisu pod tabelą</source>
        <translation>Use a custom description below the table</translation>
    </message>
    <message>
        <source>Edytuj tekst opisu pod tabelą - </source>
        <translation>Edit the description below the table - </translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie jest poprawną liczbą.</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>Nie można wczytać obrazu %1: %2</source>
        <translation>Cannot load the image %1: %2</translation>
    </message>
    <message>
        <source>Wszystkie pliki graficzne (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmapy (*.bmp)|*.bmp|Icony (*.ico)|*.ico|EMF (*.emf)|*.emf|WMF (*.wmf)|*.wmf</source>
        <translation>All picture files (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|JPEG (*.jpg, *.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|EMF (*.emf)|*.emf|WMF (*.wmf)|*.wmf</translation>
    </message>
    <message>
        <source>Maksymalny rozmiar logo to 120x60 pikseli.
Jeżeli rozmiar jest większy wówczas będzie wykorzystana tylko jego część.</source>
        <translation>The largest logo size is 120x60 pixels.
A larger logo is only partly used.</translation>
    </message>
    <message>
        <source>%1 pt %2</source>
        <translation>%1 pt %2</translation>
    </message>
    <message>
        <source>Logowanie wymaga hasła administratora. Ustal hasło administratora.</source>
        <translation>Logins need the administrator&apos;s password. Set the administrator&apos;s password.</translation>
    </message>
    <message>
        <source>Zmieniono nagłówek profilu „%1”. Czy zapisać zmiany przed wybraniem innego profilu?</source>
        <translation>The header of profile “%1” was changed. Save the changes before choosing another profile?</translation>
    </message>
    <message>
        <source>Profil „%1” został zapisany.</source>
        <translation>Profile “%1” was saved.</translation>
    </message>
    <message>
        <source>Dane firmy (bazy danych testerów):</source>
        <translation>Company details (tester databases):</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ulica</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Kod pocztowy</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Miejscowość</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>NIP</source>
        <translation>Tax number</translation>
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
        <translation>Lighting norms</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Edycja normy</source>
        <translation>Edit norm</translation>
    </message>
    <message>
        <source>Kliknij aby wybrać normę</source>
        <translation>Click to choose a norm</translation>
    </message>
    <message>
        <source>Norma</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Tytuł normy</source>
        <translation>Norm title</translation>
    </message>
    <message>
        <source>Pobierz normy</source>
        <translation>Download norms</translation>
    </message>
    <message>
        <source>Pobierz normy z internetu</source>
        <translation>Download norms from the internet</translation>
    </message>
    <message>
        <source>Określenie wartości wymaganych: </source>
        <translation>Required values: </translation>
    </message>
    <message>
        <source>Nr ref.</source>
        <translation>Ref. no.</translation>
    </message>
    <message>
        <source>Grupa rodzajów wnętrza zadania lub czynności</source>
        <translation>Group of interior, task or activity types</translation>
    </message>
    <message>
        <source>Rodzaj wnętrza zadania lub czynności</source>
        <translation>Type of interior, task or activity</translation>
    </message>
    <message>
        <source>Eśr</source>
        <translation>Eavg</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Wybór wymagań oświetleniowych dla obszarów wnętrza, zadań  i działalności</source>
        <translation>Lighting requirements for interior areas, tasks and activities</translation>
    </message>
    <message>
        <source>  &amp;Szukaj:   </source>
        <translation>  &amp;Search:   </translation>
    </message>
    <message>
        <source>Nr referencyjny</source>
        <translation>Reference no.</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Typ obszaru, zadania lub działalności</source>
        <translation>Type of area, task or activity</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć zaznaczoną normę wraz z jej grupami i wymaganiami?</source>
        <translation>Delete the selected standard with its groups and requirements?</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć zaznaczoną grupę wraz z jej wymaganiami?</source>
        <translation>Delete the selected group with its requirements?</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć zaznaczone wymagania?</source>
        <translation>Delete the selected requirements?</translation>
    </message>
</context>
<context>
    <name>vorlix::TProgInfoForm</name>
    <message>
        <source>Pomoc zdalna</source>
        <translation>Remote help</translation>
    </message>
    <message>
        <source>&lt;BR&gt;&lt;BR&gt;&lt;FONT FACE=&quot;ARIAL&quot; SIZE=&quot;2&quot;&gt;Pomoc zdalna&lt;/FONT&gt;&lt;BR&gt;&lt;BR&gt;Pomoc zdalna to najwygodniejszy dla użytkownika sposób pomocy. Narzędzie pomocy zdalnej pozwala na współdzielenie ekranu komputera użytkownika oraz konsultanta przy równoczesnym połączeniu telefonicznym, dzięki czemu szybko następuje identyfikacja problemu i jego rozwiązanie&lt;BR&gt;&lt;B&gt;Aby uzyskać pomoc należy na komputerze uruchomić odpowiedni program i zainicjować połączenie z konsultantem.&lt;/B&gt;</source>
        <translation>&lt;BR&gt;&lt;BR&gt;&lt;FONT FACE=&quot;ARIAL&quot; SIZE=&quot;2&quot;&gt;Remote help&lt;/FONT&gt;&lt;BR&gt;&lt;BR&gt;Remote help is the easiest way to get help. The remote help tool shares the user&apos;s screen with a consultant during a phone call, so the problem is quickly found and solved&lt;BR&gt;&lt;B&gt;To get help, start the remote help program on the computer and open a connection to the consultant.&lt;/B&gt;</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtDocsPanel</name>
    <message>
        <source>Drukuj tytuł w nagłówku protokołu</source>
        <translation>Print the title in the protocol header</translation>
    </message>
    <message>
        <source>Miejsce wydruku</source>
        <translation>Print position</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dokumenty dodatkowe&lt;/b&gt;</source>
        <translation>&lt;b&gt;Additional documents&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edytuj dokument</source>
        <translation>Edit the document</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dodaj nowy dokument</source>
        <translation>Add a new document</translation>
    </message>
    <message>
        <source>Dodaj pod tabelą</source>
        <translation>Add below the table</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń dokument</source>
        <translation>Delete the document</translation>
    </message>
    <message>
        <source>Nagłówek</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Drukuj / nie druku tytuł w nagłówku</source>
        <translation>Print / do not print the title in the header</translation>
    </message>
    <message>
        <source>Przenieś w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przenieś w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Tytuł</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Drukuj tytuł w nagłówku</source>
        <translation>Print the title in the header</translation>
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
        <translation>Choose the customer and object from the register</translation>
    </message>
    <message>
        <source>Podgląd (stary)</source>
        <translation>Preview (old)</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Drukuj protokół</source>
        <translation>Print the protocol</translation>
    </message>
    <message>
        <source>Zestawienie</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Oblicza zestawienie pomiarów</source>
        <translation>Calculates the summary of measurements</translation>
    </message>
    <message>
        <source>Zapisz strukturę do miernika</source>
        <translation>Write the structure to the meter</translation>
    </message>
    <message>
        <source>Warunki po&amp;miarów</source>
        <translation>&amp;Measurement conditions</translation>
    </message>
    <message>
        <source>Warunki pomiarów</source>
        <translation>Measurement conditions</translation>
    </message>
    <message>
        <source>&amp;Podgląd</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>&amp;Drukuj</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Z&amp;estawienie</source>
        <translation>Su&amp;mmary</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Z&amp;apisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Dodatkowe warunki pomiarów</source>
        <translation>Additional measurement conditions</translation>
    </message>
    <message>
        <source>Dodaj miernik</source>
        <translation>Add a meter</translation>
    </message>
    <message>
        <source>Dodaj miernik do protokołu (Ctrl + Insert)</source>
        <translation>Add a meter to the protocol (Ctrl + Insert)</translation>
    </message>
    <message>
        <source>&amp;Dodaj miernik</source>
        <translation>&amp;Add meter</translation>
    </message>
    <message>
        <source>D&amp;odaj wybrane</source>
        <translation>Add &amp;chosen</translation>
    </message>
    <message>
        <source>&amp;Usuń</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Przenieś w górę</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Przenieś w dół</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Dodaj wykonawcę</source>
        <translation>Add a performer</translation>
    </message>
    <message>
        <source>Dodaj wykonawcę do protokołu (Ctrl+Insert)</source>
        <translation>Add a performer to the protocol (Ctrl+Insert)</translation>
    </message>
    <message>
        <source>&amp;Dodaj</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>D&amp;odaj wybranych</source>
        <translation>Add &amp;chosen</translation>
    </message>
    <message>
        <source>&amp;Termin</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>Wybierz miernik</source>
        <translation>Choose a meter</translation>
    </message>
    <message>
        <source>Wykonał</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Sprawdził</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Nie później niż</source>
        <translation>No later than</translation>
    </message>
    <message>
        <source>Po usunięciu usterek</source>
        <translation>After the faults are removed</translation>
    </message>
    <message>
        <source>Zgodnie z instrukcją eksploatacji, ale nie później niż</source>
        <translation>As the operating instructions say, but no later than</translation>
    </message>
    <message>
        <source>Oględziny instalacji elektrycznej</source>
        <translation>Visual inspection of the electrical installation</translation>
    </message>
    <message>
        <source>Zuzozad rezystancji izolacji</source>
        <translation>Insulation resistance measurements</translation>
    </message>
    <message>
        <source>Badanie wyłączników różnicowoprądowych</source>
        <translation>Test of residual current devices</translation>
    </message>
    <message>
        <source>Zuzozad samoczynnego wyłączenia zasilania</source>
        <translation>Automatic disconnection of supply measurements</translation>
    </message>
    <message>
        <source>Zuzozad kabli</source>
        <translation>Cable measurements</translation>
    </message>
    <message>
        <source>Zuzozad oświetlenia</source>
        <translation>Lighting measurements</translation>
    </message>
    <message>
        <source>Otwórz edytor uwag i wniosków</source>
        <translation>Open the notes and conclusions editor</translation>
    </message>
    <message>
        <source>Edytuj uwagi</source>
        <translation>Edit the notes</translation>
    </message>
    <message>
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zapisz protokół</source>
        <translation>Save the protocol</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij protokół</source>
        <translation>Close the protocol</translation>
    </message>
    <message>
        <source>Nagłówek</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Wyniki</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Wnioski</source>
        <translation>Conclusions</translation>
    </message>
    <message>
        <source>Na&amp;główek protokołu</source>
        <translation>Protocol &amp;header</translation>
    </message>
    <message>
        <source>Tabelka wyników</source>
        <translation>Results table</translation>
    </message>
    <message>
        <source>Dodawaj i przeliczaj wyniki</source>
        <translation>Add and recalculate results</translation>
    </message>
    <message>
        <source>Wyniki badań i po&amp;miarów</source>
        <translation>Test and &amp;measurement results</translation>
    </message>
    <message>
        <source>&amp;Uwagi oraz orzeczenie</source>
        <translation>&amp;Notes and verdict</translation>
    </message>
    <message>
        <source>Kabel...</source>
        <translation>Cable...</translation>
    </message>
    <message>
        <source>Układ &amp;sieci:</source>
        <translation>&amp;System:</translation>
    </message>
    <message>
        <source>Układ połączeń sieci</source>
        <translation>Earthing system of the supply</translation>
    </message>
    <message>
        <source>U probiercze [V]</source>
        <translation>Test U [V]</translation>
    </message>
    <message>
        <source>Napięcie probiercze pomiaru rezystancji izolacji</source>
        <translation>Test voltage of the insulation resistance measurement</translation>
    </message>
    <message>
        <source>Temperatura otoczenia podczas pomiarów</source>
        <translation>Ambient temperature during the measurements</translation>
    </message>
    <message>
        <source>Napięcie probiercze pomiaru rezystancji izolacji kabli</source>
        <translation>Test voltage of the cable insulation resistance measurement</translation>
    </message>
    <message>
        <source>&amp;Uo [V]:</source>
        <translation>&amp;Uo [V]:</translation>
    </message>
    <message>
        <source>Napięcie względem ziemi</source>
        <translation>Voltage to earth</translation>
    </message>
    <message>
        <source>Współczynnik korekcyjny dla wartości dopuszczalnej (2/3 = 0.67)</source>
        <translation>Correction factor of the permissible value (2/3 = 0.67)</translation>
    </message>
    <message>
        <source>Uzio&amp;m:</source>
        <translation>Earth &amp;electrode:</translation>
    </message>
    <message>
        <source>G&amp;runt:</source>
        <translation>S&amp;oil:</translation>
    </message>
    <message>
        <source> Kr:</source>
        <translation> Kr:</translation>
    </message>
    <message>
        <source>Po&amp;goda:</source>
        <translation>&amp;Weather:</translation>
    </message>
    <message>
        <source>Przewód &amp;neutralny</source>
        <translation>&amp;Neutral conductor</translation>
    </message>
    <message>
        <source>R&amp;odzaj gruntu:</source>
        <translation>Soil &amp;type:</translation>
    </message>
    <message>
        <source>Ul [V]:</source>
        <translation>Ul [V]:</translation>
    </message>
    <message>
        <source>Dopuszczalne długotrwale napięcie dotykowe</source>
        <translation>Permissible continuous touch voltage</translation>
    </message>
    <message>
        <source>Przeliczaj dla L &lt; 1km</source>
        <translation>Convert for L &lt; 1km</translation>
    </message>
    <message>
        <source>Zaznaczenie powoduje przeliczanie zmierzonych wartości rezystancji kabli również dla długości poniżej 1km</source>
        <translation>When checked, the measured cable resistances are converted also for lengths below 1km</translation>
    </message>
    <message>
        <source>Uwzględnij temperaturę</source>
        <translation>Allow for the temperature</translation>
    </message>
    <message>
        <source>Zaznaczenie powoduje uwzględnienie temperatury otoczenia innej niż 20 stopni Celcjusza</source>
        <translation>When checked, an ambient temperature other than 20 degrees Celsius is allowed for</translation>
    </message>
    <message>
        <source>Przewody sterownicze</source>
        <translation>Control cables</translation>
    </message>
    <message>
        <source>Up [V]:</source>
        <translation>Up [V]:</translation>
    </message>
    <message>
        <source>Identyfikacja</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Rodzaj:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Numer protokołu:</source>
        <translation>Protocol number:</translation>
    </message>
    <message>
        <source>Data protokołu:</source>
        <translation>Protocol date:</translation>
    </message>
    <message>
        <source>Data badania:</source>
        <translation>Test date:</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Kartoteka...</source>
        <translation>Register...</translation>
    </message>
    <message>
        <source>Kartoteka zleceniodawców - F2</source>
        <translation>Customer register - F2</translation>
    </message>
    <message>
        <source>Nazwa i adres:</source>
        <translation>Name and address:</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Kartoteka obiektów - F2</source>
        <translation>Object register - F2</translation>
    </message>
    <message>
        <source>Nazwa i lokalizacja:</source>
        <translation>Name and location:</translation>
    </message>
    <message>
        <source>Przyrządy pomiarowe wykorzystane podczas pomiarów</source>
        <translation>Measuring instruments used</translation>
    </message>
    <message>
        <source>Dodaj wybrane</source>
        <translation>Add chosen</translation>
    </message>
    <message>
        <source>Dodaj wszystkie zdefiniowane mierniki do protokołu</source>
        <translation>Add all defined meters to the protocol</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Usuń miernik z protokołu</source>
        <translation>Remove the meter from the protocol</translation>
    </message>
    <message>
        <source>Typ miernika</source>
        <translation>Meter type</translation>
    </message>
    <message>
        <source>Nazwa miernika</source>
        <translation>Meter name</translation>
    </message>
    <message>
        <source>Numer seryjny</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Drukuj certyfikat</source>
        <translation>Print certificate</translation>
    </message>
    <message>
        <source>Zuzozad wykonał</source>
        <translation>Measurements made by</translation>
    </message>
    <message>
        <source>Dodaj wybranych</source>
        <translation>Add chosen</translation>
    </message>
    <message>
        <source>Dodaj wszystkich zdefiniowanych wykonawców do protokołu</source>
        <translation>Add all defined performers to the protocol</translation>
    </message>
    <message>
        <source>Usuń wykonawcę</source>
        <translation>Remove performer</translation>
    </message>
    <message>
        <source>Usuń wykonawcę z protokołu</source>
        <translation>Remove the performer from the protocol</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Uprawnienia</source>
        <translation>Qualifications</translation>
    </message>
    <message>
        <source>Data następnego badania</source>
        <translation>Date of next test</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Dodaj datę do protokołu (Ctrl + Insert)</source>
        <translation>Add a date to the protocol (Ctrl + Insert)</translation>
    </message>
    <message>
        <source>Usuń datę z protokołu</source>
        <translation>Remove the date from the protocol</translation>
    </message>
    <message>
        <source>1 miesiąc</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>2 miesiące</source>
        <translation>2 months</translation>
    </message>
    <message>
        <source>3 miesięce</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>4 miesiące</source>
        <translation>4 months</translation>
    </message>
    <message>
        <source>&amp;6 miesięcy</source>
        <translation>&amp;6 months</translation>
    </message>
    <message>
        <source>&amp;1 rok</source>
        <translation>&amp;1 year</translation>
    </message>
    <message>
        <source>&amp;2 lata</source>
        <translation>&amp;2 years</translation>
    </message>
    <message>
        <source>&amp;3 lata</source>
        <translation>&amp;3 years</translation>
    </message>
    <message>
        <source>&amp;4 lata</source>
        <translation>&amp;4 years</translation>
    </message>
    <message>
        <source>&amp;5 lat</source>
        <translation>&amp;5 years</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Określ datę</source>
        <translation>Set the date</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nie drukuj daty</source>
        <translation>Do not print the date</translation>
    </message>
    <message>
        <source>Nie alarmuj</source>
        <translation>No alarm</translation>
    </message>
    <message>
        <source>Dodatkowe ustawienia oraz dokumenty</source>
        <translation>Additional settings and documents</translation>
    </message>
    <message>
        <source>Dodaj orzeczenie z protokołu do kartoteki</source>
        <translation>Add the verdict of the protocol to the register</translation>
    </message>
    <message>
        <source>Otwórz kartotekę orzeczeń</source>
        <translation>Open the verdict register</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edytor uwag i wniosków&lt;/b&gt;</source>
        <translation>&lt;b&gt;Notes and conclusions editor&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Generuj listę uwag z pomiarów</source>
        <translation>Generate the list of notes from the measurements</translation>
    </message>
    <message>
        <source>Dodatkowe opcje tego protokołu</source>
        <translation>Additional options of this protocol</translation>
    </message>
    <message>
        <source>Określ format wydruku:</source>
        <translation>Printout format:</translation>
    </message>
    <message>
        <source>Wydruk klasyczny - Nagłówek + Wyniki + Podsumowanie (+ Załączniki)</source>
        <translation>Classic printout - Header + Results + Summary (+ Attachments)</translation>
    </message>
    <message>
        <source>Wydruk przestronny - Strona tytułowa + Wyniki pomiarów (+ Załączniki)</source>
        <translation>Spacious printout - Title page + Measurement results (+ Attachments)</translation>
    </message>
    <message>
        <source>Wydruk zwięzły - Tylko wyniki pomiarów (+ Załączniki)</source>
        <translation>Compact printout - Measurement results only (+ Attachments)</translation>
    </message>
    <message>
        <source>Nie stosuj wzorca dla numeru protokołu.</source>
        <translation>Do not apply the pattern to the protocol number.</translation>
    </message>
    <message>
        <source>Drukuj wyniki od nowej strony</source>
        <translation>Print the results from a new page</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie rekordy</source>
        <translation>Select all records</translation>
    </message>
    <message>
        <source>Przeksztać w linię opisową</source>
        <translation>Turn into a description line</translation>
    </message>
    <message>
        <source>Pozwala zmienić linię pomiarową w linię opisową</source>
        <translation>Turns a measurement line into a description line</translation>
    </message>
    <message>
        <source>Przeksztać w linię pomiarową</source>
        <translation>Turn into a measurement line</translation>
    </message>
    <message>
        <source>Pozwala zmienić linię opisową w linię pomiarową</source>
        <translation>Turns a description line into a measurement line</translation>
    </message>
    <message>
        <source>Wyczyść wartości</source>
        <translation>Clear the values</translation>
    </message>
    <message>
        <source>Pozwala wyczyścić wszystkie wartości z zaznaczonych pomiarów</source>
        <translation>Clears all values of the selected measurements</translation>
    </message>
    <message>
        <source>Przliczaj Lp</source>
        <translation>Renumber</translation>
    </message>
    <message>
        <source>Przeliczaj automatycznie Lp</source>
        <translation>Renumber automatically</translation>
    </message>
    <message>
        <source>Dodaj obiekt z kartoteki</source>
        <translation>Add an object from the register</translation>
    </message>
    <message>
        <source>Dodaj grupę poniżej</source>
        <translation>Add a group below</translation>
    </message>
    <message>
        <source>Do struktury</source>
        <translation>To the structure</translation>
    </message>
    <message>
        <source>Przenieś dokument do struktury</source>
        <translation>Move the document to the structure</translation>
    </message>
    <message>
        <source>Wszystko do struktury</source>
        <translation>All to the structure</translation>
    </message>
    <message>
        <source>Przenieś dokumenty do strukury</source>
        <translation>Move the documents to the structure</translation>
    </message>
    <message>
        <source>Dokument został przeniesiony do struktury pomiarów i został usunięty z listy dokumentów dodatkowych!</source>
        <translation>The document was moved to the measurement structure and removed from the additional documents!</translation>
    </message>
    <message>
        <source>Nie możesz przenieść dokumentu z załączonym plikiem</source>
        <translation>A document with an attached file cannot be moved</translation>
    </message>
    <message>
        <source>Nie możesz przenieść wszystkich dokumentów</source>
        <translation>Not all documents can be moved</translation>
    </message>
    <message>
        <source>Standardowe elementy oglądzien</source>
        <translation>Standard inspection items</translation>
    </message>
    <message>
        <source>Przegląd okresowy</source>
        <translation>Periodic inspection</translation>
    </message>
    <message>
        <source>Standardowe elementy przeglądu</source>
        <translation>Standard items of the inspection</translation>
    </message>
    <message>
        <source>Zakres pomiarów według VDE 0751-01</source>
        <translation>Scope of measurements to VDE 0751-01</translation>
    </message>
    <message>
        <source>Zakres pomiarów według VDE 0701-0702</source>
        <translation>Scope of measurements to VDE 0701-0702</translation>
    </message>
    <message>
        <source>Zakres pomiarów spawarki według PN-EN 60974-4</source>
        <translation>Scope of welder measurements to PN-EN 60974-4</translation>
    </message>
    <message>
        <source>Zakres badania przedłużacza według VDE 0701-0702</source>
        <translation>Scope of the extension lead test to VDE 0701-0702</translation>
    </message>
    <message>
        <source>Zakres badania endoskopu</source>
        <translation>Scope of the endoscope test</translation>
    </message>
    <message>
        <source>Zakres badania insuflatora</source>
        <translation>Scope of the insufflator test</translation>
    </message>
    <message>
        <source>Zakres badania urządzenia elektrochirurgicznego</source>
        <translation>Scope of the electrosurgical unit test</translation>
    </message>
    <message>
        <source>Zakres pomiarów urządzenia z I klasą izolacji</source>
        <translation>Scope of measurements of a protection class I appliance</translation>
    </message>
    <message>
        <source>Zakres pomiarów urządzenia z II klasą izolacji</source>
        <translation>Scope of measurements of a protection class II appliance</translation>
    </message>
    <message>
        <source>Zakres pomiarów urządzenia z III klasą izolacji</source>
        <translation>Scope of measurements of a protection class III appliance</translation>
    </message>
    <message>
        <source>Zakres pomiarów silnika elektrycznego - uzwojenia zwarte</source>
        <translation>Scope of electric motor measurements - windings shorted</translation>
    </message>
    <message>
        <source>Dodaj przewód 4-żyłowy (L1-L2-L3-PEN)</source>
        <translation>Add a 4-core conductor (L1-L2-L3-PEN)</translation>
    </message>
    <message>
        <source>Dodaj przewód 5-żyłowy (L1-L2-L3-N-PE)</source>
        <translation>Add a 5-core conductor (L1-L2-L3-N-PE)</translation>
    </message>
    <message>
        <source>Dodaj pomiary rezystancji izolacji transformatora</source>
        <translation>Add transformer insulation resistance measurements</translation>
    </message>
    <message>
        <source>Dodaje zestaw pomiarów dla transformatora</source>
        <translation>Adds a set of measurements for a transformer</translation>
    </message>
    <message>
        <source>Dodaj pomiary rezystancji uzwojeń transformatora</source>
        <translation>Add transformer winding resistance measurements</translation>
    </message>
    <message>
        <source>Dodaj zestaw pomiarów transformatora Yyn</source>
        <translation>Add a set of Yyn transformer measurements</translation>
    </message>
    <message>
        <source>Dodaj zestaw pomiarów silnika SN</source>
        <translation>Add a set of MV motor measurements</translation>
    </message>
    <message>
        <source>Dodaj przewód 4-żyłowy (L1-L2-L3-PE)</source>
        <translation>Add a 4-core conductor (L1-L2-L3-PE)</translation>
    </message>
    <message>
        <source>Dodaj pomiar rezystancji izolacji transformatora suchego</source>
        <translation>Add a dry-type transformer insulation resistance measurement</translation>
    </message>
    <message>
        <source>Oględziny odbiorowe instalacji elektrycznej</source>
        <translation>Acceptance inspection of the electrical installation</translation>
    </message>
    <message>
        <source>Standardowe elementy oglądzien odbiorowych</source>
        <translation>Standard items of the acceptance inspection</translation>
    </message>
    <message>
        <source>Oględziny baterii kondensatorów</source>
        <translation>Visual inspection of capacitor banks</translation>
    </message>
    <message>
        <source>Minimalny zakres oględzin baterii kondensatorów</source>
        <translation>Minimum scope of the capacitor bank inspection</translation>
    </message>
    <message>
        <source>Dodaj Wyniki pomiarów</source>
        <translation>Add measurement results</translation>
    </message>
    <message>
        <source>Dodaj Budynek</source>
        <translation>Add a building</translation>
    </message>
    <message>
        <source>Dodaj piętro</source>
        <translation>Add a floor</translation>
    </message>
    <message>
        <source>Dodaj mieszkanie</source>
        <translation>Add a flat</translation>
    </message>
    <message>
        <source>Dodaj pomieszczenie</source>
        <translation>Add a room</translation>
    </message>
    <message>
        <source>Dodaj maszyny i urządzenia</source>
        <translation>Add machines and equipment</translation>
    </message>
    <message>
        <source>Dokument tekstowy</source>
        <translation>Text document</translation>
    </message>
    <message>
        <source>Zmień nazwę</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Sortuj strukturę standardowo</source>
        <translation>Sort the structure in the standard order</translation>
    </message>
    <message>
        <source>Automatyczne sortowanie</source>
        <translation>Automatic sorting</translation>
    </message>
    <message>
        <source>Automatyczne sortowanie struktury</source>
        <translation>Sort the structure automatically</translation>
    </message>
    <message>
        <source>Wyżej</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Przenieś element do góry</source>
        <translation>Move the item up</translation>
    </message>
    <message>
        <source>Niżej</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Przenieś element w dół</source>
        <translation>Move the item down</translation>
    </message>
    <message>
        <source>Podziała stron</source>
        <translation>Page breaks</translation>
    </message>
    <message>
        <source>Pokaż podział na strony</source>
        <translation>Show the page breaks</translation>
    </message>
    <message>
        <source>Rozwiń</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Rozwija drzewko struktury</source>
        <translation>Expands the structure tree</translation>
    </message>
    <message>
        <source>Zwiń</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Zwija drzewko struktury</source>
        <translation>Collapses the structure tree</translation>
    </message>
    <message>
        <source>Wstaw podział strony</source>
        <translation>Insert a page break</translation>
    </message>
    <message>
        <source>Dodaj podział strony przed</source>
        <translation>Add a page break before</translation>
    </message>
    <message>
        <source>Usuń podział strony</source>
        <translation>Remove the page break</translation>
    </message>
    <message>
        <source>Kontynuuj bez dodania nowej strony</source>
        <translation>Continue without a new page</translation>
    </message>
    <message>
        <source>Nie zmieniaj podziału stron</source>
        <translation>Do not change the page breaks</translation>
    </message>
    <message>
        <source>Nie zmieniaj, dziel zgodnie z formatem wydruku protokołu</source>
        <translation>Do not change; break as the protocol&apos;s printout format says</translation>
    </message>
    <message>
        <source>Dodaj do spisu treści</source>
        <translation>Add to the table of contents</translation>
    </message>
    <message>
        <source>Dodaje tytuł do spisu treści</source>
        <translation>Adds the title to the table of contents</translation>
    </message>
    <message>
        <source>Drukuj tytuł dokumentu</source>
        <translation>Print the document title</translation>
    </message>
    <message>
        <source>Drukuje tytuł przed dokumentem</source>
        <translation>Prints the title before the document</translation>
    </message>
    <message>
        <source>Edytuj dokument</source>
        <translation>Edit the document</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Wytnij</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Wklej</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Grupa &quot;%1&quot; lub zakres standardowy</source>
        <translation>Group &quot;%1&quot; or the standard scope</translation>
    </message>
    <message>
        <source>Edytor tekstu oraz szablony</source>
        <translation>Text editor and templates</translation>
    </message>
    <message>
        <source>W&amp;k:</source>
        <translation>W&amp;k:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Orzeczenie&lt;/b&gt;</source>
        <translation>&lt;b&gt;Verdict&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ustawienia generowania pomiarów</source>
        <translation>Measurement generation settings</translation>
    </message>
    <message>
        <source>Generuj pomiary 1-fazowe</source>
        <translation>Generate single-phase measurements</translation>
    </message>
    <message>
        <source>Generuj pomiary 1-fazowe zasilane z 3 faz</source>
        <translation>Generate single-phase measurements fed from 3 phases</translation>
    </message>
    <message>
        <source>Generuj pomiary 2-fazowe</source>
        <translation>Generate two-phase measurements</translation>
    </message>
    <message>
        <source>Generuj pomiary 3-fazowe</source>
        <translation>Generate three-phase measurements</translation>
    </message>
    <message>
        <source>Generuj pomiary 3 fazowe bez N</source>
        <translation>Generate three-phase measurements without N</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtListForm</name>
    <message>
        <source>&amp;Nowy protokół</source>
        <translation>&amp;New protocol</translation>
    </message>
    <message>
        <source>Dodaj nowy protokół</source>
        <translation>Add a new protocol</translation>
    </message>
    <message>
        <source>&amp;Kopiuj protokół</source>
        <translation>&amp;Copy protocol</translation>
    </message>
    <message>
        <source>Kopiuj protokół</source>
        <translation>Copy the protocol</translation>
    </message>
    <message>
        <source>P&amp;odgląd wydruku</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>&amp;Drukuj</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Drukuje</source>
        <translation>Prints</translation>
    </message>
    <message>
        <source>Podgląd (stary)</source>
        <translation>Preview (old)</translation>
    </message>
    <message>
        <source>Drukuj (stary)</source>
        <translation>Print (old)</translation>
    </message>
    <message>
        <source>Usuń protokół</source>
        <translation>Delete the protocol</translation>
    </message>
    <message>
        <source>&amp;Zestawienie</source>
        <translation>Su&amp;mmary</translation>
    </message>
    <message>
        <source>Oblicza zestawienie pomiarów</source>
        <translation>Calculates the summary of measurements</translation>
    </message>
    <message>
        <source>&amp;Ustaw nie wydrukowany</source>
        <translation>Set &amp;not printed</translation>
    </message>
    <message>
        <source>Zmieniastatus protokołu na nie wydrukowany</source>
        <translation>Sets the protocol&apos;s status to not printed</translation>
    </message>
    <message>
        <source>Ustaw nie wydrukowany</source>
        <translation>Set not printed</translation>
    </message>
    <message>
        <source>&amp;Ustaw wydrukowany</source>
        <translation>Set &amp;printed</translation>
    </message>
    <message>
        <source>Zmieniastatus protokołu na wydrukowany</source>
        <translation>Sets the protocol&apos;s status to printed</translation>
    </message>
    <message>
        <source>Oznacz jako wydrukowany</source>
        <translation>Mark as printed</translation>
    </message>
    <message>
        <source>Przenieś do archiwum</source>
        <translation>Move to the archive</translation>
    </message>
    <message>
        <source>Przenosi protokoły do archiwum</source>
        <translation>Moves the protocols to the archive</translation>
    </message>
    <message>
        <source>Przywróć z archiwum</source>
        <translation>Restore from the archive</translation>
    </message>
    <message>
        <source>Przywraca protokoły z archiwum</source>
        <translation>Restores the protocols from the archive</translation>
    </message>
    <message>
        <source>Kopiuj wiersze tabeli do schowka</source>
        <translation>Copy the table rows to the clipboard</translation>
    </message>
    <message>
        <source>Kopiuje zaznaczone wiersze tabeli do schowka</source>
        <translation>Copies the selected table rows to the clipboard</translation>
    </message>
    <message>
        <source>Napraw strukturę</source>
        <translation>Repair the structure</translation>
    </message>
    <message>
        <source>Naprawia zaginione węzły w strukturze</source>
        <translation>Repairs lost nodes in the structure</translation>
    </message>
    <message>
        <source>Kartoteka protokołów Narzędzia</source>
        <translation>Protocol register Tools</translation>
    </message>
    <message>
        <source>Zaznacz duplikaty (numer, data, typ)</source>
        <translation>Mark duplicates (number, date, type)</translation>
    </message>
    <message>
        <source>Zaznacza protokoły na podstawie numeru oraz daty</source>
        <translation>Marks protocols by number and date</translation>
    </message>
    <message>
        <source>Pominięto protokoły otwarte w innej sesji: </source>
        <translation>Skipped protocols open in another session: </translation>
    </message>
    <message>
        <source>Nie masz uprawnień do wszystkich operacji</source>
        <translation>You lack the rights for some of the operations</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do zmiany statusu</source>
        <translation>You have no right to change the status</translation>
    </message>
    <message>
        <source>Liczba znalezionych duplikatów: %1</source>
        <translation>Duplicates found: %1</translation>
    </message>
    <message>
        <source>Import z pliku XML</source>
        <translation>Import from an XML file</translation>
    </message>
    <message>
        <source>Import z archiwum VORLIX+</source>
        <translation>Import from a VORLIX+ archive</translation>
    </message>
    <message>
        <source>Dodaj na podstawie archiwum</source>
        <translation>Add from an archive</translation>
    </message>
    <message>
        <source>Nowe protokoły na podstawie danych z miernika Benning ST</source>
        <translation>New protocols from Benning ST meter data</translation>
    </message>
    <message>
        <source>Import wyników z miernika Benning PAT ST</source>
        <translation>Import results from a Benning PAT ST meter</translation>
    </message>
    <message>
        <source>Import wyników z miernika Amprobe GT-900</source>
        <translation>Import results from an Amprobe GT-900 meter</translation>
    </message>
    <message>
        <source>Import wyników z miernika Megger PAT 400</source>
        <translation>Import results from a Megger PAT 400 meter</translation>
    </message>
    <message>
        <source>Import danych z programu Ploxen Tarvelo 2003</source>
        <translation>Import data from Ploxen Tarvelo 2003</translation>
    </message>
    <message>
        <source>Eksport do pliku PDF</source>
        <translation>Export to a PDF file</translation>
    </message>
    <message>
        <source>Eksport do pliku Microsoft Excel</source>
        <translation>Export to a Microsoft Excel file</translation>
    </message>
    <message>
        <source>Eksport do pliku Microsoft Word</source>
        <translation>Export to a Microsoft Word file</translation>
    </message>
    <message>
        <source>Eksport do pliku XML</source>
        <translation>Export to an XML file</translation>
    </message>
    <message>
        <source>Transfer danych</source>
        <translation>Data transfer</translation>
    </message>
    <message>
        <source>Import danych pomiarowych</source>
        <translation>Import of measurement data</translation>
    </message>
    <message>
        <source>Nie można otworzyć protokołu.</source>
        <translation>The protocol cannot be opened.</translation>
    </message>
    <message>
        <source>Nie wszystkie protokoły zostały wyeksportowane.</source>
        <translation>Not all protocols were exported.</translation>
    </message>
    <message>
        <source>&amp;Filtr daty</source>
        <translation>&amp;Date filter</translation>
    </message>
    <message>
        <source>&amp;Wyłącz filtr</source>
        <translation>&amp;Filter off</translation>
    </message>
    <message>
        <source>Okres nieokreślony</source>
        <translation>Any period</translation>
    </message>
    <message>
        <source>&amp;Bieżący dzień</source>
        <translation>&amp;Today</translation>
    </message>
    <message>
        <source>B&amp;ieżący tydzień</source>
        <translation>This &amp;week</translation>
    </message>
    <message>
        <source>Bieżą&amp;cy miesiąc</source>
        <translation>This &amp;month</translation>
    </message>
    <message>
        <source>Bi&amp;eżący rok</source>
        <translation>This &amp;year</translation>
    </message>
    <message>
        <source>&amp;Dwolny okres</source>
        <translation>&amp;Any period</translation>
    </message>
    <message>
        <source>Fi&amp;ltr zleceniodawcy</source>
        <translation>&amp;Customer filter</translation>
    </message>
    <message>
        <source>W&amp;ybierz zleceniodawcę z listy</source>
        <translation>&amp;Choose a customer from the list</translation>
    </message>
    <message>
        <source>Fil&amp;tr typu</source>
        <translation>&amp;Type filter</translation>
    </message>
    <message>
        <source>W&amp;ybierz typ</source>
        <translation>&amp;Choose a type</translation>
    </message>
    <message>
        <source>Filt&amp;r rodzaju</source>
        <translation>&amp;Kind filter</translation>
    </message>
    <message>
        <source>F&amp;iltr wydruku</source>
        <translation>&amp;Print filter</translation>
    </message>
    <message>
        <source>W&amp;ydrukowany</source>
        <translation>&amp;Printed</translation>
    </message>
    <message>
        <source>&amp;Niewydrukowany</source>
        <translation>&amp;Not printed</translation>
    </message>
    <message>
        <source>&amp;Status protokołu</source>
        <translation>Protocol &amp;status</translation>
    </message>
    <message>
        <source>Wyłącz filtr</source>
        <translation>Filter off</translation>
    </message>
    <message>
        <source>&amp;Edytuj protokół</source>
        <translation>&amp;Edit protocol</translation>
    </message>
    <message>
        <source>Edytuj protokół</source>
        <translation>Edit the protocol</translation>
    </message>
    <message>
        <source>&amp;Archiwum</source>
        <translation>&amp;Archive</translation>
    </message>
    <message>
        <source>Pokaż również protokoły przeniesione do archiwum</source>
        <translation>Also show the protocols moved to the archive</translation>
    </message>
    <message>
        <source>&amp;Odwież</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>Odswież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>&amp;Filtruj</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtruj listę protokołów</source>
        <translation>Filter the protocol list</translation>
    </message>
    <message>
        <source>&amp;Szukaj</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Szukaj i filtruj</source>
        <translation>Search and filter</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zamknij panel wyszukiwania</source>
        <translation>Close the search panel</translation>
    </message>
    <message>
        <source>Protokoły dla obiektu</source>
        <translation>Protocols of the object</translation>
    </message>
    <message>
        <source>Protokoły dla zleceniodawcy</source>
        <translation>Protocols of the customer</translation>
    </message>
    <message>
        <source>Wyłącz filtry</source>
        <translation>Filters off</translation>
    </message>
    <message>
        <source>Protokoły  - kartoteka protokołów zawiera protokoły z badań</source>
        <translation>Protocols - the protocol register holds the test protocols</translation>
    </message>
    <message>
        <source>Usuń rekord</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Szukaj:</source>
        <translation>Search:</translation>
    </message>
    <message>
        <source> prot.</source>
        <translation> prot.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do edycji tego protokołu</source>
        <translation>You have no right to edit this protocol</translation>
    </message>
    <message>
        <source>Czy na pewno usunąć protokół nr %1?</source>
        <translation>Delete protocol no. %1?</translation>
    </message>
    <message>
        <source> (liczba protokołów: %1)?</source>
        <translation> (number of protocols: %1)?</translation>
    </message>
    <message>
        <source>Zaimportowane protokoły: %1</source>
        <translation>Imported protocols: %1</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Zapisano plik: %1</source>
        <translation>File saved: %1</translation>
    </message>
    <message>
        <source>Zapisano pliki (%1) w folderze: %2</source>
        <translation>Files saved (%1) in the folder: %2</translation>
    </message>
    <message>
        <source>Eksport przerwano klawiszem Esc; nie wyeksportowano protokołów: %1.</source>
        <translation>Export stopped with Esc; protocols not exported: %1.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do usunięcia protokołów nr: %1</source>
        <translation>You have no right to delete protocols no.: %1</translation>
    </message>
    <message>
        <source>Jesteś pewien, że chcesz usunąć ten protokół?</source>
        <translation>Are you sure you want to delete this protocol?</translation>
    </message>
    <message>
        <source>nr %1 %2</source>
        <translation>no. %1 %2</translation>
    </message>
    <message>
        <source>Nie usunięto protokołu: %1.</source>
        <translation>The protocol was not deleted: %1.</translation>
    </message>
    <message>
        <source>Nie usunięto %1 z %2 protokołów:</source>
        <translation>%1 of %2 protocols were not deleted:</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtListModel</name>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Protokół wydrukowany</source>
        <translation>Protocol printed</translation>
    </message>
    <message>
        <source>Protokół w archiwum</source>
        <translation>Protocol in the archive</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data protokołu</source>
        <translation>Protocol date</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Typ protokołu</source>
        <translation>Protocol type</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Location</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtStatusDlg</name>
    <message>
        <source>Statusy protokołów</source>
        <translation>Protocol statuses</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Opis rodzaju protokołu</source>
        <translation>Protocol type description</translation>
    </message>
    <message>
        <source>Edycja protokołu</source>
        <translation>Protocol editing</translation>
    </message>
    <message>
        <source>Ustawienie statusu</source>
        <translation>Setting the status</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtStructForm</name>
    <message>
        <source>Struktura protokołu - Edycja </source>
        <translation>Protocol structure - Edit </translation>
    </message>
    <message>
        <source>Automatyczne sortowanie</source>
        <translation>Automatic sorting</translation>
    </message>
    <message>
        <source>Automatyczne sortowanie struktury</source>
        <translation>Sort the structure automatically</translation>
    </message>
    <message>
        <source>Sortuj</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Sortuj strukturę standardowo</source>
        <translation>Sort the structure in the standard order</translation>
    </message>
    <message>
        <source>Wyżej</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Przenieś element do góry</source>
        <translation>Move the item up</translation>
    </message>
    <message>
        <source>Niżej</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Przenieś element w dół</source>
        <translation>Move the item down</translation>
    </message>
    <message>
        <source>Podziała stron</source>
        <translation>Page breaks</translation>
    </message>
    <message>
        <source>Pokaż podział na strony</source>
        <translation>Show the page breaks</translation>
    </message>
    <message>
        <source>Rozwiń</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Rozwija drzewko struktury</source>
        <translation>Expands the structure tree</translation>
    </message>
    <message>
        <source>Zwiń</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Zwija drzewko struktury</source>
        <translation>Collapses the structure tree</translation>
    </message>
    <message>
        <source>Określ zakres pomiarów:</source>
        <translation>Set the scope of measurements:</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtTypeDlg</name>
    <message>
        <source>Rodzaje protokołów</source>
        <translation>Protocol types</translation>
    </message>
    <message>
        <source>Opis rodzaju protokołu</source>
        <translation>Protocol type description</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtectionsDlg</name>
    <message>
        <source>Wybór zabezpieczenia</source>
        <translation>Choose a protective device</translation>
    </message>
    <message>
        <source>Zabezpieczenie</source>
        <translation>Protective device</translation>
    </message>
    <message>
        <source>Producent</source>
        <translation>Manufacturer</translation>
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
        <translation>&amp;Overcurrent</translation>
    </message>
    <message>
        <source>&amp;Różnicowoprądowe</source>
        <translation>&amp;Residual current</translation>
    </message>
    <message>
        <source>Filtr producenta</source>
        <translation>Manufacturer filter</translation>
    </message>
    <message>
        <source>In [A]</source>
        <translation>In [A]</translation>
    </message>
    <message>
        <source>Selektywny</source>
        <translation>Selective</translation>
    </message>
    <message>
        <source>Ia=Inx</source>
        <translation>Ia=Inx</translation>
    </message>
    <message>
        <source>Wartość zależy od typu A/AC/B, bezzwłoczny/krótkozwłoczny/selektywny oraz wymaganego czasu wyłaczenie. PN-HD 60364-4-41:2009.</source>
        <translation>The value depends on the type A/AC/B, instantaneous/short-time delayed/selective, and on the required disconnection time. PN-HD 60364-4-41:2009.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ul [V]</source>
        <translation>Ul [V]</translation>
    </message>
    <message>
        <source>Wprowadź wartości ręcznie</source>
        <translation>Enter the values by hand</translation>
    </message>
    <message>
        <source>Zs [Ohm]</source>
        <translation>Zs [Ohm]</translation>
    </message>
    <message>
        <source>Wymagana impedancja pętli zwarcia</source>
        <translation>Required fault loop impedance</translation>
    </message>
    <message>
        <source>Tz [s]</source>
        <translation>Tz [s]</translation>
    </message>
    <message>
        <source>Zmierzony czas wyłączenia</source>
        <translation>Measured disconnection time</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Pobierz zabezpieczenia...</source>
        <translation>Download protective devices...</translation>
    </message>
    <message>
        <source>Pobierz zabezpieczenia z internetu</source>
        <translation>Download protective devices from the internet</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>In [mA]</source>
        <translation>In [mA]</translation>
    </message>
    <message>
        <source>Uwaga!</source>
        <translation>Note!</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtectionsEditDlg</name>
    <message>
        <source>Początek</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Poprzednie zabezpieczenie</source>
        <translation>Previous protective device</translation>
    </message>
    <message>
        <source>Następne zabezpieczenie</source>
        <translation>Next protective device</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Dodaj zabezpieczenie</source>
        <translation>Add protective device</translation>
    </message>
    <message>
        <source>Usuń zabezpieczenie</source>
        <translation>Delete protective device</translation>
    </message>
    <message>
        <source>Edytu zabezpieczenie</source>
        <translation>Edit protective device</translation>
    </message>
    <message>
        <source>Zapisz zabezpieczenie</source>
        <translation>Save protective device</translation>
    </message>
    <message>
        <source>Anuluj edycję</source>
        <translation>Cancel editing</translation>
    </message>
    <message>
        <source>Odśwież dane</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Kartoteka zabezpieczeń</source>
        <translation>Protective device register</translation>
    </message>
    <message>
        <source>Nazwa zabezpieczenia</source>
        <translation>Protective device name</translation>
    </message>
    <message>
        <source>Producent</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>&amp;Przetężeniowe</source>
        <translation>&amp;Overcurrent</translation>
    </message>
    <message>
        <source>&amp;Różnicowoprądowe</source>
        <translation>&amp;Residual current</translation>
    </message>
    <message>
        <source>&amp;Zabezpieczenia</source>
        <translation>&amp;Protective devices</translation>
    </message>
    <message>
        <source>&amp;Charakterystyka</source>
        <translation>&amp;Characteristic</translation>
    </message>
    <message>
        <source>Nazwa i producent zabezpieczenia</source>
        <translation>Name and manufacturer of the protective device</translation>
    </message>
    <message>
        <source>Zapisz
charakterystykę</source>
        <translation>Save the
characteristic</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Importuje charakterystyki zabezpieczeń z pliku</source>
        <translation>Imports protective device characteristics from a file</translation>
    </message>
    <message>
        <source>Pobierz</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Pobierz zabezpieczenia z internetu</source>
        <translation>Download protective devices from the internet</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiuje zabezpieczenie wraz z charakterystyką</source>
        <translation>Copies the protective device with its characteristic</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Za&amp;mknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Importuj zabezpieczenia</source>
        <translation>Import protective devices</translation>
    </message>
    <message>
        <source>Definicja zabezpieczeń (*.ini)|*.ini</source>
        <translation>Protective device definitions (*.ini)|*.ini</translation>
    </message>
</context>
<context>
    <name>vorlix::TProtectionsView</name>
    <message>
        <source>Zabezpieczenia</source>
        <translation>Protective devices</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>vorlix::TRtfEditDlg</name>
    <message>
        <source>&amp;Pliki</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Wyczyść</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>W&amp;czytaj z pliku...</source>
        <translation>&amp;Load from file...</translation>
    </message>
    <message>
        <source>&amp;Zapisz jako plik</source>
        <translation>&amp;Save as file</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Wytnij</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopiuj</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Wk&amp;lej</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ponów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Szukaj</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Znajdź...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>Znajdź &amp;następny</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <source>Za&amp;mień...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>Wst&amp;aw szablon</source>
        <translation>Insert te&amp;mplate</translation>
    </message>
    <message>
        <source>&amp;Wstaw pole</source>
        <translation>Insert &amp;field</translation>
    </message>
    <message>
        <source>Ws&amp;taw legendę</source>
        <translation>Insert le&amp;gend</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Czcionka...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message>
        <source>&amp;Kolor tekstu...</source>
        <translation>Text &amp;colour...</translation>
    </message>
    <message>
        <source>&amp;Pogrubienie</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>Ku&amp;rsywa</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>Po&amp;dkreślenie</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>Indeks &amp;dolny</source>
        <translation>Su&amp;bscript</translation>
    </message>
    <message>
        <source>Indeks &amp;górny</source>
        <translation>Su&amp;perscript</translation>
    </message>
    <message>
        <source>Do &amp;lewej</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>&amp;Wyśrodkuj</source>
        <translation>&amp;Centre</translation>
    </message>
    <message>
        <source>Do &amp;prawej</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>&amp;Wypunktowanie</source>
        <translation>B&amp;ullets</translation>
    </message>
    <message>
        <source>&amp;Numerowanie</source>
        <translation>&amp;Numbering</translation>
    </message>
    <message>
        <source>&amp;Zwiększ wcięcie</source>
        <translation>&amp;Increase indent</translation>
    </message>
    <message>
        <source>Z&amp;mniejsz wcięcie</source>
        <translation>&amp;Decrease indent</translation>
    </message>
    <message>
        <source>&amp;Tabulatory...</source>
        <translation>&amp;Tabs...</translation>
    </message>
    <message>
        <source>Zmi&amp;eń na małe litery</source>
        <translation>Change to &amp;lower case</translation>
    </message>
    <message>
        <source>Zmień n&amp;a WIELKIE litery</source>
        <translation>Change to &amp;UPPER CASE</translation>
    </message>
    <message>
        <source>Wczytaj z pliku</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Zapisz jako plik</source>
        <translation>Save as file</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Szukany tekst:</source>
        <translation>Text to find:</translation>
    </message>
    <message>
        <source>Zamień</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zamień na:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Położenie tabulatorów w cm, oddzielone średnikami:</source>
        <translation>Tab positions in cm, separated by semicolons:</translation>
    </message>
    <message>
        <source>Szkic lub zdjęcie (*.pdr *.bmp *.jpg *.png *.pdf);;Dokument tekstowy (*.rtf);;Dokument pdf (*.pdf)</source>
        <translation>Sketch or photo (*.pdr *.bmp *.jpg *.png *.pdf);;Text document (*.rtf);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Edytor tekstu</source>
        <translation>Text editor</translation>
    </message>
    <message>
        <source>&amp;Zapisz i zamknij</source>
        <translation>&amp;Save and close</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Tytuł dokumentu</source>
        <translation>Document &amp;title</translation>
    </message>
    <message>
        <source>Miejsce wydruku:</source>
        <translation>Print position:</translation>
    </message>
    <message>
        <source>Plik załączony do dokumentu - rysunek</source>
        <translation>File attached to the document - drawing</translation>
    </message>
    <message>
        <source>Usuń załącznik</source>
        <translation>Remove the attachment</translation>
    </message>
    <message>
        <source>Dodaj załącznik</source>
        <translation>Add an attachment</translation>
    </message>
    <message>
        <source>dd/MM/yy hh:mm:ss</source>
        <translation>dd/MM/yy hh:mm:ss</translation>
    </message>
    <message>
        <source>Edytor Tekstu</source>
        <translation>Text Editor</translation>
    </message>
    <message>
        <source>Zapisać zmiany?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Tabulatory</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>&amp;Numer protokołu</source>
        <translation>Protocol &amp;number</translation>
    </message>
    <message>
        <source>&amp;Data wydruku</source>
        <translation>Printout &amp;date</translation>
    </message>
    <message>
        <source>D&amp;ata pomiarów</source>
        <translation>Measurement d&amp;ate</translation>
    </message>
    <message>
        <source>Da&amp;ta następnych pomiarów</source>
        <translation>Da&amp;te of next measurements</translation>
    </message>
    <message>
        <source>&amp;Zleceniodawca - Nazwa</source>
        <translation>&amp;Customer - Name</translation>
    </message>
    <message>
        <source>Z&amp;leceniodawca - Adres</source>
        <translation>C&amp;ustomer - Address</translation>
    </message>
    <message>
        <source>&amp;Obiekt - Nazwa</source>
        <translation>&amp;Object - Name</translation>
    </message>
    <message>
        <source>O&amp;biekt - Adres</source>
        <translation>O&amp;bject - Address</translation>
    </message>
    <message>
        <source>Ob&amp;iekt - Napięcie</source>
        <translation>Ob&amp;ject - Voltage</translation>
    </message>
    <message>
        <source>Opis t&amp;ypów pomiarów</source>
        <translation>Description of measurement t&amp;ypes</translation>
    </message>
    <message>
        <source>&amp;Rodzaj pomiarów</source>
        <translation>Kind of &amp;measurements</translation>
    </message>
    <message>
        <source>&amp;Układ sieci</source>
        <translation>Net&amp;work system</translation>
    </message>
    <message>
        <source>Na&amp;pięcie Uo</source>
        <translation>Voltage U&amp;o</translation>
    </message>
    <message>
        <source>Napię&amp;cie Ul</source>
        <translation>Voltage U&amp;l</translation>
    </message>
    <message>
        <source>Po&amp;goda - opis</source>
        <translation>&amp;Weather - description</translation>
    </message>
    <message>
        <source>Pogoda - t&amp;emperatura</source>
        <translation>Weather - t&amp;emperature</translation>
    </message>
    <message>
        <source>W&amp;staw orzeczenie</source>
        <translation>In&amp;sert the verdict</translation>
    </message>
    <message>
        <source>&amp;Wykonawcy pomiarów</source>
        <translation>Measurement &amp;performers</translation>
    </message>
    <message>
        <source>Wy&amp;konawca pomiarów nr 1</source>
        <translation>Performer no. &amp;1</translation>
    </message>
    <message>
        <source>Wykonawca po&amp;miarów nr 2</source>
        <translation>Performer no. &amp;2</translation>
    </message>
    <message>
        <source>Wykonawca pomiarów nr &amp;3</source>
        <translation>Performer no. &amp;3</translation>
    </message>
    <message>
        <source>Tabela %1</source>
        <translation>Table %1</translation>
    </message>
</context>
<context>
    <name>vorlix::TTemplateListForm</name>
    <message>
        <source>Wybierz szablon</source>
        <translation>Choose a template</translation>
    </message>
    <message>
        <source>Wstaw</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vorlix::TToolsEditDlg</name>
    <message>
        <source>Badanie elektronarzędzi</source>
        <translation>Power tool test</translation>
    </message>
    <message>
        <source>Klasa izolacji</source>
        <translation>Protection class</translation>
    </message>
    <message>
        <source>Klasa izolacji:</source>
        <translation>Protection class:</translation>
    </message>
    <message>
        <source>Zuzozad rezystancji izolacji: </source>
        <translation>Insulation resistance measurement: </translation>
    </message>
    <message>
        <source>R obliczone</source>
        <translation>R calculated</translation>
    </message>
    <message>
        <source>R wymagane</source>
        <translation>R required</translation>
    </message>
    <message>
        <source>Izolacja podstawowa:</source>
        <translation>Basic insulation:</translation>
    </message>
    <message>
        <source>Izolacja dodatkowa:</source>
        <translation>Supplementary insulation:</translation>
    </message>
    <message>
        <source>Oględziny: </source>
        <translation>Visual inspection: </translation>
    </message>
    <message>
        <source>Wynik oględzin zewnętrznych:</source>
        <translation>External inspection result:</translation>
    </message>
    <message>
        <source>Wynik oględzin wewnętrznych:</source>
        <translation>Internal inspection result:</translation>
    </message>
    <message>
        <source>Bieg jałowy: </source>
        <translation>No-load run: </translation>
    </message>
    <message>
        <source>Sprawdzenie biegu jałowego:</source>
        <translation>No-load run check:</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>zmierzona [MΩ]</source>
        <translation>measured [MΩ]</translation>
    </message>
    <message>
        <source>wymagana [MΩ]</source>
        <translation>required [MΩ]</translation>
    </message>
    <message>
        <source>R obliczone [Ω]</source>
        <translation>R calculated [Ω]</translation>
    </message>
    <message>
        <source>R wymagane [Ω]</source>
        <translation>R required [Ω]</translation>
    </message>
    <message>
        <source>Ciągłość przewodu PE</source>
        <translation>PE conductor continuity</translation>
    </message>
    <message>
        <source>Pomiar rezystancji izolacji podstawowej i dodatkowej:</source>
        <translation>Basic and supplementary insulation resistance:</translation>
    </message>
</context>
<context>
    <name>vorlix::TUsersDlg</name>
    <message>
        <source>Kartoteka wykonawców pomiarów</source>
        <translation>Measurement performers register</translation>
    </message>
    <message>
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Imię i nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Funkcja</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Uprawnienia</source>
        <translation>Qualifications</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>&amp;Edytuj użytkownika</source>
        <translation>&amp;Edit user</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>  &amp;Szukaj:   </source>
        <translation>  &amp;Search:   </translation>
    </message>
    <message>
        <source>Aktywuj</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Deaktywuj</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>Edycja wykonawcy pomiarów / użytkownika programu</source>
        <translation>Editing a measurement performer / program user</translation>
    </message>
    <message>
        <source>Wykonał</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Sprawdził</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Zatwierdził</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>Kierownik robót</source>
        <translation>Works manager</translation>
    </message>
    <message>
        <source>Inspektor nadzoru</source>
        <translation>Site inspector</translation>
    </message>
    <message>
        <source>Dodawaj tego wykonawcę do nowych protokołów</source>
        <translation>Add this performer to new protocols</translation>
    </message>
    <message>
        <source>Generuj alarm jeżeli zbliża się lub minęła data ważności</source>
        <translation>Raise an alarm when the expiry date is near or past</translation>
    </message>
    <message>
        <source>Wyczyść</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Drukuj plik uprawnień przy drukowaniu protokołu</source>
        <translation>Print the qualifications file with the protocol</translation>
    </message>
    <message>
        <source>Nazwa i numer uprawnień #1 (np. E)</source>
        <translation>Name and number of qualification #1 (e.g. E)</translation>
    </message>
    <message>
        <source>Ważność uprawnień #1</source>
        <translation>Validity of qualification #1</translation>
    </message>
    <message>
        <source>Nazwa i numer uprawnień #2 (np. D)</source>
        <translation>Name and number of qualification #2 (e.g. D)</translation>
    </message>
    <message>
        <source>Ważność uprawnień #2</source>
        <translation>Validity of qualification #2</translation>
    </message>
    <message>
        <source>Plik zawierający uprawnienia w formacie jpg, png, bmp lub pdf.</source>
        <translation>File with the qualifications in jpg, png, bmp or pdf format.</translation>
    </message>
    <message>
        <source>Plik zawierający skan pieczątki w formacie jpg, png lub bmp</source>
        <translation>File with the scanned stamp in jpg, png or bmp format</translation>
    </message>
    <message>
        <source>Logowanie do programu </source>
        <translation>Program login </translation>
    </message>
    <message>
        <source>Brak logowania</source>
        <translation>No login</translation>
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
        <translation>Foreman</translation>
    </message>
    <message>
        <source>Pomiarowiec</source>
        <translation>Measurer</translation>
    </message>
    <message>
        <source>Zmień hasło</source>
        <translation>Change password</translation>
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
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Imię i Nazwisko</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Określ standardową funkcję użytkownika:</source>
        <translation>Set the user&apos;s standard function:</translation>
    </message>
    <message>
        <source>Pokaż nieaktywnych użytkowników</source>
        <translation>Show inactive users</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Wybierz plik graficzny uprawnień</source>
        <translation>Choose the picture file of the qualifications</translation>
    </message>
    <message>
        <source>Szkic lub zdjęcie (*.jpg;*.bmp;*.png;*.pdf)|*.jpg;*.bmp;*.png;*.pdf</source>
        <translation>Sketch or photo (*.jpg;*.bmp;*.png;*.pdf)|*.jpg;*.bmp;*.png;*.pdf</translation>
    </message>
    <message>
        <source>Wybierz plik graficzny pieczątki</source>
        <translation>Choose the picture file of the stamp</translation>
    </message>
    <message>
        <source>Szkic lub zdjęcie (*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png</source>
        <translation>Sketch or photo (*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png</translation>
    </message>
    <message>
        <source>Kartoteka wykonawców pomiarów - dodawanie do protokołu</source>
        <translation>Measurement performers register - adding to the protocol</translation>
    </message>
    <message>
        <source>Kartoteka wykonawców pomiarów - Edycja</source>
        <translation>Measurement performers register - Edit</translation>
    </message>
    <message>
        <source>Ustaw lub zmień hasło dla: </source>
        <translation>Set or change the password of: </translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Hasło użytkownika</source>
        <translation>User password</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>vorlix::report::PageSetupDialog</name>
    <message>
        <source>Ustawienia strony</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Margines lewy:</source>
        <translation>Left margin:</translation>
    </message>
    <message>
        <source>Margines górny:</source>
        <translation>Top margin:</translation>
    </message>
    <message>
        <source>Margines prawy:</source>
        <translation>Right margin:</translation>
    </message>
    <message>
        <source>Margines dolny:</source>
        <translation>Bottom margin:</translation>
    </message>
</context>
<context>
    <name>vorlix::report::Preparation</name>
    <message>
        <source>Przygotowywany jest właśnie inny wydruk. Poczekaj, aż się skończy, albo przerwij go klawiszem Esc.</source>
        <translation>Another printout is being prepared. Wait until it has finished, or stop it with Esc.</translation>
    </message>
</context>
<context>
    <name>vorlix::report::PreviewWindow</name>
    <message>
        <source>Podgląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Ustawienia strony</source>
        <translation>Page setup</translation>
    </message>
    <message>
        <source>Szerokość strony</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Cała strona</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Znajdź</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Znajdź dalej</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Pierwsza strona</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Poprzednia strona</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Następna strona</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Ostatnia strona</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source> z %1 </source>
        <translation> of %1 </translation>
    </message>
    <message>
        <source>Raport nie ma stron.</source>
        <translation>The report has no pages.</translation>
    </message>
    <message>
        <source>Strona %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Nie znaleziono tekstu „%1”.</source>
        <translation>Text &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>Nie znaleziono więcej wystąpień tekstu „%1”.</source>
        <translation>No more occurrences of &quot;%1&quot; found.</translation>
    </message>
    <message>
        <source>Wydruk nie powiódł się.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Eksport raportu</source>
        <translation>Report export</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf);;Skoroszyt Excel (*.xlsx);;Dokument RTF (*.rtf)</source>
        <translation>PDF document (*.pdf);;Excel workbook (*.xlsx);;RTF document (*.rtf)</translation>
    </message>
    <message>
        <source>Eksport nie powiódł się.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Zapisano plik: %1</source>
        <translation>File saved: %1</translation>
    </message>
</context>
<context>
    <name>vorlix::TTransfersListForm</name>
    <message>
        <source>Importy - kartoteka zawiera dane wczytane z mierników lub plików zewnętrznych</source>
        <translation>Imports - the register holds data read from meters or outside files</translation>
    </message>
    <message>
        <source>Kartoteka transferów</source>
        <translation>Transfer register</translation>
    </message>
    <message>
        <source>Z pliku...</source>
        <translation>From file...</translation>
    </message>
    <message>
        <source>Pobierz dane z pliku</source>
        <translation>Read data from a file</translation>
    </message>
    <message>
        <source>Z miernika...</source>
        <translation>From meter...</translation>
    </message>
    <message>
        <source>Pobierz dane z miernika</source>
        <translation>Download data from a meter</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Przetwarzaj w protokół</source>
        <translation>Process into a protocol</translation>
    </message>
    <message>
        <source>Usuń transfer</source>
        <translation>Delete transfer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Transfery</source>
        <translation>Transfers</translation>
    </message>
    <message>
        <source>Lista importów danych</source>
        <translation>List of data imports</translation>
    </message>
    <message>
        <source>Lp.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Data importu</source>
        <translation>Import date</translation>
    </message>
    <message>
        <source>Opis zaimportowanych danych</source>
        <translation>Description of the imported data</translation>
    </message>
</context>
<context>
    <name>vorlix::TTransferEditForm</name>
    <message>
        <source>Typ</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>tabeli</source>
        <translation>type</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Opis pomiaru</source>
        <translation>Measurement description</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Dopasuj szerokość kolumn</source>
        <translation>&amp;Fit column widths</translation>
    </message>
    <message>
        <source>Dopasuj szerokość tabeli</source>
        <translation>Fit the table to the width</translation>
    </message>
    <message>
        <source>&amp;Przypisz do tabel</source>
        <translation>&amp;Assign to tables</translation>
    </message>
    <message>
        <source>Przypisz automatycznie</source>
        <translation>Assign automatically</translation>
    </message>
    <message>
        <source>&amp;Wybierz tabele docelową</source>
        <translation>&amp;Choose the target table</translation>
    </message>
    <message>
        <source>Struktura</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Nie zapisano opisu transferu.</source>
        <translation>The transfer&apos;s description was not saved.</translation>
    </message>
    <message>
        <source>Ustaw typ tabeli pomiarowej</source>
        <translation>Set the measurement table type</translation>
    </message>
</context>
<context>
    <name>vorlix::TUpdateDlg</name>
    <message>
        <source>Aktualizacja danych</source>
        <translation>Data update</translation>
    </message>
    <message>
        <source>Szablony dokumentów</source>
        <translation>Document templates</translation>
    </message>
    <message>
        <source>Definicje zabezpieczeń</source>
        <translation>Protective device definitions</translation>
    </message>
    <message>
        <source>Normy oświetleniowe</source>
        <translation>Lighting standards</translation>
    </message>
    <message>
        <source>Nazwa  dokumentu</source>
        <translation>Document  name</translation>
    </message>
    <message>
        <source>Nazwa  producenta</source>
        <translation>Manufacturer  name</translation>
    </message>
    <message>
        <source>Ilość</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Tytuł normy</source>
        <translation>Standard title</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Aktualizuj</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zaznacz, które szablony chcesz pobrać. Wstępnie zaznaczono nowe oraz brakujące szablony. Zaznaczenie istniejącego szablonu spowoduje jego nadpisanie.</source>
        <translation>Tick the templates to download. New and missing templates are ticked already. Ticking an existing template overwrites it.</translation>
    </message>
    <message>
        <source>Zaznacz, które zabezpieczenia chcesz dodać. Istniejące zabezpieczenia nie zostaną zmienione.</source>
        <translation>Tick the protective devices to add. Existing devices are not changed.</translation>
    </message>
    <message>
        <source>Zaznacz, które normy chcesz dodać. Wstępnie zaznaczono normy, których brak w bazie danych.</source>
        <translation>Tick the standards to add. Standards missing from the database are ticked already.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do zmiany kartoteki szablonów dokumentów.</source>
        <translation>You have no right to change the document templates.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do zmiany kartoteki zabezpieczeń.</source>
        <translation>You have no right to change the protective devices.</translation>
    </message>
    <message>
        <source>Nie masz uprawnień do zmiany kartoteki norm oświetleniowych.</source>
        <translation>You have no right to change the lighting standards.</translation>
    </message>
    <message>
        <source>Serwer aktualizacji jest niedostępny. Poniżej są dane dostarczone z programem.</source>
        <translation>The update server cannot be reached. Below is the data shipped with the program.</translation>
    </message>
    <message>
        <source>Zaznacz dane, które chcesz dodać do bazy danych, i naciśnij &quot;Aktualizuj&quot;.</source>
        <translation>Tick the data to add to the database and press &quot;Update&quot;.</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasAddDlg</name>
    <message>
        <source>VORLIX+ Protokoły z pomiarów elektrycznych</source>
        <translation>VORLIX+ Electrical measurement reports</translation>
    </message>
    <message>
        <source>Wstaw rekord</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Wstaw nowy POMIAR powyżej bieżącej pozycji</source>
        <translation>Insert a new MEASUREMENT above the current position</translation>
    </message>
    <message>
        <source>Wstaw nowy &amp;POMIAR poniżej bieżącej pozycji</source>
        <translation>Insert a new &amp;MEASUREMENT below the current position</translation>
    </message>
    <message>
        <source>Wstaw nowy OPIS powyżej bieżącej pozycji</source>
        <translation>Insert a new DESCRIPTION above the current position</translation>
    </message>
    <message>
        <source>Wstaw nowy &amp;OPIS poniżej bieżącej pozycji</source>
        <translation>Insert a new &amp;DESCRIPTION below the current position</translation>
    </message>
    <message>
        <source>Dodawaj nowy pomiar poniżej bez pytania.</source>
        <translation>Add new measurements below without asking.</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>vorlix::MeasMnip</name>
    <message>
        <source>wiersz %1, kolumna „%2”: „%3”</source>
        <translation>row %1, column “%2”: “%3”</translation>
    </message>
    <message>
        <source>oraz %1 innych</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Nie wklejono wartości, które nie są liczbami przyjmowanymi przez ich kolumnę:
%1</source>
        <translation>These pasted values were left out, as they are no numbers their column takes:
%1</translation>
    </message>
    <message>
        <source>brak wiersza z nazwami pól</source>
        <translation>the line of field names is missing</translation>
    </message>
    <message>
        <source>pole „%1” występuje dwa razy</source>
        <translation>the field “%1” is named twice</translation>
    </message>
    <message>
        <source>tabela nie ma pól: %1</source>
        <translation>the table has no fields: %1</translation>
    </message>
    <message>
        <source>liczba komórek wiersza %1 (%2) nie zgadza się z liczbą nazw pól (%3)</source>
        <translation>row %1 has %2 cells for %3 field names</translation>
    </message>
    <message>
        <source>Wiersze ze schowka nie pasują do tej tabeli i nie zostały wklejone: %1.</source>
        <translation>The rows on the clipboard do not fit this table and were not pasted: %1.</translation>
    </message>
    <message>
        <source>„%1” nie jest poprawną liczbą całkowitą</source>
        <translation>“%1” is not a valid whole number</translation>
    </message>
    <message>
        <source>Błędna wartość!</source>
        <translation>Invalid value!</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeasRndSetupDlg</name>
    <message>
        <source>Ustaw parametry dla wartości losowych</source>
        <translation>Set the parameters of random values</translation>
    </message>
    <message>
        <source>Wartość bazowa </source>
        <translation>Base value </translation>
    </message>
    <message>
        <source>Wartość bazowa określa poziom wokół którego będą generowane wartości losowe.</source>
        <translation>The base value is the level around which the random values are generated.</translation>
    </message>
    <message>
        <source>Wykorzystaj wartość w pierwszej kolumnie jako wartość bazową</source>
        <translation>Use the value in the first column as the base value</translation>
    </message>
    <message>
        <source>Zakres procentowy</source>
        <translation>Percentage range</translation>
    </message>
    <message>
        <source>Zakres procentowy wyraża o ile procent maksymalnie wygenerowana wartość może być większa lub mniejsza od wartości bazowej.</source>
        <translation>The percentage range says by how many percent a generated value may at most be above or below the base value.</translation>
    </message>
    <message>
        <source>Liczba miejsc dziesiętnych</source>
        <translation>Decimal places</translation>
    </message>
    <message>
        <source>Liczba miejsc dziesiętnych określa liczbę miejsc po przecinku wartości generowanych.</source>
        <translation>The number of decimal places of the generated values.</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vorlix::TWizard</name>
    <message>
        <source>Podłączenie wtykowe o prądzie znamionowym do 32A</source>
        <translation>Plug connection rated up to 32 A</translation>
    </message>
    <message>
        <source>Podłączenie wtykowe o prądzie znamionowym większym niż 32A</source>
        <translation>Plug connection rated above 32 A</translation>
    </message>
    <message>
        <source>Podłączenie stałe bez specjalnych środków</source>
        <translation>Fixed connection without special measures</translation>
    </message>
    <message>
        <source>Podłączenie stałe ze wzmocnionym przewodem ochronnym</source>
        <translation>Fixed connection with a reinforced protective conductor</translation>
    </message>
    <message>
        <source>Spawarka wg. PN-EN 60974-4</source>
        <translation>Welder to PN-EN 60974-4</translation>
    </message>
    <message>
        <source>Określ sposób podłączenia spawarki</source>
        <translation>How is the welder connected?</translation>
    </message>
    <message>
        <source>Badanie przedłużacza według DIN VDE 0701-0702</source>
        <translation>Extension cord test to DIN VDE 0701-0702</translation>
    </message>
    <message>
        <source>Określ długość przedłużacza [m]</source>
        <translation>Length of the extension cord [m]</translation>
    </message>
    <message>
        <source>Pomiar rezystancji uzwojeń transformatora</source>
        <translation>Transformer winding resistance</translation>
    </message>
    <message>
        <source>Wprowadź ilość zaczepów</source>
        <translation>Number of taps</translation>
    </message>
    <message>
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zmień tytuł tabeli</source>
        <translation>Change the table title</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty badania silnika - uzwojenia zwarte?</source>
        <translation>Add the items of the motor test, windings joined?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów PAT zgodnie z VDE 0701-0702?</source>
        <translation>Add the PAT measurement items according to VDE 0701-0702?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów endoskopu?</source>
        <translation>Add the measurement items of an endoscope?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów insuflatora?</source>
        <translation>Add the measurement items of an insufflator?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzanie elektrochirurgicznego?</source>
        <translation>Add the measurement items of an electrosurgical device?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzanie w I klasie izolacji?</source>
        <translation>Add the measurement items of a protection class I device?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzanie w II klasie izolacji?</source>
        <translation>Add the measurement items of a protection class II device?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzanie w III klasie izolacji?</source>
        <translation>Add the measurement items of a protection class III device?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać elmenty pomiarów urządzenia medycznego zgodnie z VDE 0751?</source>
        <translation>Add the measurement items of a medical device according to VDE 0751?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać standardowe elmenty oględzin baterii kondensatorów?</source>
        <translation>Add the standard items of the capacitor bank inspection?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać standardowe elmenty oględzin instalacji elektrycznej?</source>
        <translation>Add the standard items of the electrical installation inspection?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać standardowe elmenty oględzin odbiorowych instalacji elektrycznej?</source>
        <translation>Add the standard items of the acceptance inspection of the electrical installation?</translation>
    </message>
    <message>
        <source>Czy chcesz dodać standardowe elmenty przeglądu instalacji elektrycznej?</source>
        <translation>Add the standard items of the electrical installation review?</translation>
    </message>
</context>
<context>
    <name>vorlix::TWizardChoiceDlg</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>vorlix::reports::TProtPrintDlg</name>
    <message>
        <source>Drukowanie wielu protokołów</source>
        <translation>Printing protocols</translation>
    </message>
    <message>
        <source>Drukuj wszystkie tabele</source>
        <translation>Print all tables</translation>
    </message>
    <message>
        <source>Drukuj Spis Treści</source>
        <translation>Print the table of contents</translation>
    </message>
    <message>
        <source>Wybierz tabele do wydrukowania:</source>
        <translation>Choose the tables to print:</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>&amp;Opcje wydruku</source>
        <translation>Print &amp;options</translation>
    </message>
    <message>
        <source>&amp;Podgląd wydruku</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <source>&amp;Drukuj</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wydruk jednego protokołu</source>
        <translation>Printing one protocol</translation>
    </message>
    <message>
        <source>Wydruk wielu protokołów (%1)</source>
        <translation>Printing many protocols (%1)</translation>
    </message>
    <message>
        <source>Czy chcesz wydrukować zaznaczone protokoły?
Liczba protokołów do wydruku: %1 protokołów?</source>
        <translation>Do you want to print the selected protocols?
Number of protocols to print: %1 protocols?</translation>
    </message>
</context>
<context>
    <name>vorlix::TImportDlg</name>
    <message>
        <source>Kreator importu danych z miernika</source>
        <translation>Meter data import wizard</translation>
    </message>
    <message>
        <source>Port komunikacyjny</source>
        <translation>Communication port</translation>
    </message>
    <message>
        <source>Producent miernika:</source>
        <translation>Meter manufacturer:</translation>
    </message>
    <message>
        <source>(Auto) - wyszukiwanie miernika</source>
        <translation>(Auto) - meter search</translation>
    </message>
    <message>
        <source>Inna firma</source>
        <translation>Other manufacturer</translation>
    </message>
    <message>
        <source>Wybrany typ miernika...</source>
        <translation>Selected meter type...</translation>
    </message>
    <message>
        <source>Szukanie miernika...</source>
        <translation>Searching for the meter...</translation>
    </message>
    <message>
        <source>Parametry transmisji: </source>
        <translation>Transmission parameters: </translation>
    </message>
    <message>
        <source>Czytam komórkę nr 1</source>
        <translation>Reading cell no. 1</translation>
    </message>
    <message>
        <source>Przebieg transmisji: </source>
        <translation>Transmission log: </translation>
    </message>
    <message>
        <source>Wybierz protokół</source>
        <translation>Choose the protocol</translation>
    </message>
    <message>
        <source>Możesz zdecydować czy utworzyć nowy protokół, czy dodać importowane dane do istniejącego już protokołu.</source>
        <translation>You can create a new protocol or add the imported data to an existing protocol.</translation>
    </message>
    <message>
        <source>&amp;Dodaj do istniejącego protokołu</source>
        <translation>&amp;Add to an existing protocol</translation>
    </message>
    <message>
        <source>Dodaj &amp;nowy protokół</source>
        <translation>Add a &amp;new protocol</translation>
    </message>
    <message>
        <source>Uzupełnij wyniki w protokole, który został zapisany do miernika.</source>
        <translation>Complete the results in the protocol that was written to the meter.</translation>
    </message>
    <message>
        <source>Pomiń strukturę danych z miernika</source>
        <translation>Skip the meter&apos;s data structure</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Dalej &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Producent i model miernika: </source>
        <translation>Meter manufacturer and model: </translation>
    </message>
    <message>
        <source>Wybierz protokół z listy.</source>
        <translation>Choose a protocol from the list.</translation>
    </message>
    <message>
        <source>Nie zapisano danych pobranych z miernika.</source>
        <translation>The data downloaded from the meter were not stored.</translation>
    </message>
    <message>
        <source>Numer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Obiekt</source>
        <translation>Object</translation>
    </message>
</context>
<context>
    <name>vorlix::GridLayout</name>
    <message>
        <source>Obwód lub urządzenie</source>
        <translation>Circuit or device</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Oznaczenie</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Pierwsze doziemienie</source>
        <translation>First earth fault</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Typ zabezpieczenia</source>
        <translation>Protective device type</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Prąd znamionowy zabezpieczenia</source>
        <translation>Rated current of the protective device</translation>
    </message>
    <message>
        <source>Prąd zapewniający wyłączenie w wymaganym czasie</source>
        <translation>Current that ensures disconnection in the required time</translation>
    </message>
    <message>
        <source>Zmierzona wartość impoedancji pętli zwaria</source>
        <translation>Measured fault loop impedance</translation>
    </message>
    <message>
        <source>Wymagana wartość impoedancji pętli zwaria</source>
        <translation>Required fault loop impedance</translation>
    </message>
    <message>
        <source>Temperatura</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Wilgotność</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>Adres sygnału</source>
        <translation>Signal address</translation>
    </message>
    <message>
        <source>Azymut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Azymut modułów względem południa</source>
        <translation>Azimuth of the modules from south</translation>
    </message>
    <message>
        <source>Bieg jałowy</source>
        <translation>Idle run</translation>
    </message>
    <message>
        <source>Ciągłość</source>
        <translation>Continuity</translation>
    </message>
    <message>
        <source>Ciągłość PE</source>
        <translation>PE continuity</translation>
    </message>
    <message>
        <source>Ciągłość przewodu ochronnego [Ω]</source>
        <translation>Protective conductor continuity [Ω]</translation>
    </message>
    <message>
        <source>Ciągłość przewodów|Ciągłość przewodu PE</source>
        <translation>Conductor continuity|PE conductor continuity</translation>
    </message>
    <message>
        <source>Ciągłość|R PE</source>
        <translation>Continuity|R PE</translation>
    </message>
    <message>
        <source>Czas próby</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>Dopuszczalny prad upływu</source>
        <translation>Permissible leakage current</translation>
    </message>
    <message>
        <source>Dopuszczalny prąd upływu</source>
        <translation>Permissible leakage current</translation>
    </message>
    <message>
        <source>Element instalacji</source>
        <translation>Installation element</translation>
    </message>
    <message>
        <source>Impedancja pętli zwarcia|Impedancja pętli zwarcia</source>
        <translation>Fault loop impedance|Fault loop impedance</translation>
    </message>
    <message>
        <source>Izolacja</source>
        <translation>Insulation</translation>
    </message>
    <message>
        <source>Klasa izolacji</source>
        <translation>Insulation class</translation>
    </message>
    <message>
        <source>Kąt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Kąt nachylenia modułów względem ziemi</source>
        <translation>Tilt of the modules from the ground</translation>
    </message>
    <message>
        <source>Metoda</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Miejsce pomiaru</source>
        <translation>Measuring place</translation>
    </message>
    <message>
        <source>Napięcie krokowe dopuszczalne</source>
        <translation>Permissible step voltage</translation>
    </message>
    <message>
        <source>Napięcie krokowe zmierzone</source>
        <translation>Measured step voltage</translation>
    </message>
    <message>
        <source>Napięcie obwodu otwartego szeregu</source>
        <translation>Open-circuit voltage of the string</translation>
    </message>
    <message>
        <source>Napięcie probiercze</source>
        <translation>Test voltage</translation>
    </message>
    <message>
        <source>Napięcie rażenia dopuszczalne</source>
        <translation>Permissible touch voltage</translation>
    </message>
    <message>
        <source>Napięcie rażenia zmierzone</source>
        <translation>Measured touch voltage</translation>
    </message>
    <message>
        <source>Napięcie zmierzone</source>
        <translation>Measured voltage</translation>
    </message>
    <message>
        <source>Nasłonecznienie w czasie pomiaru</source>
        <translation>Irradiance during the measurement</translation>
    </message>
    <message>
        <source>Nazwa obwodu</source>
        <translation>Circuit name</translation>
    </message>
    <message>
        <source>Nazwa odbiornika</source>
        <translation>Appliance name</translation>
    </message>
    <message>
        <source>Nazwa urządzania</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Nazwa, nr fabryczny</source>
        <translation>Name, serial number</translation>
    </message>
    <message>
        <source>Nazwa, typ, nr fabryczny</source>
        <translation>Name, type, serial number</translation>
    </message>
    <message>
        <source>Nr zaczepu</source>
        <translation>Tap no.</translation>
    </message>
    <message>
        <source>Obwód</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Ogl. wew.</source>
        <translation>Int. insp.</translation>
    </message>
    <message>
        <source>Ogl. zewn.</source>
        <translation>Ext. insp.</translation>
    </message>
    <message>
        <source>Oględziny</source>
        <translation>Visual inspection</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Opis czynności lub nazwa mierzonego parametru</source>
        <translation>Activity or name of the measured parameter</translation>
    </message>
    <message>
        <source>Oznaczenie RCD</source>
        <translation>RCD designation</translation>
    </message>
    <message>
        <source>Oznaczenie badanego węża</source>
        <translation>Designation of the hose tested</translation>
    </message>
    <message>
        <source>Oznaczenie kabla lub żyły</source>
        <translation>Cable or core designation</translation>
    </message>
    <message>
        <source>Oznaczenie kabla, żyły lub powłoki</source>
        <translation>Cable, core or sheath designation</translation>
    </message>
    <message>
        <source>Oznaczenie lampy</source>
        <translation>Lamp designation</translation>
    </message>
    <message>
        <source>Oznaczenie obwodu</source>
        <translation>Circuit designation</translation>
    </message>
    <message>
        <source>Oznaczenie szeregu</source>
        <translation>String designation</translation>
    </message>
    <message>
        <source>Oznacznie obwodu</source>
        <translation>Circuit designation</translation>
    </message>
    <message>
        <source>Pojemność zmierzona</source>
        <translation>Measured capacitance</translation>
    </message>
    <message>
        <source>Polaryzacja</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Przedmiot oględzin</source>
        <translation>Subject of inspection</translation>
    </message>
    <message>
        <source>Przewody|Przekrój przewodów czynnych</source>
        <translation>Conductors|Cross-section of the live conductors</translation>
    </message>
    <message>
        <source>Przewody|Przekrój przewodów ochronnych PE</source>
        <translation>Conductors|Cross-section of the PE conductors</translation>
    </message>
    <message>
        <source>Przewody|S</source>
        <translation>Conductors|S</translation>
    </message>
    <message>
        <source>Przewody|S PE</source>
        <translation>Conductors|S PE</translation>
    </message>
    <message>
        <source>Przewody|Ułożenie</source>
        <translation>Conductors|Laying</translation>
    </message>
    <message>
        <source>Przycisk TEST</source>
        <translation>TEST button</translation>
    </message>
    <message>
        <source>Przycisk
Test</source>
        <translation>Test
button</translation>
    </message>
    <message>
        <source>Prąd pomiarowy</source>
        <translation>Measuring current</translation>
    </message>
    <message>
        <source>Prąd ziemnozwarciowy</source>
        <translation>Earth fault current</translation>
    </message>
    <message>
        <source>Prąd zwarciowy seregu</source>
        <translation>Short-circuit current of the string</translation>
    </message>
    <message>
        <source>Punkt pomiaru</source>
        <translation>Measuring point</translation>
    </message>
    <message>
        <source>R60/R15 wymagane</source>
        <translation>R60/R15 required</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód A1 - Obudowa</source>
        <translation>Insulation resistance, circuit A1 - enclosure</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód A2 - Obudowa</source>
        <translation>Insulation resistance, circuit A2 - enclosure</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód A2 - Obwód A2</source>
        <translation>Insulation resistance, circuit A2 - circuit A2</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód spawania - Obudowa</source>
        <translation>Insulation resistance, welding circuit - enclosure</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód spawania - Obwód sterowania</source>
        <translation>Insulation resistance, welding circuit - control circuit</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód sterowania - Obudowa</source>
        <translation>Insulation resistance, control circuit - enclosure</translation>
    </message>
    <message>
        <source>Rezystancja izolacji Obwód wejściowy - Obwód spawania</source>
        <translation>Insulation resistance, input circuit - welding circuit</translation>
    </message>
    <message>
        <source>Rezystancja izolacji modułów PV</source>
        <translation>Insulation resistance of the PV modules</translation>
    </message>
    <message>
        <source>Rezystancja izolacji|R L-L</source>
        <translation>Insulation resistance|R L-L</translation>
    </message>
    <message>
        <source>Rezystancja izolacji|R L-PE</source>
        <translation>Insulation resistance|R L-PE</translation>
    </message>
    <message>
        <source>Rezystancja izolacji|Rezystancja izolacji L-L</source>
        <translation>Insulation resistance|Insulation resistance L-L</translation>
    </message>
    <message>
        <source>Rezystancja izolacji|Rezystancja izolacji L-PE</source>
        <translation>Insulation resistance|Insulation resistance L-PE</translation>
    </message>
    <message>
        <source>Rezystancja wymagana</source>
        <translation>Required resistance</translation>
    </message>
    <message>
        <source>Rezystancji izolacji po 15 sekundach</source>
        <translation>Insulation resistance after 15 seconds</translation>
    </message>
    <message>
        <source>Rezystancji izolacji po 60 sekundach</source>
        <translation>Insulation resistance after 60 seconds</translation>
    </message>
    <message>
        <source>Rezystancji wewnętrzna maksymalnie dopuszczalna</source>
        <translation>Maximum permissible internal resistance</translation>
    </message>
    <message>
        <source>Rezystancji wewnętrzna zmierzona</source>
        <translation>Measured internal resistance</translation>
    </message>
    <message>
        <source>Rodzaj oświetlenia</source>
        <translation>Lighting type</translation>
    </message>
    <message>
        <source>Rodzaj przewodu</source>
        <translation>Conductor type</translation>
    </message>
    <message>
        <source>Schemat Połączeń|Koniec</source>
        <translation>Wiring diagram|End</translation>
    </message>
    <message>
        <source>Schemat Połączeń|Początek</source>
        <translation>Wiring diagram|Start</translation>
    </message>
    <message>
        <source>Selektywny</source>
        <translation>Selective</translation>
    </message>
    <message>
        <source>Sposób ułożenia przewodów|Sposób ułożenia przewodów</source>
        <translation>Laying method|Laying method of the conductors</translation>
    </message>
    <message>
        <source>Sprawdzenie polaryzacji</source>
        <translation>Polarity check</translation>
    </message>
    <message>
        <source>Temperatura modułów PV</source>
        <translation>PV module temperature</translation>
    </message>
    <message>
        <source>Temperatura oleju</source>
        <translation>Oil temperature</translation>
    </message>
    <message>
        <source>Temperatura otoczenia</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>Temperatura zmierzona</source>
        <translation>Measured temperature</translation>
    </message>
    <message>
        <source>Typ akumulatora/przeznaczenie</source>
        <translation>Battery type/use</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wartość dopuszczalna Re</source>
        <translation>Permissible value of Re</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|In</source>
        <translation>Overcurrent protection|In</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Iz</source>
        <translation>Overcurrent protection|Iz</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Prąd znamionowy zabezpieczenia</source>
        <translation>Overcurrent protection|Rated current of the device</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Typ</source>
        <translation>Overcurrent protection|Type</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Typ zabezpieczenia nadprądowego</source>
        <translation>Overcurrent protection|Type of the overcurrent device</translation>
    </message>
    <message>
        <source>Zabezpieczenie nadprądowe|Zwarciowa zdolność łączeniowa</source>
        <translation>Overcurrent protection|Short-circuit breaking capacity</translation>
    </message>
    <message>
        <source>Zabezpieczenie różnicowoprądowe|Czas zadziałania RCD przy prądzie 1xIdn</source>
        <translation>Residual current protection|RCD tripping time at 1xIdn</translation>
    </message>
    <message>
        <source>Zabezpieczenie różnicowoprądowe|Czas zadziałania RCD przy prądzie 5xIdn</source>
        <translation>Residual current protection|RCD tripping time at 5xIdn</translation>
    </message>
    <message>
        <source>Zabezpieczenie różnicowoprądowe|Sprawdzenie przycisku Test</source>
        <translation>Residual current protection|Test button check</translation>
    </message>
    <message>
        <source>Zabezpieczenie różnicowoprądowe|Znamionowy prąd różnicowy</source>
        <translation>Residual current protection|Rated residual current</translation>
    </message>
    <message>
        <source>Zależność</source>
        <translation>Relation</translation>
    </message>
    <message>
        <source>Zmierzona</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Zmierzona wartość rezystancji</source>
        <translation>Measured resistance</translation>
    </message>
    <message>
        <source>Zmierzony prąd upływu</source>
        <translation>Measured leakage current</translation>
    </message>
    <message>
        <source>Zmierzony ustalony prąd upływu w ostatnich 4 minutach</source>
        <translation>Steady leakage current measured in the last 4 minutes</translation>
    </message>
    <message>
        <source>Zuzozad dla kombinacji par|ACR</source>
        <translation>Pair combinations|ACR</translation>
    </message>
    <message>
        <source>Zuzozad dla kombinacji par|Przesłuch</source>
        <translation>Pair combinations|Crosstalk</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Długość</source>
        <translation>Single wire pairs|Length</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Impedancja</source>
        <translation>Single wire pairs|Impedance</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Pojemność</source>
        <translation>Single wire pairs|Capacitance</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Rezystancja</source>
        <translation>Single wire pairs|Resistance</translation>
    </message>
    <message>
        <source>Zuzozad dla poszczególnych par przewodów|Tłumienność</source>
        <translation>Single wire pairs|Attenuation</translation>
    </message>
    <message>
        <source>[Tak/Nie]</source>
        <translation>[Yes/No]</translation>
    </message>
    <message>
        <source>jednostka</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>pomiaru</source>
        <translation>of measurement</translation>
    </message>
    <message>
        <source>wymagana</source>
        <translation>required</translation>
    </message>
    <message>
        <source>Rezystancja izolacji</source>
        <translation>Insulation resistance</translation>
    </message>
    <message>
        <source>Rezystancja izolacji pomiędzy rozwartymi stykami Rss</source>
        <translation>Insulation resistance between the open contacts Rss</translation>
    </message>
    <message>
        <source>Rezystancja styków rozwartych Rsk</source>
        <translation>Resistance of the open contacts Rsk</translation>
    </message>
    <message>
        <source>Rezystancja styków zwartych Rstyk</source>
        <translation>Resistance of the closed contacts Rstyk</translation>
    </message>
    <message>
        <source>Zmierzona moc|PL1</source>
        <translation>Measured power|PL1</translation>
    </message>
    <message>
        <source>Zmierzona pojemność|QL1</source>
        <translation>Measured capacitance|QL1</translation>
    </message>
    <message>
        <source>Zmierzona rezystancja stycznika|RL1</source>
        <translation>Measured contactor resistance|RL1</translation>
    </message>
    <message>
        <source>Zmierzony czas rozładowania|tL1</source>
        <translation>Measured discharge time|tL1</translation>
    </message>
    <message>
        <source>Zmierzona moc|PL2</source>
        <translation>Measured power|PL2</translation>
    </message>
    <message>
        <source>Zmierzona pojemność|QL2</source>
        <translation>Measured capacitance|QL2</translation>
    </message>
    <message>
        <source>Zmierzona rezystancja stycznika|RL2</source>
        <translation>Measured contactor resistance|RL2</translation>
    </message>
    <message>
        <source>Zmierzony czas rozładowania|tL2</source>
        <translation>Measured discharge time|tL2</translation>
    </message>
    <message>
        <source>Zmierzona moc|PL3</source>
        <translation>Measured power|PL3</translation>
    </message>
    <message>
        <source>Zmierzona pojemność|QL3</source>
        <translation>Measured capacitance|QL3</translation>
    </message>
    <message>
        <source>Zmierzona rezystancja stycznika|RL3</source>
        <translation>Measured contactor resistance|RL3</translation>
    </message>
    <message>
        <source>Zmierzony czas rozładowania|tL3</source>
        <translation>Measured discharge time|tL3</translation>
    </message>
</context>
<context>
    <name>vorlix::TTesterInDlg</name>
    <message>
        <source>Aby wybrać, które pomiary zaimportować, zmień zaznaczenie pierwszej kolumny.</source>
        <translation>To choose which measurements to import, change the mark in the first column.</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zaznacz wszystko</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Odznacz wszystko</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>Odwróć zaznaczenie</source>
        <translation>Invert selection</translation>
    </message>
</context>
<context>
    <name>vorlix::TAmprobeInDlg</name>
    <message>
        <source>Import z miernika Amprobe</source>
        <translation>Import from an Amprobe tester</translation>
    </message>
    <message>
        <source>Otwórz inny plik...</source>
        <translation>Open another file...</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zleceniodawca</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Identyfikator obiektu</source>
        <translation>Object ID</translation>
    </message>
    <message>
        <source>Lokalizacja</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>Wykonawca</source>
        <translation>Performer</translation>
    </message>
    <message>
        <source>Plik z miernika Amprobe</source>
        <translation>Amprobe tester file</translation>
    </message>
</context>
<context>
    <name>vorlix::TBenningInDlg</name>
    <message>
        <source>Import z miernika Benning ST 750</source>
        <translation>Import from a Benning ST 750 tester</translation>
    </message>
    <message>
        <source>Otwórz inną bazę...</source>
        <translation>Open another database...</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>Identyfikator urządzenia</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>Nr seryjny urządzenia</source>
        <translation>Device serial no.</translation>
    </message>
    <message>
        <source>Pliki bazy danych Benning ST 750 (*.sdf, Microsoft SQL Server Compact) nie są obsługiwane w tej wersji programu.</source>
        <translation>Benning ST 750 database files (*.sdf, Microsoft SQL Server Compact) are not supported in this version of the program.</translation>
    </message>
    <message>
        <source>Plik bazy danych Benning ST 755</source>
        <translation>Benning ST 755 database file</translation>
    </message>
</context>
<context>
    <name>vorlix::TMeggerInDlg</name>
    <message>
        <source>Import z miernika Megger PAT 450</source>
        <translation>Import from a Megger PAT 450 tester</translation>
    </message>
    <message>
        <source>Otwórz inną bazę...</source>
        <translation>Open another database...</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Data badania</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>Identyfikator urządzenia</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>Nr seryjny urządzenia</source>
        <translation>Device serial no.</translation>
    </message>
    <message>
        <source>Plik z miernika Megger PAT 450</source>
        <translation>Megger PAT 450 tester file</translation>
    </message>
</context>
<context>
    <name>vorlix::TExportDlg</name>
    <message>
        <source>Eksport struktury do miernika</source>
        <translation>Structure export to a meter</translation>
    </message>
    <message>
        <source>Port komunikacyjny</source>
        <translation>Communication port</translation>
    </message>
    <message>
        <source>Zakres danych </source>
        <translation>Data range </translation>
    </message>
    <message>
        <source>Wyślij identyfikatory strukury (umożliwia wczytanie danych do tego sameg protokołu)</source>
        <translation>Send the structure ids (lets the data be read back into the same protocol)</translation>
    </message>
    <message>
        <source>Wyślij również obwody z tabel pomiarowych</source>
        <translation>Also send the circuits of the result tables</translation>
    </message>
    <message>
        <source>Źródło do opisania obwodów w mierniku</source>
        <translation>Source of the circuit names in the meter</translation>
    </message>
    <message>
        <source>Symobl</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Nazwa obwodu</source>
        <translation>Circuit name</translation>
    </message>
    <message>
        <source>Przebieg transmisji: </source>
        <translation>Transmission: </translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Prześlij &gt;</source>
        <translation>Send &gt;</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>vorlix::TZelkOpenDlg</name>
    <message>
        <source>Dodawanie protokołu na podstawie danych z programu Tarvelo</source>
        <translation>Adding a protocol from the data of the Tarvelo program</translation>
    </message>
    <message>
        <source>Szczegółowe dane wybranego protokołu: </source>
        <translation>Details of the chosen protocol: </translation>
    </message>
    <message>
        <source>Proszę czekać</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Przerwij</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Wróć</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Nazwa skrócona:   </source>
        <translation>Short name:   </translation>
    </message>
    <message>
        <source>Numer kolejny:   </source>
        <translation>Number:   </translation>
    </message>
    <message>
        <source>Data wykonania:   </source>
        <translation>Date of execution:   </translation>
    </message>
    <message>
        <source>Użytkownik obiektu:   </source>
        <translation>User of the object:   </translation>
    </message>
    <message>
        <source>Miejsce pomiarów:   </source>
        <translation>Place of measurement:   </translation>
    </message>
    <message>
        <source>Rok:   </source>
        <translation>Year:   </translation>
    </message>
    <message>
        <source>Grupa:   </source>
        <translation>Group:   </translation>
    </message>
    <message>
        <source>Nie znaleziono protokołu lub wybrano więcej niż jeden! </source>
        <translation>No protocol found, or more than one chosen! </translation>
    </message>
    <message>
        <source>Standardowo należy szukać w %1</source>
        <translation>By default, look in %1</translation>
    </message>
    <message>
        <source>Protokół %1 z %2</source>
        <translation>Protocol %1 of %2</translation>
    </message>
    <message>
        <source>Zakończono wczytywanie danych.</source>
        <translation>Reading the data is finished.</translation>
    </message>
</context>
<context>
    <name>vorlix::TMetrelInDlg</name>
    <message>
        <source>Import bazy Metrel ES Manager</source>
        <translation>Metrel ES Manager database import</translation>
    </message>
    <message>
        <source>Otwórz inną bazę...</source>
        <translation>Open another database...</translation>
    </message>
    <message>
        <source>Importuj</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Pliki programu Metrel ES Manager</source>
        <translation>Metrel ES Manager files</translation>
    </message>
    <message>
        <source>Plik bazy: </source>
        <translation>Database file: </translation>
    </message>
    <message>
        <source>Baza utworzona przez: </source>
        <translation>Database created by: </translation>
    </message>
    <message>
        <source>Data zapisu: </source>
        <translation>Saved on: </translation>
    </message>
    <message>
        <source>Właściciel bazy: </source>
        <translation>Database owner: </translation>
    </message>
    <message>
        <source>Mierniki: </source>
        <translation>Instruments: </translation>
    </message>
</context>
<context>
    <name>vorlix::PortBox</name>
    <message>
        <source>Wybierz port z listy albo wpisz ścieżkę urządzenia portu, np. /dev/ttyUSB0 lub /dev/rfcomm0.</source>
        <translation>Choose a port from the list or type the device path of the port, e.g. /dev/ttyUSB0 or /dev/rfcomm0.</translation>
    </message>
</context>
<context>
    <name>vorlix::printout::PrintoutRunner</name>
    <message>
        <source>Nie można rozpocząć wydruku: nie wybrano drukarki albo w systemie nie ma żadnej drukarki.</source>
        <translation>Printing cannot start: no printer is chosen or the system has no printer.</translation>
    </message>
    <message>
        <source>Nie można rozpocząć wydruku: drukarka „%1” jest niedostępna.</source>
        <translation>Printing cannot start: the printer “%1” is not available.</translation>
    </message>
    <message>
        <source>Wybierz znowu „Drukuj” (na liście protokołów albo w edytorze protokołu), w oknie wydruku naciśnij „Opcje wydruku” i wybierz inną drukarkę albo wydruk do pliku PDF.</source>
        <translation>Choose “Print” again (in the protocol list or in the protocol editor), press “Print options” in the print window and choose another printer or printing to a PDF file.</translation>
    </message>
</context>
<context>
    <name>vorlix::TypedNumber</name>
    <message>
        <source>&quot;%1&quot; nie jest liczbą. Wpisz liczbę, np. %2.</source>
        <translation>&quot;%1&quot; is not a number. Type a number, such as %2.</translation>
    </message>
</context>
<context>
    <name>vorlix::OswTypes</name>
    <message>
        <source>Linia opisowa</source>
        <translation>Description line</translation>
    </message>
    <message>
        <source>Oświetlenie ogólne</source>
        <translation>General lighting</translation>
    </message>
    <message>
        <source>Oświetlenie stanowiska - obszar zadania</source>
        <translation>Workplace lighting - task area</translation>
    </message>
    <message>
        <source>Oświetlenie stanowiska - obszar bezpośredniego otoczenia</source>
        <translation>Workplace lighting - immediate surrounding area</translation>
    </message>
    <message>
        <source>Oświetlenie stanowiska - obszar tła</source>
        <translation>Workplace lighting - background area</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne zapasowe</source>
        <translation>Standby emergency lighting</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne - droga ewakuacyjna, środek</source>
        <translation>Emergency lighting - escape route, centre line</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne - droga ewakuacyjna, pas środkowy</source>
        <translation>Emergency lighting - escape route, central band</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne - strefa otwarta</source>
        <translation>Emergency lighting - open area</translation>
    </message>
    <message>
        <source>Oświetlenie awaryjne - strefa wysokiego ryzyka</source>
        <translation>Emergency lighting - high risk task area</translation>
    </message>
    <message>
        <source>Oświetlenie urządzeń PPOŻ</source>
        <translation>Lighting of fire safety equipment</translation>
    </message>
    <message>
        <source>Ogólne</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Obszar zadania</source>
        <translation>Task area</translation>
    </message>
    <message>
        <source>obszar bezpośredniego otoczenia</source>
        <translation>immediate surrounding area</translation>
    </message>
    <message>
        <source>Obszar tła</source>
        <translation>Background area</translation>
    </message>
    <message>
        <source>Awaryjne zapasowe</source>
        <translation>Standby emergency</translation>
    </message>
    <message>
        <source>Droga ewakuacyjna - środek</source>
        <translation>Escape route - centre line</translation>
    </message>
    <message>
        <source>Droga ewakuacyjna - pas środkowy</source>
        <translation>Escape route - central band</translation>
    </message>
    <message>
        <source>Strefa otwarta</source>
        <translation>Open area</translation>
    </message>
    <message>
        <source>Strefa wysokiego ryzyka</source>
        <translation>High risk task area</translation>
    </message>
</context>
<context>
    <name>vorlix::GridText</name>
    <message>
        <source>Eśr</source>
        <translation>Eavg</translation>
    </message>
    <message>
        <source>Lśr</source>
        <translation>Lavg</translation>
    </message>
</context>
<context>
    <name>vorlix::TableTitles</name>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji instalacji TNC</source>
        <translation>Insulation resistance of the TNC installation</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji instalacji TNS</source>
        <translation>Insulation resistance of the TNS installation</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji instalacji IT</source>
        <translation>Insulation resistance of the IT installation</translation>
    </message>
    <message>
        <source>Wyniki pomiarów skuteczności samoczynnego wyłączenia zasilania</source>
        <translation>Effectiveness of automatic disconnection of supply</translation>
    </message>
    <message>
        <source>Wyniki z badania wyłączników różnicowoprądowych</source>
        <translation>Residual current device tests</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów obwodów piorunochronnych i uziomów</source>
        <translation>Lightning protection and earth electrode measurements</translation>
    </message>
    <message>
        <source>Wyniki pomiarów z badania kabli</source>
        <translation>Cable tests</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów natężenia oświetlenia</source>
        <translation>Illuminance measurements</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów elektronarzędzi</source>
        <translation>Power tool measurements</translation>
    </message>
    <message>
        <source>Wyniki z badań spawarek</source>
        <translation>Welding machine tests</translation>
    </message>
    <message>
        <source>Wyniki sprawdzenia ciągłości przewodów ochronnych oraz połączeń wyrównawczych</source>
        <translation>Continuity of protective and equipotential bonding conductors</translation>
    </message>
    <message>
        <source>Wyniki badania odbiorników chronionych wyłącznikami róznicowoprądowymi</source>
        <translation>Equipment protected by residual current devices</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów sieci LAN</source>
        <translation>LAN measurements</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów uziomów</source>
        <translation>Earth electrode measurements</translation>
    </message>
    <message>
        <source>Oględziny instalacji elektrycznej</source>
        <translation>Visual inspection of the electrical installation</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji urządzeń elektroenergetycznych</source>
        <translation>Insulation resistance of power equipment</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji węży nalewczych</source>
        <translation>Filling hose resistance</translation>
    </message>
    <message>
        <source>Wyniki z badania styczników i przekaźników</source>
        <translation>Contactor and relay tests</translation>
    </message>
    <message>
        <source>Wyniki z badania wyłączników</source>
        <translation>Circuit breaker tests</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji izolacji</source>
        <translation>Insulation resistance</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów rezystancji podłóg i ścian</source>
        <translation>Floor and wall resistance</translation>
    </message>
    <message>
        <source>Wyniki z pomiarów urządzeń elektrycznych</source>
        <translation>Electrical equipment measurements</translation>
    </message>
    <message>
        <source>Badanie sprzętu ochronnego</source>
        <translation>Protective equipment test</translation>
    </message>
    <message>
        <source>Badanie czasu działania oświetlenia awaryjnego</source>
        <translation>Emergency lighting duration test</translation>
    </message>
    <message>
        <source>Badanie luminancji dróg</source>
        <translation>Road luminance test</translation>
    </message>
    <message>
        <source>Badanie rezystancji izolacji transformatora</source>
        <translation>Transformer insulation resistance test</translation>
    </message>
    <message>
        <source>Badanie rezystancji uzwojeń transformatora</source>
        <translation>Transformer winding resistance test</translation>
    </message>
    <message>
        <source>Badanie rezystywności gruntu</source>
        <translation>Soil resistivity test</translation>
    </message>
    <message>
        <source>Badanie napięcia rażenia krokowego</source>
        <translation>Step voltage test</translation>
    </message>
    <message>
        <source>Badanie napięcia rażenia dotykowego</source>
        <translation>Touch voltage test</translation>
    </message>
    <message>
        <source>Badanie impedancji linii</source>
        <translation>Line impedance test</translation>
    </message>
    <message>
        <source>Badanie ciągłości przewodów</source>
        <translation>Conductor continuity test</translation>
    </message>
    <message>
        <source>Próba napięciowa kabla</source>
        <translation>Cable voltage test</translation>
    </message>
    <message>
        <source>Sprawdzenie instalacji elektrycznej</source>
        <translation>Check of the electrical installation</translation>
    </message>
    <message>
        <source>Badanie instalacji fotowoltaicznej</source>
        <translation>Photovoltaic installation test</translation>
    </message>
    <message>
        <source>Badanie akumulatorów</source>
        <translation>Battery test</translation>
    </message>
    <message>
        <source>Dokument tekstowy</source>
        <translation>Text document</translation>
    </message>
    <message>
        <source>Badanie baterii kondensatorów</source>
        <translation>Capacitor bank test</translation>
    </message>
    <message>
        <source>Nieznany</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>vorlix::TServerWaitDlg</name>
    <message>
        <source>Serwer bazy danych nie odpowiada od %1 s. Program czeka na jego odpowiedź.</source>
        <translation>The database server has not answered for %1 s. The program is waiting for its answer.</translation>
    </message>
    <message>
        <source>Przerwanie oczekiwania nie zmieni niczego w bazie danych; zmiany w edytorze pozostaną. Połączenie z serwerem zostanie nawiązane na nowo przy następnej pracy.</source>
        <translation>Stopping the wait changes nothing in the database; changes in the editor stay. The connection to the server is made anew at the next work.</translation>
    </message>
    <message>
        <source>&amp;Przerwij oczekiwanie</source>
        <translation>&amp;Stop waiting</translation>
    </message>
</context>
<context>
    <name>ChangedRecordNotice</name>
    <message>
        <source>(puste)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>%1 zmienił w międzyczasie inny użytkownik.</source>
        <translation>%1 was changed meanwhile by another user.</translation>
    </message>
    <message>
        <source>Okno pokazuje teraz zapisane wartości:</source>
        <translation>The window now shows the stored values:</translation>
    </message>
    <message>
        <source>Twoja zmiana pozostała w oknie i zastąpi zapisaną: %1</source>
        <translation>Your change stays in the window and will replace the stored one: %1</translation>
    </message>
    <message>
        <source>Sprawdź dane i naciśnij OK, aby zapisać swoje zmiany.</source>
        <translation>Check the data and press OK to store your changes.</translation>
    </message>
</context>
<context>
    <name>vorlix::report::Engine</name>
    <message>
        <source>Błąd raportowania: %1</source>
        <translation>Report error: %1</translation>
    </message>
    <message>
        <source>Raport zawiera błędy.</source>
        <translation>The report contains errors.</translation>
    </message>
    <message>
        <source>Nieznana strona podraportu: %1</source>
        <translation>Unknown subreport page: %1</translation>
    </message>
    <message>
        <source>Podraport %1 wywołuje sam siebie.</source>
        <translation>The subreport %1 calls itself.</translation>
    </message>
    <message>
        <source>Nieznany zbiór danych: %1</source>
        <translation>Unknown dataset: %1</translation>
    </message>
    <message>
        <source>Błąd w wyrażeniu [%1]: %2</source>
        <translation>Error in the expression [%1]: %2</translation>
    </message>
    <message>
        <source>Nieznane pole: %1."%2"</source>
        <translation>Unknown field: %1."%2"</translation>
    </message>
    <message>
        <source>Nieznana zmienna: %1</source>
        <translation>Unknown variable: %1</translation>
    </message>
    <message>
        <source>niepoprawna liczba %1</source>
        <translation>invalid number %1</translation>
    </message>
    <message>
        <source>niezamknięty tekst</source>
        <translation>unterminated text</translation>
    </message>
    <message>
        <source>nieoczekiwany znak '%1'</source>
        <translation>unexpected character '%1'</translation>
    </message>
    <message>
        <source>nadmiarowy tekst w wyrażeniu</source>
        <translation>extra text in the expression</translation>
    </message>
    <message>
        <source>brak nawiasu zamykającego</source>
        <translation>missing closing parenthesis</translation>
    </message>
    <message>
        <source>niepełne wyrażenie</source>
        <translation>incomplete expression</translation>
    </message>
    <message>
        <source>oczekiwano nazwy po kropce</source>
        <translation>a name was expected after the dot</translation>
    </message>
    <message>
        <source>IIF wymaga trzech argumentów</source>
        <translation>IIF needs three arguments</translation>
    </message>
    <message>
        <source>Nieznana funkcja: %1</source>
        <translation>Unknown function: %1</translation>
    </message>
    <message>
        <source>Błędny zakres stron: %1 (raport ma stron: %2).</source>
        <translation>Invalid page range: %1 (the report has %2 pages).</translation>
    </message>
    <message>
        <source>Raport nie ma stron.</source>
        <translation>The report has no pages.</translation>
    </message>
    <message>
        <source>Nie można odczytać tekstu RTF: %1</source>
        <translation>The RTF text cannot be read: %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Nieznany rodzaj pliku eksportu: %1</source>
        <translation>Unknown export file type: %1</translation>
    </message>
    <message>
        <source>%1 jest folderem.</source>
        <translation>%1 is a folder.</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje i nie zostanie zastąpiony.</source>
        <translation>The file %1 already exists and will not be replaced.</translation>
    </message>
    <message>
        <source>Plik %1 już istnieje. Czy zastąpić go?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>The file %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>Nie można rozpocząć wydruku.</source>
        <translation>Printing cannot be started.</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku %1.</source>
        <translation>The file %1 cannot be saved.</translation>
    </message>
    <message>
        <source>Wydruk został przerwany.</source>
        <translation>Printing was stopped.</translation>
    </message>
    <message>
        <source>Za dużo kolumn dla arkusza.</source>
        <translation>Too many columns for a worksheet.</translation>
    </message>
    <message>
        <source>Nie można utworzyć skoroszytu.</source>
        <translation>The workbook cannot be created.</translation>
    </message>
</context>
<context>
    <name>vorlix::RtfReader</name>
    <message>
        <source>Plik RTF jest zbyt duży.</source>
        <translation>The RTF file is too large.</translation>
    </message>
    <message>
        <source>Nieprawidłowy plik RTF: brak nagłówka {\rtf.</source>
        <translation>Invalid RTF file: the {\rtf header is missing.</translation>
    </message>
    <message>
        <source>Nieprawidłowy plik RTF: plik jest urwany (niezamknięta grupa).</source>
        <translation>Invalid RTF file: the file is truncated (unclosed group).</translation>
    </message>
    <message>
        <source>Nieprawidłowy plik RTF: zbyt głębokie zagnieżdżenie grup.</source>
        <translation>Invalid RTF file: groups are nested too deeply.</translation>
    </message>
</context>
<context>
    <name>vorlix::BaseFiles</name>
    <message>
        <source>Plik jest uszkodzony lub nie jest arkuszem programu Excel (.xls): %1</source>
        <translation>The file is damaged or is not an Excel worksheet (.xls): %1</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu odczytu arkuszy: %1</source>
        <translation>The worksheet reader cannot be started: %1</translation>
    </message>
    <message>
        <source>Plik nie zawiera arkusza %1</source>
        <translation>The file has no worksheet %1</translation>
    </message>
    <message>
        <source>Nie można odczytać arkusza %1</source>
        <translation>The worksheet %1 cannot be read</translation>
    </message>
    <message>
        <source>Nie można odczytać komórki w wierszu %1</source>
        <translation>A cell in row %1 cannot be read</translation>
    </message>
    <message>
        <source>Plik %1 nie jest archiwum ZIP lub jest uszkodzony.</source>
        <translation>The file %1 is not a ZIP archive or is damaged.</translation>
    </message>
    <message>
        <source>Archiwum %1 nie zawiera pliku &quot;%2&quot;.</source>
        <translation>The archive %1 has no file &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Plik &quot;%1&quot; w archiwum %2 jest za duży (ponad %3 MB).</source>
        <translation>The file &quot;%1&quot; in the archive %2 is too large (over %3 MB).</translation>
    </message>
    <message>
        <source>Nie można rozpakować pliku &quot;%1&quot; z archiwum %2: archiwum jest uszkodzone.</source>
        <translation>The file &quot;%1&quot; cannot be unpacked from the archive %2: the archive is damaged.</translation>
    </message>
    <message>
        <source>znacznik zamykający nie pasuje do otwierającego</source>
        <translation>the closing tag does not match the opening one</translation>
    </message>
    <message>
        <source>za końcem dokumentu jest jeszcze treść</source>
        <translation>there is content after the end of the document</translation>
    </message>
    <message>
        <source>niedozwolony znak</source>
        <translation>character not allowed</translation>
    </message>
    <message>
        <source>tekst w błędnym kodowaniu</source>
        <translation>text in a wrong encoding</translation>
    </message>
    <message>
        <source>brak znacznika otwierającego</source>
        <translation>an opening tag is missing</translation>
    </message>
    <message>
        <source>błędna nazwa elementu lub atrybutu</source>
        <translation>invalid element or attribute name</translation>
    </message>
    <message>
        <source>błędna budowa dokumentu XML</source>
        <translation>the XML document is not well formed</translation>
    </message>
    <message>
        <source>plik jest niekompletny, urywa się przed końcem dokumentu</source>
        <translation>the file is incomplete, it breaks off before the end of the document</translation>
    </message>
    <message>
        <source>nieoczekiwany element</source>
        <translation>unexpected element</translation>
    </message>
    <message>
        <source>błąd odczytu dokumentu XML</source>
        <translation>error reading the XML document</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu odczytu tabel: %1</source>
        <translation>The table reader cannot be started: %1</translation>
    </message>
    <message>
        <source>Nie można odczytać rekordu %1 tabeli %2.</source>
        <translation>Record %1 of table %2 cannot be read.</translation>
    </message>
    <message>
        <source>Tabela %1 jest zaszyfrowana (chroniona hasłem); takich tabel program nie odczytuje.</source>
        <translation>The table %1 is encrypted (password protected); the program does not read such tables.</translation>
    </message>
    <message>
        <source>Plik jest uszkodzony lub nie jest tabelą programu Paradox: %1</source>
        <translation>The file is damaged or is not a Paradox table: %1</translation>
    </message>
    <message>
        <source>Niezamknięty cudzysłów w wierszu %1</source>
        <translation>Unclosed quotation mark in line %1</translation>
    </message>
    <message>
        <source>Wiersz %1 ma %2 pól zamiast %3</source>
        <translation>Line %1 has %2 fields instead of %3</translation>
    </message>
    <message>
        <source>Plik jest za duży do zaimportowania (ponad %1 MB)</source>
        <translation>The file is too large to import (over %1 MB)</translation>
    </message>
    <message>
        <source>Nie można uruchomić programu odczytu plików: %1</source>
        <translation>The file reader cannot be started: %1</translation>
    </message>
</context>
<context>
    <name>vorlix::DataSetErrors</name>
    <message>
        <source>Przerwano oczekiwanie na odpowiedź serwera bazy danych.</source>
        <translation>The wait for the database server&apos;s answer was stopped.</translation>
    </message>
    <message>
        <source>Serwer bazy danych nie odpowiedział w wyznaczonym czasie (%1 s).</source>
        <translation>The database server did not answer in time (%1 s).</translation>
    </message>
    <message>
        <source>Połączenie z serwerem bazy danych czeka jeszcze na odpowiedź na poprzednie polecenie.</source>
        <translation>The connection to the database server is still waiting for the answer to the previous command.</translation>
    </message>
    <message>
        <source>Brak połączenia z serwerem bazy danych.</source>
        <translation>No connection to the database server.</translation>
    </message>
    <message>
        <source>Brak połączenia z bazą danych</source>
        <translation>No connection to the database</translation>
    </message>
    <message>
        <source>Zmiana wiersza została odrzucona</source>
        <translation>The change of the row was refused</translation>
    </message>
    <message>
        <source>Zbiór %1 nie ma tabeli do zapisu</source>
        <translation>The data set %1 has no table to save to</translation>
    </message>
    <message>
        <source>Nie znaleziono zmienianego wiersza (%1 = %2): mógł zostać usunięty przez innego użytkownika</source>
        <translation>The changed row was not found (%1 = %2): another user may have deleted it</translation>
    </message>
    <message>
        <source>Baza danych nie podała kluczy nowych wierszy %1</source>
        <translation>The database did not return the keys of the new rows of %1</translation>
    </message>
</context>
<context>
    <name>vorlix::TextLimit</name>
    <message>
        <source>Tekst jest za długi. Największa liczba znaków w tym polu: %1.</source>
        <translation>The text is too long. The most characters this field takes: %1.</translation>
    </message>
</context>
</TS>

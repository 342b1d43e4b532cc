<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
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
</context>
<context>
    <name>vorlix::TObjectListForm</name>
    <message>
        <source>Kartoteka obiektów</source>
        <translation>Objects register</translation>
    </message>
    <message>
        <source>Kartoteka zleceniodawców</source>
        <translation>Customers register</translation>
    </message>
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
        <source>Inne</source>
        <translation>Other</translation>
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
</context>
</TS>

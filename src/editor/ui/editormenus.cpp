#include "editormenus.h"

#include "shell/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMap>
#include <QMenu>
#include <QWidget>

namespace vorlix
{

namespace
{

    // Ties a table kind to its action. A new kind needs a row here, its number in one of the
    // groups of StructMenuEntries and a word in PrintPlaceText; the three cover the same kinds,
    // apart from the extra place codes -2, -1 and 1.
    struct TableAction {
        // The lookup key, unique within the table. The numbers are neither sorted nor without gaps
        // (there is no 38), so it must not be used as an index into the array.
        int kind;
        // The object name BuildMenu passes to findChild, so it must match the editor's action
        // letter for letter. Similar names belong to different kinds: StructAddSNTRRIAction is 26,
        // StructAddTRRIAction is 36.
        const char* name;
        // The untranslated source text. QT_TRANSLATE_NOOP merely marks it for the translation
        // tools; the words are looked up in TableActionCaption.
        const char* caption;
    };

    // In the order of the editor's action list.
    constexpr TableAction TableActions[] = {
        { 15, "StructAddINSPAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę OGL - Oględziny instalacji elektrycznej") },
        { 34, "StructAddSPRAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę SPR - Sprawdzenie instalacji elektrycznej") },
        { 2, "StructAddTNCAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę RI-TNC - Badanie stanu rezystancji izolacji w obwodach instalacji "
                "elektrycznej "
                "TNC") },
        { 3, "StructAddTNSAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę RI-TNS - Badanie stanu rezystancji izolacji w obwodach instalacji "
                "elektrycznej "
                "TNS") },
        { 20, "StructAddRIZWARAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę RI-ZWAR - Badanie stanu rezystancji izolacji, przewody czynne zwarte") },
        { 4, "StructAddSWZAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę SWZ - Badanie skuteczności ochrony przeciwporażeniowej przez samoczynne "
                "wyłączenie "
                "zasilania") },
        { 5, "StructAddRCDAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę RCD - Badanie wyłączników różnicowoprądowych") },
        { 7, "StructAddKABLEAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę KABLE - Badanie linii kablowych") },
        { 12, "StructAddODBRCDAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę ODBRCD - Badanie urządzeń chronionych wyłącznikami różnicowoprądowymi") },
        { 6, "StructAddODGRAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę ODGR - Badanie urządzeń piorunochronnych i uziomów") },
        { 14, "StructAddUZIOMAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę UZIOM - Badanie rezystancji uziemienia") },
        { 11, "StructAddPOCHRAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę POCHR - Sprawdzenie ciągłości przewodów ochronnych w tym połączeń "
                "wyrównawczych") },
        { 22, "StructAddPATAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę PAT - Badanie urządzeń przenośnych") },
        { 8, "StructAddOSWAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę OSW - Badanie natężenia oświetlenia") },
        { 24, "StructAddOSWTAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę OSWT - Badanie czasu działania lamp oświetlenia awaryjnego") },
        { 25, "StructAddOSWLAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę OSWL - Badanie luminacji dróg") },
        { 32, "StructAddRLOAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę RLO - Badanie ciągłości przewodu i pomiar małych rezystancji") },
        { 31, "StructAddSWZLAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę SWZL - Badanie impedancji linii") },
        { 28, "StructAddRoAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę Ro - Badanie rezystywności gruntu") },
        { 16, "StructAddRIURZAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę RIURZ - Badanie stanu rezystancji izolacji urządzeń elektroenergetycznych") },
        { 21, "StructAddRIPODLAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę RI-PODL - Badanie rezystancji izolacji podłóg i ścian") },
        { 9, "StructAddTOOLSAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę ENARZ - Badanie narzędzi ręcznych o napędzie elektrycznym") },
        { 10, "StructAddSPAWAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę SPAW - Badanie spawarek elektrycznych") },
        { 13, "StructAddLANAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę LAN - Badanie instalacji strukturalnych LAN") },
        { 18, "StructAddSTYCZAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę STYCZ - Badanie styczników i przekaźników") },
        { 19, "StructAddWYLAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę WYL - Badanie wyłączników") },
        { 26, "StructAddSNTRRIAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                "Dodaj tabelę TRRI - Badanie rezystancji izolacji transformatora olejowego") },
        { 36, "StructAddTRRIAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę TRRI - Badanie rezystancji izolacji R60/R15") },
        { 27, "StructAddSNTRRUAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę TRRU - Badanie rezystancji uzwojeń transformatora") },
        { 29, "StructAddSNUKAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę U-KROK - Badanie napięcia rażenia krokowego") },
        { 30, "StructAddSNURAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę U-DOT - Badanie napięcia rażenia dotykowego") },
        { 33, "StructAddPNKAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę PNK - Próba napięciowa kabla") },
        { 23, "StructAddPPEAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę PPE - Badanie sprzętu ochronnego") },
        { 17, "StructAddRWEZYAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę RWEZY - Badanie rezystancji węży nalewczych") },
        { 35, "StructAddPVAction",
            QT_TRANSLATE_NOOP(
                "vorlix::EditorMenus", "Dodaj tabelę PV - Badanie instalacji fotowoltaicznych") },
        { 37, "StructAddAKUAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę AKU - Badanie akumulatorów") },
        { 39, "StructAddBKRAction",
            QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj tabelę BKR - Badanie baterii kondensatorów") },
    };

    // Captions of actions that the grid's row operations and the table tools bring.
    const QList<QPair<const char*, const char*>>& StandIns()
    {
        // Built on the first call and kept, holding pointers to string literals, which live as
        // long as the program. The texts are stored untranslated, so filling the list early does
        // not fix the language.
        static const QList<QPair<const char*, const char*>> captions {
            { "MeasInsertMeasDownAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj pomiar poniżej") },
            { "MeasSelectAllAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Zaznacz wszystkie rekordy") },
            { "MeasEditNotes", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Uwagi do pomiaru") },
            { "MeasClearNotesAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Usuń uwagi") },
            { "MeasCopyToClpAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Kopiuj do schowka") },
            { "MeasCopyColumnToClpAct",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Kopiuj kolumnę do schowka") },
            { "MeasCutAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Wytnij") },
            { "MeasPasteAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Wklej schowek") },
            { "MeasCopyAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Powiel") },
            { "MeasGridFillAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Wypełnij") },
            { "MeasCreateGroupAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Utwórz grupę") },
            { "MeasGroupsAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Wstaw grupę") },
            { "MeasInsertObjectDownAct",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj obiekt z kartoteki") },
            { "MeasDeleteAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Usuń") },
            { "MeasRowsToColsAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Konsoliduj pomiary") },
            { "TableRecalcAction", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Przelicz tabelę pomiarową") },
            { "MeasToMeasAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Przeksztać w linię pomiarową") },
            { "MeasToGroupAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Przeksztać w linię opisową") },
            { "MeasClearAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Wyczyść wartości") },
            { "MeasAddCableAct", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Kabel...") },
            { "OSWEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj lub edytuj wymagane wartości") },
            { "OSWOgolneEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj oświetlenie ogólne...") },
            { "OSWStanZadEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj oświetlenie stanowiska, obszar zadania..") },
            { "OSWStanOtoczEditAction",
                QT_TRANSLATE_NOOP(
                    "vorlix::EditorMenus", "Dodaj oświetlenie stanowiska, bezpośrednie otoczenie..") },
            { "OSWStanTloEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj oświetlenie stanowiska, obszar tła..") },
            { "OSWAwarZapasEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj oświetlenie awaryjne zapasowe...") },
            { "OSWAwarEwakSrodekEditAction",
                QT_TRANSLATE_NOOP(
                    "vorlix::EditorMenus", "Dodaj oświetlenie awaryjne - droga ewakuacyjna, środek...") },
            { "OSWAwarEwakPasEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus",
                    "Dodaj oświetlenie awaryjne - droga ewakuacyjna, pas środkowy...") },
            { "OSWAwarStrefaEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj oświetlenie awaryjne - strefa otwarta...") },
            { "OSWAwarRyzykoEditAction",
                QT_TRANSLATE_NOOP(
                    "vorlix::EditorMenus", "Dodaj oświetlenie awaryjne - strefa wysokiego ryzyka...") },
            { "OSWPpozEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj oświetlenie urządzeń PPOŻ...") },
            { "OSWCalculateAction", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Przelicz") },
            { "OSWLEditAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Dodaj lub edytuj wymagane wartości") },
            { "OSWLCalculateAction", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Przelicz") },
            { "EditNotesAction", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Otwórz edytor uwag i wniosków") },
            { "StructDocEditAction", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Edytuj dokument") },
            { "ProtDocMoveToStructAction", QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Do struktury") },
            { "ProtDocsMoveToStructAction",
                QT_TRANSLATE_NOOP("vorlix::EditorMenus", "Wszystko do struktury") },
        };
        return captions;
    }

    // An entry for an action by its object name; image -1 means that no picture number is given.
    MenuEntry A(const char* name, int image = -1)
    {
        return { MenuEntry::Action, QString::fromLatin1(name), image, false };
    }

    MenuEntry Sep()
    {
        return { MenuEntry::Separator, {}, -1, false };
    }

    // A heading inside a menu. newColumn records that a new column should start here; the text of
    // the heading is already translated when it arrives.
    MenuEntry Title(const QString& text, bool newColumn = false)
    {
        return { MenuEntry::Title, text, -1, newColumn };
    }

    // Shorthand for plain lists: the name "-" becomes a separator, any other string an action
    // without a picture number. { "X", "-", "Y" } gives action X, a separator and action Y.
    QList<MenuEntry> Actions(std::initializer_list<const char*> names)
    {
        QList<MenuEntry> entries;
        for (const char* name : names)
            entries << (qstrcmp(name, "-") == 0 ? Sep() : A(name));
        return entries;
    }

    // The kind must have a row in TableActions. Otherwise the entry gets an empty name, which no
    // longer identifies one action when BuildMenu searches for it.
    MenuEntry Table(int kind)
    {
        return { MenuEntry::Action, TableActionName(kind), 5, false };
    }

} // namespace

// A linear search, enough for a table this short. Kind 15 gives "StructAddINSPAction"; a kind
// without a row, such as 38, gives an empty string.
QString TableActionName(int kind)
{
    for (const TableAction& t : TableActions)
        if (t.kind == kind)
            return QString::fromLatin1(t.name);
    return {};
}

// Translates at the time of the call, so the result follows the translator installed then. The
// context string must stay the one used in the QT_TRANSLATE_NOOP marks, or the translation is not
// found.
QString TableActionCaption(int kind)
{
    for (const TableAction& t : TableActions)
        if (t.kind == kind)
            return QCoreApplication::translate("vorlix::EditorMenus", t.caption);
    return {};
}

// Keeps the order of the table, which is also the order in which StructMenuEntries spreads the
// kinds over its submenus.
QList<int> TableActionKinds()
{
    QList<int> kinds;
    for (const TableAction& t : TableActions)
        kinds << t.kind;
    return kinds;
}

// Gives the word for a document's place code. From 2 upwards the codes are the table kinds, so 4
// is the place of the SWZ table; -2, -1 and 1 are places without a table.
QString PrintPlaceText(int typeId)
{
    // untranslated from here: codes, their words shown through the catalogue
    static const QMap<int, const char*> texts { { -2, "BRAK!" }, { -1, "TYTUŁ" }, { 1, "KONIEC" },
        { 2, "RI-TNC" }, { 3, "RI-TNS" }, { 4, "SWZ" }, { 5, "RCD" }, { 6, "ODGR" }, { 7, "KABLE" },
        { 8, "OSW" }, { 9, "ENARZ" }, { 10, "SPAW" }, { 11, "POCHR" }, { 12, "ODBRCD" }, { 13, "LAN" },
        { 14, "UZIOM" }, { 15, "INSP" }, { 16, "RI-URZ" }, { 17, "RWEZY" }, { 18, "STYCZ" }, { 19, "WYL" },
        { 20, "RI-ZWARTE" }, { 21, "PODLOG" }, { 22, "PAT" }, { 23, "PPE" }, { 24, "OSWT" }, { 25, "OSWL" },
        { 26, "SN-TRRI" }, { 27, "SN-TRRU" }, { 28, "RO" }, { 29, "SN-UK" }, { 30, "SN-UR" }, { 31, "SWZL" },
        { 32, "RLO" }, { 33, "PNK" }, { 34, "SPR" }, { 35, "PV" }, { 36, "TRRI" }, { 37, "AKU" },
        { 39, "BKR" } };
    // untranslated to here
    const auto it = texts.find(typeId);
    // An unknown code, 0 or 38 for example, gives an empty string and not an error. A known word
    // goes through LoadStrOfText, so the map itself stays in its fixed spelling.
    return it == texts.end() ? QString() : LoadStrOfText(it.value());
}

// Returns the translated caption for an action the editor does not have. An empty result means
// that no caption is listed, and BuildMenu then shows the action's name in its place.
QString StandInCaption(const QString& actionName)
{
    for (const auto& [name, caption] : StandIns())
        if (actionName == QLatin1String(name))
            return QCoreApplication::translate("vorlix::EditorMenus", caption);
    return {};
}

// Picks the menu by the control's name first. The table kind counts for GridCreatorBtn alone; the
// other controls get the same entries whatever kind is passed, and an unknown control gets an
// empty list.
QList<MenuEntry> DynamicMenuEntries(const QString& control, int kind)
{
    if (control == QLatin1String("LMDDBRichEditNotes"))
        return Actions({ "EditNotesAction", "-", "NotesFromMeasAction" });
    if (control == QLatin1String("UniDBGrid"))
        return Actions({ "MeasInsertMeasDownAct", "MeasSelectAllAct", "MeasEditNotes", "MeasClearNotesAct",
            "-", "MeasCopyToClpAct", "MeasCopyColumnToClpAct", "MeasCutAct", "MeasPasteAct", "-",
            "MeasCopyAct", "MeasGridFillAct", "MeasCreateGroupAct", "MeasGroupsAct",
            "MeasInsertObjectDownAct", "-", "MeasDeleteAct", "MeasRowsToColsAct", "MeasCreateGroupAct", "-",
            "TableRecalcAction", "-", "MeasToMeasAct", "MeasToGroupAct", "MeasClearAct" });
    if (control == QLatin1String("DocCreatorBtn"))
        return Actions({ "StructDocEditAction" });
    // This is the object name that TProtDocsPanel gives its grid. The first action is also the one
    // the panel triggers itself after a document was stored with the place under the tables.
    if (control == QLatin1String("ProtDocsXDBGrid"))
        return Actions({ "ProtDocMoveToStructAction", "ProtDocsMoveToStructAction" });
    if (control != QLatin1String("GridCreatorBtn"))
        return {};
    // The add button of the grid offers entries that fit the kind of table shown. A kind without a
    // case, such as 4, has no menu and yields an empty list.
    switch (kind) {
    case 2:
    case 3:
        return Actions({ "MeasRndSetupAct", "-", "MeasRnd1FAct", "MeasRnd13FAct", "MeasRnd1F4PAct",
            "MeasRnd3FAct", "MeasRnd4ZylybezNAct" });
    case 8:
        return Actions({ "OSWEditAction", "-", "OSWOgolneEditAction", "OSWStanZadEditAction",
            "OSWStanOtoczEditAction", "OSWStanTloEditAction", "OSWAwarZapasEditAction",
            "OSWAwarEwakSrodekEditAction", "OSWAwarEwakPasEditAction", "OSWAwarStrefaEditAction",
            "OSWAwarRyzykoEditAction", "OSWPpozEditAction", "-", "OSWCalculateAction" });
    case 15:
        return Actions({ "INSPStandardAddAction", "INSPTestAddAction", "INSPInitialVerificationAddAction",
            "INSPBkrVerificationAddAction" });
    // The same setup action as for kinds 2 and 3, but with a single one of their measuring
    // entries.
    case 16:
        return Actions({ "MeasRndSetupAct", "MeasRnd3FAct" });
    case 20:
        return Actions({ "RIZWARTE4pAddAction", "RIZWARTE4pnAddAction", "RIZWARTE5pAddAction", "-",
            "RIZWARTETrafoSucheAddAction", "-", "MeasAddCableAct" });
    // Two headed groups, so the list is put together in steps: Actions() cannot express a heading.
    // The second heading asks for a new column.
    case 22: {
        QList<MenuEntry> entries { Title(LoadStr(20140)), Sep() };
        entries << Actions({ "PATAddVDE751Act", "PATAddMedEndoskopAct", "PATAddMedInsuflatorAct",
            "PATAddMedElektrochirurgAct" });
        entries << Title(QCoreApplication::translate("vorlix::EditorMenus", "Urządzanie elektryczne"), true)
                << Sep();
        entries << Actions({ "PATAddClassIAct", "PATAddClassIIAct", "PATAddClassIIIAct", "PATAddSpawarkiAct",
            "PATAddPrzedluzaczAct", "PATAddVDE701Act", "PATAddSilnikZwarteAct" });
        return entries;
    }
    case 25:
        return Actions({ "OSWLEditAction", "OSWLCalculateAction" });
    case 26:
        return Actions({ "SNTRRIAddAction" });
    case 27:
        return Actions({ "SNTRRUAddAction" });
    case 36:
        return Actions({ "SNTRYynRIAddAction", "SNTRMotorAddAction" });
    default:
        return {};
    }
}

// Builds the menu of the structure. selected adds a separator and, with hasNode, the page and
// title actions; hasNode has no effect while selected is false. The edit and clipboard entries,
// the table submenus and the document entry are there in every case, and whether they can be used
// depends on the editor's actions.
QList<MenuEntry> StructMenuEntries(bool selected, bool hasNode)
{
    QList<MenuEntry> e { A("StructAddBuildingAction", 2), A("StructAddFloorAction", 3),
        A("StructAddFlatAction", 10), A("StructAddRoomAction", 4), A("StructAddDeviceAction", 10),
        A("StructAddObjectAction", 10), Sep(), A("StructAddTrafoAction", 11) };
    if (selected) {
        // With selected but no node, this separator is followed directly by the one further down.
        // QMenu shows neighbouring separators as one by default, while MenuEntriesText gives "-,-"
        // at this spot.
        e << Sep();
        if (hasNode)
            e << A("NewPagePrintYesAction") << A("NewPagePrintNoAction") << A("NewPagePrintNoneAction")
              << Sep() << A("PrintInTocAction") << A("PrintTitleAction");
    }
    e << Sep() << A("StructEditAction", 0) << A("StructDataCopyAction", 15) << A("StructDataCutAction", 14)
      << A("StructDataPasteAction", 16) << A("StructDeleteAction", 1);
    // The tables go in submenus by their headings: one column that opens at the mouse and
    // fits a small screen, not two columns of full height.
    auto group = [&e](const QString& title, int image, std::initializer_list<int> kinds) {
        // Opens a submenu; the entries up to the matching SubmenuEnd go into it. The two must stay
        // paired, because BuildMenu keeps adding to the open submenu until it meets the end.
        e << MenuEntry { MenuEntry::Submenu, title, image, false };
        for (int kind : kinds)
            e << Table(kind);
        e << MenuEntry { MenuEntry::SubmenuEnd, {}, -1, false };
    };
    e << Sep();
    // The groups together hold each kind of TableActions once. A kind put in the table but in no
    // group here would have an action and no place in this menu.
    group(LoadStr(20590), 5, { 15, 34, 2, 3, 20, 4, 5, 7, 12, 6, 14, 11 });
    group(LoadStr(20600), 5, { 22 });
    group(LoadStr(20610), 5, { 8, 24, 25 });
    group(LoadStr(20620), 6, { 32, 31, 28, 16, 21, 9, 10, 13, 18, 19, 26, 36, 27, 29, 30, 33, 23, 17, 35, 37, 39 });
    e << Sep() << A("StructAddDocAction", 14);
    return e;
}

// Writes the entries in order, joined by commas: a name for an action, "-" for a separator,
// brackets round a heading. A submenu T with the actions X and Y becomes "{T,X,Y,}", with a comma
// before the closing brace because the end is a part of its own. Picture numbers and the new
// column mark are left out, so lists that differ in these alone give equal text.
QString MenuEntriesText(const QList<MenuEntry>& entries)
{
    QStringList parts;
    for (const MenuEntry& e : entries) {
        switch (e.type) {
        case MenuEntry::Action:
            parts << e.name;
            break;
        case MenuEntry::Separator:
            parts << QStringLiteral("-");
            break;
        case MenuEntry::Title:
            parts << QLatin1Char('[') + e.name + QLatin1Char(']');
            break;
        case MenuEntry::Submenu:
            parts << QLatin1Char('{') + e.name;
            break;
        case MenuEntry::SubmenuEnd:
            parts << QStringLiteral("}");
            break;
        }
    }
    return parts.join(QLatin1Char(','));
}

void BuildMenu(QMenu* menu, QWidget* editor, const QList<MenuEntry>& entries)
{
    // Actions that belong to the editor survive this: QMenu deletes on clear only those it owns
    // and that no other widget shows.
    menu->clear();
    // The menu that receives the next entry: the top one, or the submenu opened last.
    QMenu* target = menu;
    for (const MenuEntry& e : entries) {
        switch (e.type) {
        case MenuEntry::Separator:
            target->addSeparator();
            break;
        case MenuEntry::Title: {
            // Qt menus have no forced column break; the heading stands in its place.
            QAction* title = target->addAction(e.name);
            // Disabled, so the heading can be read but not chosen.
            title->setEnabled(false);
            QFont bold = title->font();
            bold.setBold(true);
            title->setFont(bold);
            break;
        }
        case MenuEntry::Submenu:
            target = target->addMenu(e.name);
            break;
        case MenuEntry::SubmenuEnd:
            // Goes back to the top menu and not to a parent submenu, so the lists may nest one
            // level deep and no further.
            target = menu;
            break;
        case MenuEntry::Action:
            // The search covers all levels of children below the editor. The action found is added
            // itself, not copied, so its text, enabled state and handlers are the same here as
            // elsewhere in the editor.
            if (QAction* action = editor ? editor->findChild<QAction*>(e.name) : nullptr) {
                target->addAction(action);
            } else {
                // Built by later work: shown, and disabled until it is there.
                QString caption = StandInCaption(e.name);
                // Falls back to the bare action name when no caption is listed, so the entry is
                // never blank for a named action. NotesFromMeasAction, for example, has no caption
                // in StandIns().
                QAction* standIn = target->addAction(caption.isEmpty() ? e.name : caption);
                standIn->setEnabled(false);
                standIn->setProperty("standIn", e.name);
            }
            break;
        }
    }
}

} // namespace vorlix

// The 23 standard-row wizards: what each asks, the circuit group that may
// replace its rows, the title it may give the table, and its rows. Rows are
// written as the catalogue lists them, one ";" between values, and typed by
// their columns when a wizard hands them over.

#include "tabletools/wizardcatalogue.h"

namespace vorlix::wizards
{

namespace
{
    // untranslated from here: rows and titles are written into protocols, group names are compared with
    // the user's groups; the questions are asked through TWizard's translations
    const char* const InspRows[] = {
        "0;Spełniono wymagania bezpieczeństwa zgodnie z wymaganiami przepisów",
        "0;Brak uszkodzeń pogarszających bezpieczeństwo",
        "0;Zastosowano właściwy sposób ochrony przed porażeniem prądem elektrycznym",
        "0;Właściwie dobrano i oznaczono przewody neutralne, ochronne i fazowe",
        "0;Właściwie dobrano i oznaczono zabezpieczenia i aparaturę",
        "0;Zapewniono dostęp do urządzeń dla wygodnej obsługi, konserwacji i napraw",
        "0;Wykonano zgodnie z projektem",
    };

    // Turns UTF-8 literals into list entries, keeping their order. Each comma ends a row, while
    // literals standing side by side without one are joined by the language into a single row. The
    // long texts below are wrapped that way, so a comma dropped by mistake merges two rows without
    // any error.
    QStringList rows(std::initializer_list<const char*> lines)
    {
        QStringList out;
        for (const char* line : lines)
            out << QString::fromUtf8(line);
        return out;
    }

    // Takes the shared rows from index from up to, but not including, to. inspRows(0, 7) gives the
    // whole array, inspRows(0, 6) leaves out the closing project row, and inspRows(2, 6) gives
    // indices 2 to 5, four rows. The array is read unchecked, so to must not exceed its seven
    // entries.
    QStringList inspRows(int from, int to)
    {
        QStringList out;
        for (int i = from; i < to; ++i)
            out << QString::fromUtf8(InspRows[i]);
        return out;
    }

    // Puts together four sections of a building review. In each row the value before the first ";"
    // goes to isgroup: 1 makes a heading, 0 an item below it. The sections give 7, 5, 7 and 9
    // rows, 28 in all.
    QStringList periodicReview()
    {
        QStringList out { QStringLiteral("1;Ocena ogólna") };
        // Stops before the seventh shared row, the one on conformity with the project, which this
        // review does not ask for.
        out << inspRows(0, 6);
        // The row "1;" is a heading with an empty circuit text. It stands as a blank line between
        // the section before and the heading that follows, and the next two sections open the same
        // way.
        out << rows({ "1;", "1;Wyłącznik przeciwpożarowy",
            "0;Wyłącznik przeciwpożarowy jest umieszczony w pobliżu wejścia głównego do obiektu i jest "
            "odpowiednio oznakowany",
            "0;Zadziałanie wyłącznika przeciwpożarowego nie powoduje samoczynne załączenia drugiego źródła "
            "energii elektrycznej, z wyjątkiem źródła zasilającego oświetlenie awaryjne",
            "0;W wyniku 3-krotnego wyzwolenia wyłącznika przeciwpożarowego napięcie na badanym aparacie zostało "
            "wyłączone" });
        out << rows({ "1;", "1;Oświetlenie awaryjne",
            "0;Wszystkie urządzenia zastosowane na obiekcie posiadają niezbędne i prawidłowe certyfikaty i "
            "deklaracje zgodności",
            "0;Oświetlenie awaryjne jest wykonane zgodnie z Polskimi Normami",
            "0;Znaki przy wszystkich wyjściach awaryjnych i wzdłuż dróg ewakuacyjnych są prawidłowo oświetlone "
            "i jednoznacznie wskazują drogę ewakuacji do bezpiecznego miejsca",
            "0;Zanik zasilania opraw podstawowych powoduje włączenie oświetlenia awaryjnego",
            "0;Istnieje możliwość testowania opraw oświetlenia awaryjnego bez wyłączania zasilania" });
        out << rows({ "1;", "1;Instalacja odgromowa",
            "0;Sprawdzenie zgodności wykonania instalacja odgromowej z obowiązującymi normami oraz zasadami "
            "wiedzy technicznej",
            "0;Stan techniczny widocznej części nadziemnej urządzenia piorunochronnego",
            "0;Sprawdzenie stopnia skorodowania zwodów i przewodów odprowadzających",
            "0;Sprawdzenie wsporników zwodów poziomych i pionowych",
            "0;Sprawdzenie stanu mocować do elementów metalowych konstrukcji budynku",
            "0;Sprawdzenie stanu skorodowania przewodów odprowadzających i uziomów",
            "0;Sprawdzenie stanu połączeń zwodów pionowych z uziomem" });
        return out;
    }

    // Wizards 9, 10 and 11: the common frame around their own rows.
    QStringList classRows(std::initializer_list<const char*> own)
    {
        // These rows are laid out for the six columns of Pat6. The three empty values hold the
        // places of string2, value2 and string1, so that "Tak" reaches result; with one ";" fewer
        // it would land in string1, the unit's column.
        QStringList out = rows({ "0;Oględziny zewnętrzne;;;;Tak", "0;Oględziny wewnętrzne;;;;Tak",
            "0;Sprawdzenie biegu jałowego;;;;Tak" });
        // The wizard's own measurements come between the checks and the final verdict. They carry
        // five values, as in "0;Prąd dotykowy;<;0,5;mA", so their result column is left as a new
        // row has it and is not preset to "Tak".
        out << rows(own);
        out << QStringLiteral("0;Ocena końcowa;;;;Tak");
        return out;
    }

    // The order of names here decides where each value of a row goes. "0;Prąd upływu;<;1;mA;Tak"
    // puts "<" into string2, the limit 1 into value2, the unit mA into string1 and "Tak" into
    // result. Changing the order means changing each row written for it.
    const char* const Pat6 = "isgroup;circuit;string2;value2;string1;result";
    // The same columns without result, for wizards that hand over no verdict. A sixth value in a
    // row would have no column here.
    const char* const Pat5 = "isgroup;circuit;string2;value2;string1";
    const char* const Insp = "isgroup;circuit";

    // Builds the entries by position: number, ask, question, group, title, titleAlways, header,
    // rows. A field added in the middle of Wizard therefore shifts the values of each entry below.
    // The entries must stay in number order without gaps, so that the entry at index n is wizard
    // n.
    QList<Wizard> build()
    {
        const auto t = [](const char* s) { return QString::fromUtf8(s); };
        QList<Wizard> w;
        // titleAlways is false, so the title is used only when the user leaves the box ticked. The
        // group "Oględziny" is shared with wizards 21 and 22: one user group of that name replaces
        // the rows of all three.
        w << Wizard { 0, Ask::TitleOption,
            t("Czy chcesz dodać standardowe elmenty oględzin instalacji elektrycznej?"), t("Oględziny"),
            t("Oględziny instalacji elektrycznej"), false, t(Insp), inspRows(0, 7) };
        w << Wizard { 1, Ask::TitleOption,
            t("Czy chcesz dodać standardowe elmenty przeglądu instalacji elektrycznej?"), t("Przegląd"),
            t("Przegląd obiektu budowlanego"), false, t(Insp), periodicReview() };
        // A plain Yes/No question goes with the empty title, as there is no title to offer in a
        // check box. Rows may stop early: "0;Oględziny zewnętrzne" fills two of the five columns.
        // Where only a unit is known, the sign and limit are written empty, so "0;Zmierzony prąd
        // obciążenia;;;A" still brings A to string1.
        w << Wizard { 2, Ask::YesNo,
            t("Czy chcesz dodać elmenty pomiarów urządzenia medycznego zgodnie z VDE 0751?"),
            t("PAT-VDE-0751-01"), {}, false, t(Pat5),
            rows({ "0;Oględziny zewnętrzne", "0;Pomiar rezystancji przewodu PE;<;1;Ohm",
                "0;Rezystancja izolacji LN-PE;>;1;MOhm", "0;Pierwotny prąd upływu;<;1;mA",
                "0;Prąd upływu urządzenia;<;1;mA", "0;Prąd upływu pacjenta;<;1;mA",
                "0;Zmierzony prąd obciążenia;;;A", "0;Zmierzona moc skuteczna;;;kW",
                "0;Zmierzone napięcie pod obiążeniem;;;V", "0;Ocena końcowa" }) };
        // Close to wizard 2, but with 0,3 instead of 1 Ohm as the limit of the PE conductor, and
        // with one row for the touch leakage current in place of the device and patient rows. A
        // change to one list does not reach the other.
        w << Wizard { 3, Ask::TitleOption, t("Czy chcesz dodać elmenty pomiarów PAT zgodnie z VDE 0701-0702?"),
            t("PAT-VDE-0701-0702"), t("Badanie urządzeń przenośnych"), false, t(Pat5),
            rows({ "0;Oględziny zewnętrzne", "0;Pomiar rezystancji przewodu PE;<;0,3;Ohm",
                "0;Rezystancja izolacji LN-PE;>;1;MOhm", "0;Pierwotny prąd upływu;<;1;mA",
                "0;Dotykowy prąd upływu;<;1;mA", "0;Zmierzony prąd obciążenia;;;A",
                "0;Zmierzona moc skuteczna;;;kW", "0;Zmierzone napięcie pod obiążeniem;;;V",
                "0;Ocena końcowa" }) };
        // The leakage row is chosen in the wizard's dialog and put in at "#".
        w << Wizard { 4, Ask::Own, {}, t("PAT-PN-EN-60974-4"), t("Badanie spawarki"), true, t(Pat6),
            rows({ "0;Oględziny zewnętrzne;;;;Tak", "0;Pomiar rezystancji przewodu ochronnego;<;0,3;Ohm;Tak",
                "0;Rezystancja izolacji: obwód wejściowy/obwód ochronny;>;5;MOhm;Tak",
                "0;Rezystancja izolacji: obwód spawania/obwód ochronny;>;2,5;MOhm;Tak",
                "0;Rezystancja izolacji: obwód wejściowy/obwód spawania;>;2,5;MOhm;Tak", "#",
                "0;Prąd upływu obwodu spawania;<;10;mA;Tak", "0;Napięcie w stanie bez obciążenia Vo;<;;Vac;Tak",
                "0;Napięcie w stanie bez obciążenia Vo;<;;Vdc;Tak",
                "0;Napięcie obniżone w stanie bez obciążenia Vo;<;;Vac;Tak",
                "0;Napięcie obniżone w stanie bez obciążenia Vo;<;;Vdc;Tak", "0;Badanie funkcjonalne;;;;Tak",
                "0;Ocena końcowa;;;;Tak" }) };
        // The "#" holds the second place for the protective-conductor row, whose length and limit
        // texts come from TWizard::CordLimit because they depend on the answer. It is a marker and
        // no row of values, so it has to be replaced before the rows are split into columns. The
        // empty title leaves the table's title alone.
        w << Wizard { 5, Ask::Own, {}, t("Przedłużacz"), {}, false, t(Pat6),
            rows({ "0;Oględziny zewnętrzne;;;;Tak", "#", "0;Rezystancja izolacji LN-PE;>;1;MOhm;Tak",
                "0;Prąd upływu;<;1;mA;Tak", "0;Ocena końcowa;;;;Tak" }) };
        // The result stands directly behind the circuit text here, so these rows need no empty
        // values between the name and "Tak".
        w << Wizard { 6, Ask::TitleOption, t("Czy chcesz dodać elmenty pomiarów endoskopu?"), t("Endoskop"),
            t("Badanie endoskpu"), false, t("isgroup;circuit;result;"),
            rows({ "0;Brak uszkodzeń mechanicznych;Tak", "0;Zachowana szczelność klawiatury;Tak",
                "0;Komletność etykiet i tabliczek znamionowych;Tak", "0;Poprawne działanie wyświetlaczy;Tak",
                "0;Poprawne działanie przycisków;Tak", "0;Pozytywane ocena akcesoriów;Tak",
                "0;Poprawny stan sondy roboczej;Tak", "0;Poprawny stan sondy zasilającej;Tak",
                "0;Zachowana szczelność;Tak", "0;Brak uwag do jakości obrazu;Tak",
                "0;Poprawny stan światłowodu;Tak", "0;Brak uwag do parametrów ruchu U/D;Tak",
                "0;Brak uwag do parametrów ruchu R/L;Tak", "0;Ocena końcowa;Tak" }) };
        // A leakage current passes below its limit: "<", as in the other appliance wizards.
        w << Wizard { 7, Ask::TitleOption, t("Czy chcesz dodać elmenty pomiarów insuflatora?"), t("Insuflator"),
            t("Badanie insuflatora"), false, t(Pat6),
            rows({ "0;Brak uszkodzeń mechanicznych obudowy;;;;Tak",
                "0;Kompletność etykiet i tabliczek znamionowych;;;;Tak",
                "0;Poprawny stan gniazd zasilania oraz sygnałowych wejścia/wyjścia;;;;Tak",
                "0;Nieuszkodzone osłony, klapki oraz otwory wentylacyjne i technologiczne;;;;Tak",
                "0;Kontrola wewnętrzna potwierdziła czystość drenów;;;;Tak",
                "0;Poprawne działanie sensora ilości gazu w butli;;;;Tak", "0;Zachowana szczelności połączeń;;;;Tak",
                "0;Kontrola przepływu i ciśnienia oraz poprawności regulacji;;;;Tak",
                "0;Prawidłowe działanie alarmu: czujnik zatkania, wzrost ciśnienia;;;;Tak",
                "0;Sprawdzenie wyposażenia opcjonalnego: pamięć przenośna, bateria podtrzymująca;;;;Tak",
                "0;Kompletność instrukcji obsługi;;;;Tak", "0;Pomiar rezystancji przewodu ochronnego LN/NL;<;0,3;Ohm;Tak",
                "0;Rezystancja izolacji RINSU;>;2;Ohm;Tak", "0;Pomiar prądu upływu urządzenia (LN/NL);<;0,5;mA;Tak",
                "0;Pomiar prądu upływu obudowy (LN/NL);<;0,5;mA;Tak",
                "0;Pomiar prądu upływu pacjenta (LN/NL);<;0,5;mA;Tak", "0;Zmierzony prąd obciążenia;;;A",
                "0;Zmierzona moc skuteczna;;;kW", "0;Zmierzone napięcie pod obiążeniem;;;V",
                "0;Ocena końcowa;;;;Tak" }) };
        // The single row starting with 1 is a heading that parts the visual and functional checks
        // from the electrical measurements. The rows for load current, power and voltage have no
        // limit and end at the unit, so their result is not preset.
        w << Wizard { 8, Ask::TitleOption,
            t("Czy chcesz dodać elmenty pomiarów urządzanie elektrochirurgicznego?"), t("Chirurgiczne"),
            t("Badanie urządzenia elektrochirurgicznego"), false, t(Pat6),
            rows({ "0;Brak uszkodzeń mechanicznych obudowy;;;;Tak", "0;Zachowana szczelność klawiatury;;;;Tak",
                "0;Kompletność etykiet i tabliczek znamionowych;;;;Tak",
                "0;Poprawny stan wyłącznika sieciowego, gniazda i przewodu zasilającego;;;;Tak",
                "0;Poprawne działanie wyświetlaczy;;;;Tak", "0;Poprawne działanie przycisków;;;;Tak",
                "0;Pozytywane ocena akcesoriów;;;;Tak", "0;Prawidłowe działanie głośników;;;;Tak",
                "0;Pozytywna kontrola sterownika noży (stan wizualny, poprawność działania, stan kabli i wytczki, "
                "ciągłość izolacji, kompletność sprężyn);;;;Tak",
                "1;Sprawdzenie bezpieczeństwa elektrycznego",
                "0;Pomiar rezystancji przewodu ochronnego LN/NL;<;0,3;Ohm;Tak",
                "0;Rezystancja izolacji RINSU;>;100;MOhm;Tak", "0;Pomiar prądu upływu urządzenia (LN/NL);<;0,5;mA;Tak",
                "0;Pomiar prądu upływu obudowy (LN/NL);<;0,5;mA;Tak",
                "0;Pomiar prądu upływu pacjenta (LN/NL);<;0,5;mA;Tak",
                "0;Test ciągłości przewodu zasilającego;<;5;Ohm;Tak", "0;Zmierzony prąd obciążenia;;;A",
                "0;Zmierzona moc skuteczna;;;kW", "0;Zmierzone napięcie pod obiążeniem;;;V",
                "0;Ocena końcowa;;;;Tak" }) };
        w << Wizard { 9, Ask::TitleOption, t("Czy chcesz dodać elmenty pomiarów urządzanie w I klasie izolacji?"),
            t("PAT-CLASS-I"), t("Badanie urządzeń przenośnych"), false, t(Pat6),
            classRows({ "0;Rezystancja izolacji;>;1;MOhm", "0;Pomiar rezystancji przewodu PE;<;0,5;Ohm" }) };
        // Here the insulation limit is 2 MOhm, and a touch current below 0,5 mA takes the place of
        // the PE conductor row.
        w << Wizard { 10, Ask::TitleOption,
            t("Czy chcesz dodać elmenty pomiarów urządzanie w II klasie izolacji?"), t("PAT-CLASS-II"),
            t("Badanie urządzeń przenośnych"), false, t(Pat6),
            classRows({ "0;Rezystancja izolacji;>;2;MOhm", "0;Prąd dotykowy;<;0,5;mA" }) };
        // One measurement only, insulation above 0,25 MOhm, so this list is a row shorter than
        // those of the other two classes.
        w << Wizard { 11, Ask::TitleOption,
            t("Czy chcesz dodać elmenty pomiarów urządzanie w III klasie izolacji?"), t("PAT-CLASS-III"),
            t("Badanie urządzeń przenośnych"), false, t(Pat6), classRows({ "0;Rezystancja izolacji;>;0,25;MOhm" }) };
        // The readings from the plate and the windings have a unit but neither sign nor limit. The
        // two insulation rows carry the sign ">" with value2 empty, so the direction of the
        // comparison is set while the limit itself is left open.
        w << Wizard { 12, Ask::TitleOption, t("Czy chcesz dodać elmenty badania silnika - uzwojenia zwarte?"),
            t("PAT-SILNIK-ZWARTE"), t("Badanie silników - uzwojenia zwarte"), false, t(Pat6),
            rows({ "0;Napięcie nominalne silnika z odczytane z tabliczki;;;V", "0;Moc znamionowa silnika;;;kW",
                "0;Temperatura zmierzona podczas pracy silnika;;;oC", "0;Rezystancja uzwojeń UV;;;Ohm",
                "0;Rezystancja uzwojeń VW;;;Ohm", "0;Rezystancja uzwojeń WU;;;Ohm",
                "0;Rezystancja izolacji uzwojeń;>;;MOhm", "0;Rezystancja izolacji uzwojenia / stojan;>;;MOhm",
                "0;Ocena końcowa;;;;Tak" }) };
        // With Ask::None the question is empty and the rows come without asking. Each row measures
        // one phase against all the other cores joined; PEN has no row of its own, as the three
        // rows already include it. The closing ";;;" writes the last three of the five columns as
        // empty.
        w << Wizard { 13, Ask::None, {}, t("RI-ZWARTE-4-ZYLY"), {}, false, t(Pat5),
            rows({ "0;Żyła L1 - L2,L3,PEN;;;", "0;Żyła L2 - L3,L1,PEN;;;", "0;Żyła L3 - L1,L2,PEN;;;" }) };
        // Five cores give four rows: N gets its own against the phases and PE, while PE appears
        // only on the far side of each row.
        w << Wizard { 14, Ask::None, {}, t("RI-ZWARTE-5-ZYLY"), {}, false, t(Pat5),
            rows({ "0;Żyła L1 - L2,L3,N,PE;;;", "0;Żyła L2 - L3,L1,N,PE;;;", "0;Żyła L3 - L1,L2,N,PE;;;",
                "0;Żyła N - L1,L2,L3,PE;;;" }) };
        // The value 1,2 goes to value5 and "Tak" to result, since this header names other columns
        // than the appliance wizards.
        w << Wizard { 15, Ask::None, {}, t("SN-TRRI-GDE"), {}, false, t("isgroup;circuit;value5;result"),
            rows({ "0;G-Dz;1,2;Tak;", "0;D-Gz;1,2;Tak;", "0;G-D-E;1,2;Tak;" }) };
        // The taps are asked in the wizard's dialog; its rows are made there.
        w << Wizard { 16, Ask::Own, {}, {}, {}, false, t("isgroup;circuit;ref1;string4;result"), {} };
        // No question is asked, so there is no check box that could choose the title; titleAlways
        // has to be true for it to be used. Wizards 18 and 20 rely on the same pair. The last row,
        // winding against winding, follows the three core rows of the secondary heading.
        w << Wizard { 17, Ask::None, {}, t("SN-TRRI"), t("Badanie rezystancji izolacji transformatora"), true,
            t("isgroup;circuit;result"),
            rows({ "1;Y - uzwojenie pierwotne;Tak;", "0;1U1 - rdzeń;Tak;", "0;1V1 - rdzeń;Tak;",
                "0;1W1 - rdzeń;Tak;", "1;yn - uzwojenie wtórne;Tak;", "0;2U1 - rdzeń;Tak;", "0;2V1 - rdzeń;Tak;",
                "0;2W1 - rdzeń;Tak;", "0;Y - yn;Tak;" }) };
        // The three phase pairs run round in a cycle, so each phase is measured against both
        // others.
        w << Wizard { 18, Ask::None, {}, t("SN-TRRIMOTOR"), t("Badanie rezystancji izolacji silnika"), true,
            t("isgroup;circuit;result"), rows({ "0;L1-L2;Tak;", "0;L2-L3;Tak;", "0;L3-L1;Tak;" }) };
        // As wizard 13, but with PE where that one has PEN. The group name differs too, so a
        // user's replacement for one does not affect the other.
        w << Wizard { 19, Ask::None, {}, t("RI-ZWARTE-4N-ZYLY"), {}, false, t(Pat5),
            rows({ "0;Żyła L1 - L2,L3,PE;;;", "0;Żyła L2 - L3,L1,PE;;;", "0;Żyła L3 - L1,L2,PE;;;" }) };
        // Shares its title with wizard 17 but has its own group, and its header has columns for
        // sign, limit and unit where wizard 17 has result.
        w << Wizard { 20, Ask::None, {}, t("RI-ZWARTE-TRAFO-SUCHE"), t("Badanie rezystancji izolacji transformatora"),
            true, t(Pat5),
            rows({ "0;Uzwojenie GN - Korpus;;;", "0;Uzwojenie DN - Korpus;;;", "0;Uzwojenie GN - Uzojenie DN;;;" }) };
        // Five rows: its own project row first, then the shared rows 2 to 5. The shared project
        // row at index 6 stays out, as the first row already covers it.
        w << Wizard { 21, Ask::TitleOption,
            t("Czy chcesz dodać standardowe elmenty oględzin odbiorowych instalacji elektrycznej?"),
            t("Oględziny"), t("Oględziny instalacji elektrycznej"), false, t(Insp),
            QStringList { QStringLiteral("0;Instalacja wykonana zgodnie z projektem") } + inspRows(2, 6) };
        // Although these rows concern capacitor banks, the group and title are those of wizard 0.
        // A user's group "Oględziny" written for installations therefore replaces these rows as
        // well.
        w << Wizard { 22, Ask::TitleOption,
            t("Czy chcesz dodać standardowe elmenty oględzin baterii kondensatorów?"), t("Oględziny"),
            t("Oględziny instalacji elektrycznej"), false, t(Insp),
            rows({ "0;Brak wycieków syciwa", "0;Brak odkształceń i wybrzuszeń obudowy",
                "0;Prawidłowy stan izolacji oraz połączeń baterii",
                "0;Prawidłowe wyposażenie kontrolno pomiarowe oraz wsakazania mierników",
                "0;Prawidłowy stan urządzeń rozładowych", "0;Zachowana ochrona przeciwporażeniowa" }) };
        return w;
    }
    // untranslated to here
} // namespace

// The list is built at the first call and kept until the program ends, so references to its
// entries stay valid and callers need no copy. The language makes sure that it is built only once,
// even when two threads call together.
const QList<Wizard>& Catalogue()
{
    static const QList<Wizard> wizards = build();
    return wizards;
}

} // namespace vorlix::wizards

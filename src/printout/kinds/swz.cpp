// Automatic disconnection (fault loop, TT earth resistance, IT first fault)
// and line impedance.

#include "printout/kinds/kindcolumns.h"

// untranslated from here: captions and legends, printed through the catalogue in the printout's language

namespace vorlix::printout
{

using namespace kinds;

namespace
{

    // Describes the SWZ and SWZL tables, which share this legend, the rated current expression,
    // the resistance column helper and the protection type column. SWZ picks its columns by the
    // network id: one set for TT, another for the remaining networks, and three extra columns for
    // IT. SWZL has a fixed set. Cells that need more than a bare field carry report expressions,
    // evaluated per row when the report is printed.
    const char* const SwzLegend
        = "<b>Oznaczenia:</b> lp - liczba porządkowa, Symbol - oznaczenie na rysunku, I<sub>n</sub> - prąd "
          "znamionowy zabezpieczenia, I<sub>a</sub> - prąd zapewniający samoczynne wyłączenie, t<sub>a</sub> "
          "- "
          "maksymalny czas wyłączenia urządzenia zabezpieczającego, Z<sub>SZ</sub> - zmierzona impedancja "
          "pętli zwarcia, Z<sub>S</sub> - dopuszczalna impedancja pętli zwarcia, R<sub>A</sub> - "
          "dopuszczalna "
          "wartość rezystancji uziemienia badanego urządzenia, R<sub>E</sub> - obliczona wartość rezystancji "
          "uziemienia uwzględniająca stan gruntu.";

    // I_n: milliamperes when the row is a residual current device. A row
    // without a value prints nothing rather than a bare " mA".
    QString ratedCurrent()
    {
        // Zero in vinteger1 passes the number through unchanged; other values take the text
        // branch. So 16 with vinteger1 0 prints 16 under the "[A]" units, while 30 with vinteger1
        // 1 prints "30 mA". The empty test must stay outside the concatenation, or the suffix
        // would print alone.
        return QStringLiteral(
            "[IIF(<frx_values_new_view.\"vinteger1\"> == 0,<frx_values_new_view.\"value1\">,"
            "IIF(VarToStr(<frx_values_new_view.\"value1\">) == \"\",\"\","
            "VarToStr(<frx_values_new_view.\"value1\">)+\" mA\"))]");
    }

    ColumnSpec withHint(ColumnSpec c, const char* hint)
    {
        c.hint = QString::fromUtf8(hint);
        return c;
    }

    ColumnSpec named(ColumnSpec c, const char* dataName)
    {
        // Needed where a column's name and the field it prints differ: SWZ has a column called
        // Value7 that shows value3, and one called Value6 that shows value5.
        c.dataName = QLatin1String(dataName);
        return c;
    }


    ColumnSpec ohms(const char* name, double width, const char* header, const QString& data = {})
    {
        // The units use the letter W for the Symbol typeface, while the number format is given
        // separately through WithFormat. Both tables take their resistance and impedance columns
        // from here, so a change affects SWZ and SWZL alike.
        return WithFormat(SymbolUnitsColumn(QLatin1String(name), width, QString::fromUtf8(header),
                              QStringLiteral("[W]"), data),
            Ohm, 1);
    }

    ColumnSpec typeColumn()
    {
        ColumnSpec c
            = FieldColumn(QStringLiteral("String1"), 2, QStringLiteral("Typ"), QStringLiteral("Zabezp."));
        return c;
    }

} // namespace

SectionDescriptor SwzSection()
{
    // Three pieces are joined in one cell. With value6 0.4 and value13 5 it prints " ta=0.4" and,
    // after the line break from Chr(13), "tz=5". With value13 at 0 both labels drop out and just
    // 0.4 remains.
    const QString taExpression = QStringLiteral(
        "[IIF(<frx_values_new_view.\"value13\"> > 0 ,\" ta=\",\"\")][frx_values_new_view.\"value6\"]"
        "[IIF(<frx_values_new_view.\"value13\"> > 0 "
        ",Chr(13)+\"tz=\"+VarToStr(<frx_values_new_view.\"value13\">),"
        "\"\")]");
    // The first two conditions are opposites, which lets the column list use Value4, Value7 and
    // Value6 twice without both versions printing. Id 5 also satisfies notTt, so an IT network
    // gets the loop impedance columns plus the first-fault ones.
    const auto tt = NetIdIs(4);
    const auto notTt = NetIdIsNot(4);
    const auto it = NetIdIs(5);

    ColumnSpec firstFaultVerdict
        = FieldColumn(QStringLiteral("String2"), 1.5, {}, {}, Field(QStringLiteral("string2")));
    firstFaultVerdict.units = Caption::message(25140, QStringLiteral("Ocena"));
    // No header of its own, because the title of the Value8 column stretches over this one. The
    // same holds for the Value9 column.
    firstFaultVerdict.hasHeader = false;
    ColumnSpec firstFaultR = FieldColumn(QStringLiteral("Value9"), 1.3, {}, QString::fromUtf8("R[Ω]"));
    firstFaultR.hasHeader = false;
    ColumnSpec firstFaultI = FieldColumn(
        QStringLiteral("Value8"), 1.3, QStringLiteral("Pierwsze doziemienie"), QStringLiteral("I[mA]"));
    // One title covers three columns, 1.3 + 1.3 + 1.5 = 4.1 wide. The names must match the column
    // names above, and all three columns must keep the same condition, or the title would span a
    // column that is not printed. The order here is the reverse of the column list.
    firstFaultI.spans = { QStringLiteral("Value8"), QStringLiteral("Value9"), QStringLiteral("String2") };
    firstFaultI.headerBottomLine = true;

    // Six columns print for TT and six for other networks, with listed widths of 8.5 in both
    // cases; IT adds three and reaches 12.6.
    return Section(QStringLiteral("SWZ"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            When(ohms("Value4", 1.3, "R<sub>A</sub>"), tt),
            When(ohms("Value7", 1.3, "R<sub>E</sub>"), tt),
            When(named(FieldColumn(QStringLiteral("Value6"), 1.3, QStringLiteral("U<sub>L</sub>"),
                           QStringLiteral("[V]"), Field(QStringLiteral("value5"))),
                     "Value5"),
                tt),
            When(withHint(ohms("Value4", 1.3, "Z<sub>S</sub>"), "Zs - Dopuszczalna impedancja pętli zwarcia"),
                notTt),
            When(withHint(
                     named(ohms("Value7", 1.3, "Z<sub>SZ</sub>", Field(QStringLiteral("value3"))), "Value3"),
                     "Zsz - Zmierzona impedancja pętli zwarcia"),
                notTt),
            When(withHint(FieldColumn(QStringLiteral("Value6"), 1.3, QStringLiteral("t<sub>a</sub>"),
                              QStringLiteral("[s]"), taExpression),
                     "ta - Maksymalny czas wyłączenia urządzenia zabezpieczającego"),
                notTt),
            withHint(FieldColumn(QStringLiteral("Value2"), 1.3, QStringLiteral("I<sub>a</sub>"),
                         QStringLiteral("[A]")),
                "Ia - Prąd zapewniający samoczynne wyłączenie"),
            withHint(FieldColumn(QStringLiteral("Value1"), 1.3, QStringLiteral("I<sub>n</sub>"),
                         QStringLiteral("[A]"), ratedCurrent()),
                "In - Prąd znamionowy zabezpieczenia"),
            typeColumn(),
            When(firstFaultVerdict, it),
            When(firstFaultR, it),
            When(firstFaultI, it),
        },
        QString::fromUtf8(SwzLegend));
}

SectionDescriptor SwzlSection()
{
    auto plain = [](const char* name, const char* header, const char* units, const QString& data = {}) {
        return FieldColumn(QLatin1String(name), 1.1, QString::fromUtf8(header), QLatin1String(units), data);
    };
    // Value7, Value8 and Value9 hold phase-to-phase impedances here, while SWZ uses Value8 and
    // Value9 for the first fault. A field's meaning therefore depends on the section, and column
    // code cannot be moved between the two by name alone.
    return Section(QStringLiteral("SWZL"), CircuitColumn(QStringLiteral("Nazwa obwodu")), ResultColumn(),
        {
            ohms("Value4", 1.1, "Z<sub>W</sub>"),
            ohms("Value9", 1.1, "Z<sub>L3-L1</sub>"),
            ohms("Value8", 1.1, "Z<sub>L2-L3</sub>"),
            ohms("Value7", 1.1, "Z<sub>L1-L2</sub>"),
            plain("Value6", "t<sub>a</sub>", "[s]"),
            plain("Value2", "I<sub>a</sub>", "[A]"),
            plain("Value1", "I<sub>n</sub>", "[A]", ratedCurrent()),
            typeColumn(),
        },
        QString::fromUtf8(SwzLegend));
}

} // namespace vorlix::printout
// untranslated to here

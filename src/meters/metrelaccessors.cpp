// What the download asks of a decoded Metrel result: its table kind, the
// description and notes of each row, and its readings by quantity code.

#include "meters/metrel.h"
#include "meters/metreldecode.h"

#include <cmath>

namespace vorlix
{

namespace
{

    struct TypeText {
        std::initializer_list<int> types;
        const char* text;
    };

    QString textOf(std::initializer_list<TypeText> table, int type)
    {
        for (const TypeText& t : table)
            if (std::find(t.types.begin(), t.types.end(), type) != t.types.end())
                return QString::fromUtf8(t.text);
        return QStringLiteral("Brak pomiaru");
    }

    bool isGroupModel(int model)
    {
        return model == 107 || model == 108 || model == 110 || model == 112 || model == 116;
    }

    // MI 3122 is served like the other newer models: its records decode the same way.
    bool isServedNewer(int model)
    {
        return (model >= 1001 && model <= 1006) || model == 1009;
    }

    // untranslated from here: the descriptions are stored with the readings
    QString groupText(const RecordMetrel& d)
    {
        if (d.Type == 304)
            return QStringLiteral("Kierunek wirowania faz: ") + d.PhaseSequence;
        return textOf(
            {
                { { 201 }, "Pomiar rezystywności gruntu" },
                { { 202, 203, 204 }, "Pomiar R uziemienia" },
                { { 207 }, "Pomiar prądu upływu" },
                { { 301 }, "Pomiar Z LINE" },
                { { 302 }, "Pomiar Z LOOP" },
                { { 303 }, "Pomiar RL/15mA" },
                { { 317, 318, 319, 320, 321 }, "Pomiar R ISO" },
                { { 338 }, "Pomiar R ciągłości" },
                { { 355 }, "Pomiar R ciągłości 200mA" },
                { { 372 }, "Pomiar napięcia" },
                { { 401 }, "Pomiar R LOOP" },
                { { 402 }, "Pomiar R LINE" },
                { { 403 }, "Pomiar napięcia U L-PE" },
                { { 404 }, "Pomiar napięcia U L-N" },
                { { 405 }, "Pomiar RL" },
                { { 408 }, "Pomiar RCD t" },
                { { 416 }, "Pomiar RCD Id" },
                { { 424 }, "Pomiar Uc" },
            },
            d.Type);
    }

    QString positionModelText(const RecordMetrel& d)
    {
        using metrel::NumberText;
        switch (d.Type) {
        case 23:
            return QStringLiteral("Pomiar zawartości harmoniczny w napięciu, THD=") + NumberText(d.THD);
        case 24:
            return QStringLiteral("Pomiar zawartości harmoniczny w prądzie, THD=") + NumberText(d.THD);
        case 33:
            return QStringLiteral("Kierunek wirowania faz: ") + d.PhaseSequence + QStringLiteral(", U12=")
                + NumberText(d.U12) + QStringLiteral(", U23=") + NumberText(d.U23) + QStringLiteral(", U31=")
                + NumberText(d.U31);
        default:
            return textOf(
                {
                    { { 2 }, "Pomiar R ciągłości PE" },
                    { { 6 }, "Pomiar RCD Uc" },
                    { { 7 }, "Pomiar RCD t" },
                    { { 8 }, "Pomiar RCD Id" },
                    { { 9 }, "Pomiar RCD Auto" },
                    { { 11, 12, 13, 43 }, "Pomiar R uziemienia" },
                    { { 14 }, "Pomiar rezystywności gruntu" },
                    { { 20 }, "Test warystora" },
                    { { 21 }, "Pomiar prądu upływu" },
                    { { 22 }, "Pomiar wartości szczytowej prądu upływu" },
                    { { 27 }, "Pomiar R LOOP N-PE" },
                    { { 28, 29 }, "Pomiar Z LOOP" },
                    { { 30 }, "Pomiar Z LINE" },
                    { { 36 }, "Pomiar R ciągłości" },
                    { { 40 }, "Pomiar R ISO" },
                },
                d.Type);
        }
    }

    QString rcdPart(int subType, int row)
    {
        switch (subType) {
        case 1:
        case 13:
        case 14:
        case 15:
            return QStringLiteral(" t");
        case 2:
        case 16:
        case 17:
        case 18:
            return QStringLiteral(" I");
        case 3:
        case 19:
        case 20:
        case 21:
            return QStringLiteral(" Auto ")
                + TMeter::PickText({ "t x1 0°", "t x1 180°", "t x2 0°", "t x2 180°", "t x5 0°", "t x5 180°", "t x1/2 0°",
                           "t x1/2 180°" },
                    row);
        case 4:
        case 10:
        case 11:
        case 12:
            return QStringLiteral(" Uc");
        default:
            return {};
        }
    }

    QString newerText(const RecordMetrel& d, int row)
    {
        using metrel::NumberText;
        switch (d.Type) {
        case 1:
            return QStringLiteral("Pomiar napięcia")
                + (d.VoltageMode == 0 ? QStringLiteral(" U=") + NumberText(d.U) + QLatin1Char('V')
                                      : QString());
        case 2:
            return QStringLiteral("Pomiar Z linii");
        case 3:
            return QStringLiteral("Pomiar Z pętli");
        case 4:
            return QStringLiteral("Pomiar RCD") + rcdPart(d.SubType, row);
        case 5:
            return QStringLiteral("Pomiar RISO");
        case 6:
            return QStringLiteral("Pomiar R");
        case 7:
            return TMeter::PickText({ "Pomiar Uziemienia 3P", "Pomiar Uziemienia 1 cęgi", "Pomiar Uziemienia 2 cęgi",
                            "Pomiar rezystywności", "Pomiar Uziemienia 4P" },
                d.SubType);
        case 8:
            return QStringLiteral("Pomiar prądu I=") + NumberText(d.I) + QLatin1Char('A');
        case 11:
            return d.SubType == 1 ? QStringLiteral("Pomiar Mocy")
                : d.SubType == 3  ? QStringLiteral("Pomiar THD")
                                  : QString();
        case 16:
            return QStringLiteral("Pomiar oświetlenia");
        default:
            return QStringLiteral("Brak pomiaru");
        }
    }
    // untranslated to here

} // namespace

int TMetrel::GetTableKind() const
{
    switch (Decoded.Type) {
    case 2:
    case 3:
    case 27:
    case 28:
    case 30:
    case 401:
        return 1;
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
        return 3;
    case 36:
        return 5;
    case 5:
    case 40:
        return 6;
    default:
        return 0;
    }
}

QString TMetrel::GetDescription(int row) const
{
    if (isGroupModel(ModelCode))
        return PositionTexts[0] + QStringLiteral(" , ") + groupText(Decoded);
    if (ModelCode == 201)
        return QStringList { PositionTexts[0], PositionTexts[1], PositionTexts[2],
            positionModelText(Decoded) }
            .join(QStringLiteral(", "));
    if (isServedNewer(ModelCode))
        return newerText(Decoded, row);
    return {};
}

QString TMetrel::GetNotes(int row) const
{
    return row >= 0 && row < int(Notes.size()) ? Notes[size_t(row)] : QString();
}

double TMetrel::Thousandths(double value)
{
    return value < 0 ? value * 1000 : std::round(value * 1e6) / 1000;
}

double TMetrel::GetValue(MeterQuantityCode code) const
{
    if (!isGroupModel(ModelCode) && ModelCode != 201 && !isServedNewer(ModelCode))
        return -1;
    const RecordMetrel& d = Decoded;
    // The scaling applies to absent readings too, which stay below 0.
    switch (code) {
    case 0:
        return d.U;
    case 1:
        return d.Freq;
    case 2:
        return d.I;
    case 3:
        return d.Rc;
    case 4:
        return d.Rp;
    case 5:
        return d.Rho / 1000;
    case 6:
        return d.ProbeSpacing;
    case MeterQuantity::Riso:
        return d.Riso / 1000000;
    case MeterQuantity::Uiso:
        return d.Uiso;
    case MeterQuantity::Zs:
        return d.Zs;
    case MeterQuantity::Rs:
        return d.Rs;
    case MeterQuantity::Ik:
        return d.Ik;
    case MeterQuantity::Idn:
        return Thousandths(d.Idn);
    case MeterQuantity::Id:
        return Thousandths(d.Id);
    case MeterQuantity::td:
        return Thousandths(d.td);
    case MeterQuantity::Ud:
        return d.Ud;
    case MeterQuantity::Re:
        return d.Re;
    case MeterQuantity::R:
        return d.R;
    default:
        return -1;
    }
}

} // namespace vorlix

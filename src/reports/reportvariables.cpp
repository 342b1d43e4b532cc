/*
 * Answers the template's variables by name, drawing on the settings, the open protocol's header
 * and lists, and the text catalogue. ReportVariable tries its tables and comparisons from top to
 * bottom and returns at the first match; a name that matches nothing gives nullopt. The helpers
 * build the longer answers: the object's extra lines and the list of measurement kinds. The static
 * tables hold ids, member pointers and names, not values, so a switched language or a changed
 * setting counts from the next call.
 */
#include "reports/reportvariables.h"

#include "database/database.h"
#include "printout/fastform.h"
#include "reportengine/valuetext.h"
#include "reports/datareport.h"
#include "reports/pagefilling.h"
#include "shell/messages.h"
#include "shell/programlocale.h"
#include "shell/settings.h"

#include <QHash>
#include <QLocale>

namespace vorlix::reports
{

namespace
{

    QString fieldText(const QVariant& v)
    {
        return report::valueToText(v, ProgramLocale());
    }

    QVariant integer(bool on)
    {
        return QVariant(on ? 1 : 0);
    }

    // The kinds in the order the kinds text lists them; 2 twice (the second
    // time only on an IT network).
    const int ListedKinds[] = { 15, 4, 31, 5, 7, 33, 3, 2, -2, 16, 6, 14, 32, 28, 8, 9, 10, 11, 12, 13, 17,
        18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30 };

    // Builds the object's extra lines for a front page. The text follows the address with nothing
    // between them, so each line brings its own leading line break. set separates no answer from
    // an empty one: types 0 and 1 without a voltage and unknown types clear it, while types 2 and
    // 3 leave it true even when no line results.
    QString objectLines(const TDataReport& data, int type, bool* set)
    {
        auto header = [&data](const char* f) { return fieldText(data.HeaderValue(QLatin1String(f))); };
        auto line = [](int id, const QString& value, const char* unit = "") {
            return QLatin1Char('\n') + LoadStr(id) + QStringLiteral(": ") + value + QLatin1String(unit);
        };
        *set = true;
        switch (type) {
        case 0:
        case 1:
            *set = !header("object_voltage").isEmpty();
            return *set ? line(type == 0 ? 23320 : 23330, header("object_voltage")) : QString();
        // The two lines are independent. With a power printed as 630 and no objects_trafo_couplage
        // the result is a line break, the label of 23350 and ": 630 kVA".
        case 2: {
            QString t;
            if (!header("objects_nominal_power").isEmpty())
                t += line(23350, header("objects_nominal_power"), " kVA");
            if (!header("objects_trafo_couplage").isEmpty())
                t += line(23360, header("objects_trafo_couplage"));
            return t;
        }
        case 3:
            return header("objects_nominal_power").isEmpty()
                ? QString()
                : line(23350, header("objects_nominal_power"), " kW");
        default:
            *set = false;
            return {};
        }
    }

} // namespace

// Has two shapes: a kind_id other than 1, or none, gives the protocol kind's single line without a
// leading break; kind_id 1 lists the measurement kinds found in the protocol, each line starting
// with a break. With kind_id 1 and no listed kind present the text is empty.
QString KindsDescriptionText(const TDataReport& data, const TSettings& settings)
{
    if (data.HeaderValue(QStringLiteral("kind_id")).toInt() != 1
        || data.HeaderValue(QStringLiteral("kind_id")).isNull())
        return QStringLiteral("    - ") + fieldText(data.HeaderValue(QStringLiteral("p_kind_description")));
    const bool it = data.HeaderValue(QStringLiteral("net_id")).toInt() == 5;
    QString t;
    for (int kind : ListedKinds) {
        // -2 stands for the repeat of kind 2, so its presence is looked up as 2. A protocol with
        // kind 2 and net_id 5 gets two lines one after the other: the usual one of kind 2, then
        // the insulation line below; with another net_id just the first.
        const int present = kind == -2 ? 2 : kind;
        if (!data.KindsPresent.contains(present))
            continue;
        QString description;
        if (kind == -2) {
            if (!it)
                continue;
            description
                = QStringLiteral("Badanie stanu rezystancji izolacji w obwodach instalacji elektrycznej IT");
        } else {
            description = data.DataProt().GetKindDescription(kind, settings.KindDescriptionOfKind(kind));
        }
        if (kind == 22)
            if (const StandardTexts* st = TestStandardTexts(data))
                description = QString::fromUtf8(st->kindList);
        t += QStringLiteral("\n    - ") + LoadStrOfText(description);
    }
    return t;
}

std::optional<QVariant> ReportVariable(
    const QString& name, const TDataReport& data, const TSettings& s, const QString& resultsSectionNumber)
{
    static const QHash<QString, int> catalogue {
        { QStringLiteral("ReportNumberText"), 23370 },
        { QStringLiteral("TocLabelMemo"), 23200 },
        { QStringLiteral("ConditionLabelMemo"), 23210 },
        { QStringLiteral("MetersLabelMemo"), 23220 },
        { QStringLiteral("NotesLabelMemo"), 23230 },
        { QStringLiteral("DecisionLabelMemo"), 23240 },
        { QStringLiteral("NextDateLabelMemo"), 23250 },
        { QStringLiteral("UsersDataLabel"), 23260 },
        { QStringLiteral("CustomerLabelMemo"), 23300 },
    };
    if (const auto it = catalogue.constFind(name); it != catalogue.cend())
        return LoadStr(*it);
    static const QHash<QString, bool TSettings::*> integers {
        { QStringLiteral("PageNumbersProtDatePrint"), &TSettings::PageNumbersProtDatePrint },
        { QStringLiteral("PageNumbersProtNoPrint"), &TSettings::PageNumbersProtNoPrint },
        { QStringLiteral("PageNumbersPrint"), &TSettings::PageNumbersPrint },
        { QStringLiteral("PageNumbersTotalsPrint"), &TSettings::PageNumbersTotalsPrint },
        { QStringLiteral("HideCorrectValues"), &TSettings::HideCorrectValues },
        { QStringLiteral("PrintTOC"), &TSettings::PrintTOC },
        { QStringLiteral("PrintTOCStructOnly"), &TSettings::PrintTOCStructOnly },
        { QStringLiteral("ShowODGRCont"), &TSettings::ShowODGRCont },
        { QStringLiteral("ShowStampPlace"), &TSettings::ShowStampPlace },
    };
    if (const auto it = integers.constFind(name); it != integers.cend())
        return integer(s.*(*it));
    static const QHash<QString, bool TSettings::*> booleans {
        { QStringLiteral("ShowTableDesc"), &TSettings::DescriptionsPrint },
        { QStringLiteral("ShowOdbRCDIdTd"), &TSettings::OdbRCDShowIdTd },
        { QStringLiteral("TRRIShowK"), &TSettings::TRRIShowK },
        { QStringLiteral("ShowColumnPPEIud"), &TSettings::PPEShowColumnIud },
        { QStringLiteral("HeadersPrintOnNewPage"), &TSettings::HeadersPrintOnNewPage },
    };
    if (const auto it = booleans.constFind(name); it != booleans.cend())
        return QVariant(bool(s.*(*it)));
    // As the rows print them: a stored verdict word in the language in force.
    if (name == QLatin1String("ResultYes"))
        return VerdictWord(s.ResultYes);
    if (name == QLatin1String("ResultNo"))
        return VerdictWord(s.ResultNo);
    static const QHash<QString, QString TSettings::*> texts {
        { QStringLiteral("MeasDateFormat"), &TSettings::MeasDateFormat },
        { QStringLiteral("NextDateFormat"), &TSettings::NextDateFormat },
    };
    if (const auto it = texts.constFind(name); it != texts.cend())
        return s.*(*it);

    if (name == QLatin1String("ReportNumber"))
        return data.prot_viewCalcFields();
    // The label of a date whose month is named in the labels' language: in that language too.
    if (name == QLatin1String("MeasDateLabelMemo"))
        return LoadStringOrDefault(25040, QStringLiteral("Data badania"));
    if (name == QLatin1String("PageNoText"))
        return LoadStr(23290) + QStringLiteral(": ");
    // Printed directly before the results title, so the separator, as in "6. ", must be part of
    // the value.
    if (name == QLatin1String("MeasPointNumber"))
        return resultsSectionNumber;
    // A stored maximum of 0 goes out as -1, so expressions see a negative number in its place;
    // 2000 stays 2000.
    if (name == QLatin1String("IZOMeterMaxValue"))
        return QVariant(s.IZOMeterMaxValue == 0 ? -1 : s.IZOMeterMaxValue);
    if (name == QLatin1String("IZOMeterUnit"))
        return QVariant(s.IZOMeterUnit);
    if (name == QLatin1String("UdMeterMinValue"))
        return QVariant(s.UdMeterMinValue);
    if (name == QLatin1String("OdbRCDRezMinValue"))
        return QVariant(s.OdbRCDRezMinValue);
    if (const int only = printout::PerformerVariable(name); only >= 0)
        return printout::PerformersText(data.Users, only);
    // QLatin1String cannot hold the letter ę, so this name is decoded from UTF-8 and compared as a
    // QString; the next one likewise for its ó.
    static const QString nextDates
        = QString::fromUtf8("DatyNastępnychPomiarów"); // untranslated: a variable name
    static const QString kindsDescription
        = QString::fromUtf8("OpisTypówPomiarów"); // untranslated: a variable name
    if (name == nextDates || name == QLatin1String("DokumentyDodatkowe"))
        return printout::NextDatesText(data.NextDates);
    if (name == kindsDescription)
        return KindsDescriptionText(data, s);
    // A null field converts to 0 and so reads as off; the same goes for picture_view below.
    if (name == QLatin1String("ProtStartNewPage"))
        return QVariant(data.HeaderValue(QStringLiteral("pagebreaks")).toInt() > 0);
    if (name == QLatin1String("ProtPictureView"))
        return QVariant(data.HeaderValue(QStringLiteral("picture_view")).toInt() > 0);
    if (name == QLatin1String("W"))
        return QStringLiteral("W");
    // The position in this list gives the section's number, so the order must stay that of the
    // sections on the complete front page.
    static const QStringList complete { QStringLiteral("NumberCompleteCustomer"),
        QStringLiteral("NumberCompleteObject"), QStringLiteral("NumberCompleteToc"),
        QStringLiteral("NumberCompleteCondition"), QStringLiteral("NumberCompleteMeasDate"),
        QStringLiteral("NumberCompleteMeters"), QStringLiteral("NumberCompleteNotes"),
        QStringLiteral("NumberCompleteDecision"), QStringLiteral("NumberCompleteNextDate"),
        QStringLiteral("NumberCompleteUsers"), QStringLiteral("NumberCompleteValues") };
    // The first three keep 1 to 3. Later ones go up by one when the contents take section 3:
    // NumberCompleteUsers has index 9 and gives 10 with PrintTOC, 9 without;
    // NumberCompleteCondition gives 4 or 3.
    if (const int i = int(complete.indexOf(name)); i >= 0)
        return QString::number(i < 3 ? i + 1 : i + (s.PrintTOC ? 1 : 0));
    auto objectType = [&data] { return data.HeaderValue(QStringLiteral("object_type")).toInt(); };
    if (name == QLatin1String("ObjectLabelMemo")) {
        // Indexed by the object type, so the range check below has to stay in step with the number
        // of entries. A null type converts to 0 and takes the first label.
        static const int labels[] = { 22490, 23310, 23170, 23310 };
        const int type = objectType();
        if (type < 0 || type > 3)
            return std::nullopt;
        return LoadStr(labels[type]);
    }
    if (name == QLatin1String("ObjectDescPageFront")) {
        bool set = false;
        const QString t = objectLines(data, objectType(), &set);
        return set ? std::optional<QVariant>(t) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace vorlix::reports

#pragma once
// The Amprobe tester's result export: one line per appliance test, ten
// header values and then the test steps, each a step code followed by its
// readings.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorlix
{

// One result row of an appliance table as a tester import writes it; a
// value below 0 is no value.
struct PatResultRow {
    QString circuit;
    double value1 = -1;
    double value2 = -1;
    QString string1;
    QString string2;
    QString result;
    // Its calculated verdict takes part in the appliance's overall verdict.
    bool judged = false;
    bool operator==(const PatResultRow&) const = default;
};

// The positions of a line.
namespace AmprobeField
{
    inline constexpr int ClientCode = 0;
    inline constexpr int ApplianceCode = 1;
    inline constexpr int SiteCode = 2;
    inline constexpr int Location = 3;
    inline constexpr int Description = 4;
    inline constexpr int EngineerCode = 5;
    inline constexpr int TestDate = 6;
    inline constexpr int TestCode = 7;
    inline constexpr int TypeName = 8;
    inline constexpr int ProtectionClass = 9;
    inline constexpr int FirstStep = 10; // column_1
    inline constexpr int Count = 160;
}

// Every line of the file, each with exactly AmprobeField::Count values of at
// most 255 characters (missing ones empty, later ones dropped); empty lines
// give no row. False sets *problem.
bool ReadAmprobeCsv(const QByteArray& bytes, std::vector<QStringList>* lines, QString* problem);
bool ReadAmprobeCsvFile(const QString& path, std::vector<QStringList>* lines, QString* problem);

// "dd.MM.yyyy[ hh:mm:ss]"; today at midnight when the text is no such date.
QDateTime AmprobeDateTime(const QString& text);

// The number in a tester's value text ("0.45 MOHM", ">299.9MOHM", "12,3 mA"),
// converted to unit where the conversion is known ("" keeps the tester's
// unit); one "." or "," is the decimal separator whatever the locale.
// -1 when the text holds no number.
double ParseValueInUnit(const QString& text, const QString& unit);

// The appliance class of a protection class text ("PCI", "PCII" ...).
QString AmprobeApplianceClass(const QString& protectionClass);

// The result rows of a line's step fields (column_1 onwards).
std::vector<PatResultRow> AmprobeTestSteps(const QStringList& line, const QString& yes, const QString& no);

} // namespace vorlix

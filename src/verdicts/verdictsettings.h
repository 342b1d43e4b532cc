#pragma once
// The settings the verdict rules read, under their registry value names.
// Taken afresh for every calculation, so a changed verdict text reaches the
// next row calculated and never the rows already stored.

#include <QString>

namespace vorlix
{
class TSettings;
}

namespace vorlix::verdicts
{

struct VerdictSettings {
    QString ResultYes = QStringLiteral("Tak");
    QString ResultNo = QStringLiteral("Nie");
    int SSWIaDecimals = 0;
    int SSWIaRCDDecimals = 3;
    int SSWZsDecimals = 2;
    int SSWReDecimals = 2;
    int KABLER1kmDecimals = 1;
    double IZORwValue = 1.0;
    int SWZITLeakageMethod = 0;

    // The values of the program's settings object now.
    static VerdictSettings from(const TSettings& settings);
};

} // namespace vorlix::verdicts

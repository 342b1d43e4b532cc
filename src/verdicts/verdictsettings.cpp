/*
 * Copies the settings by value into a struct, so a later change to the TSettings object does not
 * reach a copy already taken.
 */
#include "verdicts/verdictsettings.h"

#include "shell/settings.h"

namespace vorlix::verdicts
{

VerdictSettings VerdictSettings::from(const TSettings& s)
{
    // Starts from the struct's defaults: a field added there but not assigned below would silently
    // keep its default.
    VerdictSettings v;
    v.ResultYes = s.ResultYes;
    v.ResultNo = s.ResultNo;
    v.SSWIaDecimals = s.SSWIaDecimals;
    v.SSWIaRCDDecimals = s.SSWIaRCDDecimals;
    v.SSWZsDecimals = s.SSWZsDecimals;
    v.SSWReDecimals = s.SSWReDecimals;
    v.KABLER1kmDecimals = s.KABLER1kmDecimals;
    v.IZORwValue = s.IZORwValue;
    v.SWZITLeakageMethod = s.SWZITLeakageMethod;
    return v;
}

} // namespace vorlix::verdicts

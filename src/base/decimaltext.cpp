#include "base/decimaltext.h"

#include <QRegularExpression>

#include <cmath>

namespace vorlix
{

std::optional<double> ReadDecimal(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?$)"));
    QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok); // QString::toDouble reads the C form in every locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace vorlix

// Kinds judged by a list of conditions that must all hold, and the
// appliance test kind 22 whose relation is part of the row.

#include "verdicts/rowcalc.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorlix::verdicts
{

namespace
{

    bool allAtMost(const RowCalc& c, int first, int last, const Reading& limit)
    {
        for (int n = first; n <= last; ++n)
            if (!atMost(c.v(n), limit))
                return false;
        return true;
    }

    bool allAtLeast(const RowCalc& c, int first, int last, const Reading& limit)
    {
        for (int n = first; n <= last; ++n)
            if (!atLeast(c.v(n), limit))
                return false;
        return true;
    }

    bool answeredYes(const RowCalc& c, MeasField f)
    {
        return c.strIs(f, AnswerYes);
    }

    // An unanswered check passes; an answer must be "Tak".
    bool yesWhenAnswered(const RowCalc& c, MeasField f)
    {
        return c.strIs(f, AnswerYes) || c.textEmpty(f);
    }

    bool checkList(const RowCalc& c, int kind)
    {
        const Reading insulation = Reading::number(c.settings.IZORwValue);
        switch (kind) {
        case 9:
            return atLeast(c.v(1), c.v(2)) && answeredYes(c, MeasField::string2)
                && answeredYes(c, MeasField::string3) && answeredYes(c, MeasField::string4);
        case 10:
            return atMost(c.v(1), c.v(2)) && answeredYes(c, MeasField::string1)
                && answeredYes(c, MeasField::string2) && answeredYes(c, MeasField::string3)
                && allAtLeast(c, 3, 5, c.v(6)) && atLeast(c.v(7), c.v(8)) && atLeast(c.v(9), c.v(10))
                && atLeast(c.v(11), c.v(12)) && atLeast(c.v(13), c.v(14));
        case 18:
        case 19:
            return allAtMost(c, 4, 6, Reading::number(1)) && allAtLeast(c, 7, 12, insulation);
        case 27:
            return allAtMost(c, 3, 5, Reading::number(100));
        case 34:
            return atMost(c.v(3), c.v(4)) && atMost(c.v(10), 10) && atMost(c.v(11), 10)
                && atLeast(c.v(12), insulation) && atLeast(c.v(13), insulation)
                && yesWhenAnswered(c, MeasField::string4) && yesWhenAnswered(c, MeasField::string2)
                && atMost(c.v(15), 300) && atMost(c.v(16), 200);
        case 35:
            return atMost(c.v(1), 10) && atLeast(c.v(5), insulation);
        case 39:
            return allAtMost(c, 7, 9, c.v(10)) && allAtMost(c, 4, 6, Reading::number(0.1));
        default:
            return false;
        }
    }

    // A text of at most 20 characters that is plainly a decimal number
    // ("3", "2.5", "0.75"; no sign, exponent or leading zero), read exactly
    // as the C locale reads it, into value. (A number and a flag, not an
    // optional: one made here is stored narrow and loaded wide by the
    // caller, which waits for the stores.)
    bool plainDecimal(QStringView text, double& value)
    {
        if (text.isEmpty() || text.size() > 20)
            return false;
        char digits[20];
        qsizetype point = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c == u'.' && point < 0)
                point = i;
            else if (c < u'0' || c > u'9')
                return false;
            digits[i] = char(c);
        }
        const qsizetype whole = point < 0 ? text.size() : point;
        if (whole == 0 || point == text.size() - 1 || (whole > 1 && digits[0] == '0'))
            return false;
        // Up to 15 digits without a point are a whole number every double holds exactly.
        if (point < 0 && text.size() <= 15) {
            long long n = 0;
            for (qsizetype i = 0; i < text.size(); ++i)
                n = n * 10 + (digits[i] - '0');
            value = double(n);
            return true;
        }
        double read = 0;
        if (std::from_chars(digits, digits + text.size(), read).ec != std::errc())
            return false;
        value = read;
        return true;
    }

    // The tolerance amount of a relation such as "3%", "+3%", "-3%" or "+/-3%":
    // an amount in the unit of the values. Either decimal separator is read,
    // whatever the user's locale; false where it has none.
    bool toleranceAmount(QStringView relation, double& amount)
    {
        // Mostly a plain amount before its '%', as "3%": what is left of it
        // below is that amount as it stands.
        if (relation.endsWith(u'%') && plainDecimal(relation.chopped(1), amount))
            return true;
        // The relation without the first of each of '%', '+', '-' and '/',
        // its commas read as points.
        QVarLengthArray<QChar, 32> kept;
        bool removed[4] = {};
        int separators = 0;
        for (const QChar ch : relation) {
            int mark = -1;
            switch (ch.unicode()) {
            case u'%':
                mark = 0;
                break;
            case u'+':
                mark = 1;
                break;
            case u'-':
                mark = 2;
                break;
            case u'/':
                mark = 3;
                break;
            case u',':
            case u'.':
                ++separators;
                break;
            default:
                break;
            }
            if (mark >= 0 && !removed[mark])
                removed[mark] = true;
            else
                kept.append(ch == u',' ? QChar(u'.') : ch);
        }
        if (separators > 1)
            return false;
        const QStringView text = QStringView(kept.data(), kept.size()).trimmed();
        if (plainDecimal(text, amount))
            return true;
        bool ok = false;
        const double p = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(p))
            return false;
        amount = p;
        return true;
    }

    bool relationHolds(const QString& relation, const Reading& measured, const Reading& required)
    {
        // The plain relations, compared by their one or two characters.
        const qsizetype size = relation.size();
        if (size == 1 || size == 2) {
            const char16_t first = relation[0].unicode();
            const char16_t second = size == 2 ? relation[1].unicode() : u'\0';
            const bool orEqual = second == u'=';
            if (size == 1 || orEqual) {
                switch (first) {
                case u'<':
                    return orEqual ? atMost(measured, required) : lessThan(measured, required);
                case u'=':
                    return equalTo(measured, required);
                case u'>':
                    return orEqual ? atLeast(measured, required) : greaterThan(measured, required);
                default:
                    break;
                }
            }
        }
        bool percent = false;
        bool plus = false;
        bool minus = false;
        for (const QChar ch : relation) {
            percent = percent || ch == u'%';
            plus = plus || ch == u'+';
            minus = minus || ch == u'-';
        }
        if (!percent)
            return false;
        double amount = 0;
        if (!toleranceAmount(relation, amount))
            return false;
        const Reading p = Reading::number(amount);
        // Only the bounds the relation names are reckoned and compared.
        const auto up = [&] { return atLeast(measured, required) && atMost(measured, required + p); };
        const auto down = [&] { return atLeast(measured, required - p) && atMost(measured, required); };
        if (plus && minus)
            return up() || down();
        if (plus)
            return up();
        if (minus)
            return down();
        return atLeast(measured, required - p) && atMost(measured, required + p);
    }

} // namespace

void ruleCheckList(RowCalc& c)
{
    if (c.isRemark())
        return;
    double kind = 0;
    c.numInto(MeasField::type_id, kind);
    c.verdict(checkList(c, static_cast<int>(kind)));
}

void ruleAppliance(RowCalc& c)
{
    if (c.isRemark())
        return;
    const Reading measured = c.v(1);
    const Reading required = c.v(2);
    if (measured.isEmpty() && required.isEmpty())
        return;
    // A limit with no readable measurement is no pass; a reading without a limit is.
    if (measured.isFault() || required.isFault() || measured.isEmpty())
        c.verdict(false);
    else if (required.isEmpty())
        c.verdict(true);
    else {
        QString own; // the relation read in place where the row holds it as a text
        c.verdict(relationHolds(c.text(MeasField::string2, own), measured, required));
    }
}

} // namespace vorlix::verdicts

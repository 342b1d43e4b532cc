// What the report's expressions read while the engine prepares it: fields,
// variables and functions, and memo texts with their bracketed parts.

#include "reportengine/engine.h"

#include "reportengine/reportdataset.h"
#include "reportengine/valuetext.h"

#include <QCoreApplication>
#include <QDate>

namespace vorlix::report
{

// A failed parse is cached too, as a null entry, so a broken expression adds its error here on the
// first lookup and later ones just get null. The cache owns the returned object; callers must not
// delete it.
const Expression* Engine::parsed(const QString& expression)
{
    auto it = m_exprCache.constFind(expression);
    if (it == m_exprCache.constEnd()) {
        QString err;
        auto parsed = Expression::parse(expression, &err);
        if (!parsed)
            addError(QCoreApplication::translate("vorlix::report::Engine", "Błąd w wyrażeniu [%1]: %2")
                         .arg(expression, err));
        it = m_exprCache.insert(expression, parsed);
    }
    return it->get();
}

QVariant Engine::evaluate(const QString& expression)
{
    const Expression* e = parsed(expression);
    // The engine passes itself as the context, so names in the expression come back through field,
    // variable and callFunction.
    return e ? e->evaluate(*this) : QVariant();
}

// Literal parts are copied and expression parts evaluated, in order. lastValue ends up with the
// value of the last expression: for "[a] / [b]" that is b's. It is left untouched when the text
// holds no expression, so the caller should initialise it.
QString Engine::expandText(const QString& text, bool hideZeros, QVariant* lastValue)
{
    if (!text.contains(QLatin1Char('[')))
        return text;
    auto split = m_splitCache.constFind(text);
    if (split == m_splitCache.constEnd())
        split = m_splitCache.insert(text, splitBracketed(text));
    const QList<TextPart> parts = *split; // a handler may expand further texts meanwhile
    QString out;
    for (const TextPart& part : parts) {
        if (!part.expression) {
            out += part.text;
            continue;
        }
        const QVariant v = evaluate(part.text);
        if (lastValue)
            *lastValue = v;
        // Invalid and null values count as zero here. Only the value is dropped, not the text
        // around it: "Sum: [x]" with x = 0 and hideZeros set gives "Sum: ".
        const bool zero = !v.isValid() || v.isNull() || (isNumeric(v) && v.toDouble() == 0);
        if (!(hideZeros && zero))
            out += valueToText(v, m_work->locale);
    }
    return out;
}

// Parses outside the cache, because parsed() would report a syntax error. An empty optional means
// the text did not parse or its evaluation raised an error.
std::optional<QString> Engine::quietExpand(const QString& expression)
{
    auto parsed = Expression::parse(expression);
    if (!parsed)
        return std::nullopt;
    ++m_quiet;
    m_quietFailed = false;
    const QVariant v = parsed->evaluate(*this);
    --m_quiet;
    if (m_quietFailed)
        return std::nullopt;
    return valueToText(v, m_work->locale);
}

QVariant Engine::field(const QString& dsName, const QString& fieldName)
{
    ReportDataset* ds = dataset(dsName);
    if (!ds) {
        addError(
            QCoreApplication::translate("vorlix::report::Engine", "Nieznany zbiór danych: %1").arg(dsName));
        return {};
    }
    auto v = ds->value(fieldName);
    // An empty optional means the field is unknown; a null value in a known field passes through
    // without an error.
    if (!v) {
        addError(QCoreApplication::translate("vorlix::report::Engine", "Nieznane pole: %1.\"%2\"")
                     .arg(dsName, fieldName));
        return {};
    }
    return std::move(*v);
}

QVariant Engine::variable(const QString& name)
{
    // Asked for by memos on every record: the built-in names are compared
    // in place rather than the name folded each time.
    auto is = [&name](const char* builtin) {
        return name.compare(QLatin1String(builtin), Qt::CaseInsensitive) == 0;
    };
    // The report's own variables are mostly longer than every built-in name.
    constexpr qsizetype longestBuiltin = sizeof("totalpages#") - 1;
    // The limit is 11 characters, sizeof less the terminating null. A longer built-in name added
    // below would never be reached unless the limit grows with it.
    if (name.size() > longestBuiltin)
        return reportVariable(name);
    // pageNo() also notes that the page was read, so a kept record placed again gets its number
    // evaluated anew.
    if (is("page#") || is("page"))
        return pageNo();
    if (is("totalpages#") || is("totalpages"))
        return m_totalPages;
    // The last entry belongs to the innermost running data band; outside of any the number is 0.
    if (is("line#") || is("line"))
        return m_lineNo.empty() ? 0 : m_lineNo.back();
    if (is("date") || is("time")) {
        notePageRead(); // a record run again later may print another
        return is("date") ? QVariant(QDate::currentDate()) : QVariant(QTime::currentTime());
    }
    return reportVariable(name);
}

QVariant Engine::reportVariable(const QString& name)
{
    // The handler is asked first and can override the list; an empty answer falls through to it.
    if (m_work->events.getValue)
        if (auto v = m_work->events.getValue(name))
            return *v;
    if (const QVariant* v = m_work->findVariable(name))
        return *v;
    addError(QCoreApplication::translate("vorlix::report::Engine", "Nieznana zmienna: %1").arg(name));
    return {};
}

std::optional<QVariant> Engine::callFunction(const QString& name, const QVariantList& args)
{
    // The report's own functions come first, so one named GetAnchorPage replaces the built-in.
    if (const Report::Function* fn = m_work->function(name))
        return (*fn)(*this, args);
    // value(0) yields an invalid variant when no argument is given, so the lookup then runs with
    // an empty name.
    if (name.compare(QLatin1String("GetAnchorPage"), Qt::CaseInsensitive) == 0)
        return anchorPage(args.value(0).toString());
    return std::nullopt;
}

} // namespace vorlix::report

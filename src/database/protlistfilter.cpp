/*
 * Translates the list's filter and sort settings between stored text and SQL. The writers produce
 * a tagged text; TermOf checks the tag, parses the typed values and returns a condition with bound
 * parameters, so stored text never becomes part of the SQL. Sorting works the other way round:
 * SortOrder accepts a stored order only if SortText would produce the same text. Each parser gives
 * nullopt for input it cannot read completely, which drops that whole condition.
 */
#include "database/protlistfilter.h"
#include "base/datetext.h"

#include <QRegularExpression>

namespace vorlix::ProtListFilter
{

namespace
{

    const QString DefaultOrder = QStringLiteral("number_sort DESC");
    // Kinds in one filter: the p_kind table has fewer.
    constexpr int MaxKinds = 100;

    // The value after "tag:", or nullopt when the text has another tag.
    std::optional<QString> valueOf(const QString& stored, QLatin1StringView tag)
    {
        // The size test comes before at(), which needs an existing index: a bare "date" ends here.
        // "date:" passes and yields an empty value, which the parsers then refuse.
        if (!stored.startsWith(tag) || stored.size() <= tag.size()
            || stored.at(tag.size()) != QLatin1Char(':'))
            return std::nullopt;
        return stored.mid(tag.size() + 1);
    }

    // Nine digits at most keep the value inside int, since 999999999 is below 2147483647. A sign
    // is not accepted, so "-1" is no id.
    std::optional<int> idOf(const QString& text)
    {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
        if (!digits.match(text).hasMatch())
            return std::nullopt;
        return text.toInt();
    }

    std::optional<QDate> dateOf(const QString& text)
    {
        static const QRegularExpression iso(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
        if (!iso.match(text).hasMatch())
            return std::nullopt;
        // The pattern checks only the shape; "2023-02-30" matches it and is turned down by the
        // calendar check.
        const QDate date = QDate::fromString(text, Qt::ISODate);
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }

    // The first day is excluded and the last included, so "2023-12-31;2024-12-31" covers the print
    // dates 2024-01-01 to 2024-12-31.
    std::optional<Term> dateTerm(const QString& value)
    {
        const QStringList parts = value.split(QLatin1Char(';'));
        if (parts.size() != 2)
            return std::nullopt;
        const auto after = dateOf(parts[0]);
        const auto upTo = dateOf(parts[1]);
        if (!after || !upTo)
            return std::nullopt;
        return Term { QStringLiteral("(prot.print_date > :FDATEAFTER AND prot.print_date <= :FDATEUPTO)"),
            { { QStringLiteral("FDATEAFTER"), WallClock(*after) },
                { QStringLiteral("FDATEUPTO"), WallClock(*upTo) } } };
    }

    std::optional<Term> customerTerm(const QString& value)
    {
        const QStringList parts = value.split(QLatin1Char(';'));
        if (parts.size() > 2)
            return std::nullopt;
        const auto customer = idOf(parts[0]);
        if (!customer)
            return std::nullopt;
        if (parts.size() == 1)
            return Term { QStringLiteral("(prot.customer_id = :FCUSTOMER)"),
                { { QStringLiteral("FCUSTOMER"), *customer } } };
        const auto object = idOf(parts[1]);
        if (!object)
            return std::nullopt;
        return Term { QStringLiteral("(prot.customer_id = :FCUSTOMER AND prot.object_id = :FOBJECT)"),
            { { QStringLiteral("FCUSTOMER"), *customer }, { QStringLiteral("FOBJECT"), *object } } };
    }

    // "1,4" becomes "(prot.kind_id IN (:FKIND0X, :FKIND1X))" with 1 and 4 bound. One unreadable
    // entry rejects the whole list. An empty value splits into one empty part and is rejected too,
    // so an empty IN () is never built.
    std::optional<Term> kindsTerm(const QString& value)
    {
        const QStringList parts = value.split(QLatin1Char(','));
        if (parts.size() > MaxKinds)
            return std::nullopt;
        Term term;
        QStringList marks;
        for (int i = 0; i < parts.size(); ++i) {
            const auto kind = idOf(parts[i]);
            if (!kind)
                return std::nullopt;
            // The closing X keeps one name from being the beginning of another, as FKIND1 would be
            // of FKIND10.
            const QString name = QStringLiteral("FKIND%1X").arg(i);
            marks << QLatin1Char(':') + name;
            term.params.insert(name, *kind);
        }
        term.sql = QStringLiteral("(prot.kind_id IN (%1))").arg(marks.join(QStringLiteral(", ")));
        return term;
    }

    // Column and parameter name go into the SQL as plain text and must be literals of this code,
    // as in TermOf; only the id is bound.
    std::optional<Term> oneValueTerm(const QString& value, const char* column, const char* param)
    {
        const auto id = idOf(value);
        if (!id)
            return std::nullopt;
        return Term { QStringLiteral("(prot.%1 = :%2)").arg(QLatin1String(column), QLatin1String(param)),
            { { QLatin1String(param), *id } } };
    }

    QString idsText(const QList<int>& ids)
    {
        QStringList texts;
        for (int id : ids)
            texts << QString::number(id);
        return texts.join(QLatin1Char(','));
    }

} // namespace

// An invalid date is written as nothing, and TermOf then reads the text as no filter.
QString DateText(const QDate& after, const QDate& upTo)
{
    return QStringLiteral("date:%1;%2").arg(after.toString(Qt::ISODate), upTo.toString(Qt::ISODate));
}

// Any object id below 1 means the whole customer: (12, 5) gives "customer:12;5", (12, -1) gives
// "customer:12".
QString CustomerText(int customerId, int objectId)
{
    return objectId > 0 ? QStringLiteral("customer:%1;%2").arg(customerId).arg(objectId)
                        : QStringLiteral("customer:%1").arg(customerId);
}

QString TypeText(int typeId)
{
    return QStringLiteral("type:%1").arg(typeId);
}

QString KindsText(const QList<int>& kindIds)
{
    return QStringLiteral("kinds:") + idsText(kindIds);
}

QString PrintedText(int printed)
{
    return QStringLiteral("printed:%1").arg(printed == 1 ? 1 : 0);
}

QString StatusText(int statusId)
{
    return QStringLiteral("status:%1").arg(statusId);
}

std::optional<Term> TermOf(Slot slot, const QString& stored)
{
    // Indexed by the slot's number, so the order must follow the Slot enumeration.
    static const QLatin1StringView tags[]
        = { QLatin1StringView("date"), QLatin1StringView("customer"), QLatin1StringView("type"),
              QLatin1StringView("kinds"), QLatin1StringView("printed"), QLatin1StringView("status") };
    const auto value = valueOf(stored, tags[int(slot)]);
    if (!value)
        return std::nullopt;
    switch (slot) {
    case Slot::Date:
        return dateTerm(*value);
    case Slot::Customer:
        return customerTerm(*value);
    case Slot::Type:
        return oneValueTerm(*value, "type_id", "FTYPE");
    case Slot::Kinds:
        return kindsTerm(*value);
    case Slot::Printed:
        // oneValueTerm alone would accept any id, such as "2" or "00"; this flag has just two
        // spellings.
        if (*value != QLatin1String("0") && *value != QLatin1String("1"))
            return std::nullopt;
        return oneValueTerm(*value, "printed", "FPRINTED");
    case Slot::Status:
        return oneValueTerm(*value, "status_id", "FSTATUS");
    }
    return std::nullopt;
}

// Some columns show a text but sort by the stored field behind it, such as kind_id for
// kind_description. For number_calc descending the result is "number_sort DESC, customer_firm,
// object_description": the direction applies to the number alone, and equal numbers run in
// ascending order of customer and object.
QString SortText(const QString& column, bool descending)
{
    static const QStringList plain
        = { QStringLiteral("printed"), QStringLiteral("deleted"), QStringLiteral("customer_firm"),
              QStringLiteral("object_description"), QStringLiteral("object_address") };
    const QString d = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    if (column == QLatin1String("kind_description"))
        return QStringLiteral("kind_id") + d;
    if (column == QLatin1String("number_calc"))
        return QStringLiteral("number_sort") + d + QStringLiteral(", customer_firm, object_description");
    if (column == QLatin1String("status_description"))
        return QStringLiteral("status_id") + d;
    if (column == QLatin1String("print_date"))
        return QStringLiteral("print_date") + d + QStringLiteral(", number_sort") + d;
    if (column == QLatin1String("user_lastname"))
        return QStringLiteral("user_createdby_id") + d + QStringLiteral(", number_sort") + d;
    if (plain.contains(column))
        return column + d;
    return {};
}

// Compares the stored text with both directions of every listed column. A column added to SortText
// must be added here as well, or its saved order falls back to the default. A name that SortText
// does not know must stay out, because its empty result would match an empty setting.
QString SortOrder(const QString& stored)
{
    static const QStringList columns = { QStringLiteral("number_calc"), QStringLiteral("printed"),
        QStringLiteral("deleted"), QStringLiteral("print_date"), QStringLiteral("kind_description"),
        QStringLiteral("status_description"), QStringLiteral("user_lastname"),
        QStringLiteral("customer_firm"), QStringLiteral("object_description"),
        QStringLiteral("object_address") };
    for (const QString& column : columns)
        if (stored == SortText(column, false) || stored == SortText(column, true))
            return stored;
    return DefaultOrder;
}

} // namespace vorlix::ProtListFilter

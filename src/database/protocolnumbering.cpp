// Protocol numbers: the printed number from the numbering pattern, the
// running number of a year and the integer sort key of the protocol list.

#include "base/appservices.h"
#include "base/datetext.h"
#include "base/prompt.h"
#include "database/database.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSqlQuery>

#include <algorithm>
#include <charconv>
#include <limits>

namespace vorlix
{

namespace
{

    QString codeText(const QString& code)
    {
        return code == QLatin1String("0") ? QString() : code;
    }

    // The hourglass while a long repair runs, when there is a screen to show it on.
    class WaitCursor
    {
    public:
        WaitCursor()
            : m_on(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        {
            if (m_on)
                QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
        ~WaitCursor()
        {
            if (m_on)
                QGuiApplication::restoreOverrideCursor();
        }
        WaitCursor(const WaitCursor&) = delete;
        WaitCursor& operator=(const WaitCursor&) = delete;

    private:
        bool m_on;
    };

    // A number's decimal digits, at least width of them (zeros before).
    void appendNumber(QString& out, int value, int width)
    {
        char digits[16];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        for (qsizetype n = end - digits; n < width; ++n)
            out += QLatin1Char('0');
        out += QLatin1StringView(digits, end - digits);
    }

    int clampToInt(qint64 value)
    {
        return int(
            std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

} // namespace

QString TDataProt::FormatProtocolNumber(const QString& pattern, int nonoparse, const QString& numberText,
    const QDateTime& printDate, const QString& customerCode, const QString& objectCode)
{
    if (nonoparse == 1)
        return numberText;
    // A number typed with the rest of the pattern already ("7/2026") is taken
    // as it is: the pattern is applied once, never to its own result.
    qsizetype digits = 0;
    while (digits < numberText.size() && numberText[digits].isDigit())
        ++digits;
    if (digits > 0 && digits < numberText.size()
        && FormatProtocolNumber(
               pattern, nonoparse, numberText.left(digits), printDate, customerCode, objectCode)
            == numberText)
        return numberText;
    // Each token is replaced at its first place in the pattern itself, so a
    // token inside an inserted text (a code "mm5") stays as it is. Tokens of
    // different kinds share no character, so their places never overlap.
    enum Kind { Number, Year, Month, Customer, Object };
    const std::pair<QLatin1StringView, Kind> tokens[] = {
        { QLatin1StringView("#"), Number },
        { QLatin1StringView("rrrr"), Year },
        { QLatin1StringView("mm"), Month },
        { QLatin1StringView("$z"), Customer },
        { QLatin1StringView("$o"), Object },
    };
    // The first place of each, in the order of the pattern, in one pass over
    // it: a token is looked for only where its first letter stands.
    std::pair<qsizetype, const std::pair<QLatin1StringView, Kind>*> places[std::size(tokens)];
    size_t found = 0;
    bool seen[std::size(tokens)] = {};
    const QStringView text(pattern);
    for (qsizetype at = 0; at < text.size() && found < std::size(tokens); ++at)
        for (size_t t = 0; t < std::size(tokens); ++t)
            if (!seen[t] && text[at] == QLatin1Char(tokens[t].first.front())
                && text.sliced(at).startsWith(tokens[t].first)) {
                seen[t] = true;
                places[found++] = { at, &tokens[t] };
            }
    const QDate date = printDate.date();
    QString result;
    result.reserve(pattern.size() + numberText.size() + customerCode.size() + objectCode.size() + 6);
    qsizetype from = 0;
    for (size_t i = 0; i < found; ++i) {
        const auto [at, token] = places[i];
        result += QStringView(pattern).mid(from, at - from);
        switch (token->second) {
        case Number:
            result += numberText;
            break;
        case Year:
            if (date.isValid())
                appendNumber(result, date.year(), 1);
            break;
        case Month:
            if (date.isValid())
                appendNumber(result, date.month(), 2);
            break;
        case Customer:
            result += codeText(customerCode);
            break;
        case Object:
            result += codeText(objectCode);
            break;
        }
        from = at + token->first.size();
    }
    result += QStringView(pattern).mid(from);
    return result;
}

int TDataProt::LeadingNumber(const QString& text)
{
    qint64 value = 0;
    qsizetype digits = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return -1;
        ++digits;
    }
    return digits > 0 ? int(value) : -1;
}

int TDataProt::CalcNumberSort(const QString& numberText, const QDateTime& printDate) const
{
    const QDate date = printDate.date();
    qint64 key = LeadingNumber(numberText);
    if (date.isValid()) {
        key += qint64(date.year()) * 1000000;
        if (m_settings.ProtNoFormat.contains(QLatin1String("mm")))
            key += date.month() * 10000;
    }
    // The column holds 32 bits: a huge number keeps the highest key rather than wrapping round.
    return clampToInt(key);
}

int TDataProt::LastProtocolNumberOfYear(const QDate& date)
{
    if (!Connected())
        return 1;
    const QDate first(date.year(), 1, 1);
    const Dialect dialect = DatabaseDialect();
    QString error;
    const auto rows = SelectRows(Connection(),
        QStringLiteral("SELECT number_text FROM prot WHERE print_date >= ? AND print_date < ?"),
        { SqlValue(dialect, WallClock(first)), SqlValue(dialect, WallClock(first.addYears(1))) }, &error);
    if (!error.isEmpty()) {
        Prompt::current().error(error);
        return 1;
    }
    int highest = 0;
    for (const QSqlRecord& r : rows) {
        const QString text = r.value(0).toString();
        if (text.isEmpty() || text.front() < QLatin1Char('0') || text.front() > QLatin1Char('9'))
            continue;
        const int number = LeadingNumber(text);
        if (number < 0 || number == std::numeric_limits<int>::max())
            return -1;
        highest = std::max(highest, number);
    }
    return highest + 1;
}

void TDataProt::protlist_sqlBeforePost(DataSet& dataSet)
{
    dataSet.FieldByName(QStringLiteral("number_sort"))
        .SetValue(CalcNumberSort(dataSet.FieldByName(QStringLiteral("number_text")).AsString(),
            dataSet.FieldByName(QStringLiteral("print_date")).AsDateTime()));
}

QString TDataProt::ProtocolNumberOfRow(const DataSet& dataSet) const
{
    // Run for every row of the list as it opens: the fields are found by name
    // once and, as a reopening may change them, checked by name on each row.
    static const QString names[] = { QStringLiteral("nonoparse"), QStringLiteral("number_text"),
        QStringLiteral("print_date"), QStringLiteral("customer_id_txt"), QStringLiteral("object_id_txt") };
    NumberFields& known = m_numberFields;
    const Field* fields[std::size(names)] = {};
    bool same = known.dataSet == &dataSet;
    for (size_t i = 0; same && i < std::size(names); ++i) {
        const int at = known.index[i];
        same = at < dataSet.FieldCount() && dataSet.FieldAt(at).FieldName() == names[i];
        fields[i] = same ? &dataSet.FieldAt(at) : nullptr;
    }
    if (!same) {
        // Kept only when every one is there by its exact name.
        known.dataSet = &dataSet;
        for (size_t i = 0; i < std::size(names); ++i) {
            fields[i] = dataSet.FindField(names[i]);
            if (fields[i] && fields[i]->FieldName() == names[i])
                known.index[i] = fields[i]->Index();
            else
                known.dataSet = nullptr;
        }
    }
    // The customer's and object's codes are read only for a pattern that
    // names them (the usual "#/rrrr" does not).
    const QString& pattern = m_settings.ProtNoFormat;
    auto text
        = [&](size_t i, bool used = true) { return used && fields[i] ? fields[i]->AsString() : QString(); };
    return FormatProtocolNumber(pattern, fields[0] ? fields[0]->AsInteger() : 0, text(1),
        fields[2] ? fields[2]->AsDateTime() : QDateTime(), text(3, pattern.contains(u"$z")),
        text(4, pattern.contains(u"$o")));
}

QString TDataProt::ProtocolNumberById(int protId)
{
    if (!Connected())
        return QString();
    QSqlQuery q(Connection());
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT prot.nonoparse, prot.number_text, prot.print_date, customers.id_txt,"
                       " objects.id_txt FROM prot LEFT JOIN customers ON customers.id = prot.customer_id"
                       " LEFT JOIN objects ON objects.id = prot.object_id WHERE prot.id = :id"));
    q.bindValue(QStringLiteral(":id"), protId);
    if (!q.exec() || !q.next())
        return QString();
    return FormatProtocolNumber(m_settings.ProtNoFormat, q.value(0).toInt(), q.value(1).toString(),
        DateTimeOfValue(q.value(2)), q.value(3).toString(), q.value(4).toString());
}

void TDataProt::RecalcAllNumberSort()
{
    if (!Connected())
        return;
    WaitCursor wait;
    QSqlDatabase db = Connection();
    std::vector<std::tuple<int, QString, QDateTime, QVariant>> rows;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(QStringLiteral("SELECT id, number_text, print_date, number_sort FROM prot ORDER BY id")))
            while (q.next())
                rows.emplace_back(
                    q.value(0).toInt(), q.value(1).toString(), DateTimeOfValue(q.value(2)), q.value(3));
        // Protocols that cannot all be read are not renumbered in part (a damaged file says so).
        if (q.lastError().isValid()) {
            Prompt::current().error(DatabaseErrorText(q.lastError()));
            return;
        }
    }
    AppServices& app = AppServices::current();
    app.ShowStatusProgress(1, 0, LoadStrOfText("Aktualizacja indeksów..."), int(rows.size()));
    Transaction transaction(db);
    QSqlQuery update(db);
    bool ok = transaction.Active()
        && update.prepare(QStringLiteral("UPDATE prot SET number_sort = :SORT WHERE id = :ID"));
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        if (!app.ShowStatusProgress(0, int(i + 1), QString(), 0))
            break; // Esc: the rows changed so far stay changed
        const auto& [id, numberText, printDate, stored] = rows[i];
        const int key = CalcNumberSort(numberText, printDate);
        if (!stored.isNull() && stored.toInt() == key)
            continue;
        BindValues(
            update, DatabaseDialect(), { { QStringLiteral("SORT"), key }, { QStringLiteral("ID"), id } });
        ok = update.exec();
    }
    if (ok)
        transaction.Commit();
    app.ShowStatusProgress(2, 0, QString(), 0);
}

} // namespace vorlix

/*
 * Turns a typed page range into 0-based page indexes, with empty text meaning all pages, and
 * writes a range back as text.
 */
#include "reportengine/printoptions.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vorlix::report
{

std::optional<std::vector<int>> pagesOfRange(const QString& range, int pageCount, QString* error)
{
    const QString text = range.trimmed();
    int from = 1;
    int to = pageCount;
    if (!text.isEmpty()) {
        // Takes "3", "3-7" and "3 - 7", but not "3-" or "1,4". Six digits at most keep toInt from
        // overflowing.
        static const QRegularExpression re(QStringLiteral("^(\\d{1,6})\\s*(?:-\\s*(\\d{1,6}))?$"));
        const auto m = re.match(text);
        from = m.hasMatch() ? m.captured(1).toInt() : 0;
        to = !m.hasMatch() ? 0 : m.capturedLength(2) > 0 ? m.captured(2).toInt() : from;
        // A start past the last page is an error, while an end past it is only cut: of 10 pages,
        // "8-20" gives indexes 7, 8 and 9.
        if (!m.hasMatch() || from < 1 || to < from || from > pageCount) {
            if (error)
                *error = QCoreApplication::translate(
                    "vorlix::report::Engine", "Błędny zakres stron: %1 (raport ma stron: %2).")
                             .arg(text)
                             .arg(pageCount);
            return std::nullopt;
        }
        to = std::min(to, pageCount);
    }
    // Reached without pages only for an empty range, as a typed one has already failed on from >
    // pageCount.
    if (pageCount <= 0) {
        if (error)
            *error = QCoreApplication::translate("vorlix::report::Engine", "Raport nie ma stron.");
        return std::nullopt;
    }
    std::vector<int> pages;
    for (int p = from; p <= to; ++p)
        pages.push_back(p - 1);
    return pages;
}

QString pageRangeText(int first, int last)
{
    return last > first ? QStringLiteral("%1-%2").arg(first).arg(last) : QString::number(first);
}

} // namespace vorlix::report

/*
 * Turns the error state of a QXmlStreamReader into one sentence with its line number.
 * DescribeXmlFault picks the sentence by error kind and, for documents that are not well formed,
 * has NotWellFormed look the reader's own text up in a table.
 */
#include "base/xmlfault.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace vorlix
{

namespace
{

    // The reader's most common complaints about a document's build; it words
    // them through its translation context, so they are compared the same way.
    QString NotWellFormed(const QString& readerText)
    {
        // QT_TRANSLATE_NOOP merely marks the texts for translation; the lookup happens below, when
        // a fault is described. The left column must match the Qt source strings letter for
        // letter, or the entry is never found.
        static const struct {
            const char* reader;
            const char* ours;
        } known[] = {
            { "Opening and ending tag mismatch.",
                QT_TRANSLATE_NOOP("vorlix::BaseFiles", "znacznik zamykający nie pasuje do otwierającego") },
            { "Extra content at end of document.",
                QT_TRANSLATE_NOOP("vorlix::BaseFiles", "za końcem dokumentu jest jeszcze treść") },
            { "Invalid XML character.", QT_TRANSLATE_NOOP("vorlix::BaseFiles", "niedozwolony znak") },
            { "Encountered incorrectly encoded content.",
                QT_TRANSLATE_NOOP("vorlix::BaseFiles", "tekst w błędnym kodowaniu") },
            { "Start tag expected.", QT_TRANSLATE_NOOP("vorlix::BaseFiles", "brak znacznika otwierającego") },
            { "Invalid XML name.",
                QT_TRANSLATE_NOOP("vorlix::BaseFiles", "błędna nazwa elementu lub atrybutu") },
        };
        for (const auto& k : known)
            if (readerText == QCoreApplication::translate("QXmlStream", k.reader))
                return QCoreApplication::translate("vorlix::BaseFiles", k.ours);
        // A complaint outside the table gets this general sentence; its exact wording still
        // reaches the user through fault.detail.
        return QCoreApplication::translate("vorlix::BaseFiles", "błędna budowa dokumentu XML");
    }

} // namespace

XmlFault DescribeXmlFault(const QXmlStreamReader& xml)
{
    XmlFault fault { int(xml.lineNumber()), {}, xml.errorString() };
    QString what;
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        what = QCoreApplication::translate(
            "vorlix::BaseFiles", "plik jest niekompletny, urywa się przed końcem dokumentu");
        break;
    case QXmlStreamReader::NotWellFormedError:
        what = NotWellFormed(fault.detail);
        break;
    case QXmlStreamReader::UnexpectedElementError:
        what = QCoreApplication::translate("vorlix::BaseFiles", "nieoczekiwany element");
        break;
    // The sentence moves into what before detail is cleared; kept in both, it would be shown
    // twice.
    case QXmlStreamReader::CustomError:
        // Raised by our own readers, in our words already.
        what = fault.detail;
        fault.detail.clear();
        break;
    // Takes the remaining codes, NoError included, so a reader without an error would be described
    // as a failed read too. That is why hasError() must hold before the call.
    default:
        what = QCoreApplication::translate("vorlix::BaseFiles", "błąd odczytu dokumentu XML");
        break;
    }
    fault.text = QStringLiteral("%1 (wiersz %2)").arg(what).arg(fault.line);
    return fault;
}

} // namespace vorlix

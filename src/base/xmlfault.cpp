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
        static const struct {
            const char* reader;
            const char* ours;
        } known[] = {
            { "Opening and ending tag mismatch.", "znacznik zamykający nie pasuje do otwierającego" },
            { "Extra content at end of document.", "za końcem dokumentu jest jeszcze treść" },
            { "Invalid XML character.", "niedozwolony znak" },
            { "Encountered incorrectly encoded content.", "tekst w błędnym kodowaniu" },
            { "Start tag expected.", "brak znacznika otwierającego" },
            { "Invalid XML name.", "błędna nazwa elementu lub atrybutu" },
        };
        for (const auto& k : known)
            if (readerText == QCoreApplication::translate("QXmlStream", k.reader))
                return QString::fromUtf8(k.ours);
        return QStringLiteral("błędna budowa dokumentu XML");
    }

} // namespace

XmlFault DescribeXmlFault(const QXmlStreamReader& xml)
{
    XmlFault fault { int(xml.lineNumber()), {}, xml.errorString() };
    QString what;
    switch (xml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        what = QStringLiteral("plik jest niekompletny, urywa się przed końcem dokumentu");
        break;
    case QXmlStreamReader::NotWellFormedError:
        what = NotWellFormed(fault.detail);
        break;
    case QXmlStreamReader::UnexpectedElementError:
        what = QStringLiteral("nieoczekiwany element");
        break;
    case QXmlStreamReader::CustomError:
        // Raised by our own readers, in our words already.
        what = fault.detail;
        fault.detail.clear();
        break;
    default:
        what = QStringLiteral("błąd odczytu dokumentu XML");
        break;
    }
    fault.text = QStringLiteral("%1 (wiersz %2)").arg(what).arg(fault.line);
    return fault;
}

} // namespace vorlix

#pragma once
// A fault the XML stream reader found, in the program's words: what is
// wrong and on which line. The reader's own text (English) is only the
// detail shown beneath.

#include <QString>

class QXmlStreamReader;

namespace vorlix
{

struct XmlFault {
    int line = 0;
    QString text; // e.g. "plik jest niekompletny, urywa się przed końcem dokumentu (wiersz 12)"
    QString detail; // the reader's text; empty for faults we raised ourselves
};

// For a reader whose hasError() is true.
XmlFault DescribeXmlFault(const QXmlStreamReader& xml);

} // namespace vorlix

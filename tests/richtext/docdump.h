#pragma once
// A normalised text picture of a QTextDocument: blocks, fragments and the
// formats the RTF reader and writer carry, so two documents compare as text.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace vorlix::test
{

QString dumpDocument(const QTextDocument& doc);
QByteArray readFixture(const QString& name);

} // namespace vorlix::test

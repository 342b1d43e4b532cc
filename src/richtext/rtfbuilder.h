#pragma once
// Turns what the reader found into a QTextDocument, or into plain text.

#include "rtfmodel.h"

class QTextDocument;

namespace vorlix
{

void buildDocument(const RtfModel& model, QTextDocument* doc);
QString plainTextOf(const RtfModel& model);

} // namespace vorlix

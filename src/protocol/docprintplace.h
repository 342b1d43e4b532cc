#pragma once
// Where an additional document prints (documents.type_id, notes.kind_id):
// -1 as the title page, 1 at the end, -2 under the tables, or a measurement
// kind under whose table it prints. The rich-text editor offers these as a
// list; the documents grid shows them by a short name.

#include <QString>
#include <QStringList>

namespace vorlix
{

using DocPrintPlace = int;

namespace DocPrintPlaces
{

    inline constexpr DocPrintPlace TitlePage = -1;
    inline constexpr DocPrintPlace AtEnd = 1;
    inline constexpr DocPrintPlace UnderTables = -2;
    // Index of the separator line in the list.
    inline constexpr int SeparatorIndex = 3;

    // The entries of the print-place list, index by index.
    QStringList entries();
    int count();
    // The code of a list entry; the separator, no entry (-1) and any index
    // out of range give 1.
    DocPrintPlace codeAt(int index);
    // The entry of a code; a code without one (0, 1 and unknown values)
    // gives the entry of 1.
    int indexOf(DocPrintPlace code);
    // True when the list has an entry of its own for the code.
    bool listed(DocPrintPlace code);
    // The short name the documents grid shows ("TYTUŁ", "KONIEC", "SWZ"...);
    // empty for codes without one.
    QString shortText(DocPrintPlace code);

} // namespace DocPrintPlaces

} // namespace vorlix

#pragma once
// The additional documents of an open protocol (its p_docs_client): the
// list's operations without the widgets, and the one gate through which an
// attached file's path is accepted or opened.

#include "protocol/docprintplace.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFile;

namespace vorlix
{

class TPData;

namespace Attachments
{

    enum class Check { Ok, Missing, NotAFile, WrongKind };

    // The kinds of file a document may carry (lower-case suffixes).
    const QStringList& Suffixes();
    // Ok only for an existing regular file (after links are followed) whose
    // suffix is one of Suffixes().
    Check CheckFile(const QString& path);
    // The user's message for a failed check; empty for Ok.
    QString Message(Check check, const QString& path);
    // Opens the file read-only, only when CheckFile passes. Nothing else in
    // the program hands an attachment path to the system.
    bool OpenForReading(const QString& path, QFile& file);

} // namespace Attachments

class TProtDocs
{
public:
    explicit TProtDocs(TPData& data);

    // The protocol's save; the editor puts its own in place (it writes its
    // notes editor first).
    std::function<bool()> Save;

    // Appends a rich-text document titled "Dokument dodatkowy #<n>" after
    // saving the protocol; false when the protocol may not be changed or the
    // row could not be posted (the message was shown).
    bool Add();
    // Appends the file as an attachment (print place 1) and says so. A path
    // that is not an existing file of the listed kinds is reported and
    // nothing is added.
    bool AddAttachment(const QString& path);
    // Deletes the current document (the dataset asks first).
    bool Remove();
    // Flips "print the title in the header" of the current document.
    bool ToggleNoPrint();
    // direction 1 up, 0 down.
    void Move(int direction);
    // Numbers the stored documents 0, 1, 2... in their order. Pending edits
    // are saved first; when that save fails nothing is re-read or changed.
    bool Sort();

    // What the rich-text editor gives back for the current document.
    struct Values {
        QString title;
        QString rtf;
        QString link;
        DocPrintPlace place = DocPrintPlaces::AtEnd;
    };
    Values Current() const;
    // Writes the values into the current row and posts it.
    bool Store(const Values& values);

private:
    bool Posted();

    TPData& m_data;
};

} // namespace vorlix

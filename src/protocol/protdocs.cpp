/*
 * Checks the paths of attached files and edits the additional documents held in TPData's
 * p_docs_client. A change first needs BeginProtocolEdit to succeed, then works on the current or
 * an appended row. Field edits finish in Posted, which stores the row or reports the failure and
 * cancels it. New documents are preceded by a save of the protocol, while sorting saves only when
 * something is pending. Adding an attachment and opening one both pass through the same path
 * check.
 */
#include "protdocs.h"

#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "shell/messages.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace vorlix
{

namespace Attachments
{

    // The list is built once and lives until the program ends, so callers may keep the reference.
    const QStringList& Suffixes()
    {
        static const QStringList list { QStringLiteral("pdr"), QStringLiteral("bmp"), QStringLiteral("jpg"),
            QStringLiteral("png"), QStringLiteral("pdf"), QStringLiteral("rtf") };
        return list;
    }

    Check CheckFile(const QString& path)
    {
        if (path.isEmpty())
            return Check::Missing;
        const QFileInfo info(path);
        if (!info.exists())
            return Check::Missing;
        // A link counts as the file it names; a folder, device or pipe never.
        const QFileInfo target(info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath());
        // canonicalFilePath is empty when a link cannot be resolved.
        if (target.filePath().isEmpty() || !target.exists())
            return Check::Missing;
        if (!target.isFile())
            return Check::NotAFile;
        // The link's own name and its target must both fit: photo.jpg pointing to notes.txt is
        // refused. Case does not matter, and only the part after the last dot counts.
        if (!Suffixes().contains(info.suffix().toLower()) || !Suffixes().contains(target.suffix().toLower()))
            return Check::WrongKind;
        return Check::Ok;
    }

    QString Message(Check check, const QString& path)
    {
        switch (check) {
        case Check::Ok:
            return {};
        case Check::Missing:
            return LoadStringOrDefault(92501, QStringLiteral("Nie znaleziono pliku załącznika:")) + "\n"
                + path;
        case Check::NotAFile:
            return LoadStringOrDefault(92502, QStringLiteral("Załącznik nie jest plikiem:")) + "\n" + path;
        case Check::WrongKind:
            return LoadStringOrDefault(92503,
                       QStringLiteral("Załącznikiem może być tylko rysunek, zdjęcie, dokument pdf lub rtf:"))
                + "\n" + path;
        }
        // Reached only by a value outside the enumeration; the switch has no default.
        return {};
    }

    bool OpenForReading(const QString& path, QFile& file)
    {
        if (CheckFile(path) != Check::Ok)
            return false;
        // A link is opened through the file it resolves to, not by its own name.
        file.setFileName(QFileInfo(path).canonicalFilePath());
        return file.open(QIODevice::ReadOnly);
    }

} // namespace Attachments

namespace
{

} // namespace

TProtDocs::TProtDocs(TPData& data)
    : m_data(data)
{
    // The default save captures this object, so a copy of it would still call through the first
    // one.
    Save = [this] { return m_data.SaveProtocol(); };
}

// True also when no edit was open. On failure the edit is thrown away, so the list is not left in
// edit mode; the message is read before Cancel.
bool TProtDocs::Posted()
{
    DataSet& docs = *m_data.p_docs_client;
    if (!docs.Editing() || docs.Post())
        return true;
    // A refusal by a handler left no text; a database failure did.
    if (!docs.LastError().isEmpty())
        Prompt::current().error(docs.LastError());
    docs.Cancel();
    return false;
}

bool TProtDocs::Add()
{
    Save();
    if (!m_data.BeginProtocolEdit())
        return false;
    DataSet& docs = *m_data.p_docs_client;
    try {
        if (!docs.Append())
            return false;
        docs.FieldByName(QStringLiteral("type_id")).SetValue(DocPrintPlaces::AtEnd);
        // The id is available before the row is posted. Its absolute value gives the number in the
        // title, so an id of -4 is titled with 4.
        const int id = docs.FieldByName(QStringLiteral("id")).AsInteger();
        docs.FieldByName(QStringLiteral("description"))
            .SetValue(LoadStr(20130) + QString::number(std::abs(id)));
    } catch (const DataSetError& e) {
        docs.Cancel();
        Prompt::current().error(e.message());
        return false;
    }
    return Posted();
}

bool TProtDocs::AddAttachment(const QString& path)
{
    // The path is checked before the save, so a refused file leaves the protocol untouched.
    const Attachments::Check check = Attachments::CheckFile(path);
    if (check != Attachments::Check::Ok) {
        Prompt::current().warning(Attachments::Message(check, path));
        return false;
    }
    Save();
    if (!m_data.BeginProtocolEdit())
        return false;
    DataSet& docs = *m_data.p_docs_client;
    const QFileInfo info(path);
    try {
        if (!docs.Append())
            return false;
        docs.FieldByName(QStringLiteral("type_id")).SetValue(DocPrintPlaces::AtEnd);
        // The absolute path keeps the link independent of the working directory. For scan.pdf the
        // description becomes "Załącznik scan.pdf".
        docs.FieldByName(QStringLiteral("link")).SetValue(info.absoluteFilePath());
        docs.FieldByName(QStringLiteral("description"))
            .SetValue(QStringLiteral("Załącznik ") + info.fileName()); // untranslated: the stored description
    } catch (const DataSetError& e) {
        docs.Cancel();
        Prompt::current().error(e.message());
        return false;
    }
    if (!Posted())
        return false;
    Prompt::current().information(LoadStrOfText("Załącznik został dodany do protokołu"));
    return true;
}

bool TProtDocs::Remove()
{
    DataSet& docs = *m_data.p_docs_client;
    if (docs.IsEmpty() || !m_data.BeginProtocolEdit())
        return false;
    if (docs.Editing())
        docs.Post();
    return docs.Delete();
}

bool TProtDocs::ToggleNoPrint()
{
    DataSet& docs = *m_data.p_docs_client;
    if (docs.IsEmpty() || !m_data.BeginProtocolEdit())
        return false;
    try {
        if (!docs.Editing() && !docs.Edit())
            return false;
        Field& noprint = docs.FieldByName(QStringLiteral("noprint"));
        // Turns 0 into 1 and 1 into 0.
        noprint.SetValue(1 - noprint.AsInteger());
    } catch (const DataSetError& e) {
        docs.Cancel();
        Prompt::current().error(e.message());
        return false;
    }
    return Posted();
}

void TProtDocs::Move(int direction)
{
    DataSet& docs = *m_data.p_docs_client;
    if (docs.IsEmpty() || !m_data.BeginProtocolEdit())
        return;
    // An open edit is posted before the move; if that is refused, the row stays in edit mode and
    // nothing moves.
    if (docs.Editing() && !docs.Post())
        return;
    m_data.DataProt().MoveRecord(docs, direction, { QStringLiteral("sort") }, QStringLiteral("id"));
}

bool TProtDocs::Sort()
{
    DataSet& docs = *m_data.p_docs_client;
    if (!docs.Active())
        return false;
    if (docs.Editing() && !docs.Post())
        return false;
    // Re-reading drops what is not stored yet: store it first, and stop when
    // that fails so nothing is lost.
    bool pending = false;
    // Looks at all the datasets TPData lists, not just the documents, and counts an edit still
    // open as pending.
    for (SqlDataSet* ds : m_data.DataSets())
        pending = pending || (ds->Active() && (ds->Editing() || ds->ChangeCount() > 0));
    if (pending && !Save())
        return false;
    if (!m_data.BeginProtocolEdit())
        return false;
    docs.DisableControls();
    // The destructor turns the controls back on at each return below, including the failing ones.
    struct Enable {
        DataSet& ds;
        ~Enable() { ds.EnableControls(); }
    } enable { docs };
    // The stored order is read afresh, and the numbers below follow it.
    if (!m_data.DataProt().ReopenAndLocate(docs, QStringLiteral("id")))
        return false;
    const int current = docs.IsEmpty() ? 0 : docs.FieldByName(QStringLiteral("id")).AsInteger();
    // The positions are collected before any row is written, so the numbering does not depend on
    // what a post does to the order or the cursor.
    std::vector<DataSet::Bookmark> order;
    for (docs.First(); !docs.Eof(); docs.Next())
        order.push_back(docs.GetBookmark());
    int sort = 0;
    for (DataSet::Bookmark mark : order) {
        if (!docs.GotoBookmark(mark) || !docs.Edit())
            continue;
        // The counter advances only for rows that could be edited: if the second of three is
        // skipped, the others get 0 and 1, without a gap.
        docs.FieldByName(QStringLiteral("sort")).SetValue(sort++);
        if (!Posted())
            return false;
    }
    // 0 means the list was empty and there is no row to return to.
    if (current != 0)
        docs.Locate(QStringLiteral("id"), current);
    return true;
}

TProtDocs::Values TProtDocs::Current() const
{
    const DataSet& docs = *m_data.p_docs_client;
    Values v;
    // Without a current document the caller gets empty texts and the place AtEnd.
    if (!docs.Active() || docs.IsEmpty())
        return v;
    v.title = docs.FieldByName(QStringLiteral("description")).AsString();
    v.rtf = docs.FieldByName(QStringLiteral("details")).AsString();
    v.link = docs.FieldByName(QStringLiteral("link")).AsString();
    v.place = docs.FieldByName(QStringLiteral("type_id")).AsInteger();
    return v;
}

bool TProtDocs::Store(const Values& values)
{
    DataSet& docs = *m_data.p_docs_client;
    if (docs.IsEmpty() || !m_data.BeginProtocolEdit())
        return false;
    try {
        if (!docs.Editing() && !docs.Edit())
            return false;
        // A longer title is cut to its first 255 characters; the other values are passed on whole.
        docs.FieldByName(QStringLiteral("description")).SetValue(values.title.left(255));
        docs.FieldByName(QStringLiteral("details")).SetValue(values.rtf);
        docs.FieldByName(QStringLiteral("link")).SetValue(values.link);
        docs.FieldByName(QStringLiteral("type_id")).SetValue(values.place);
    } catch (const DataSetError& e) {
        docs.Cancel();
        Prompt::current().error(e.message());
        return false;
    }
    return Posted();
}

} // namespace vorlix

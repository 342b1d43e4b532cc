/*
 * Sorts files by the text after the last point of their name. One path turns a file name into the
 * action that the main window takes for it, through a fixed table. The other picks the database
 * file out of the command line. Both only look at the path text and do not test whether the file
 * exists.
 */
#include "shell/filedispatch.h"

#include <QFileInfo>

#include <array>

namespace vorlix
{

namespace
{

    struct ExtensionEntry {
        const char* extension;
        FileAction action;
    };

    // The extensions must be in lower case with their point, since they are compared with a
    // lowered one. The count is written out, so a new row needs it raised.
    constexpr std::array<ExtensionEntry, 14> Extensions { {
        { ".mxml", FileAction::ImportProtocol },
        { ".xml", FileAction::ImportProtocol },
        { ".mdb", FileAction::SwitchDatabase },
        { ".padfx", FileAction::ImportTransfer },
        { ".csv", FileAction::ImportTransfer },
        { ".txt", FileAction::ImportTransfer },
        { ".ser", FileAction::ImportTransfer },
        { ".xls", FileAction::ImportTransfer },
        { ".zst", FileAction::ImportTransfer },
        { ".sdf", FileAction::BenningImport },
        { ".jpg", FileAction::Attachment },
        { ".pdr", FileAction::Attachment },
        { ".pdf", FileAction::Attachment },
        { "", FileAction::Refuse },
    } };

    // The text from the last point of the file name on; empty without one.
    QString ExtensionOf(const QString& path)
    {
        // The folder part goes first, so a point in a folder name is not taken for an extension;
        // "a.b/report" has none, "data.tar.zst" gives ".zst".
        const QString name = QFileInfo(path).fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? QString() : name.mid(dot);
    }

} // namespace

FileAction FileActionOf(const QString& path)
{
    const QString extension = ExtensionOf(path).toLower();
    if (extension.isEmpty())
        return FileAction::Refuse;
    for (const ExtensionEntry& entry : Extensions)
        if (extension == QLatin1String(entry.extension))
            return entry.action;
    return FileAction::Refuse;
}

QString DatabaseArgumentOf(const QStringList& arguments)
{
    QString path;
    // No break here: a later match overwrites an earlier one.
    for (const QString& argument : arguments)
        if (ExtensionOf(argument) == QLatin1String(".mdb"))
            path = QFileInfo(argument).absoluteFilePath();
    return path;
}

} // namespace vorlix

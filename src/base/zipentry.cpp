/*
 * Fetches one archive entry through the reader child and turns each way it can fail into a message
 * for the user. The path is checked first, then the child's status, then the shape of its answer;
 * *bytes is filled after all three have passed and is empty otherwise.
 */
#include "base/zipentry.h"

#include "base/readerframe.h"
#include "base/readerprocess.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vorlix
{

bool ReadArchiveEntry(
    const QString& archivePath, const QString& entryName, QByteArray* bytes, QString* error, qint64 maxBytes)
{
    bytes->clear();
    error->clear();
    const QString name = QFileInfo(archivePath).fileName();
    // Checked before the child is started, so a wrong path gets its own message, with the full
    // path; the messages about the archive's content give the file name alone.
    if (!QFileInfo(archivePath).isFile()) {
        *error = QStringLiteral("Nie znaleziono pliku %1").arg(archivePath);
        return false;
    }
    ReaderLimits limits;
    // Leaves room for what surrounds the entry in the output: at the default limit 268435456 +
    // 1024 = 268436480 bytes, so an entry of exactly maxBytes is not cut off by the output limit.
    limits.maxOutputBytes = maxBytes + 1024;
    const ReaderOutput out = RunReader(
        QStringLiteral("zipentry"), archivePath, { entryName, QString::number(maxBytes) }, limits);
    const QString damaged = QCoreApplication::translate(
        "vorlix::BaseFiles", "Plik %1 nie jest archiwum ZIP lub jest uszkodzony.")
                                .arg(name);
    switch (out.status) {
    case ReaderOutput::NoReader:
        *error = ReaderNotStartedText();
        return false;
    case ReaderOutput::Damaged:
        *error = damaged;
        return false;
    // Codes not listed here count as damage. The size in the message is a whole division:
    // 268435456 bytes give 256 MB, a limit under 1 MB would read as 0.
    case ReaderOutput::Problem:
        if (out.problem == QLatin1String(readerframe::NoEntry))
            *error = QCoreApplication::translate("vorlix::BaseFiles", "Archiwum %1 nie zawiera pliku \"%2\".")
                         .arg(name, entryName);
        else if (out.problem == QLatin1String(readerframe::TooLarge))
            *error = QCoreApplication::translate(
                "vorlix::BaseFiles", "Plik \"%1\" w archiwum %2 jest za duży (ponad %3 MB).")
                         .arg(entryName, name)
                         .arg(maxBytes / (1024 * 1024));
        else if (out.problem == QLatin1String(readerframe::BadEntry))
            *error = QCoreApplication::translate("vorlix::BaseFiles",
                "Nie można rozpakować pliku \"%1\" z archiwum %2: archiwum jest uszkodzone.")
                         .arg(entryName, name);
        else
            *error = damaged;
        return false;
    case ReaderOutput::Ok:
        break;
    }
    // A good answer is one row with one field that starts with the BytesCell mark, which mid(1)
    // then removes. An entry of length 0 arrives as the mark alone and succeeds, so tell failure
    // by the return value, not by empty bytes.
    if (out.rows.size() != 1 || out.rows.front().fields.size() != 1
        || !out.rows.front().fields.front().startsWith(readerframe::BytesCell)) {
        *error = damaged;
        return false;
    }
    *bytes = out.rows.front().fields.front().mid(1);
    return true;
}

} // namespace vorlix

// The title-page and end documents of a protocol, the meters' and
// performers' certificates, and the picture files their links stand for.

#include "printout/fastform.h"
#include "printout/pdfdocform.h"
#include "printout/reportscript.h"

#include "database/database.h"
#include "reportengine/officeconverter.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vorlix::printout
{

using namespace report;

namespace
{

    struct CertificateSource {
        const char* title;
        const char* sql;
    };

    // A certificate prints unless the protocol's row says 1; an empty mark
    // is no "yes" either.
    // untranslated from here: titles go through the catalogue where listed
    const CertificateSource Certificates[] = {
        { "Certyfikaty mierników",
            "SELECT meters.leg_doc FROM meters INNER JOIN p_meters ON meters.id = p_meters.meter_id"
            " WHERE p_meters.p_id = :prot AND meters.leg_doc IS NOT NULL AND p_meters.p_leg_print <> 1"
            " ORDER BY p_meters.meter_id, p_meters.id" },
        { "Świadectwa wykonawców",
            "SELECT users.leg_doc FROM users INNER JOIN p_users ON users.id = p_users.user_id"
            " WHERE p_users.p_id = :prot AND users.leg_doc IS NOT NULL AND p_users.p_leg_print <> 1"
            " ORDER BY p_users.user_id, p_users.id" },
    };
    // untranslated to here

} // namespace

QString TFastForm::StripSymbolPrefix(const QString& text)
{
    const int at = text.indexOf(QLatin1String(" - "));
    return at < 0 ? text : text.mid(at + 3);
}

QString TFastForm::TempFolder()
{
    if (!m_tempDir) {
        m_tempDir = std::make_unique<QTemporaryDir>();
        if (!m_tempDir->isValid())
            AddRunError(
                LoadStrOfText("Nie można utworzyć folderu plików tymczasowych: ") + m_tempDir->errorString());
    }
    return m_tempDir->path();
}

QString TFastForm::NewTempBase()
{
    return QStringLiteral("tmp%1").arg(++m_tempSeq);
}

void TFastForm::AddRunError(const QString& text)
{
    if (!RunErrors.contains(text))
        RunErrors << text;
}

void TFastForm::addNotice(const QString& text, QStringList& files)
{
    const QString name = TempFolder() + QLatin1Char('/') + NewTempBase() + QStringLiteral(".jpeg");
    const WordedImage notice = noticePicture(text);
    if (!notice.image.save(name, "JPEG"))
        return;
    m_pictures.insert(name, notice);
    TempFiles << name;
    files << name;
}

QString ResolveAttachmentPath(const QString& fileName, const QString& imagesDir)
{
    if (fileName.isEmpty())
        return {};
    if (QFileInfo::exists(fileName))
        return fileName;
    // Stored paths may come from Windows: either separator ends the folder part.
    const qsizetype cut
        = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = fileName.mid(cut + 1);
    if (name.isEmpty() || imagesDir.isEmpty())
        return {};
    const QString candidate = QDir(imagesDir).filePath(name);
    return QFileInfo::exists(candidate) ? candidate : QString();
}

void TFastForm::ResolveAttachmentFiles(const QString& link, QStringList& files)
{
    files.clear();
    if (link.isEmpty())
        return;
    // Only ";" separates: spaces belong to the names, and an empty piece is
    // an entry that prints no picture.
    for (const QString& stored : link.split(QLatin1Char(';'))) {
        const QString found = ResolveAttachmentPath(stored, m_settings.ImagesFilesDir);
        QString entry = found.isEmpty() ? stored : found;
        QString ext = QFileInfo(entry).suffix().toLower();
        if (ext == QLatin1String("doc")) {
            // A Word document prints as the PDF the office program makes of it.
            const OfficeConverter::Result pdf = m_engine
                ? WordDocumentAsPdf(*m_engine, services(), entry)
                : OfficeConverter::shared().toPdf(entry, {}, CatalogueText());
            if (pdf.stopped)
                return; // Esc: the run ends, nothing more to list
            if (!pdf.error.isEmpty()) {
                addNotice(pdf.error, files);
                AddRunError(pdf.error);
                continue;
            }
            entry = pdf.pdf;
            ext = QStringLiteral("pdf");
        }
        if (ext == QLatin1String("pdf")) {
            TPdfDocForm pdf(TempFolder(), NewTempBase());
            pdf.Pictures = &m_pictures;
            QStringList pages;
            // A missing file still takes its page, so the gap is seen on paper.
            if (!pdf.RenderPagesToJpeg(entry, pages))
                addNotice(pdf.Error, files);
            TempFiles << pages;
            files << pages;
            for (const QString& page : pdf.Landscape)
                m_landscapePages.insert(page);
            if (!pdf.Error.isEmpty())
                AddRunError(pdf.Error);
        } else if (entry.isEmpty() || isPictureFile(entry)) {
            // A picture as it is; read only as a picture, never opened elsewhere.
            // One that is not there prints a notice in its place (before print), told here once.
            if (!entry.isEmpty() && !QFileInfo::exists(entry))
                AddRunError(notPrintedText(entry, NotPrinted::Missing, CatalogueText()));
            files << entry;
        } else {
            // A drawing, a ".docx" or a file of no kind printed gives no
            // picture: its page says so rather than stand empty.
            const QString why = notPrintedText(entry,
                QFileInfo::exists(entry) ? NotPrinted::Unsupported : NotPrinted::Missing, CatalogueText());
            addNotice(why, files);
            AddRunError(why);
        }
    }
}

void TFastForm::FillDocumentRows(MemoryDataset& list, int protocolId, int place)
{
    const QSqlDatabase db = m_dataProt.Connection();
    int sort = 0;
    auto failed = [this](const QSqlQuery& q) {
        AddRunError(LoadStrOfText("Nie można odczytać dokumentów protokołu: ") + q.lastError().text());
    };

    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT description, link, details, noprint FROM documents"
                             " WHERE prot_id = :prot AND type_id = :place ORDER BY sort, id"));
    q.bindValue(QStringLiteral(":prot"), protocolId);
    q.bindValue(QStringLiteral(":place"), place);
    if (!q.exec()) {
        failed(q);
        return;
    }
    QStringList files;
    auto stopped = [this] { return m_engine && m_engine->stopped(); };
    while (q.next() && !stopped()) {
        const QString title = q.value(0).toString();
        const QString details = q.value(2).toString();
        ResolveAttachmentFiles(q.value(1).toString(), files);
        // A document without files still gives its one page.
        for (int i = 0; i == 0 || i < files.size(); ++i) {
            const QString link = i < files.size() ? files[i] : QString();
            if (i == 0)
                AppendDocumentRow(list, sort++, title, link, details, q.value(3).toInt(), 0);
            else
                AppendDocumentRow(list, sort++, title, link, details, 1, 1);
        }
    }
    if (place != 1)
        return;

    for (const CertificateSource& source : Certificates) {
        QSqlQuery c(db);
        c.setForwardOnly(true);
        c.prepare(QString::fromLatin1(source.sql));
        c.bindValue(QStringLiteral(":prot"), protocolId);
        if (!c.exec()) {
            failed(c);
            return;
        }
        // One contents line for all certificates of a kind.
        bool first = true;
        while (c.next() && !stopped()) {
            ResolveAttachmentFiles(c.value(0).toString(), files);
            for (const QString& file : std::as_const(files)) {
                AppendDocumentRow(
                    list, sort++, LoadStrOfText(source.title), file, QString(), first ? 0 : 1, 1);
                first = false;
            }
        }
    }

    EndDocumentsToc.clear();
    for (list.first(); !list.eof(); list.next()) {
        if (list.value(QStringLiteral("noprint_toc")).value_or(QVariant()).toString() == QLatin1String("1"))
            continue;
        if (!EndDocumentsToc.isEmpty())
            EndDocumentsToc += QLatin1Char('\n');
        EndDocumentsToc += list.value(QStringLiteral("title")).value_or(QVariant()).toString();
    }
    list.first();
}

} // namespace vorlix::printout

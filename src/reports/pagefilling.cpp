/*
 * Fills a report's named objects just before each prints. InstallPageFilling hangs one shared
 * PageFilling on the form as its handler; the engine then passes objects to BeforePrint, which
 * offers each first to fillText and, if that declines the name, to fillAttachment. The free
 * functions work out texts and titles from data and settings without touching a view, while the
 * members put the results into memo, rich, document and picture views. Attachment rules read the
 * current row of a dataset, so the same object can be shown for one row and hidden for the next.
 * Failures are collected as run errors and do not stop the report.
 */
#include "reports/pagefilling.h"

#include "database/database.h"
#include "printout/fastform.h"
#include "printout/reportscript.h"
#include "reportengine/documentpages.h"
#include "reportengine/engine.h"
#include "reportengine/valuetext.h"
#include "reports/datareport.h"
#include "reports/kindpages.h"
#include "reports/reportsform.h"
#include "reports/reportvariables.h"
#include "shell/messages.h"
#include "shell/settings.h"
#include "shell/tableslots.h"

#include <QFileInfo>
#include <QImageReader>

#include <stdexcept>

namespace vorlix::reports
{

using namespace report;

namespace
{

    const QString CrLf = QStringLiteral("\r\n");

    // Null and empty text become the same here, so callers need only test isEmpty().
    QString storedText(const QVariant& v)
    {
        return v.isNull() ? QString() : v.toString();
    }

    // A field of the view's current row; a missing field is a failure of the rule.
    QVariant field(ReportDataset& view, const QString& name)
    {
        // A field that is missing differs from one that holds null: the first throws and reaches
        // the run errors through BeforePrint, the second is returned and reads as empty text
        // through storedText.
        const auto v = view.value(name);
        if (!v)
            throw std::runtime_error(
                QStringLiteral("Pole %1 nie istnieje w %2").arg(name, view.name()).toStdString());
        return *v;
    }

    // The extension from the last dot, in lower case.
    QString extension(const QString& file)
    {
        // The dot is part of the result, so callers compare with ".pdf", not "pdf": "Plan.PDF"
        // gives ".pdf", and a name without a dot gives empty text.
        const int dot = file.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? QString() : file.mid(dot).toLower();
    }

    // The report dataset an object shows: its own, else its band's.
    QString datasetOf(const View& v)
    {
        return v.dataSet.isEmpty() && v.band() ? v.band()->dataSetName : v.dataSet;
    }

    void showNotice(PictureView& pic, const QString& text)
    {
        // The image and its words come from the same notice and are replaced together; picture()
        // resets the words again when a real picture follows.
        WordedImage n = noticePicture(text);
        pic.image = std::move(n.image);
        pic.words = std::move(n.words);
    }

    // Whole names are compared, case included, so "UserLogoMemo2" does not match "UserLogoMemo".
    bool oneOf(const QString& name, std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            if (name == QLatin1String(n))
                return true;
        return false;
    }

    // The list is built on first use and then stays unchanged, which lets TestStandardTexts hand
    // out pointers into it. Its strings are UTF-8 bytes, so Polish letters need fromUtf8 wherever
    // a QString is made of them directly.
    const std::vector<StandardTexts>& standards()
    {
        // untranslated from here: printed through the catalogue
        static const std::vector<StandardTexts> list {
            { "PN-EN 60974-4", "Badanie sprzętu do spawania łukowego", "Badanie sprzętu do spawania łukowego",
                "Wyniki z badania sprzętu do spawania łukowego" },
            { "VDE 0751-1", "Badania urządzeń medycznych", "Badanie urządzeń medycznych",
                "Wyniki z badania urządzeń medycznych" },
            { "VDE 0701-0702", "Badania urządzeń przenośnych", "Badanie urządzeń przenośnych",
                "Wyniki z badania urządzeń przenośnych" },
        };
        // untranslated to here
        return list;
    }

    // The user's own foots by rich view, in the slots of the settings.
    const QHash<QString, TableSlot>& footSlots()
    {
        using S = TableSlot;
        // The slot cannot be worked out from the view's name: SSWFooterRich belongs to SWZ,
        // TOOLSFooterRich to ENARZ and RIUFooterRich to RIURZ. A new rich view therefore needs its
        // own entry, or fillText does not know its name.
        static const QHash<QString, TableSlot> table {
            { QStringLiteral("INSPFooterRich"), S::INSP },
            { QStringLiteral("SSWFooterRich"), S::SWZ },
            { QStringLiteral("SWZLFooterRich"), S::SWZL },
            { QStringLiteral("RCDFooterRich"), S::RCD },
            { QStringLiteral("KABLEFooterRich"), S::KABLE },
            { QStringLiteral("PNKFooterRich"), S::PNK },
            { QStringLiteral("RIUFooterRich"), S::RIURZ },
            { QStringLiteral("RITNSFooterRich"), S::RITNS },
            { QStringLiteral("RITNCFooterRich"), S::RITNC },
            { QStringLiteral("RIZWARTEFooterRich"), S::RIZWARTE },
            { QStringLiteral("RIPODLOGCFooterRich"), S::RIPODLOG },
            { QStringLiteral("ODGRFooterRich"), S::ODGR },
            { QStringLiteral("UZIOMFooterRich"), S::UZIOM },
            { QStringLiteral("RLOFooterRich"), S::RLO },
            { QStringLiteral("OSWFooterRich"), S::OSW },
            { QStringLiteral("TOOLSFooterRich"), S::ENARZ },
            { QStringLiteral("SPAWFooterRich"), S::SPAW },
            { QStringLiteral("POCHRFooterRich"), S::POCHR },
            { QStringLiteral("ODBRCDFooterRich"), S::ODBRCD },
            { QStringLiteral("LANFooterRich"), S::LAN },
            { QStringLiteral("RWEZYFooterRich"), S::RWEZY },
            { QStringLiteral("PATFooterRich"), S::PAT },
            { QStringLiteral("PPEFooterRich"), S::PPE },
            { QStringLiteral("OSWTFooterRich"), S::OSWT },
            { QStringLiteral("OSWLFooterRich"), S::OSWL },
        };
        return table;
    }

} // namespace

// A break goes in only after text that is already there, so the memo does not open with an empty
// line. User line "A", header line "B", firm "C" and object "D" give four lines A, B, C, D; with
// the user line empty the text starts at "B".
QString HeaderMemoText(const TSettings& s, const QString& customerFirm, const QString& objectDescription)
{
    QString text = s.HeaderLineUser;
    if (!text.isEmpty())
        text += CrLf;
    text += s.HeaderLine;
    if (s.CustomerMemoHeaderPrint) {
        if (!text.isEmpty())
            text += CrLf;
        text += customerFirm + CrLf + objectDescription;
    }
    return text;
}

const StandardTexts* TestStandardTexts(const TDataReport& data)
{
    // Both the object's id and its type must be positive before its standard counts; otherwise the
    // standard's name is not even looked at.
    if (data.ObjectId <= 0 || data.ObjectType <= 0)
        return nullptr;
    for (const StandardTexts& s : standards())
        if (data.TestStandard == QString::fromUtf8(s.standard))
            return &s;
    return nullptr;
}

// A general protocol, kind_id 1, is settled before the test standard is looked at, so a standard's
// text cannot replace the kind list.
std::optional<QString> ProtKindText(const TDataReport& data, const TSettings& s, bool* general)
{
    const QVariant kind = data.HeaderValue(QStringLiteral("kind_id"));
    const bool isGeneral = !kind.isNull() && kind.toInt() == 1;
    // Set before any return, so the caller knows the alignment even when the result is null.
    if (general)
        *general = isGeneral;
    if (isGeneral)
        return QStringLiteral("<B>")
            + LoadStrOfText(data.DataProt().GetKindDescription(1, QStringLiteral("Zuzozad elektryczne")))
            + QStringLiteral("</B>") + KindsDescriptionText(data, s);
    if (const StandardTexts* st = TestStandardTexts(data))
        return LoadStrOfText(st->frontPage);
    return std::nullopt;
}

// Every line begins with its break instead of ending with one, so the result can be appended
// straight to a memo's text, and no documents give empty text.
QString EndDocumentLines(const std::vector<std::pair<QString, QVariant>>& docs)
{
    QString lines;
    for (const auto& [description, noprint] : docs) {
        // Null, blank and "0" all mean that the document is listed; any other text, such as "1",
        // leaves it out.
        const QString flag = storedText(noprint).trimmed();
        if (!flag.isEmpty() && flag != QLatin1String("0"))
            continue;
        lines += QStringLiteral("\n    - ") + description;
    }
    return lines;
}

std::optional<QString> RcdUnitText(const QString& memoName, const TSettings& s)
{
    // Two memos share the current's unit, which has a setting of its own, apart from the time's.
    // In both settings 0 picks the base unit and any other value the thousandth.
    if (memoName == QLatin1String("RCDUnitsIdnMemo") || memoName == QLatin1String("RCDUnitsIdMemo"))
        return s.RCDIdUnit == 0 ? QStringLiteral("[A]") : QStringLiteral("[mA]");
    if (memoName == QLatin1String("RCDUnitstdMemo"))
        return s.RCDtdUnit == 0 ? QStringLiteral("[s]") : QStringLiteral("[ms]");
    return std::nullopt;
}

int KindOfCaptionMemo(const QString& memoName)
{
    for (const KindPage& p : KindPages())
        if (memoName == QLatin1String(p.caption))
            return p.kind;
    // fillText uses the result as its condition, so 0 reads as "not a caption" and the search goes
    // on to the foots.
    return 0;
}

// The special cases come before the user's general title. Kind 2 with net_id 5 takes the title
// kept in the RIIT slot; kind 22 takes its standard's caption, but falls through to the title from
// the settings when no standard matches.
QString KindTableTitle(int kind, const TDataReport& data, const TSettings& s)
{
    if (kind == 2 && data.HeaderValue(QStringLiteral("net_id")).toInt() == 5)
        return s.TableTitles[size_t(slotIndex(TableSlot::RIIT))];
    if (kind == 22)
        if (const StandardTexts* st = TestStandardTexts(data))
            return QString::fromUtf8(st->caption);
    return s.TableTitleOfKind(kind);
}

// Null has two meanings here, an unknown view or a foot that is empty or switched off; fillText
// tells them apart by asking footSlots() first.
std::optional<QByteArray> CustomTableFoot(const QString& richName, const TSettings& s)
{
    const auto it = footSlots().constFind(richName);
    if (it == footSlots().constEnd())
        return std::nullopt;
    // One index serves both arrays: the stored foot and its switch lie at the same slot number.
    const size_t i = size_t(slotIndex(*it));
    if (s.TableFoots[i].isEmpty() || !s.TableFootCustom[i])
        return std::nullopt;
    return s.TableFoots[i];
}

bool PictureIsFitted(int pixelWidth, bool alwaysFitted)
{
    // The limit itself is not fitted: 500 px keeps its own size, 501 px is fitted. A stamp is
    // fitted at any width.
    return alwaysFitted || pixelWidth > 500;
}

// These are references into the form, not copies, so the form must outlive this object, and
// settings changed later are seen at the next print.
PageFilling::PageFilling(TReportsForm& form)
    : m_form(form)
    , m_data(form.DataReport)
    , m_settings(form.Settings())
{
}

void PageFilling::notice(const QString& text)
{
    m_form.AddRunError(text);
}

// Only the document lines depend on the data. The names in m_unfilled stay, because whether a rule
// takes a name does not change between preparations.
void PageFilling::reset()
{
    m_endDocuments.reset();
}

void PageFilling::BeforePrint(Engine& e, ReportObject& obj)
{
    // Table cells print on every row: once known unfilled, an object is passed by its mark.
    if (obj.handlerMark == Unfilled)
        return;
    // The mark lies on one object, the set on a name: another object with a known unfilled name is
    // marked here without going through the rules again.
    if (obj.name().isEmpty() || m_unfilled.contains(obj.name())) {
        obj.handlerMark = Unfilled;
        return;
    }
    // A rule that throws leaves its object unmarked, so the object is tried again at its next
    // print, and the report goes on with the run error noted.
    try {
        // Each rule goes by the name alone, so a name that none takes never will.
        if (!fillText(e, obj) && !fillAttachment(e, obj)) {
            m_unfilled.insert(obj.name());
            obj.handlerMark = Unfilled;
        }
    } catch (const std::exception& ex) {
        notice(LoadStrOfText("Błąd raportowania:  ") + QString::fromStdString(ex.what()));
    }
}

// The text is built at the first call and kept until reset(), so several kind memos in one
// preparation walk the rows once.
QString PageFilling::endDocuments()
{
    if (!m_endDocuments) {
        // A copy of the rows: the pictures page walks the view itself later.
        std::vector<std::pair<QString, QVariant>> rows;
        ReportDataset& view = m_data.prot_view_docs_lastpage;
        // The position is kept because other rules read the current row of this same view.
        const int at = view.recNo();
        for (view.first(); !view.eof(); view.next())
            rows.emplace_back(storedText(field(view, QStringLiteral("description"))),
                field(view, QStringLiteral("noprint")));
        // The row is found again by counting from the first. Record numbers start at 1 here: for
        // at = 3 the loop runs for i = 1 and 2, two steps on from row 1. For 0 or 1 the view stays
        // on its first row.
        view.first();
        for (int i = 1; i < at && !view.eof(); ++i)
            view.next();
        m_endDocuments = EndDocumentLines(rows);
    }
    return *m_endDocuments;
}

// True means that the name belongs to a rule, not that something was filled. An object of another
// type, or one left as it was, still returns true, since false from both fill methods would mark
// the name as unfilled for good.
bool PageFilling::fillText(Engine& e, ReportObject& obj)
{
    const QString& name = obj.name();
    // The prefix is tested first so that the many other names, table cells above all, skip the
    // eight comparisons.
    if (name.startsWith(QLatin1String("UserLogoMemo"))
        && oneOf(name,
            { "UserLogoMemo_PageFrontComplete", "UserLogoMemo_PageFront", "UserLogoMemo",
                "UserLogoMemo_PageLast", "UserLogoMemo_PageMeas", "UserLogoMemo_PagePictures",
                "UserLogoMemo_PageCerts", "UserLogoMemo_PageMetersCerts" })) {
        if (auto* m = dynamic_cast<MemoView*>(&obj))
            m->text
                = HeaderMemoText(m_settings, storedText(m_data.HeaderValue(QStringLiteral("customer_firm"))),
                    storedText(m_data.HeaderValue(QStringLiteral("object_description"))));
        return true;
    }
    if (name.startsWith(QLatin1String("UserLogoPicture"))
        && oneOf(name,
            { "UserLogoPicture_PageFrontComplete", "UserLogoPicture_PageFront", "UserLogoPicture",
                "UserLogoPicture_PageLast", "UserLogoPicture_PageMeas", "UserLogoPicture_PagePictures",
                "UserLogoPicture_PageCerts", "UserLogoPicture_PageMetersCerts" })) {
        auto* p = dynamic_cast<PictureView*>(&obj);
        if (!p)
            return true;
        p->height = 60;
        p->width = 120;
        p->stretched = true;
        p->keepAspect = !m_settings.LogoScale;
        // With the logo switched off the object is hidden and its height cut from 60 to 0.4, and
        // the file is not touched.
        if (!m_settings.LogoView) {
            p->height = 0.4;
            p->visible = false;
            return true;
        }
        p->visible = true;
        // The file is read only while the view holds no image, so a loaded logo is not read again.
        // A file that does not exist passes without a message; one that exists but cannot be read
        // is reported.
        if (QFileInfo::exists(m_settings.LogoFile) && p->image.isNull()
            && !p->loadFromFile(m_settings.LogoFile))
            notice(LoadStrOfText("Nie można wczytać logo z pliku %1").arg(m_settings.LogoFile));
        return true;
    }
    if (oneOf(name, { "ProtKindMemo", "ProtKindMemo_PageFrontComplete", "ProtKindMemo_PageFront" })) {
        auto* m = dynamic_cast<MemoView*>(&obj);
        if (!m)
            return true;
        bool general = false;
        const std::optional<QString> text = ProtKindText(m_data, m_settings, &general);
        // The alignment is set even when no text comes back: left for the kind list of a general
        // protocol, centred for the rest.
        m->hAlign = general ? HAlign::Left : HAlign::Center;
        if (text)
            m->text = *text;
        // The documents follow whichever text stands in the memo, the one just set or, when
        // ProtKindText gave null, the template's own.
        m->text += endDocuments();
        return true;
    }
    if (oneOf(name, { "ConditionsMemo", "ConditionsMemo_FrontPage", "ConditionsMemo_FrontPageComplete" })) {
        if (auto* m = dynamic_cast<MemoView*>(&obj))
            m->text = m_data.BuildConditionsText();
        return true;
    }
    if (const auto unit = RcdUnitText(name, m_settings)) {
        if (auto* m = dynamic_cast<MemoView*>(&obj))
            m->text = *unit;
        return true;
    }
    if (const int kind = KindOfCaptionMemo(name)) {
        m_form.SetKindTableCaption(
            dynamic_cast<MemoView*>(&obj), KindTableTitle(kind, m_data, m_settings), kind);
        return true;
    }
    // The name is looked up here because CustomTableFoot also gives null for a foot that is merely
    // switched off. Such a view keeps the template's foot and still counts as known.
    if (footSlots().contains(name)) {
        if (auto* rich = dynamic_cast<RichView*>(&obj))
            if (const auto foot = CustomTableFoot(name, m_settings))
                rich->loadRtf(*foot);
        return true;
    }
    Q_UNUSED(e);
    return false;
}

// The answer means the same as in fillText. Visibility is set anew at each call, as one object
// serves row after row.
bool PageFilling::fillAttachment(Engine& e, ReportObject& obj)
{
    const QString& name = obj.name();
    if (name == QLatin1String("Rich_PagePictures") || name == QLatin1String("Rich_PageMeas")) {
        ReportDataset& view = name == QLatin1String("Rich_PagePictures") ? m_data.prot_view_docs_lastpage
                                                                         : m_data.prot_view_docs_measpage;
        obj.visible = !storedText(field(view, QStringLiteral("details"))).isEmpty();
        return true;
    }
    if (name == QLatin1String("Rtf_PagePictures")) {
        // Hidden first, so a row without a file, or with one of another type, leaves by the early
        // return with nothing showing.
        obj.visible = false;
        const QString file = storedText(field(m_data.prot_view_docs_lastpage, QStringLiteral("link")));
        if (file.isEmpty() || extension(file) != QLatin1String(".rtf"))
            return true;
        obj.visible = true;
        if (auto* rich = dynamic_cast<RichView*>(&obj)) {
            const RtfResult r = rich->loadFromFile(file);
            // BeforePrint catches this and notes the reader's own error text among the run errors.
            if (!r.ok)
                throw std::runtime_error(r.error.toStdString());
        }
        return true;
    }
    if (oneOf(name, { "Ole_PagePictures", "Ole_PageUsersCerts", "Ole_PageMetersCerts" })) {
        auto* view = dynamic_cast<View*>(&obj);
        const QString ds = view ? datasetOf(*view) : QString();
        // The dataset, not the object's name, decides which field holds the file: leg_doc for the
        // two certificate views, link of the last-page documents for anything else.
        const QString file = ds == QLatin1String("frxprot_view_certs")
            ? storedText(field(m_data.prot_view_certs, QStringLiteral("leg_doc")))
            : ds == QLatin1String("frxprot_view_meterscerts")
            ? storedText(field(m_data.prot_view_meterscerts, QStringLiteral("leg_doc")))
            : storedText(field(m_data.prot_view_docs_lastpage, QStringLiteral("link")));
        obj.visible = false;
        // A PDF prints its pages, and so does a ".doc" turned into one; one
        // that is not there, or a ".doc" that cannot be turned, shows the
        // notice of the band's picture. Both are found where the picture rule
        // looks, so the two rules agree on the document.
        QString pdf;
        if (extension(file) == QLatin1String(".pdf"))
            pdf = m_form.ResolveAttachmentPath(file);
        else if (extension(file) == QLatin1String(".doc"))
            pdf = wordAsPdf(e, file).pdf;
        // An empty path means that there is nothing to print, and the object stays hidden.
        if (auto* doc = dynamic_cast<DocumentView*>(&obj); doc && !pdf.isEmpty()) {
            doc->fileName = pdf;
            doc->visible = true;
            // The document takes what is left of the page below its top, less 1. With 700 free and
            // top 40 it gets 659; with 30 free the sum is -11 and becomes 0, as a height must not
            // be negative.
            doc->height = std::max(0.0, e.freeSpace() - 1 - doc->top);
        }
        return true;
    }
    if (oneOf(name,
            { "Picture_PagePictures", "Picture_PageTitle", "Picture_PageCerts",
                "PictureStamp_PageFrontComplete", "PictureStamp_PageLast", "Picture_PageMetersCerts" })) {
        // Files are read and notices made in the final pass only. Earlier passes still return
        // true, or the name would be marked as unfilled and the picture would not come in the
        // final pass either.
        if (e.finalPass())
            picture(e, obj);
        return true;
    }
    return false;
}

// True with an empty why means that image is set; true with a why means that a notice is to be
// shown; false means that the caller hides the picture. file is the path already found, while
// stored goes to wordAsPdf, which looks it up itself.
bool PageFilling::pictureOf(Engine& e, const QString& file, const QString& stored, const QString& ds,
    bool stamp, QImage& image, QString& why)
{
    const QString ext = extension(file);
    // Pictures are settled before the dataset matters, so they print on every page, and a stamp
    // that is a picture passes here too.
    if (isPictureFile(file)) {
        QImageReader reader(file);
        image = reader.read();
        if (image.isNull()) {
            why = notPrintedText(file, NotPrinted::Damaged, printout::CatalogueText());
            notice(why);
        }
        return true;
    }
    if (stamp)
        return false; // a stamp is a picture or nothing
    // The band prints PDF and Word documents in its document view, and the
    // pictures page RTF files in its RTF view; the title page only pictures.
    const bool documentsHere = ds != QLatin1String("frxprot_view_docs_firstpage");
    if (documentsHere && ext == QLatin1String(".pdf"))
        return false; // the document view prints its pages, or says why not
    if (documentsHere && ext == QLatin1String(".doc")) {
        // The embedded document prints its pages; this picture only says why it cannot.
        why = wordAsPdf(e, stored).error;
        // No error means that the document view has pages to print, and a picture beside them
        // would take their place.
        if (why.isEmpty())
            return false;
    } else if (ds == QLatin1String("frxprot_view_docs_lastpage") && ext == QLatin1String(".rtf")) {
        // Only the last-page documents have an RTF view. An ".rtf" kept with a certificate goes to
        // the branch below and gets the Unsupported notice.
        return false;
    } else {
        // A drawing, a ".docx", a file of no kind printed, or a document
        // where only pictures print: its page says so rather than stand empty.
        const bool document = ext == QLatin1String(".pdf") || ext == QLatin1String(".doc");
        // A ".pdf" or ".doc" gets this far only on the title page, since the tests above have
        // dealt with both for the other datasets; hence the wording that only pictures print
        // there.
        why = notPrintedText(
            file, document ? NotPrinted::PicturesOnly : NotPrinted::Unsupported, printout::CatalogueText());
    }
    notice(why);
    return true;
}

OfficeConverter::Result PageFilling::wordAsPdf(Engine& e, const QString& stored)
{
    // Found where the picture rule looks, so the two rules agree on the document.
    const QString found = m_form.ResolveAttachmentPath(stored);
    // A name that cannot be resolved is passed on as stored, so the converter still gets the name
    // the user knows.
    return WordDocumentAsPdf(e, m_form.services(), found.isEmpty() ? stored : found);
}

// Works in four steps: the dataset gives the file and the largest box, the file is resolved, its
// picture or a notice is put into the view, and the view is sized. Each early return for lack of a
// file hides the view, so a picture from the row before does not print again.
void PageFilling::picture(Engine& e, ReportObject& obj)
{
    auto* pic = dynamic_cast<PictureView*>(&obj);
    if (!pic)
        return;
    // An object missing from the template throws with its name, which BeforePrint reports, instead
    // of a null pointer being followed.
    auto widthOf = [&e](const char* n) {
        ReportObject* o = e.report().findObject(QLatin1String(n));
        if (!o)
            throw std::runtime_error(QStringLiteral("Brak obiektu %1").arg(QLatin1String(n)).toStdString());
        return o->width;
    };
    auto heightOf = [&e](const char* n) {
        ReportObject* o = e.report().findObject(QLatin1String(n));
        if (!o)
            throw std::runtime_error(QStringLiteral("Brak obiektu %1").arg(QLatin1String(n)).toStdString());
        return o->height;
    };
    const double free = e.freeSpace();
    // Without a band or a page the picture's own width stands in. Only the stamp's box uses this
    // value.
    const double printWidth
        = pic->band() && pic->band()->page() ? pic->band()->page()->printWidth() : pic->width;
    QString stored;
    double maxWidth = 0;
    double maxHeight = 0;
    bool always = false;
    QString hint;
    const QString ds = datasetOf(*pic);
    if (ds == QLatin1String("frxprot_view_docs_firstpage")) {
        stored = storedText(field(m_data.prot_view_docs_firstpage, QStringLiteral("link")));
        maxWidth = widthOf("Header_PageTitle");
        // The height left is the free space less the text object's height and 1: with 900 free and
        // a text of 100, the picture may be 799 high.
        maxHeight = free - 1 - heightOf("Rich_PageTitle");
        hint = QStringLiteral("Rysunek strony tytułowej: "); // untranslated: translated with the hint below
    } else if (ds == QLatin1String("frxprot_view_certs")) {
        stored = storedText(field(m_data.prot_view_certs, QStringLiteral("leg_doc")));
        maxWidth = widthOf("Header_PageCerts");
        maxHeight = free - 1 - pic->top;
        hint = QStringLiteral("Rysunek do wykonawcy: ");
    } else if (ds == QLatin1String("frx_prot_view_users")) {
        stored = storedText(field(m_data.prot_view_users, QStringLiteral("leg_stamp")));
        // A stamp's box is a third of the print width and half as high as wide: a print width of
        // 1080 gives 360 by 180.
        maxWidth = printWidth / 3;
        maxHeight = printWidth / 3 / 2;
        // This flag does two things: it has even a small stamp fitted to its box, and it keeps the
        // place empty when the file is not found.
        always = true;
        hint = QStringLiteral("Pieczątka: "); // untranslated: translated with the hint below
    } else if (ds == QLatin1String("frxprot_view_meterscerts")) {
        stored = storedText(field(m_data.prot_view_meterscerts, QStringLiteral("leg_doc")));
        maxWidth = widthOf("Header_PageMetersCerts");
        maxHeight = free - 1 - pic->top;
        hint = QStringLiteral("Rysunek do miernika: ");
    } else {
        // Any other dataset, an empty name included, is taken as the last-page documents.
        stored = storedText(field(m_data.prot_view_docs_lastpage, QStringLiteral("link")));
        maxWidth = widthOf("Rich_PagePictures");
        maxHeight = free - 1 - heightOf("Rich_PagePictures");
        hint = QStringLiteral("Rysunek do dokumentu: ");
    }
    pic->hint = LoadStrOfText(hint) + stored;
    if (stored.isEmpty()) {
        pic->visible = false;
        return;
    }
    const QString file = m_form.ResolveAttachmentPath(stored);
    QImage image;
    QString why; // of a file the page shows a notice for
    if (file.isEmpty()) {
        // A picture keeps the message its page always had; any other file is named by its kind.
        why = notPrintedText(stored, NotPrinted::Missing, printout::CatalogueText());
        notice(
            isPictureFile(stored) ? LoadStrOfText("Plik rysunku nie został odnaleziony:\n") + stored : why);
        // A stamp leaves its place empty; a document's or a certificate's page says why it shows nothing.
        if (always) {
            pic->visible = false;
            return;
        }
    } else if (!pictureOf(e, file, stored, ds, always, image, why)) {
        pic->visible = false;
        return;
    }
    // The view may still carry the state of an earlier row, so what this row needs is set again.
    // The height and stretching are provisional; both branches at the end replace them.
    pic->visible = true;
    pic->align = Align::None;
    pic->height = 10;
    pic->stretched = true;
    pic->center = false;
    if (why.isEmpty()) {
        pic->image = image;
        // Without this the words of an earlier row's notice would stay with the new picture.
        pic->words.reset();
    } else {
        showNotice(*pic, why);
    }
    // The width is read from the view, not from the local image, so a notice is measured by the
    // same rule as a picture.
    if (PictureIsFitted(pic->image.width(), always)) {
        const QSizeF size = fitPictureSize(pic->image.size(), pic->width, maxWidth, maxHeight);
        pic->stretched = true;
        pic->keepAspect = true;
        pic->width = size.width();
        pic->height = size.height();
    } else {
        pic->stretched = false;
        pic->center = true;
        // One pixel becomes one unit of the report, so a picture 400 by 300 px takes 400 by 300.
        pic->width = pic->image.width();
        pic->height = pic->image.height();
    }
}

} // namespace vorlix::reports

namespace vorlix::reports
{

void InstallPageFilling(TReportsForm& form)
{
    // Both objects are shared, so copies of the handler work on the same filling and remember the
    // same engine.
    auto filling = std::make_shared<PageFilling>(form);
    auto engine = std::make_shared<const Engine*>(nullptr);
    form.PageFilling = [filling, engine](Engine& e, ReportObject& obj) {
        // The engine is told by its address, which is only compared here. It starts as null, so
        // the first call resets too; within one preparation the address stays the same and the
        // document lines are kept.
        if (*engine != &e) {
            *engine = &e; // a new preparation reads the end documents again
            filling->reset();
        }
        filling->BeforePrint(e, obj);
    };
}

} // namespace vorlix::reports

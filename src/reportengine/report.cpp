/*
 * Builds, copies and searches the template tree: a report owns its pages, pages their bands, bands
 * their views, and an object with a name is entered in one hash under its folded name before its
 * parent takes it over. Look-ups of objects, variables and datasets remember answers by the
 * spelling asked for, and whatever changes the names behind them must empty the answers it makes
 * stale. clone() rebuilds the tree object by object and then points the links between bands at the
 * copies. Rich text documents are shared by copied views until one view asks for write access.
 */
#include "reportengine/report.h"

#include "reportengine/reportdataset.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QImageReader>

namespace vorlix::report
{

namespace
{

    // Names are compared whatever their case. They are mostly plain ASCII,
    // folded here without the Unicode tables; any other letter takes them.
    QString folded(const QString& name)
    {
        const qsizetype n = name.size();
        const QChar* p = name.constData();
        qsizetype i = 0;
        // This pass only looks: a name without capitals comes back as the same shared string, with
        // nothing allocated.
        for (; i < n; ++i) {
            const char16_t c = p[i].unicode();
            if (c >= 0x80)
                return name.toLower();
            if (c >= u'A' && c <= u'Z')
                break;
        }
        if (i == n)
            return name;
        // Folding goes on from the first capital, as everything before it is already lower case:
        // "memoTitle" stops at i = 4 and only the T is changed.
        QString out(p, n);
        QChar* q = out.data();
        for (; i < n; ++i) {
            const char16_t c = q[i].unicode();
            // Starts over from the whole name, dropping the partly folded copy, so that one set of
            // rules folds all of it.
            if (c >= 0x80)
                return name.toLower();
            if (c >= u'A' && c <= u'Z')
                q[i] = QChar(char16_t(c + (u'a' - u'A')));
        }
        return out;
    }

} // namespace

MemoView::MemoView()
{
    // Shared by every new memo until one changes it; never freed, as fonts
    // must not outlive the application.
    static const QFont* const standard = [] {
        auto* f = new QFont(QStringLiteral("Arial"));
        f->setPointSizeF(10);
        return f;
    }();
    font = *standard;
}

// document() reads m_doc without a null test, so a view must hold a document from the start.
RichView::RichView()
    : m_doc(std::make_shared<QTextDocument>())
{
}

// A working copy of a report copies every view: documents nobody changes are not copied.
RichView::RichView(const RichView& other) = default;

// Counts as an edit even if the caller only reads. With a template and its copy on one document
// (use count 2), the first to call gets its own clone, and its next call returns that same one.
// Ask again after the view is copied: a pointer kept from before leads to the document both now
// share.
QTextDocument* RichView::document()
{
    ++m_edits;
    if (m_doc.use_count() > 1) {
        m_doc.reset(std::as_const(*m_doc).clone());
        // The shared pointer is the owner; a QObject parent would delete the document a second
        // time.
        m_doc->setParent(nullptr);
    }
    return m_doc.get();
}

// The clone is made before the old document is let go, so a view may be given its own document.
// Views that shared the old one keep it.
void RichView::setDocument(const QTextDocument& doc)
{
    ++m_edits;
    m_doc.reset(doc.clone());
    m_doc->setParent(nullptr);
}

// Reading goes through document(), so a shared document is detached and an edit counted even when
// the text is refused.
RtfResult RichView::loadRtf(const QByteArray& rtf)
{
    return Rtf::read(rtf, document());
}

// A device that is already open is read from where it stands; one opened here is left open.
RtfResult RichView::loadRtf(QIODevice& device)
{
    if (!device.isOpen() && !device.open(QIODevice::ReadOnly))
        return { false,
            QCoreApplication::translate("vorlix::report::Engine", "Nie można odczytać tekstu RTF: %1")
                .arg(device.errorString()) };
    return loadRtf(device.readAll());
}

RtfResult RichView::loadFromFile(const QString& path)
{
    QFile file(path);
    // Opened here rather than in the device overload, so that the message can name the path.
    if (!file.open(QIODevice::ReadOnly))
        return { false,
            QCoreApplication::translate("vorlix::report::Engine", "Nie można otworzyć pliku %1.").arg(path) };
    return loadRtf(file);
}

bool PictureView::loadFromFile(const QString& path)
{
    QImageReader reader(path);
    // Turns the picture as its orientation metadata says; the reader does not do so by default.
    reader.setAutoTransform(true);
    QImage img = reader.read();
    // Read into a local first, so a failed load leaves the previous picture in place.
    if (img.isNull())
        return false;
    image = std::move(img);
    return true;
}

// The views are left out, as the band owns them singly; clone() copies them. child and m_page
// still point into the source report until clone() replaces them. A field added to Band must be
// added here too, or working copies lose it.
Band::Band(const Band& other)
    : ReportObject(other)
    , bandType(other.bandType)
    , stretched(other.stretched)
    , allowSplit(other.allowSplit)
    , keepTogether(other.keepTogether)
    , keepChild(other.keepChild)
    , keepHeader(other.keepHeader)
    , keepFooter(other.keepFooter)
    , startNewPage(other.startNewPage)
    , printChildIfInvisible(other.printChildIfInvisible)
    , printIfEmpty(other.printIfEmpty)
    , reprintOnNewPage(other.reprintOnNewPage)
    , fill(other.fill)
    , child(other.child)
    , dataSetName(other.dataSetName)
    , rowCount(other.rowCount)
    , condition(other.condition)
    , columns(other.columns)
    , columnWidth(other.columnWidth)
    , columnGap(other.columnGap)
    , m_page(other.m_page)
{
}

Band* ReportPage::band(BandType t) const
{
    for (const auto& b : bands)
        if (b->bandType == t)
            return b.get();
    return nullptr;
}

Report::Report() = default;
Report::~Report() = default;

// Called before the parent takes the object: on a refusal the caller's unique_ptr destroys it and
// the report is unchanged. With "Memo1" taken, "MEMO1" is refused. Objects with an empty name are
// accepted in any number but never entered, so they cannot be found.
bool Report::claim(const QString& name, ReportObject* obj)
{
    if (name.isEmpty())
        return true;
    // One look-up for the test and the entry (no entry holds a null); the
    // spelling is remembered when it is first asked for.
    ReportObject*& entry = m_names[folded(name)];
    if (entry)
        return false;
    entry = obj;
    // Any spelling of the new name may have been remembered as missing. m_spelled can stay, as an
    // entry is never replaced or removed.
    m_missing.clear();
    obj->m_name = name;
    return true;
}

ReportPage* Report::addPage(const QString& name)
{
    auto page = std::make_unique<ReportPage>();
    if (!claim(name, page.get()))
        return nullptr;
    // The hash keeps the raw address, which stays valid when the pointer moves or the vector
    // grows.
    m_pages.push_back(std::move(page));
    return m_pages.back().get();
}

Band* Report::addBand(ReportPage* page, BandType type, const QString& name)
{
    if (!page)
        return nullptr;
    auto band = std::make_unique<Band>(type);
    if (!claim(name, band.get()))
        return nullptr;
    band->m_page = page;
    // Taken once: a later change of the page's print width does not come back here.
    band->width = page->printWidth();
    page->bands.push_back(std::move(band));
    return page->bands.back().get();
}

template <class T> T* Report::addView(Band* band, const QString& name)
{
    if (!band)
        return nullptr;
    auto view = std::make_unique<T>();
    if (!claim(name, view.get()))
        return nullptr;
    view->m_band = band;
    // One count runs through the whole report, starting at 1; a refused name uses up no number.
    view->m_order = ++m_order;
    band->views.push_back(std::move(view));
    return static_cast<T*>(band->views.back().get());
}

MemoView* Report::addMemo(Band* band, const QString& name)
{
    return addView<MemoView>(band, name);
}
RichView* Report::addRich(Band* band, const QString& name)
{
    return addView<RichView>(band, name);
}
PictureView* Report::addPicture(Band* band, const QString& name)
{
    return addView<PictureView>(band, name);
}
LineView* Report::addLine(Band* band, const QString& name)
{
    return addView<LineView>(band, name);
}

// The page is kept by name and not looked up here, so it may be added after the subreport.
SubreportView* Report::addSubreport(Band* band, const QString& name, const QString& pageName)
{
    SubreportView* view = addView<SubreportView>(band, name);
    if (view)
        view->pageName = pageName;
    return view;
}

DocumentView* Report::addDocument(Band* band, const QString& name)
{
    return addView<DocumentView>(band, name);
}

// Although const, this writes to the caches, so two threads must not search one report at the same
// time; the same goes for variables and datasets.
ReportObject* Report::findObject(const QString& name) const
{
    // Names are unique whatever their case. A script asks for the same
    // names on every record: each spelling is lowered once.
    if (const auto spelled = m_spelled.constFind(name); spelled != m_spelled.constEnd())
        return *spelled;
    if (m_missing.contains(name))
        return nullptr;
    ReportObject* found = m_names.value(folded(name), nullptr);
    if (found)
        m_spelled.insert(name, found);
    else
        m_missing.insert(name);
    return found;
}

std::unique_ptr<Report> Report::clone() const
{
    auto r = std::make_unique<Report>();
    r->events = events;
    r->richTextLoader = richTextLoader;
    r->title = title;
    r->creator = creator;
    r->doublePass = doublePass;
    r->locale = locale;
    r->textLocale = textLocale;
    r->symbolFace = symbolFace;
    r->textOf = textOf;
    r->m_styles = m_styles;
    r->m_variables = m_variables;
    // Only pointers are copied: the template and the copy walk the same datasets, cursor included.
    // The version count is not copied, so the two reports' counts cannot be compared.
    r->m_datasets = m_datasets;
    r->m_functions = m_functions;
    // Views added to the copy are numbered after those of the template.
    r->m_order = m_order;
    QHash<const Band*, Band*> bandMap;
    for (const auto& page : m_pages) {
        auto p = std::make_unique<ReportPage>();
        // Assigns the common base part only; the page's own fields follow one by one, and a new
        // one must be added to them.
        static_cast<ReportObject&>(*p) = static_cast<const ReportObject&>(*page);
        p->paperWidth = page->paperWidth;
        p->paperHeight = page->paperHeight;
        p->leftMargin = page->leftMargin;
        p->topMargin = page->topMargin;
        p->rightMargin = page->rightMargin;
        p->bottomMargin = page->bottomMargin;
        p->printOnPreviousPage = page->printOnPreviousPage;
        p->printIfEmpty = page->printIfEmpty;
        p->onPageBeforePrint = page->onPageBeforePrint;
        // The names were unique in the template, so the result needs no test. Without the claim,
        // findObject() on the copy would not find the page.
        r->claim(page->name(), p.get());
        for (const auto& band : page->bands) {
            auto b = std::make_unique<Band>(*band);
            b->m_page = p.get();
            r->claim(band->name(), b.get());
            for (const auto& view : band->views) {
                auto v = view->cloneView();
                v->m_band = b.get();
                r->claim(view->name(), v.get());
                b->views.push_back(std::move(v));
            }
            bandMap.insert(band.get(), b.get());
            p->bands.push_back(std::move(b));
        }
        r->m_pages.push_back(std::move(p));
    }
    // A child may come after its parent or on a later page, so the links wait until every band has
    // its copy. A child that is not in this report becomes null.
    for (const auto& page : r->m_pages)
        for (const auto& band : page->bands)
            if (band->child)
                band->child = bandMap.value(band->child, nullptr);
    return r;
}

void Report::setStyle(const Style& style)
{
    for (Style& s : m_styles) {
        if (s.name.compare(style.name, Qt::CaseInsensitive) == 0) {
            s = style;
            return;
        }
    }
    // This may move the stored styles, so a pointer from style() must not be kept across it.
    m_styles.append(style);
}

Style* Report::style(const QString& name)
{
    // Names differ in more than case (setStyle), and are mostly asked for as
    // they are spelled: the plain comparison first.
    for (Style& s : m_styles)
        if (s.name == name)
            return &s;
    for (Style& s : m_styles)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

void Report::applyStyle(View& view, const QString& name)
{
    const Style* s = style(name);
    if (!s) {
        // Only the name goes; the font, frame and fill the view already has stay.
        view.style.clear();
        return;
    }
    // applyStyles() passes view.style itself as the name, so name must not be read from here on.
    // The view takes over the style's own spelling.
    view.style = s->name;
    view.frame = s->frame;
    view.fill = s->fill;
    if (auto* memo = dynamic_cast<MemoView*>(&view)) {
        memo->font = s->font;
        memo->textColor = s->color;
    }
}

// Settings made directly on a styled view since its style was applied are overwritten.
void Report::applyStyles()
{
    for (const auto& page : m_pages)
        for (const auto& band : page->bands)
            for (const auto& view : band->views)
                if (!view->style.isEmpty())
                    applyStyle(*view, view->style);
}

void Report::setVariable(const QString& name, const QVariant& value)
{
    m_variables.insert(folded(name), { name, value });
    // Remembered nulls may be wrong now. The values may also have moved, since a map shared with a
    // clone is detached by its first write.
    m_variableAt.clear();
}

bool Report::hasVariable(const QString& name) const
{
    return findVariable(name) != nullptr;
}

// An undeclared variable and one declared with a null value look the same here; hasVariable()
// tells them apart.
QVariant Report::variable(const QString& name) const
{
    const QVariant* v = findVariable(name);
    return v ? *v : QVariant();
}

const QVariant* Report::findVariable(const QString& name) const
{
    // Expressions ask in their own spelling on every record: each spelling
    // is looked up once (the values stay in the map until it changes).
    if (const auto at = m_variableAt.constFind(name); at != m_variableAt.constEnd())
        return *at;
    // The keys are folded, so a name asked for in lower case is found without folding it.
    auto it = m_variables.constFind(name);
    if (it == m_variables.constEnd())
        it = m_variables.constFind(folded(name));
    const QVariant* found = it == m_variables.constEnd() ? nullptr : &it->second;
    // Misses are remembered as null too. The pointer holds until the next setVariable().
    m_variableAt.insert(name, found);
    return found;
}

void Report::addDataset(ReportDataset* dataset)
{
    if (dataset)
        addDataset(dataset, dataset->name());
}

void Report::addDataset(ReportDataset* dataset, const QString& name)
{
    if (dataset) {
        // A second dataset under the same name, whatever its case, replaces the first.
        m_datasets.insert(folded(name), dataset);
        m_foundDatasets.forget();
        ++m_datasetsVersion;
    }
}

ReportDataset* Report::dataset(const QString& name) const
{
    // Kept in lower case, as expressions and bands mostly name them: those
    // are found without folding the name on every field read.
    if (ReportDataset* const* found = m_foundDatasets.find(name))
        return *found;
    auto it = m_datasets.constFind(name);
    ReportDataset* dataset = it != m_datasets.constEnd() ? *it : m_datasets.value(folded(name), nullptr);
    m_foundDatasets.remember(name, dataset);
    return dataset;
}

void Report::registerFunction(const QString& name, Function fn)
{
    m_functions.insert(folded(name), std::move(fn));
}

// The pointer holds only until the next registerFunction(), which may move the entries.
const Report::Function* Report::function(const QString& name) const
{
    auto it = m_functions.constFind(folded(name));
    return it == m_functions.constEnd() ? nullptr : &*it;
}

// Puts the arguments in a single pass, so a "%1" inside an argument is left alone. "%1 z %2" with
// "3" and "12" gives "3 z 12"; a "%3" with two arguments stays as written.
QString textIn(const TextOf& textOf, const QString& polish, const QStringList& args)
{
    const QString text = textOf ? textOf(polish) : polish;
    if (args.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One digit is read, so "%10" is the first argument followed by "0". A percent sign at the
        // very end gives -1 and is copied.
        const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('%') && n >= 1 && n <= args.size()) {
            out += args[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace vorlix::report

#pragma once
// A report template built in code: pages, bands, views, named styles,
// declared variables, datasets by name, host functions and the events the
// engine calls. Every preparation runs on a clone(), so nothing one run
// changes reaches the template or the next run.

#include "reportengine/foundnames.h"
#include "reportengine/reportobjects.h"

#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <array>
#include <optional>

namespace vorlix::report
{

class ReportDataset;

struct Style {
    QString name;
    QFont font;
    QColor color = Qt::black;
    Frame frame;
    QColor fill;
};

struct ReportEvents {
    // Runs on the working copy before anything is laid out.
    std::function<void(Engine&)> beginDoc;
    // After beginDoc, before the first pass (the script's start of the report).
    std::function<void(Engine&)> startReport;
    // Every band and view, before it prints, in both passes.
    ReportObject::Handler beforePrint;
    // A name that is neither a field nor a built-in; nullopt leaves it to the declared variables.
    std::function<std::optional<QVariant>(const QString& name)> getValue;
    // Once at the end of every preparation, after the last pass, also when it
    // was stopped or failed.
    std::function<void(Engine&)> endDoc;
    // After a real print has gone to the printer.
    std::function<void()> afterPrintReport;
    // Progress: start with a text and a count, a step per page (false stops), stop.
    std::function<void(const QString& text, int count)> progressStart;
    std::function<bool()> progressStep;
    std::function<void()> progressStop;
};

class Report
{
public:
    using Function = std::function<QVariant(Engine&, const QVariantList&)>;
    // Fills a document from a field's stored rich text.
    using RichTextLoader = std::function<void(const QString& data, QTextDocument& doc)>;

    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    std::unique_ptr<Report> clone() const;

    // Creation; null when the parent is null or the name is taken (case-insensitive).
    ReportPage* addPage(const QString& name);
    Band* addBand(ReportPage* page, BandType type, const QString& name);
    MemoView* addMemo(Band* band, const QString& name);
    RichView* addRich(Band* band, const QString& name);
    PictureView* addPicture(Band* band, const QString& name);
    LineView* addLine(Band* band, const QString& name);
    SubreportView* addSubreport(Band* band, const QString& name, const QString& pageName);
    DocumentView* addDocument(Band* band, const QString& name);

    ReportObject* findObject(const QString& name) const;
    template <class T> T* find(const QString& name) const { return dynamic_cast<T*>(findObject(name)); }
    const std::vector<std::unique_ptr<ReportPage>>& pages() const { return m_pages; }

    // Styles by name, case-insensitive.
    void setStyle(const Style& style);
    Style* style(const QString& name);
    QList<Style> styles() const { return m_styles; }
    // Gives the view the style's font, frame and fill; an unknown name clears the view's style.
    void applyStyle(View& view, const QString& name);
    void applyStyles();

    // Declared variables; names case-insensitive.
    void setVariable(const QString& name, const QVariant& value);
    bool hasVariable(const QString& name) const;
    QVariant variable(const QString& name) const;
    // The variable's value, null when it is not declared.
    const QVariant* findVariable(const QString& name) const;

    // Datasets are the host's; the report only names them.
    void addDataset(ReportDataset* dataset);
    // The dataset under another name (a template names a view its own way).
    void addDataset(ReportDataset* dataset, const QString& name);
    ReportDataset* dataset(const QString& name) const;
    void clearDatasets()
    {
        m_datasets.clear();
        m_foundDatasets.forget();
        ++m_datasetsVersion;
    }
    // What dataset() finds holds while this stays the same.
    quint64 datasetsVersion() const { return m_datasetsVersion; }

    void registerFunction(const QString& name, Function fn);
    const Function* function(const QString& name) const;

    ReportEvents events;
    RichTextLoader richTextLoader;
    QString title; // document title of exports
    QString creator; // producer text of exports
    bool doublePass = true;
    QLocale locale { QLocale::Polish, QLocale::Poland };
    // Month and day names of FormatDateTime: the language the printout's labels are in.
    QLocale textLocale { QLocale::Polish, QLocale::Poland };
    // The face that text set in the "Symbol" font is drawn in, after mapping its letters.
    QString symbolFace = QStringLiteral("Arial");
    // The language of the engine's own texts on the pages (notices of documents it cannot show).
    TextOf textOf;

private:
    bool claim(const QString& name, ReportObject* obj); // false: the name is taken
    template <class T> T* addView(Band* band, const QString& name);

    std::vector<std::unique_ptr<ReportPage>> m_pages;
    QHash<QString, ReportObject*> m_names; // by the name in lower case
    // Lookups by the spellings asked for so far, found or not.
    mutable QHash<QString, ReportObject*> m_spelled;
    mutable QSet<QString> m_missing;
    QList<Style> m_styles;
    QMap<QString, QPair<QString, QVariant>> m_variables;
    // A spelling asked for and its value in m_variables (null: none).
    mutable QHash<QString, const QVariant*> m_variableAt;
    QHash<QString, ReportDataset*> m_datasets;
    FoundNames<ReportDataset*> m_foundDatasets;
    quint64 m_datasetsVersion = 0;
    QHash<QString, Function> m_functions;
    int m_order = 0;
};

} // namespace vorlix::report

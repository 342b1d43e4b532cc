#pragma once
// The preview of prepared pages: read-only, modal (exec) or modeless (show).
// Zoom in steps, to the page width or the whole page; the outline beside the
// page jumps to its entries; find and find next; a navigator; hints of the
// objects in a tooltip and the status bar; print, export and page setup.

#include "reportengine/previewmodel.h"
#include "reportengine/ui/pagesetupdialog.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QWheelEvent;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;

namespace vorlix::report
{

class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    using ZoomMode = report::ZoomMode;
    // Prepares the pages again with new margins; null keeps the old pages.
    using Reprepare = std::function<std::shared_ptr<const PreparedReport>(const PageMargins&)>;

    explicit PreviewWindow(std::shared_ptr<const PreparedReport> report, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    void setReport(std::shared_ptr<const PreparedReport> report);
    // Set by the caller before the window shows; zoom is the factor of a fixed zoom (1.0 = 100 %).
    void setZoom(ZoomMode mode, double zoom = 1.0);
    void setZoom(const PreviewZoom& zoom) { setZoom(zoom.mode, zoom.zoom.value_or(m_fixedZoom)); }
    ZoomMode zoomMode() const { return m_mode; }
    double zoom() const { return m_zoom; }
    void setJobName(const QString& name) { m_jobName = name; }
    // The file name the export offers, with its folder.
    void setExportPath(const QString& path) { m_exportPath = path; }
    void setAfterPrint(std::function<void()> fn) { m_afterPrint = std::move(fn); }
    void setPageSetup(const PageMargins& margins, Reprepare reprepare);

    int currentPage() const { return m_page; }
    void showPage(int page, double y = 0);
    // From the current page on; false when the text is not found.
    bool find(const QString& text);
    bool findNext();
    QSize pagePixmapSize() const;
    QTreeWidget* outline() const { return m_outline; }
    QStatusBar* statusBar() const { return m_status; }

public slots:
    void print();
    void exportReport();
    void pageSetup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool wheelPastPageEnd(const QWheelEvent* event);
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildOutline();
    void render();
    void updateZoomFactor();
    void zoomChosen(int index);
    void showHint(const QPoint& pos);

    std::unique_ptr<PreviewModel> m_model;
    std::shared_ptr<const PreparedReport> m_report;
    ZoomMode m_mode = ZoomMode::Fixed;
    double m_zoom = 0.5;
    double m_fixedZoom = 0.5;
    int m_page = 0;
    int m_found = -1;
    QString m_findText;
    QString m_jobName;
    QString m_exportPath;
    std::function<void()> m_afterPrint;
    PageMargins m_margins;
    Reprepare m_reprepare;

    QComboBox* m_zoomBox;
    QLineEdit* m_findEdit;
    QSpinBox* m_pageBox;
    QLabel* m_pageCount;
    QTreeWidget* m_outline;
    QScrollArea* m_scroll;
    QLabel* m_pageLabel;
    QStatusBar* m_status;
    QAction* m_pageSetupAction;
};

} // namespace vorlix::report

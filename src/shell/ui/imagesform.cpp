#include "shell/ui/imagesform.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <optional>

#include <iterator>

// The pictures live in a static library: their resource is registered by hand.
static void InitIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace vorlix
{

namespace
{

    // Pictures by their file under ":/icons/" (resources/icons/README tells their origin), in list order.
    const char* const ProtImages[] = {
        "16/document-new",
        "16/document-edit",
        "16/document-save",
        "16/document-open",
        "16/document-close",
        "16/edit-copy",
        "16/document-import",
        "16/document-export",
        "16/edit-cut",
        "16/edit-paste",
        "16/edit-undo",
        "16/edit-redo",
        "16/edit-find",
        "16/view-filter",
        "16/document-print",
        "16/document-print-preview",
        "16/view-refresh",
        "16/go-first",
        "16/go-previous",
        "16/go-next",
        "16/go-last",
        "16/go-up",
        "16/go-down",
        "16/list-add",
        "16/list-remove",
        "16/edit-table-insert-row-above",
        "16/edit-table-insert-row-below",
        "16/edit-table-delete-row",
        "16/insert-table",
        "16/view-sort-ascending",
        "16/view-sort-descending",
        "16/edit-select-all",
        "16/edit-clear",
        "16/dialog-ok",
        "16/dialog-cancel",
        "16/configure",
        "16/help-contents",
        "16/help-about",
        "16/application-exit",
        "16/system-users",
        "16/user-identity",
        "16/system-log-out",
        "16/lock",
        "16/object-unlocked",
        "16/view-calendar",
        "16/appointment-new",
        "16/mail-send",
        "16/mail-attachment",
        "16/insert-image",
        "16/insert-text",
        "16/insert-link",
        "16/document-save-as",
        "16/document-export-table",
        "16/application-pdf",
        "16/x-office-spreadsheet",
        "16/x-office-document",
        "16/text-xml",
        "16/network-connect",
        "16/network-disconnect",
        "16/database-index",
        "16/document-save-all",
        "16/document-revert",
        "16/tools-wizard",
        "16/system-run",
        "16/format-number-percent",
        "16/media-playback-start",
        "16/media-playback-stop",
        "16/media-playback-pause",
        "16/view-list-tree",
        "16/view-list-details",
        "16/view-file-columns",
        "16/zoom-in",
        "16/zoom-out",
        "16/zoom-fit-best",
        "16/go-home",
        "16/bookmark-new",
        "16/flag-red",
        "16/flag-yellow",
        "16/view-visible",
        "16/object-hidden",
        "16/edit-rename",
        "16/document-preview",
        "16/document-properties",
        "16/edit-find-replace",
        "16/edit-clone",
        "16/document-duplicate",
        "16/go-jump-today",
        "16/view-statistics",
        "16/office-chart-bar",
        "16/format-list-ordered",
        "16/object-group",
        "16/object-ungroup",
        "16/insert-page-break",
        "16/insert-table-of-contents",
        "16/format-text-bold",
        "16/format-text-italic",
        "16/format-text-underline",
        "16/format-justify-left",
        "16/format-justify-center",
        "16/format-justify-right",
        "16/format-text-color",
        "16/dialog-text-and-font",
        "16/view-calendar-day",
        "16/bookmarks",
        "16/mail-message-new",
        "16/call-start",
        "16/folder-new",
        "16/document-open-folder",
        "16/document-open-recent",
        "16/go-parent-folder",
        "16/edit-download",
        "16/document-new-from-template",
        "16/document-share",
        "16/measure",
        "16/archive-insert",
        "16/archive-extract",
        "16/view-history",
        "16/port",
        "16/help-hint",
        "16/edit-delete",
        "16/help-feedback",
        "16/application-certificate",
        "16/kt-check-data",
        "16/view-calendar-list",
    };

    const char* const SectionBarImages[] = {
        "32/folder-documents",
        "32/folder-table",
        "32/folder-print",
        "32/folder-database",
        "32/folder-download",
        "32/folder-important",
        "32/folder-calculate",
        "32/folder-chart",
        "32/folder-network",
        "32/folder-locked",
        "32/folder-publicshare",
        "32/folder-templates",
        "32/folder-notes",
        "32/folder-image",
        "32/dialog-information",
        "32/folder-recent",
    };

    const char* const HeadersImages[] = {
        "32/folder-documents",
        "32/folder-publicshare",
        "32/folder-important",
        "32/folder-templates",
        "32/folder-download",
        "32/dialog-information",
        "32/folder-table",
        "32/folder-print",
        "32/folder-database",
        "32/folder-calculate",
        "32/folder-chart",
        "32/folder-network",
        "32/folder-locked",
        "32/folder-notes",
        "32/folder-image",
    };

    const char* const StructImages[] = {
        "16/x-office-document",
        "16/x-office-spreadsheet",
        "own/building",
        "own/floor",
        "own/room",
        "own/device",
        "own/flat",
        "own/transformer",
        "16/object",
    };

    const char* const StructMenuImages[] = {
        "16/document-edit",
        "16/edit-delete",
        "own/building",
        "own/floor",
        "own/room",
        "16/insert-table",
        "16/folder-table",
        "16/go-up",
        "16/go-down",
        "16/view-list-tree",
        "own/flat",
        "own/transformer",
        "16/edit-rename",
        "16/view-refresh",
        "16/edit-cut",
    };

    const char* const DocsImageFiles[] = {
        "32/x-office-document",
        "32/application-certificate",
    };

    static_assert(std::size(ProtImages) == TImagesForm::ScheduleImage + 1);
    static_assert(TImagesForm::ImportImage == 6 && TImagesForm::PrintImage == 14
        && TImagesForm::ViewImage == 81 && TImagesForm::NewFromImportImage == 111
        && TImagesForm::ArchiveImage == 114 && TImagesForm::DeleteImage == 119);
    static_assert(std::size(SectionBarImages) == 16 && std::size(HeadersImages) == 15);
    static_assert(std::size(StructImages) == 9 && std::size(StructMenuImages) == 15);

    // A picture whose drawing is read on its first use: Qt reads an SVG file
    // whole as the icon is made, and the lists hold some 190 of which a start
    // shows a few. Everything is asked of the icon that file makes.
    class DeferredIconEngine final : public QIconEngine
    {
    public:
        explicit DeferredIconEngine(QString file)
            : m_file(std::move(file))
        {
        }
        void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
        {
            icon().paint(painter, rect, Qt::AlignCenter, mode, state);
        }
        QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().actualSize(size, mode, state);
        }
        QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().pixmap(size, 1.0, mode, state);
        }
        QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
        {
            return pixmap(size, mode, state);
        }
        void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
        {
            icon().addPixmap(pixmap, mode, state);
        }
        void addFile(
            const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
        {
            icon().addFile(fileName, size, mode, state);
        }
        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
        {
            return icon().availableSizes(mode, state);
        }
        QString iconName() override { return icon().name(); }
        bool isNull() override { return icon().isNull(); }
        QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

    private:
        DeferredIconEngine(const DeferredIconEngine&) = default;
        QIcon& icon()
        {
            if (!m_icon)
                m_icon = QIcon(m_file);
            return *m_icon;
        }

        QString m_file;
        std::optional<QIcon> m_icon;
    };

    QIcon Icon(const char* name)
    {
        return QIcon(new DeferredIconEngine(
            QStringLiteral(":/icons/") + QLatin1String(name) + QStringLiteral(".svg")));
    }

    template <size_t N> QList<QIcon> Icons(const char* const (&names)[N])
    {
        QList<QIcon> icons;
        icons.reserve(qsizetype(N));
        for (const char* name : names)
            icons << Icon(name);
        return icons;
    }

    // A transparent picture for the unmarked state of a mark list.
    QIcon Blank()
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        return QIcon(pixmap);
    }

} // namespace

TImagesForm& TImagesForm::Instance()
{
    static TImagesForm images;
    return images;
}

TImagesForm::TImagesForm()
{
    InitIcons();
    ProtImageList = Icons(ProtImages);
    SectionBarImageList = Icons(SectionBarImages);
    HeadersImageList = Icons(HeadersImages);
    StructImageList = Icons(StructImages);
    StructMenuImageList = Icons(StructMenuImages);
    PrintedImageList = { Blank(), ProtImageList[PrintImage] };
    DeletedImageList = { Blank(), ProtImageList[ArchiveImage] };
    DBTabsImageList = { Icon("16/folder-database"), Icon("16/network-workgroup") };
    DocsImages = Icons(DocsImageFiles);
}

QIcon TImagesForm::At(const QList<QIcon>& list, int index)
{
    return index >= 0 && index < list.size() ? list[index] : QIcon();
}

int TImagesForm::SectionImageOfPage(int page)
{
    static const int images[]
        = { ProtocolsImage, CustomersImage, AlarmsImage, TransfersImage, TemplatesImage, InfoImage };
    return page >= 0 && page < int(std::size(images)) ? images[page] : -1;
}

int TImagesForm::HeaderImageOfPage(int page)
{
    static const int images[]
        = { ProtocolsHeader, CustomersHeader, AlarmsHeader, ImportsHeader, TemplatesHeader, InfoHeader };
    return page >= 0 && page < int(std::size(images)) ? images[page] : -1;
}

} // namespace vorlix

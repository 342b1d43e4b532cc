#pragma once
// The image lists that the main window, the pages and the dialogs of every
// subsystem share. Never shown. The pictures are vector drawings, so Qt's
// high-DPI scaling draws them sharp at any screen size. Every list has its
// full length; an index names the same picture everywhere.

#include <QIcon>
#include <QList>

namespace vorlix
{

class TImagesForm
{
public:
    // The one instance; made on first use (an application object must exist).
    static TImagesForm& Instance();

    // Indexes of ProtImageList, 124 pictures of 16 x 16, in list order.
    enum ProtImage {
        NewImage,
        EditImage,
        SaveImage,
        OpenImage,
        CloseImage,
        CopyImage,
        ImportImage, // 6: imports from a file or a meter
        ExportImage,
        CutImage,
        PasteImage,
        UndoImage,
        RedoImage,
        FindImage,
        FilterImage,
        PrintImage, // 14: the printed mark
        PreviewImage,
        RefreshImage,
        FirstImage,
        PriorImage,
        NextImage,
        LastImage,
        MoveUpImage,
        MoveDownImage,
        AddImage,
        RemoveImage,
        InsertRowAboveImage,
        InsertRowBelowImage,
        DeleteRowImage,
        TableImage,
        SortAscendingImage,
        SortDescendingImage,
        SelectAllImage,
        ClearImage,
        OkImage,
        CancelImage,
        OptionsImage,
        HelpImage,
        AboutImage,
        ExitImage,
        UsersImage,
        LoginImage,
        LogoutImage,
        LockImage,
        UnlockImage,
        CalendarImage,
        NextDateImage,
        SendImage,
        AttachmentImage,
        PictureImage,
        TextImage,
        LinkImage,
        SaveAsImage,
        ExportTableImage,
        PdfImage,
        SpreadsheetImage,
        RichTextImage,
        XmlImage,
        ConnectImage,
        DisconnectImage,
        DatabaseImage,
        BackupImage,
        RestoreImage,
        WizardImage,
        CalculateImage,
        RandomValuesImage,
        StartImage,
        StopImage,
        PauseImage,
        StructureImage,
        ListImage,
        ColumnsImage,
        ZoomInImage,
        ZoomOutImage,
        ZoomFitImage,
        HomeImage,
        BookmarkImage,
        AlarmImage,
        WarningImage,
        ShowImage,
        HideImage,
        RenameImage,
        ViewImage, // 81: opens a transfer
        PropertiesImage,
        ReplaceImage,
        CloneImage,
        DuplicateImage,
        TodayImage,
        StatisticsImage,
        ChartImage,
        RenumberImage,
        GroupImage,
        UngroupImage,
        PageBreakImage,
        ContentsImage,
        BoldImage,
        ItalicImage,
        UnderlineImage,
        AlignLeftImage,
        AlignCenterImage,
        AlignRightImage,
        TextColorImage,
        FontImage,
        DayImage,
        BookmarksImage,
        MessageImage,
        PhoneImage,
        NewFolderImage,
        FolderImage,
        RecentImage,
        ParentFolderImage,
        DownloadImage,
        NewFromImportImage, // 111: a protocol from an import
        UploadImage,
        MeasureImage,
        ArchiveImage, // 114: the archive mark
        UnarchiveImage,
        HistoryImage,
        SerialPortImage,
        TipImage,
        DeleteImage, // 119: delete
        RemoteHelpImage,
        CertificateImage,
        CheckImage,
        ScheduleImage
    };
    // Indexes of SectionBarImageList used by the section bar.
    enum SectionImage {
        ProtocolsImage = 0,
        TransfersImage = 4,
        AlarmsImage = 5,
        CustomersImage = 10,
        TemplatesImage = 11,
        InfoImage = 14
    };
    // Indexes of HeadersImageList used by the title bars of the pages.
    enum HeaderImage {
        ProtocolsHeader = 0,
        CustomersHeader = 1,
        AlarmsHeader = 2,
        TemplatesHeader = 3,
        ImportsHeader = 4,
        InfoHeader = 5,
        StructHeader = 6
    };
    // Indexes of StructImageList.
    enum StructImage {
        StructRootImage = 0, // also a text document
        StructTableImage = 1,
        StructBuildingImage = 2,
        StructFloorImage = 3,
        StructRoomImage = 4,
        StructDeviceImage = 5,
        StructFlatImage = 6,
        StructTransformerImage = 7,
        StructObjectImage = 8
    };

    // 16 x 16, 124: actions of the main window, the pages and the dialogs.
    QList<QIcon> ProtImageList;
    // 32 x 32, 16: items of the section bar (SectionImageOfPage).
    QList<QIcon> SectionBarImageList;
    // 32 x 32, 15: title buttons of the pages (HeaderImageOfPage).
    QList<QIcon> HeadersImageList;
    // 16 x 16, 9: nodes of the structure tree.
    QList<QIcon> StructImageList;
    // 16 x 16, 15: the structure menu of the protocol editor.
    QList<QIcon> StructMenuImageList;
    // 16 x 16, [0] blank, [1] marked: printed and archive marks of the protocol list.
    QList<QIcon> PrintedImageList;
    QList<QIcon> DeletedImageList;
    // 16 x 16: [0] database file, [1] server, tabs of the database dialog.
    QList<QIcon> DBTabsImageList;
    // 32 x 32: [0] a document, [1] a certificate, in the meters and users dialogs.
    QList<QIcon> DocsImages;

    // The picture at index of a list; an empty icon when there is none.
    static QIcon At(const QList<QIcon>& list, int index);
    // The pictures of the main window's pages (Page numbers) in their lists.
    static int SectionImageOfPage(int page);
    static int HeaderImageOfPage(int page);

private:
    TImagesForm();
};

} // namespace vorlix

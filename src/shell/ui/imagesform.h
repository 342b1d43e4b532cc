#pragma once
// The image lists that the main window, the pages and the dialogs of every
// subsystem share. Never shown. The icons are vector pictures, so Qt's
// high-DPI scaling draws them sharp at any screen size.

#include <QIcon>
#include <QList>

namespace vorlix
{

class TImagesForm
{
public:
    // The one instance; made on first use (an application object must exist).
    static TImagesForm& Instance();

    // Index constants of the lists that hold more than one picture.
    enum SectionImage {
        ProtocolsImage,
        CustomersImage,
        AlarmsImage,
        TransfersImage,
        TemplatesImage,
        InfoImage
    };
    enum ProtImage { RemoteHelpImage, PrintImage, DeleteImage };

    // 16 x 16: actions of the main window and the pages.
    QList<QIcon> ProtImageList;
    // 32 x 32: items of the section bar, one per page in page order.
    QList<QIcon> SectionBarImageList;
    // 32 x 32: title buttons of the pages, in page order.
    QList<QIcon> HeadersImageList;
    // 16 x 16: nodes and menus of the structure tree (filled by the editor).
    QList<QIcon> StructImageList;
    QList<QIcon> StructMenuImageList;
    // 16 x 16, [0] blank, [1] marked: printed and deleted marks of the protocol list.
    QList<QIcon> PrintedImageList;
    QList<QIcon> DeletedImageList;
    // 16 x 16: [0] database file, [1] server, tabs of the database dialog.
    QList<QIcon> DBTabsImageList;
    // 32 x 32: document pictures of the meters and users dialogs (filled by them).
    QList<QIcon> DocsImages;

    // The picture at index of a list; an empty icon when there is none.
    static QIcon At(const QList<QIcon>& list, int index);

private:
    TImagesForm();
};

} // namespace vorlix

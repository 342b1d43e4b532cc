#include "shell/ui/imagesform.h"

#include <QPixmap>

// The pictures live in a static library: their resource is registered by hand.
static void InitIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace vorlix
{

namespace
{

    QIcon Icon(const char* name)
    {
        return QIcon(QStringLiteral(":/icons/") + QLatin1String(name) + QStringLiteral(".svg"));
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
    SectionBarImageList = { Icon("protocols"), Icon("customers"), Icon("alarms"), Icon("transfers"),
        Icon("templates"), Icon("information") };
    HeadersImageList = SectionBarImageList;
    ProtImageList = { Icon("remote-help"), Icon("printed"), Icon("deleted") };
    PrintedImageList = { Blank(), Icon("printed") };
    DeletedImageList = { Blank(), Icon("deleted") };
    DBTabsImageList = { Icon("database-file"), Icon("database-server") };
}

QIcon TImagesForm::At(const QList<QIcon>& list, int index)
{
    return index >= 0 && index < list.size() ? list[index] : QIcon();
}

} // namespace vorlix

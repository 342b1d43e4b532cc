#include "shell/ui/pagefactory.h"

#include "shell/ui/imagesform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

namespace vorlix
{

QString PageClassName(const QObject* page)
{
    if (!page)
        return {};
    const QString name = QString::fromLatin1(page->metaObject()->className());
    // "vorlix::TPendingPage" has its last "::" at 6, so the bare name starts at 8.
    const qsizetype colons = name.lastIndexOf(QStringLiteral("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

void TPageFactory::Register(int page, bool withRecord, Maker maker)
{
    m_makers[{ page, withRecord }] = std::move(maker);
}

bool TPageFactory::Registered(int page, bool withRecord) const
{
    return m_makers.count({ page, withRecord }) > 0;
}

QWidget* TPageFactory::Create(int page, int id, QWidget* owner, const QString& caption) const
{
    // Ids above 0 try the record maker first: page 5 with id 7 looks for {5, true}, then {5,
    // false}, which still receives 7. Id -1 skips record makers. A maker that returns null leads
    // to the caption page.
    auto it = m_makers.find({ page, id > 0 });
    if (it == m_makers.end() && id > 0)
        it = m_makers.find({ page, false });
    if (it != m_makers.end())
        if (QWidget* widget = it->second(owner, id))
            return widget;
    return new TPendingPage(page, caption, owner);
}

TPendingPage::TPendingPage(int page, const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    auto* icon = new QLabel(this);
    icon->setPixmap(
        TImagesForm::At(TImagesForm::Instance().HeadersImageList, TImagesForm::HeaderImageOfPage(page))
            .pixmap(32, 32));
    auto* title = new QLabel(caption, this);
    title->setObjectName(QStringLiteral("PageTitle"));
    QFont font = title->font();
    font.setBold(true);
    font.setPixelSize(18);
    title->setFont(font);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(10, 6, 10, 6);
    header->setSpacing(10);
    header->addWidget(icon);
    header->addWidget(title, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addStretch(1);
}

} // namespace vorlix

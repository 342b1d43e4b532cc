#include "base/ui/scrollablepage.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace vorlix
{

namespace
{

// Asks for the whole page where there is room; only its minimum is small.
class PageScrollArea : public QScrollArea
{
public:
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(f, f);
    }
};

} // namespace

QWidget* ScrollablePage(QWidget* page)
{
    auto* scroll = new PageScrollArea;
    scroll->setObjectName(page->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The page's own background, not the scroll area's.
    scroll->setBackgroundRole(QPalette::Window);
    scroll->setWidget(page);
    return scroll;
}

void SizeToCurrentPage(QStackedWidget* pages)
{
    const auto fit = [pages] {
        for (int i = 0; i < pages->count(); ++i) {
            const QSizePolicy::Policy policy
                = i == pages->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            pages->widget(i)->setSizePolicy(policy, policy);
        }
        pages->updateGeometry();
        // A scroll area holding the pages keeps its own size hint until told.
        for (QWidget* w = pages->parentWidget(); w; w = w->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
                scroll->updateGeometry();
                break;
            }
    };
    QObject::connect(pages, &QStackedWidget::currentChanged, pages, fit);
    fit();
}

} // namespace vorlix

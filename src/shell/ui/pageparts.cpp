#include "shell/ui/pageparts.h"

#include "shell/ui/imagesform.h"

#include <QAction>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolBar>

namespace vorlix
{

QPushButton* MakePageHeader(QWidget* page, const QString& text, int pictureIndex)
{
    auto* header = new QPushButton(text, page);
    header->setObjectName(QStringLiteral("HeaderButton"));
    header->setFlat(true);
    header->setFocusPolicy(Qt::NoFocus);
    header->setIcon(TImagesForm::At(TImagesForm::Instance().HeadersImageList, pictureIndex));
    header->setIconSize(QSize(32, 32));
    header->setStyleSheet(QStringLiteral("text-align: left; padding: 4px 8px;"));
    QFont font = header->font();
    font.setBold(true);
    font.setPixelSize(18);
    header->setFont(font);
    return header;
}

void AddRecordMoves(QToolBar* toolBar, QTableView* grid, bool withTexts)
{
    const struct {
        const char* name;
        const char* text;
        const char* hint;
        QStyle::StandardPixmap icon;
    } moves[] = {
        { "NavFirst", "|<", "Pierwszy rekord", QStyle::SP_MediaSkipBackward },
        { "NavPrior", "<", "Poprzedni rekord", QStyle::SP_MediaSeekBackward },
        { "NavNext", ">", "Następny rekord", QStyle::SP_MediaSeekForward },
        { "NavLast", ">|", "Ostatni rekord", QStyle::SP_MediaSkipForward },
    };
    for (int i = 0; i < 4; ++i) {
        QAction* move = toolBar->addAction(toolBar->style()->standardIcon(moves[i].icon),
            withTexts ? QString::fromUtf8(moves[i].text) : QString());
        move->setObjectName(QLatin1String(moves[i].name));
        move->setToolTip(QString::fromUtf8(moves[i].hint));
        QObject::connect(move, &QAction::triggered, grid, [grid, i] {
            const int rows = grid->model() ? grid->model()->rowCount() : 0;
            if (rows == 0)
                return;
            const int current = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
            const int target = i == 0 ? 0 : i == 1 ? qMax(0, current - 1) : i == 2 ? qMin(rows - 1, current + 1) : rows - 1;
            grid->setCurrentIndex(grid->model()->index(target, 0));
        });
    }
}

} // namespace vorlix

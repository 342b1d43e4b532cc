/*
 * Builds the pieces pages share: cached icons, titles that fit their width, record moves, a
 * dataset navigator and access to the menu bar. Fitting works through event filters owned by the
 * label or button: they keep the whole text, write a cut or broken version into the widget, and
 * redo it on resize, on show, or when a paint finds a text they did not write. The record moves
 * act on the grid themselves, while the navigator hands each click's role to its caller. The icon
 * caches are unlocked statics, so they belong to the GUI thread like the widgets.
 */
#include "shell/ui/pageparts.h"

#include "base/ui/openedit.h"
#include "shell/ui/accesscontrol.h"
#include "shell/ui/imagesform.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>

namespace vorlix
{

QIcon PageIcon(const QWidget* widget, QStyle::StandardPixmap icon)
{
    static QHash<const QStyle*, QHash<int, QIcon>> made;
    QStyle* style = widget->style();
    auto known = made.find(style);
    if (known == made.end()) {
        known = made.insert(style, {});
        // The key is a bare pointer. A style created later could get the same address and would be
        // served the old style's icons, so the entry goes when its style does.
        QObject::connect(style, &QObject::destroyed, [style] { made.remove(style); });
    }
    auto it = known->constFind(int(icon));
    if (it == known->cend())
        it = known->insert(int(icon), style->standardIcon(icon));
    return *it;
}

QIcon SmallIcon(const QString& name)
{
    if (name.isEmpty())
        return QIcon();
    static QHash<QString, QIcon> made;
    auto it = made.constFind(name);
    if (it == made.cend())
        it = made.insert(name, QIcon(QStringLiteral(":/icons/16/") + name + QStringLiteral(".svg")));
    return *it;
}

namespace
{

    // Keeps a label's or a button's text cut to its width; the whole text is in the hint.
    class ElidedText : public QObject
    {
    public:
        // The widget must be a QLabel or a QAbstractButton, since Text() reads one or the other;
        // ElideToWidth checks this first. The filter is the widget's child and is deleted with it.
        // Nothing is cut here: the first show or resize does that.
        ElidedText(QWidget* widget, bool upToText)
            : QObject(widget)
            , m_widget(widget)
            , m_label(qobject_cast<QLabel*>(widget))
            , m_button(qobject_cast<QAbstractButton*>(widget))
            , m_full(Text())
            , m_upToText(upToText)
        {
            setObjectName(Name);
            widget->installEventFilter(this);
        }

        static inline const QString Name = QStringLiteral("ElidedText");

        void Update()
        {
            // A text the page set since is the new whole text. A label's bold title
            // ("<b>...</b>") is cut as the words it shows.
            if (Text() != m_shown) {
                // m_shown starts empty, so the first Update with a text also comes through here
                // and settles m_bold. Later runs find their own cut text in the widget and keep
                // m_full, which lets a widened widget show more words again.
                m_full = Text();
                m_bold = m_label && m_full.startsWith(QLatin1String("<b>"))
                    && m_full.endsWith(QLatin1String("</b>")) && Qt::mightBeRichText(m_full);
                if (m_bold)
                    m_full = QTextDocumentFragment::fromHtml(m_full).toPlainText();
            }
            QFont font = m_widget->font();
            // The "<b>" title is drawn bold though the widget's own font may not be, so it is
            // measured bold; otherwise the cut would come out too wide.
            font.setBold(font.bold() || m_bold);
            // The maximum follows the text on each run and comes before the room is read, because
            // lowering it can narrow the widget at once. It does not go below the minimum width,
            // even for a very short text.
            if (m_upToText)
                m_widget->setMaximumWidth(qMax(m_widget->minimumWidth(),
                    Spare(m_widget) + QFontMetrics(font).horizontalAdvance(m_full)));
            const int room = m_widget->width() - Spare(m_widget);
            const QString cut = QFontMetrics(font).elidedText(m_full, Qt::ElideRight, qMax(room, 0));
            // m_full holds plain words for a bold title, so characters such as "&" and "<" are
            // escaped again: "<b>A & B</b>" is measured as "A & B" and written back as "<b>A &amp;
            // B</b>". m_shown is set before setText so that the text now written counts as the
            // filter's own.
            m_shown = m_bold ? QStringLiteral("<b>%1</b>").arg(cut.toHtmlEscaped()) : cut;
            if (Text() != m_shown)
                m_label ? m_label->setText(m_shown) : m_button->setText(m_shown);
            // The hint belongs to this filter: it is emptied when the whole text fits, which also
            // replaces a hint the page set itself.
            m_widget->setToolTip(cut == m_full ? QString() : m_full);
        }

        // The width beside the text: frame, padding, picture and menu arrow.
        static int Spare(const QWidget* widget)
        {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            if (!button)
                return 4;
            // A button with a 32 pixel wide icon needs 28 + 32 + 8 = 68 pixels beside its text;
            // without an icon it needs 28.
            int spare = 28 + (button->icon().isNull() ? 0 : button->iconSize().width() + 8);
            if (const auto* tool = qobject_cast<const QToolButton*>(button); tool && tool->menu())
                spare += tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool) + 4;
            return spare;
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // A text set anew (a language switch, an action's new text) is cut before it is drawn.
            if (watched == m_widget
                && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                    || (event->type() == QEvent::Paint && Text() != m_shown)))
                Update();
            // The event goes on to the widget, which still has to resize or paint itself. A text
            // replaced during a paint asks for another paint, and that one finds Text() equal to
            // m_shown, so the repainting ends.
            return false;
        }

    private:
        QString Text() const { return m_label ? m_label->text() : m_button->text(); }

        QWidget* m_widget;
        QLabel* m_label;
        QAbstractButton* m_button;
        QString m_full;
        QString m_shown;
        bool m_upToText;
        bool m_bold = false;
    };

    // Keeps a button's text broken into as many lines as its width needs, at the
    // spaces between words: a long page title is read whole on a small screen.
    class WrappedText : public QObject
    {
    public:
        explicit WrappedText(QAbstractButton* button)
            : QObject(button)
            , m_button(button)
            , m_full(button->text())
        {
            setObjectName(Name);
            button->installEventFilter(this);
        }

        static inline const QString Name = QStringLiteral("WrappedText");

        // Fills lines greedily, starting from the whole text each time, so old breaks vanish when
        // the button gets wider. With room for 100 pixels and words of 40, 50 and 30, a space
        // being 4, the first two share a line (94) and the third starts the next.
        void Update()
        {
            // A text the page set since is the new whole text.
            if (m_button->text() != m_shown)
                m_full = m_button->text();
            const QFontMetrics metrics(m_button->font());
            const int room = m_button->width() - ElidedText::Spare(m_button);
            QStringList lines;
            QString line;
            // Runs of spaces shrink to one, and an empty text gives no lines.
            for (const QString& word : m_full.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                // A word wider than the room still gets a line of its own: the test for an empty
                // line keeps a blank line from being put before it, and words are not split.
                if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                    lines << line;
                    line = word;
                } else {
                    line = longer;
                }
            }
            if (!line.isEmpty())
                lines << line;
            m_shown = lines.join(QLatin1Char('\n'));
            if (m_button->text() != m_shown)
                m_button->setText(m_shown);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == m_button
                && (event->type() == QEvent::Resize || event->type() == QEvent::Show
                    || (event->type() == QEvent::Paint && m_button->text() != m_shown)))
                Update();
            return false;
        }

    private:
        QAbstractButton* m_button;
        QString m_full;
        QString m_shown;
    };

} // namespace

QWidget* WrapToWidth(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    // Ignored makes a layout disregard the width of the size hint, so a long title cannot force
    // the window wider.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setWordWrap(true);
        // With this flag a layout asks the label how high its wrapped lines are at the width it
        // gets.
        policy.setHeightForWidth(true);
        label->setSizePolicy(policy);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // An Ignored width has no lower bound of its own, so this one keeps room for the picture
        // and about eight letters. It is computed once, from the icon and font the button has now.
        widget->setMinimumWidth(
            ElidedText::Spare(widget) + widget->fontMetrics().horizontalAdvance(QStringLiteral("Wwwwwwww")));
        new WrappedText(button);
    }
    return widget;
}

QWidget* ElideToWidth(QWidget* widget, bool upToText)
{
    // Other widgets come back unchanged, as the filter can only read and write the text of these
    // two kinds.
    if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget))
        return widget;
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    widget->setSizePolicy(policy);
    widget->setMinimumWidth(
        ElidedText::Spare(widget) + widget->fontMetrics().horizontalAdvance(QStringLiteral("Wwwwwwww…")));
    new ElidedText(widget, upToText);
    return widget;
}

void SetElidedText(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    // ElidedText has no Q_OBJECT, so it is found by object name and cast statically; no other
    // direct child of the widget may carry that name. The text is set first because Update takes
    // what it finds in the widget as the new whole text. A widget without the filter simply keeps
    // the full text.
    if (QObject* elided = widget->findChild<QObject*>(ElidedText::Name, Qt::FindDirectChildrenOnly))
        static_cast<ElidedText*>(elided)->Update();
}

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
    // Comes last, since the minimum width is worked out from the icon, its size and the font set
    // above.
    WrapToWidth(header);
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
        { "NavFirst", "|<", QT_TRANSLATE_NOOP("vorlix::PageParts", "Pierwszy rekord"),
            QStyle::SP_MediaSkipBackward },
        { "NavPrior", "<", QT_TRANSLATE_NOOP("vorlix::PageParts", "Poprzedni rekord"),
            QStyle::SP_MediaSeekBackward },
        { "NavNext", ">", QT_TRANSLATE_NOOP("vorlix::PageParts", "Następny rekord"),
            QStyle::SP_MediaSeekForward },
        { "NavLast", ">|", QT_TRANSLATE_NOOP("vorlix::PageParts", "Ostatni rekord"),
            QStyle::SP_MediaSkipForward },
    };
    // The lambda holds the index i, not a reference into the local table, which is gone by the
    // time of a click. The grid is the connection's context, so the moves stop acting once it is
    // destroyed.
    for (int i = 0; i < 4; ++i) {
        QAction* move = toolBar->addAction(
            PageIcon(toolBar, moves[i].icon), withTexts ? QString::fromUtf8(moves[i].text) : QString());
        move->setObjectName(QLatin1String(moves[i].name));
        move->setToolTip(QCoreApplication::translate("vorlix::PageParts", moves[i].hint));
        QObject::connect(move, &QAction::triggered, grid, [grid, i] {
            // The model is read on each click, so one set or refilled after this call is used. No
            // model and an empty model both do nothing.
            const int rows = grid->model() ? grid->model()->rowCount() : 0;
            if (rows == 0)
                return;
            const int current = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
            // Moves stop at the ends: with 5 rows, next from row 4 stays at min(4, 5) = 4. Without
            // a current row, row 0 counts as current, so next goes to row 1 if there is one.
            const int target = i == 0 ? 0
                : i == 1              ? qMax(0, current - 1)
                : i == 2              ? qMin(rows - 1, current + 1)
                                      : rows - 1;
            grid->setCurrentIndex(grid->model()->index(target, 0));
        });
    }
}

namespace
{

    // The panel that holds the navigator's grid: its nearest ancestor with an item view.
    QWidget* NavigatorScope(QWidget* navigator)
    {
        QWidget* scope = navigator->parentWidget();
        // The search covers all descendants of each ancestor, so the grid need not be a sibling of
        // the navigator. If no ancestor holds an item view, the climb ends at the topmost one.
        while (scope && scope->parentWidget() && scope->findChildren<QAbstractItemView*>().isEmpty())
            scope = scope->parentWidget();
        return scope;
    }

} // namespace

QWidget* MakeDataNavigator(QWidget* parent, const QString& name, std::function<void(NavigatorButton)> onClick)
{
    auto* navigator = new QWidget(parent);
    navigator->setObjectName(name);
    auto* row = new QHBoxLayout(navigator);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    const struct {
        const char* button;
        QStyle::StandardPixmap icon;
        const char* hint;
        NavigatorButton role;
    } buttons[] = {
        { "First", QStyle::SP_MediaSkipBackward, QT_TRANSLATE_NOOP("vorlix::PageParts", "Pierwszy"),
            NavigatorButton::First },
        { "Prior", QStyle::SP_MediaSeekBackward, QT_TRANSLATE_NOOP("vorlix::PageParts", "Poprzedni"),
            NavigatorButton::Prior },
        { "Next", QStyle::SP_MediaSeekForward, QT_TRANSLATE_NOOP("vorlix::PageParts", "Następny"),
            NavigatorButton::Next },
        { "Last", QStyle::SP_MediaSkipForward, QT_TRANSLATE_NOOP("vorlix::PageParts", "Ostatni"),
            NavigatorButton::Last },
        { "Insert", QStyle::SP_FileDialogNewFolder, QT_TRANSLATE_NOOP("vorlix::PageParts", "Dodaj"),
            NavigatorButton::Insert },
        { "Delete", QStyle::SP_DialogDiscardButton, QT_TRANSLATE_NOOP("vorlix::PageParts", "Usuń"),
            NavigatorButton::Delete },
        { "Edit", QStyle::SP_FileDialogDetailedView, QT_TRANSLATE_NOOP("vorlix::PageParts", "Edytuj"),
            NavigatorButton::Edit },
        { "Post", QStyle::SP_DialogApplyButton, QT_TRANSLATE_NOOP("vorlix::PageParts", "Zapisz"),
            NavigatorButton::Post },
        { "Cancel", QStyle::SP_DialogCancelButton, QT_TRANSLATE_NOOP("vorlix::PageParts", "Anuluj edycję"),
            NavigatorButton::Cancel },
        { "Refresh", QStyle::SP_BrowserReload, QT_TRANSLATE_NOOP("vorlix::PageParts", "Odśwież dane"),
            NavigatorButton::Refresh },
    };
    for (const auto& b : buttons) {
        auto* button = new QToolButton(navigator);
        button->setObjectName(name + QLatin1String(b.button));
        button->setIcon(PageIcon(navigator, b.icon));
        // The table's texts are only marked for translation; the lookup happens here, under the
        // same context, so the hint has the language in force when the navigator is made.
        button->setToolTip(QCoreApplication::translate("vorlix::PageParts", b.hint));
        button->setAutoRaise(true);
        SetNavigatorButton(button, b.role);
        row->addWidget(button);
        // Each button keeps its own copy of onClick and its role, as the table is local. onClick
        // must hold a function, because calling an empty std::function throws.
        QObject::connect(button, &QToolButton::clicked, navigator, [navigator, onClick, role = b.role] {
            // A cancel cancels the cell still being typed as well: its editor would store it later.
            if (role == NavigatorButton::Cancel)
                DropOpenEdits(NavigatorScope(navigator));
            onClick(role);
        });
    }
    row->addStretch(1);
    return navigator;
}

void SetGridLinesPerRow(QTableView* grid, int lines)
{
    // 1 and 10 are kept, while 0 and 11 become 2. The property stores this corrected number, not
    // the argument. At a line spacing of 15, 3 lines give rows of 3 * 15 + 6 = 51 pixels.
    lines = lines > 0 && lines <= 10 ? lines : 2;
    grid->setProperty("linesPerRow", lines);
    grid->verticalHeader()->setDefaultSectionSize(lines * grid->fontMetrics().lineSpacing() + 6);
}

QAction* PageMenuEntry(QWidget* page, int tag)
{
    // window() is the page's top-level ancestor at this moment, so the page must already sit in
    // the main window for the bar to be found.
    auto* bar = page->window()->findChild<QMenuBar*>(QStringLiteral("ActionMainMenuBar"));
    if (!bar)
        return nullptr;
    for (QAction* entry : bar->actions())
        if (entry->property("tag").toInt() == tag)
            return entry;
    return nullptr;
}

void HidePageMenuEntries(QWidget* page)
{
    for (int tag : { 2001, 2002 })
        if (QAction* entry = PageMenuEntry(page, tag))
            entry->setVisible(false);
}

} // namespace vorlix

/*
 * Looks at a shown window for layout trouble: controls outside their parent or over each other,
 * cut texts, and windows too large for a small screen. FormFaults shows the form, lets the layouts
 * settle and starts a Checker, in which Contents and Children call each other down the widget tree
 * while Text measures each control on the way. Each finding is one line that starts with the path
 * of names to the control. Geometry means nothing before the window is exposed and its events are
 * handled, so the order of those steps has to stay.
 */
#include "formcheck.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace vorlix::test
{

namespace
{

    // The smallest screen the forms are made for.
    constexpr QSize SmallScreen { 800, 600 };

    // Room a button's frame and padding need around its text.
    constexpr int ButtonPadding = 6;

    // Without an object name the class and up to 40 characters of the caption are used, so that a
    // plain label can still be found on the form.
    QString NameOf(const QWidget* widget)
    {
        if (!widget->objectName().isEmpty())
            return widget->objectName();
        QString name = QString::fromLatin1(widget->metaObject()->className());
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            text = group->title();
        if (!text.isEmpty())
            name += QStringLiteral(" \"%1\"").arg(text.left(40));
        return name;
    }

    QString Rect(const QRect& r)
    {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Qt's compound controls: their inner widgets are Qt's business.
    bool IsLeaf(const QWidget* widget)
    {
        // QScrollArea is the one scroll area not treated as a leaf, because its content is part of
        // the form. Types are compared by class name, and inherits() also accepts subclasses.
        return widget->inherits("QAbstractButton") || widget->inherits("QComboBox")
            || widget->inherits("QAbstractSpinBox") || widget->inherits("QLineEdit")
            || (widget->inherits("QAbstractScrollArea") && !widget->inherits("QScrollArea"))
            || widget->inherits("QTabBar") || widget->inherits("QMenuBar") || widget->inherits("QProgressBar")
            || widget->inherits("QAbstractSlider") || widget->inherits("QCalendarWidget")
            || widget->inherits("QLabel") || widget->inherits("QSizeGrip") || widget->inherits("QRubberBand")
            || widget->inherits("QSplitterHandle");
    }

    // The widest line of a caption.
    int TextWidth(const QWidget* widget, QString text)
    {
        // A mnemonic's "&" is not drawn; "&&" is one drawn "&".
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        // The doubled "&" was exchanged for one control character just before, so it survives this
        // removal and is still measured as a character.
        text.remove(QLatin1Char('&'));
        int width = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            width = qMax(width, widget->fontMetrics().horizontalAdvance(line));
        return width;
    }

    int TextHeight(const QWidget* widget, const QString& text)
    {
        // Each line break adds one line spacing and the last line its bare height: two lines with
        // a spacing of 16 and a height of 15 need 31 px.
        return int(text.count(QLatin1Char('\n'))) * widget->fontMetrics().lineSpacing()
            + widget->fontMetrics().height();
    }

    // Only collects findings and changes nothing on the form. A second instance is used for the
    // pass at the small size, so that its paths can carry a note of their own.
    class Checker
    {
    public:
        QStringList faults;

        void Contents(QWidget* widget, const QString& path)
        {
            // The pages of a tab widget lie in an inner stacked widget. Going straight to it keeps
            // Qt's own parts out of the paths, and as Children takes visible widgets only, just
            // the page in front is checked.
            if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
                TabTexts(tabs->tabBar(), path);
                if (auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    Children(stack, path);
            } else if (auto* scroll = qobject_cast<QScrollArea*>(widget)) {
                // The content may be taller than the view: that is what the scroll bar is for.
                // A form's own fields never make it scroll sideways.
                if (scroll->horizontalScrollBar()->isVisible())
                    faults << path + QStringLiteral(": its fields do not fit the width, it scrolls sideways");
                // The content's own rectangle is not compared with the view, only what lies inside
                // the content.
                if (QWidget* content = scroll->widget(); content && content->isVisible())
                    Children(content, path + QStringLiteral(" > ") + NameOf(content));
            } else if (!IsLeaf(widget)) {
                Children(widget, path);
            }
        }

    private:
        void Children(QWidget* parent, const QString& path)
        {
            // Layouts and actions are children too, hence the cast. Hidden controls take no room,
            // and a dialog with this parent is a window of its own.
            QList<QWidget*> shown;
            for (QObject* object : parent->children()) {
                auto* child = qobject_cast<QWidget*>(object);
                if (child && !child->isWindow() && child->isVisible())
                    shown << child;
            }
            // A child's geometry is given in its parent's coordinates and the parent's rect()
            // starts at 0,0, so the two compare directly.
            for (int i = 0; i < shown.size(); ++i) {
                QWidget* child = shown[i];
                const QString childPath = path + QStringLiteral(" > ") + NameOf(child);
                if (!parent->rect().contains(child->geometry()))
                    faults << QStringLiteral("%1 %2 lies outside its parent %3")
                                  .arg(childPath, Rect(child->geometry()), Rect(parent->rect()));
                // Starting at i + 1 reports each pair once. Controls that merely touch do not
                // count: one covering x 0 to 9 and one starting at 10 do not intersect.
                for (int j = i + 1; j < shown.size(); ++j) {
                    if (child->geometry().intersects(shown[j]->geometry()))
                        faults << QStringLiteral("%1 %2 overlaps %3 %4")
                                      .arg(childPath, Rect(child->geometry()), NameOf(shown[j]),
                                          Rect(shown[j]->geometry()));
                }
                // Text deals with the control itself, Contents with what lies inside it.
                Text(child, childPath);
                Contents(child, childPath);
            }
        }

        void Cut(const QString& path, int needed, int has)
        {
            faults << QStringLiteral("%1: text cut, needs %2 px, has %3").arg(path).arg(needed).arg(has);
        }

        // A text kept cut to its width (the page parts' ElideToWidth) ends in "…",
        // the whole text in its hint.
        static bool Elided(const QWidget* widget, const QString& text)
        {
            // The character alone is not enough, since a caption such as "Open…" may end in it by
            // itself; the hint and the marker child must be there too.
            return text.contains(QChar(0x2026)) && !widget->toolTip().isEmpty()
                && widget->findChild<QObject*>(QStringLiteral("ElidedText"), Qt::FindDirectChildrenOnly);
        }

        // The titles of a grid's columns in sight: each fits its column, beside the sort mark.
        void HeaderTexts(QAbstractItemView* view, const QString& path)
        {
            // Stays null for views that are neither table nor tree, which then have no titles to
            // measure.
            QHeaderView* header = nullptr;
            if (auto* table = qobject_cast<QTableView*>(view))
                header = table->horizontalHeader();
            else if (auto* tree = qobject_cast<QTreeView*>(view))
                header = tree->header();
            // Headers of several rows wrap their titles themselves.
            if (!header || !header->isVisible() || !header->model()
                || header->metaObject() != &QHeaderView::staticMetaObject)
                return;
            QFont font = header->font();
            const QStyle* style = header->style();
            const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // i is a logical index, so a column the user has moved is still compared with its own
            // title and width.
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const int left = header->sectionViewportPosition(i);
                const int width = header->sectionSize(i);
                // A column scrolled partly out of sight is passed over; only those that lie wholly
                // in the view are judged.
                if (left < 0 || left + width > header->viewport()->width())
                    continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                if (text.isEmpty())
                    continue;
                // The model may give a title a font of its own, for example a bold one, which is
                // wider than the header's.
                const QVariant headerFont = header->model()->headerData(i, Qt::Horizontal, Qt::FontRole);
                const QFontMetrics metrics(headerFont.isValid() ? headerFont.value<QFont>() : font);
                int needed = 0;
                for (const QString& line : text.split(QLatin1Char('\n')))
                    needed = qMax(needed, metrics.horizontalAdvance(line));
                // With a text of 60 px and a margin of 4 the column needs 68 px; a sort mark of 12
                // px adds itself and one more margin, which makes 84.
                needed += 2 * margin;
                if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
                    needed += style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
                if (needed > width)
                    Cut(path + QStringLiteral(" > column \"%1\"").arg(text), needed, width);
            }
        }

        // The tests run from special to general: check boxes and radio buttons come before the
        // other buttons, because they too are QAbstractButtons but are measured by their size
        // hint.
        void Text(QWidget* widget, const QString& path)
        {
            if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
                HeaderTexts(view, path);
                return;
            }
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                // Without a buddy a label draws its mnemonic's "&" as it stands.
                if (!label->buddy() && label->textFormat() != Qt::RichText
                    && !Qt::mightBeRichText(label->text())
                    && QString(label->text()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
                    faults << path
                            + QStringLiteral(": shows its \"&\" (a mnemonic without a control to go to)");
                // A shortened text fits its width by design, so measuring it would find nothing.
                // The full text is taken from the hint to say how much room it would have needed.
                if (Elided(label, label->text())) {
                    Cut(path + QStringLiteral(" (cut short)"), TextWidth(label, label->toolTip()),
                        label->width());
                    return;
                }
                if (label->text().isEmpty() || !label->pixmap().isNull())
                    return;
                // A wrapping label adapts to its width, so the question is whether the lines it
                // then needs fit its height.
                if (label->wordWrap()) {
                    const int needed = label->heightForWidth(label->width());
                    if (needed > label->height())
                        Cut(path + QStringLiteral(" (height)"), needed, label->height());
                    return;
                }
                // The hint includes the label's margins and frame. When both directions are too
                // small only the width is reported.
                const QSize needed = label->sizeHint();
                if (needed.width() > label->width())
                    Cut(path, needed.width(), label->width());
                else if (needed.height() > label->height())
                    Cut(path + QStringLiteral(" (height)"), needed.height(), label->height());
            } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
                // The cast is valid because both types tested above derive from QAbstractButton.
                // The size hint counts the box or circle beside the text.
                const auto* button = static_cast<QAbstractButton*>(widget);
                if (Elided(button, button->text()))
                    Cut(path + QStringLiteral(" (cut short)"), TextWidth(button, button->toolTip()),
                        button->width());
                else if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                    Cut(path, button->sizeHint().width(), button->width());
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                if (button->text().isEmpty())
                    return;
                if (Elided(button, button->text())) {
                    Cut(path + QStringLiteral(" (cut short)"), TextWidth(button, button->toolTip()),
                        button->width());
                    return;
                }
                const auto* tool = qobject_cast<QToolButton*>(button);
                // Such a button draws its icon alone, so the length of its text does not matter.
                if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                    return;
                int needed = TextWidth(button, button->text()) + ButtonPadding;
                int neededHeight = TextHeight(button, button->text());
                // A push button draws its icon beside the text; a tool button does so only in that
                // style. With 50 px of text and an icon of 16 the button needs 50 + 6 + 16 + 4 =
                // 76 px.
                const bool beside = !tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
                const bool under = tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
                if (!button->icon().isNull() && beside)
                    needed += button->iconSize().width() + 4;
                // A menu opened at once draws its mark over the text's end.
                if (tool && tool->menu() && tool->popupMode() == QToolButton::InstantPopup)
                    needed += tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool);
                // Here the icon stands above the text, so it costs height and not width.
                if (!button->icon().isNull() && under)
                    neededHeight += button->iconSize().height();
                if (needed > button->width())
                    Cut(path, needed, button->width());
                else if (neededHeight > button->height())
                    Cut(path + QStringLiteral(" (height)"), neededHeight, button->height());
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                if (group->title().isEmpty())
                    return;
                // The title gets 6 px at each end; a checkable group also needs room for its box
                // and a gap of 4 px.
                int needed = TextWidth(group, group->title()) + 2 * ButtonPadding;
                if (group->isCheckable())
                    needed += group->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, group) + 4;
                if (needed > group->width())
                    Cut(path, needed, group->width());
            } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
                // Reached by tab bars that stand alone on a form. The bar of a QTabWidget comes in
                // through Contents.
                TabTexts(bar, path);
            }
        }

        void TabTexts(QTabBar* bar, const QString& path)
        {
            // Scroll buttons mean that some tabs are out of sight.
            for (QToolButton* scroll :
                bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
                // The bar has a button for each direction, so the loop stops after the first
                // visible one to report the matter once.
                if (scroll->isVisible()) {
                    faults << path + QStringLiteral(": the tabs do not fit, the tab bar scrolls");
                    break;
                }
            }
            // Each tab is measured against its own rectangle, since an elided tab can occur
            // without any scroll buttons.
            for (int i = 0; i < bar->count(); ++i) {
                int needed = TextWidth(bar, bar->tabText(i)) + 2 * ButtonPadding;
                if (!bar->tabIcon(i).isNull())
                    needed += bar->iconSize().width() + 4;
                if (needed > bar->tabRect(i).width())
                    Cut(path + QStringLiteral(" > tab \"%1\"").arg(bar->tabText(i)), needed,
                        bar->tabRect(i).width());
            }
        }
    };

} // namespace

// An invalid size means that the form is judged as it opens by itself; only then are its place on
// the screen and the pass at the small size checked.
QStringList FormFaults(QWidget& form, QSize size)
{
    if (size.isValid())
        form.resize(size);
    form.show();
    // Without an exposed window the layouts may not have run, so this one line is returned in
    // place of misleading measurements.
    if (!QTest::qWaitForWindowExposed(&form))
        return { NameOf(&form) + QStringLiteral(": not shown") };
    // Layouts settle through posted events.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    Checker checker;
    // The form's own geometry is not judged here, only what it contains.
    checker.Contents(&form, NameOf(&form));
    // A dialog or main window opens within the screen and can be made as small as a small screen.
    const bool window
        = form.isWindow() && (qobject_cast<QDialog*>(&form) || qobject_cast<QMainWindow*>(&form));
    if (window) {
        // Takes the larger value in each direction: a hint of 300x700 and a set minimum of 850x200
        // give 850x700, too large both ways.
        const QSize minimum = form.minimumSizeHint().expandedTo(form.minimumSize());
        if (minimum.width() > SmallScreen.width() || minimum.height() > SmallScreen.height())
            checker.faults << QStringLiteral("%1 needs at least %2x%3, more than a %4x%5 screen")
                                  .arg(NameOf(&form))
                                  .arg(minimum.width())
                                  .arg(minimum.height())
                                  .arg(SmallScreen.width())
                                  .arg(SmallScreen.height());
        // The frame is compared, title bar included, so a window whose bar lies above the screen's
        // edge is reported as well.
        const QScreen* screen = form.screen();
        if (!size.isValid() && screen && !screen->availableGeometry().contains(form.frameGeometry()))
            checker.faults << QStringLiteral("%1 opens at %2, outside the screen's %3")
                                  .arg(NameOf(&form), Rect(form.frameGeometry()),
                                      Rect(screen->availableGeometry()));
        if (!size.isValid() && (form.width() > SmallScreen.width() || form.height() > SmallScreen.height())) {
            const QSize shown = form.size();
            // Each direction is limited on its own: 1000x500 becomes 800x500. The layouts have to
            // settle again before the second Checker measures.
            form.resize(shown.boundedTo(SmallScreen));
            QApplication::sendPostedEvents();
            QApplication::processEvents();
            Checker small;
            small.Contents(&form, NameOf(&form) + QStringLiteral(" at 800x600"));
            checker.faults << small.faults;
            // The caller gets the form back in the size it had, for example for a picture taken
            // afterwards.
            form.resize(shown);
        }
    }
    return checker.faults;
}

testing::AssertionResult FormIsClean(QWidget& form, QSize size)
{
    const QStringList faults = FormFaults(form, size);
    if (faults.isEmpty())
        return testing::AssertionSuccess();
    // All findings go into one message, one to a line, so a single run shows everything there is
    // to correct.
    return testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

void SaveFormPicture(QWidget& form, const QString& name)
{
    // Without this variable the function does nothing, so tests can call it freely. The folder has
    // to exist, as saving does not create it.
    const QString folder = qEnvironmentVariable("VORLIX_FORM_PNG_DIR");
    if (!folder.isEmpty())
        form.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void SettleLayouts()
{
    // Handling a layout event can post new ones for the widgets inside, so a single pass may leave
    // nested layouts unfinished. The fixed number of passes means the function ends even if events
    // keep coming.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace vorlix::test

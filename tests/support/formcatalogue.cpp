/*
 * Searches a window for Polish texts that should have been translated. LoadCatalogue joins the
 * form translations and the message tables into a hash from a plain Polish line to its original,
 * and Catalogue keeps one hash per language for the life of the process. CatalogueTextsIn walks
 * the window's widgets and actions and hands each to a Finder, whose Check brings the text to the
 * same plain form and looks it up line by line. Both sides must go through Plain, or a mnemonic or
 * a stray space would hide a match.
 */
#include "formcatalogue.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBox>
#include <QTreeView>
#include <QXmlStreamReader>

#include <functional>

namespace vorlix::test
{

namespace
{

    // How a text is compared: as plain text, without its mnemonic, trimmed.
    QString Plain(QString text)
    {
        // HTML is resolved first, because removing "&" earlier would break entities such as
        // "&amp;".
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        // A doubled "&" is a visible one, so it is parked as a control character while the single
        // ones are removed: "A && &B" becomes "A & B".
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return text.trimmed();
    }

    struct Pair {
        QString polish;
        QString translated;
    };

    // Appends to pairs and leaves the list as it was when the file cannot be opened.
    void ReadTs(const QString& path, QList<Pair>& pairs)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            // The call returns false at each closing tag as well, so that is no reason to stop.
            // Going on until atEnd() walks through the nested contexts and messages; a parse error
            // also ends the loop.
            if (!xml.readNextStartElement())
                continue;
            // The source is remembered until the translation that follows it in the same message.
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                pairs.push_back({ source, xml.readElementText() });
        }
    }

    // The Polish text stands in field 1; column selects the translation, 2 for English and 3 for
    // German.
    void ReadTsv(const QString& path, int column, QList<Pair>& pairs)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            QStringList fields = line.split(QLatin1Char('\t'));
            // Skips the empty piece after the last line break and rows without this language. As
            // column is at least 2, the check covers fields[1] as well.
            if (fields.size() <= column)
                continue;
            // A line break is written in the table as a backslash and an n. It is restored only
            // after the split, so it cannot cut a row in two.
            for (QString& field : fields)
                field.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            pairs.push_back({ fields[1], fields[column] });
        }
    }

    // The Polish texts by their plain form, less those that are also a text
    // of the language itself (the same word in both, or a word one context
    // keeps and another translates).
    QHash<QString, QString> LoadCatalogue(Language language)
    {
        const bool english = language == Language::English;
        QList<Pair> pairs;
        ReadTs(
            QStringLiteral(VORLIX_TRANSLATIONS_DIR) + (english ? "/vorlix_en.ts" : "/vorlix_de.ts"), pairs);
        for (const char* file : { ":/vorlix/messages.tsv", ":/vorlix/messages-print.tsv" })
            ReadTsv(QString::fromLatin1(file), english ? 2 : 3, pairs);
        // This set has to be complete before the second loop starts, since a word translated in
        // one pair may be a proper text of the language in a much later one.
        QSet<QString> own;
        for (const Pair& pair : pairs)
            for (const QString& line : pair.translated.split(QLatin1Char('\n')))
                own.insert(Plain(line));
        QHash<QString, QString> polish;
        for (const Pair& pair : pairs) {
            // A pair without a translation, or with one equal to the Polish, could not tell a
            // missed text from a correct one.
            if (pair.translated.isEmpty() || pair.translated == pair.polish)
                continue;
            // A text with a place for a value is found by its letters.
            if (pair.polish.contains(QLatin1Char('%')))
                continue;
            // Keys are single lines because Check looks up single lines. Lines of one character or
            // none are dropped, as they would match unit signs and the like by chance.
            for (const QString& line : pair.polish.split(QLatin1Char('\n'))) {
                const QString plain = Plain(line);
                if (plain.size() > 1 && !own.contains(plain))
                    polish.insert(plain, line);
            }
        }
        return polish;
    }

    const QHash<QString, QString>& Catalogue(Language language)
    {
        // Both hashes are built at the first call and never change afterwards, so the returned
        // reference stays valid.
        static const QHash<QString, QString> english = LoadCatalogue(Language::English);
        static const QHash<QString, QString> german = LoadCatalogue(Language::German);
        return language == Language::German ? german : english;
    }

    // One of these letters is enough to report a text. This also catches texts the catalogue
    // cannot match, such as those with a value already filled in.
    const QRegularExpression& PolishOnlyLetter()
    {
        static const QRegularExpression letter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
        return letter;
    }

    // Gathers what one search finds. Widget chooses the texts to look at by the type of the
    // control, and Cells and Headers do the same for models; all of them end in Check, the one
    // place that adds to found.
    class Finder
    {
    public:
        Finder(Language language, const QStringList& dataWidgets, bool items)
            : m_language(language)
            , m_data(dataWidgets)
            , m_items(items)
        {
        }

        QStringList found;

        void Check(const QObject* where, const QString& text)
        {
            if (text.isEmpty())
                return;
            const QString plain = Plain(text);
            // The letter test covers the whole text and comes before the lookup. Either way a text
            // is reported once, however many of its lines are Polish.
            if (plain.contains(PolishOnlyLetter())) {
                found << Named(where) + QStringLiteral(": ") + plain;
                return;
            }
            for (const QString& line : plain.split(QLatin1Char('\n'))) {
                const QString entry = PolishCatalogueEntry(line, m_language);
                if (!entry.isEmpty()) {
                    found << Named(where) + QStringLiteral(": ") + line;
                    return;
                }
            }
        }

        bool IsData(const QWidget* widget, const QWidget* top) const
        {
            // Goes up through the parents as far as top, which is tested too, and stops there, so
            // a name outside the searched form has no effect.
            for (const QWidget* w = widget; w; w = w == top ? nullptr : w->parentWidget())
                if (!w->objectName().isEmpty() && m_data.contains(w->objectName()))
                    return true;
            return false;
        }

        void Cells(const QAbstractItemView* view)
        {
            const QAbstractItemModel* model = view->model();
            if (!model)
                return;
            const auto* table = qobject_cast<const QTableView*>(view);
            const auto* tree = qobject_cast<const QTreeView*>(view);
            // The lambda calls itself for child rows, which is why it needs a std::function with a
            // name.
            std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
                // At most 300 rows are read under each parent, which keeps the search short on
                // long lists; a text further down is not seen.
                const int rows = qMin(model->rowCount(parent), 300);
                for (int row = 0; row < rows; ++row) {
                    // Hidden rows and columns are passed over, since the user does not see them.
                    if ((table && table->isRowHidden(row)) || (tree && tree->isRowHidden(row, parent)))
                        continue;
                    for (int column = 0; column < model->columnCount(parent); ++column) {
                        if ((table && table->isColumnHidden(column))
                            || (tree && tree->isColumnHidden(column)))
                            continue;
                        const QModelIndex index = model->index(row, column, parent);
                        Check(view, index.data(Qt::DisplayRole).toString());
                        Check(view, index.data(Qt::ToolTipRole).toString());
                        // Children are looked for only under the first column, where a tree view
                        // shows them. The depth limit allows seven levels, 0 to 6, and ends the
                        // walk in a model that nests without end.
                        if (column == 0 && depth < 6 && model->hasChildren(index))
                            walk(index, depth + 1);
                    }
                }
            };
            // The view may show only a branch of its model, so the walk starts at the view's root
            // and not at the model's.
            walk(view->rootIndex(), 0);
        }

        void Headers(const QHeaderView* header)
        {
            const QAbstractItemModel* model = header->model();
            if (!model)
                return;
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i)) {
                    Check(header, model->headerData(i, header->orientation()).toString());
                    Check(header, model->headerData(i, header->orientation(), Qt::ToolTipRole).toString());
                }
        }

        // The first matching type decides, so the order matters: QHeaderView is itself a
        // QAbstractItemView and has to be tested before it, or its titles would be read as cells.
        void Widget(const QWidget* w)
        {
            Check(w, w->toolTip());
            if (w->isWindow())
                Check(w, w->windowTitle());
            if (auto* label = qobject_cast<const QLabel*>(w)) {
                // A label that shows a picture has no caption to check.
                if (label->pixmap().isNull())
                    Check(w, label->text());
            } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
                Check(w, button->text());
            } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
                Check(w, group->title());
            } else if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    Check(w, tabs->tabText(i));
                    Check(w, tabs->tabToolTip(i));
                }
            } else if (auto* box = qobject_cast<const QToolBox*>(w)) {
                for (int i = 0; i < box->count(); ++i)
                    Check(w, box->itemText(i));
            } else if (auto* combo = qobject_cast<const QComboBox*>(w); combo && m_items) {
                for (int i = 0; i < combo->count(); ++i)
                    Check(w, combo->itemText(i));
            } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
                // What stands in the field is the user's input, so only the placeholder belongs to
                // the program.
                Check(w, edit->placeholderText());
            } else if (auto* spin = qobject_cast<const QSpinBox*>(w)) {
                Check(w, spin->specialValueText());
                Check(w, spin->suffix());
            } else if (auto* header = qobject_cast<const QHeaderView*>(w)) {
                Headers(header);
            } else if (auto* view = qobject_cast<const QAbstractItemView*>(w); view && m_items) {
                // Read-only text fields show the program's own words and are searched below;
                // editable ones hold input and are left out.
                Cells(view);
            } else if (auto* text = qobject_cast<const QPlainTextEdit*>(w); text && text->isReadOnly()) {
                Check(w, text->toPlainText());
            } else if (auto* rich = qobject_cast<const QTextEdit*>(w); rich && rich->isReadOnly()) {
                Check(w, rich->toPlainText());
            }
        }

    private:
        static QString Named(const QObject* where)
        {
            // Unnamed parts (a grid's header) go by their parent's name.
            const QObject* named = where;
            while (named->objectName().isEmpty() && named->parent())
                named = named->parent();
            // With no name anywhere up the chain, the class of the object itself is given.
            return named->objectName().isEmpty() ? QString::fromLatin1(where->metaObject()->className())
                                                 : named->objectName();
        }

        Language m_language;
        QStringList m_data;
        bool m_items;
    };

} // namespace

QString PolishCatalogueEntry(const QString& text, Language language)
{
    // A text that is not in the catalogue gives an empty string, which Check reads as "not
    // Polish".
    return Catalogue(language).value(Plain(text));
}

QStringList CatalogueTextsIn(
    const QWidget& form, Language language, const QStringList& dataWidgets, Look look)
{
    // In a Polish window each of these texts is in its right place.
    if (language == Language::Polish)
        return {};
    Finder finder(language, dataWidgets, look == Look::Items);
    // Another window (a dialog kept for later) is looked at when it is shown.
    QList<const QWidget*> widgets { &form };
    for (const QWidget* w : form.findChildren<QWidget*>())
        if (w->window() == form.window())
            widgets << w;
    for (const QWidget* w : widgets)
        if (!finder.IsData(w, &form))
            finder.Widget(w);
    // A quoted name in a hint (a group the user named) is data.
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\"|„[^“]*“"));
    // Actions are not widgets, so the search above does not meet them. One whose parent is not a
    // widget has no window to compare and is looked at in any case.
    for (const QAction* action : form.findChildren<QAction*>()) {
        if (action->isSeparator())
            continue;
        const auto* owner = qobject_cast<const QWidget*>(action->parent());
        if (owner && (owner->window() != form.window() || finder.IsData(owner, &form)))
            continue;
        finder.Check(action, action->text());
        // An action without a hint of its own returns its text here, so the same finding can come
        // twice; the duplicates are removed at the end.
        finder.Check(action, QString(action->toolTip()).remove(quoted));
    }
    finder.found.removeDuplicates();
    return finder.found;
}

} // namespace vorlix::test

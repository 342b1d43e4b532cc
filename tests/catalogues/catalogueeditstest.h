#pragma once
// Driving the catalogue dialogs and pages as a user does: a value typed into
// a grid's cell or a box one way, the form left another way, the program
// started again on the same database to read what was stored.

#include "base/dataset/datasetmodel.h"
#include "catalogues/protectionseditor.h"
#include "catalogues/ui/lightnormsdlg.h"
#include "catalogues/ui/metersdlg.h"
#include "catalogues/ui/protectionseditdlg.h"
#include "editor/ui/additionalconditionsdlg.h"
#include "editor/ui/checklistdlg.h"
#include "editor/ui/decisionsdlg.h"
#include "editor/ui/noteslistform.h"
#include "editor/ui/protstructform.h"
#include "editor/ui/templatelistform.h"
#include "modal.h"
#include "protocol/pdata.h"
#include "protocol/ui/protstatusdlg.h"
#include "protocol/ui/prottypedlg.h"
#include "protocoltest.h"
#include "shell/ui/optionsdlg.h"
#include "shell/ui/usersdlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace vorlix::test
{

// Typed key by key, Polish letters too (QTest's own key clicks take ASCII only).
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress,
            c.isLetterOrNumber() && c.unicode() < 128 ? QChar(c.toUpper()).unicode() : 0, Qt::NoModifier,
            QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// One dialog or page with an editable grid, as a test drives it.
struct GridForm {
    std::unique_ptr<QWidget> form;
    QTableView* grid = nullptr;
    QString field; // the column edited
    QAbstractButton* save = nullptr; // the navigator's post
    QAbstractButton* insert = nullptr; // the navigator's insert; none: not offered
    std::function<void()> ok; // OK, "Zamknij" or leaving the page
    std::function<void()> shown; // once the form is on the screen
    std::function<void()> cleanUp; // before the form goes
};

// How the user leaves what was typed.
enum class Typed { Enter, Open, OtherRow };
// What the user does then.
enum class Then { SaveThenClose, SaveThenOk, Ok, Close };

struct Way {
    const char* name;
    Typed typed;
    Then then;
    bool newRow = false;
};

inline const Way Ways[] = {
    { "Enter, then Zapisz", Typed::Enter, Then::SaveThenClose },
    { "left open, then Zapisz", Typed::Open, Then::SaveThenOk },
    { "left open, then OK", Typed::Open, Then::Ok },
    { "left open, then the window closed", Typed::Open, Then::Close },
    { "another row clicked, then the window closed", Typed::OtherRow, Then::Close },
    { "a new row, typed over, Zapisz twice, OK", Typed::Open, Then::SaveThenOk, true },
};

class CatalogueEditsTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        settings.LoginMode = 1;
        prompt = std::make_unique<ScriptedPrompt>();
        // None of these edits opens a window of its own; one that does would wait for ever.
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a window opened: " << modal->objectName().toStdString();
                modal->reject();
            }
        });
        watchdog.start(50);
    }
    void TearDown() override
    {
        prompt.reset();
        ProtocolTest::TearDown();
    }

    // The program closed and started again on the same database.
    void restart()
    {
        module.reset();
        module = connectModule();
        settings.LoginMode = 1;
    }

    static DataSet& rowsOf(const QTableView* grid)
    {
        return *qobject_cast<const DataSetModel*>(grid->model())->dataSet();
    }
    static int columnOf(const GridForm& g)
    {
        return qobject_cast<const DataSetModel*>(g.grid->model())->columnOf(g.field);
    }

    // The cell editor now open in the grid; a failure when there is none.
    static QLineEdit* openEditor(const QTableView* grid)
    {
        QCoreApplication::processEvents();
        // The grid holds its open editor; the focus follows it only in the active window.
        QWidget* open = grid->indexWidget(grid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(open);
        if (!editor && open)
            editor = open->findChild<QLineEdit*>();
        EXPECT_NE(editor, nullptr) << "no cell editor open";
        return editor;
    }
    // F2 on the row's cell of the edited column.
    static QLineEdit* editCell(const GridForm& g, int row)
    {
        g.grid->setFocus();
        g.grid->setCurrentIndex(g.grid->model()->index(row, columnOf(g)));
        QTest::keyClick(g.grid, Qt::Key_F2);
        return openEditor(g.grid);
    }

    // Types text one way, does what `way` says and returns whether the form is gone.
    void edit(const GridForm& g, const Way& way, const QString& text)
    {
        QLineEdit* editor = nullptr;
        if (way.newRow) {
            ASSERT_NE(g.insert, nullptr);
            g.insert->click();
            // Some navigators open the new row's cell at once, the others leave it to F2.
            QCoreApplication::processEvents();
            editor = g.grid->indexWidget(g.grid->currentIndex()) ? openEditor(g.grid)
                                                                 : editCell(g, rowsOf(g.grid).RecNo() - 1);
        } else {
            editor = editCell(g, 0);
        }
        ASSERT_NE(editor, nullptr);
        // Typed over what the cell held.
        editor->selectAll();
        typeText(editor, text);
        switch (way.typed) {
        case Typed::Enter:
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            EXPECT_TRUE(g.form->isVisible()) << "Enter in the cell closed the window";
            EXPECT_EQ(g.grid->indexWidget(g.grid->currentIndex()), nullptr)
                << "the cell is still being edited";
            break;
        case Typed::OtherRow: {
            const QRect other = g.grid->visualRect(g.grid->model()->index(1, columnOf(g)));
            QTest::mouseClick(g.grid->viewport(), Qt::LeftButton, {}, other.center());
            QCoreApplication::processEvents();
            break;
        }
        case Typed::Open:
            break;
        }
    }

    // What the way does after typing; the form is closed at the end.
    void finish(GridForm& g, const Way& way, const std::function<QString()>& stored, const QString& text)
    {
        if (way.then == Then::SaveThenClose || way.then == Then::SaveThenOk) {
            ASSERT_NE(g.save, nullptr);
            g.save->click();
            if (way.newRow)
                g.save->click();
            // In the database at once, before the window closes.
            EXPECT_EQ(stored(), text);
        }
        if (way.then == Then::Close)
            g.form->close();
        else if (way.then != Then::SaveThenClose)
            g.ok();
        else
            g.form->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(g.form->isVisible()) << "the window stayed open";
        if (g.cleanUp)
            g.cleanUp();
        g.form.reset();
    }

    // Each way on a fresh form of make(), the value read after a restart; table
    // and the rows' key name where the edited field lands.
    void everyWayStores(const std::function<GridForm()>& make, const QString& table)
    {
        int n = 0;
        for (const Way& way : Ways) {
            SCOPED_TRACE(way.name);
            const QString text = QStringLiteral("Tekst %1 żółć").arg(++n);
            GridForm g = make();
            if (way.newRow && !g.insert)
                continue;
            ASSERT_TRUE(g.form && g.grid);
            g.form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(g.form.get()));
            if (g.shown)
                g.shown();
            const QString field = g.field;
            const QVariant id = way.newRow
                ? QVariant()
                : rowsOf(g.grid).ValueAt(0, rowsOf(g.grid).FieldByName("id").Index());
            auto stored = [&] {
                if (way.newRow)
                    return one(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :t").arg(field, table),
                        { { "t", text } });
                return one(
                    QStringLiteral("SELECT %1 FROM %2 WHERE id = :id").arg(field, table), { { "id", id } });
            };
            edit(g, way, text);
            if (HasFatalFailure())
                return;
            finish(g, way, stored, text);
            restart();
            EXPECT_EQ(stored(), text);
        }
        EXPECT_TRUE(prompt->allConsumed());
    }

    static QAbstractButton* button(QWidget* form, const QString& name)
    {
        auto* found = form->findChild<QAbstractButton*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QAbstractButton* buttonWithText(QWidget* form, const QString& text)
    {
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (b->text() == text)
                return b;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    std::unique_ptr<ScriptedPrompt> prompt;
    QTimer watchdog;
};

} // namespace vorlix::test

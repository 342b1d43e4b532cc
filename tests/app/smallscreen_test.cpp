// The whole program on a small screen: the main window, wired as the program
// wires it, takes 800 x 600 with every page and the protocol editor in
// Polish, English and German, nothing cut, nothing pushed out of sight (a
// panel that scrolls sideways hides what lies past its edge).

#include "base/constants.h"
#include "base/registrystore.h"
#include "database/database.h"
#include "database/schemascripts.h"
#include "editor/ui/proteditform.h"
#include "formcheck.h"
#include "formlanguages.h"
#include "programtools.h"
#include "scriptedprompt.h"
#include "shell/appformrules.h"
#include "shell/settings.h"
#include "shell/ui/appform.h"
#include "shell/ui/translations.h"
#include "verdicts/resulttable.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

const QSize SmallScreen(800, 600);

// A protocol with the tables whose tool bars and conditions run widest.
bool SeedProtocol(QSqlDatabase& db)
{
    QSqlQuery q(db);
    for (const char* step : {
             "INSERT INTO prot (id, number_text, print_date, meas_date, kind_id, kind_filter, type_id, "
             "net_id, "
             "voltage_uo, voltage_ul, customer_firm, object_description) VALUES (1, '1', '2026-03-05 "
             "00:00:00', "
             "'2026-03-05 00:00:00', 1, 4, 1, 5, 230, 50, 'Zakład Energetyczny', 'Hala produkcyjna')",
             "INSERT INTO prot_struct (id, node_id, prot_id, type, description, sort) VALUES (1, 1, 1, 1000, "
             "'Wyniki pomiarów', 1)",
         })
        if (!q.exec(QString::fromUtf8(step)))
            return false;
    return true;
}

// Panels of a tool box that scroll sideways: something lies past the window's edge.
QStringList SidewaysScrolling(QWidget& form)
{
    QStringList out;
    for (QToolBox* box : form.findChildren<QToolBox*>())
        for (QScrollArea* area : box->findChildren<QScrollArea*>())
            if (area->isVisible() && area->horizontalScrollBar()->isVisible())
                out << box->objectName() + QStringLiteral(" > ") + area->widget()->objectName();
    return out;
}

class SmallScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile::remove(RegistryStore::pathForKey(RegistryKey));
        file = dir.filePath(QStringLiteral("baza.mdb"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("small"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QString error;
            ASSERT_TRUE(RunScriptItem(db, SchemaScripts(Dialect::File).front(), &error))
                << error.toStdString();
            ASSERT_TRUE(SeedProtocol(db));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("small"));
    }
    void TearDown() override
    {
        SetCurrentLanguage(Language::Polish);
        InstallFormTranslations(Language::Polish);
    }

    // Every page and the editor's three panels, on the tables given, at the small screen's size.
    void CheckAllPages(TAppForm& form, const char* language, const QString& saveQuestion)
    {
        const struct {
            int page;
            const char* name;
        } pages[] = { { Page::Protocols, "protocols" }, { Page::Customers, "customers" },
            { Page::Alarms, "alarms" }, { Page::Transfers, "transfers" }, { Page::Templates, "templates" },
            { Page::ProgramInfo, "information" } };
        for (const auto& page : pages) {
            SCOPED_TRACE(page.name);
            ASSERT_TRUE(form.OpenPage(page.page, -1));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(FormIsClean(form, SmallScreen));
            EXPECT_EQ(form.size(), SmallScreen);
            SaveFormPicture(form,
                QStringLiteral("800x600 %1, %2").arg(QLatin1String(page.name), QLatin1String(language)));
        }
        ASSERT_TRUE(form.OpenPage(Page::Protocols, 1));
        auto* editor = qobject_cast<TProtEditForm*>(form.FindPageForm(QStringLiteral("TProtEditForm")));
        ASSERT_NE(editor, nullptr);
        const char* panels[] = { "header", "results", "notes" };
        for (int panel = 0; panel < 3; ++panel) {
            SCOPED_TRACE(panels[panel]);
            editor->CategoryPanelExpand(panel);
            EXPECT_TRUE(FormIsClean(form, SmallScreen));
            EXPECT_TRUE(SidewaysScrolling(form).isEmpty())
                << SidewaysScrolling(form).join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(form.size(), SmallScreen);
            SaveFormPicture(form,
                QStringLiteral("800x600 editor %1, %2")
                    .arg(QLatin1String(panels[panel]), QLatin1String(language)));
        }
        // The tables with the longest condition bars and creator buttons: SWZ in an IT network,
        // insulation ("Kreator rezystancji"), RCDs, lighting ("Punkty pomiarowe"), cables.
        editor->CategoryPanelExpand(1);
        const auto* database = dynamic_cast<TDataProt*>(form.DataProt());
        ASSERT_NE(database, nullptr);
        for (const int kind : { 4, 3, 5, 8, 7, 6 }) {
            SCOPED_TRACE(kind);
            TResultTable table(kind, 5, 0, false, database->Connection(), {});
            editor->ShowResultTable(&table);
            EXPECT_TRUE(FormIsClean(form, SmallScreen));
            EXPECT_EQ(form.size(), SmallScreen);
            EXPECT_TRUE(SidewaysScrolling(form).isEmpty())
                << SidewaysScrolling(form).join(QLatin1Char('\n')).toStdString();
            SaveFormPicture(
                form, QStringLiteral("800x600 editor kind %1, %2").arg(kind).arg(QLatin1String(language)));
        }
        // Leaving the editor asks to save; nothing of the pictures is kept.
        prompt.expectAsk(saveQuestion, Prompt::No);
        ASSERT_TRUE(form.OpenPage(Page::Protocols, -1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(prompt.allConsumed());
    }

    QTemporaryDir dir;
    QString file;
    ScriptedPrompt prompt;
};

TEST_F(SmallScreenTest, EveryPageAndTheEditorFit800x600InEachLanguage)
{
    prompt.allowNotices(true);
    TAppForm form({ file });
    InstallProgram(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_NE(form.DataProt(), nullptr);
    form.showNormal();
    EXPECT_LE(form.minimumSizeHint().width(), SmallScreen.width());
    EXPECT_LE(form.minimumSizeHint().height(), SmallScreen.height());
    // Switched as the user switches, in the main window.
    const struct {
        QAction* TAppForm::*action;
        const char* name;
        const char* saveQuestion;
    } languages[] = { { nullptr, "Polish", "Czy zapisać protokół" },
        { &TAppForm::LanguageActionEN, "English", "Save the protocol" },
        { &TAppForm::LanguageActionDE, "German", "Protokoll vor dem Schließen speichern" } };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.name);
        if (language.action)
            (form.*language.action)->trigger();
        CheckAllPages(form, language.name, QString::fromUtf8(language.saveQuestion));
    }
}

} // namespace

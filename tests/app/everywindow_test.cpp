// Every window the menus reach, walked as a user would on an 800 x 600
// screen (tools/screenshots/programwalk.h): in Polish, English and German
// each dialog shows every control and caption whole, and in English and
// German no text of the program's own Polish catalogue is left on any
// window, also on the download wizard that was open while the language
// switched.

#include "base/constants.h"
#include "base/registrystore.h"
#include "base/ui/widgetprompt.h"
#include "formcatalogue.h"
#include "formcheck.h"
#include "programtools.h"
#include "programwalk.h"
#include "shell/ui/appform.h"
#include "shell/ui/translations.h"

#include <QAction>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace vorlix;
using namespace vorlix::test;

namespace
{

const QSize WalkScreen(800, 600);

// What the windows show of the database as it is stored: the walk's records
// as typed (customers, objects, transfers, the protocol's structure and
// rows), the catalogues a user keeps (templates, protective devices,
// lighting norms, circuits, meters, performers) and the maker's files.
const QStringList StoredData {
    "ProtGrid", "ExistProtGrid", // protocols
    "MasterCustGrid", "ObjectGrid", // customers and objects
    "TransferGrid", "TransferHeaderPanel", "TransferValuesGrid", "TransferValuesTree", // transfers as read
    "ProtStructTreeView", "UniDBGrid", "StructDocEditor",
    "PreviewOutline", // the protocol's structure and rows
    "GridTitleLabel", "DocTitleLabel", // a table's title as its node names it
    "XDBGridDocs", "NotesGrid", // document templates
    "ProtOverDBGrid", "ProtRCDDBGrid", // protective devices
    "OswXDBGrid", "ValuesGrid", "GroupsGrid", "NormsGrid", "OswNormMemo", // lighting norms
    "GroupDBGrid", "CircuitsDBGrid", // circuits
    "FileToDownloadListView", "ProtToDownloadListView", "NormToDownloadListView", // the maker's files
};

class EveryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile::remove(RegistryStore::pathForKey(RegistryKey));
        file = dir.filePath(QStringLiteral("baza.mdb"));
        QString error;
        ASSERT_TRUE(MakeWalkDatabase(file, &error)) << error.toStdString();
    }
    void TearDown() override
    {
        SetCurrentLanguage(Language::Polish);
        InstallFormTranslations(Language::Polish);
    }

    // Faults of what the walk shows, each once, under the place it was shown.
    void Check(QWidget& shown, const QString& name, Language language)
    {
        visited.insert(name);
        // Qt's own file dialog is Qt's business.
        if (qobject_cast<QFileDialog*>(&shown))
            return;
        QStringList found;
        if (shown.isWindow() && &shown != form)
            found << FormFaults(shown);
        // Money is counted in złoty whatever the language.
        static const QRegularExpression money(QStringLiteral(": [^:]*\\d zł$"));
        for (const QString& text : CatalogueTextsIn(shown, language, StoredData))
            if (!text.contains(money))
                found << text;
        const QLatin1String code(language == Language::Polish ? "pl"
                : language == Language::English               ? "en"
                                                              : "de");
        for (const QString& fault : found) {
            const QString key = code + QLatin1Char(' ') + fault;
            if (seen.contains(key))
                continue;
            seen.insert(key);
            faults << QStringLiteral("[%1] %2: %3").arg(code, name, fault);
        }
    }

    QTemporaryDir dir;
    QString file;
    TAppForm* form = nullptr;
    QStringList faults;
    QSet<QString> seen;
    QSet<QString> visited;
};

TEST_F(EveryWindowTest, EveryWindowIsWholeAndInTheLanguageChosen)
{
    TAppForm main({ file });
    form = &main;
    WidgetPrompt prompt(&main);
    ScopedPrompt installed(&prompt);
    InstallProgram(main);
    // Nothing leaves the machine.
    main.OpenUrl = [](const QUrl&) { return true; };
    main.OnlineVersion = [] { return -1; };
    main.SkipBackupOnExit = true;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_NE(main.DataProt(), nullptr);
    main.showNormal();
    main.resize(WalkScreen);

    Language language = Language::Polish;
    ProgramWalk walk(main, [&](QWidget& shown, const QString& name) { Check(shown, name, language); });
    walk.MetrelFile = QStringLiteral(VORLIX_TRANSFER_FIXTURES "/metrel.padfx");
    ASSERT_TRUE(walk.AddWalkProtocol());

    const struct {
        QAction* TAppForm::*action;
        Language language;
    } languages[] = { { nullptr, Language::Polish }, { &TAppForm::LanguageActionEN, Language::English },
        { &TAppForm::LanguageActionDE, Language::German } };
    for (const auto& step : languages) {
        if (step.action) {
            // The language switches while the download wizard is open: its pages follow at once.
            ASSERT_TRUE(walk.Open(3));
            QAction* wizard = main.CurrentPage()->findChild<QAction*>(QStringLiteral("ImportMetersAct"));
            ASSERT_NE(wizard, nullptr);
            bool switched = false;
            walk.SetVisit([&](QWidget& shown, const QString& name) {
                if (switched || shown.objectName() != QLatin1String("ImportDlg"))
                    return;
                switched = true;
                (main.*step.action)->trigger();
                QCoreApplication::sendPostedEvents();
                language = step.language;
                Check(shown, QStringLiteral("wizard open while switched"), language);
            });
            walk.Run(wizard);
            EXPECT_TRUE(switched);
            language = step.language;
            walk.SetVisit([&](QWidget& shown, const QString& name) { Check(shown, name, language); });
        }
        walk.WalkAll();
    }
    // The walk went everywhere: a few of the places it reaches last, deepest or on its own way.
    for (const char* place : { "main", "editor-notes", "MeasGridFillAct", "MeasCopyAct", "MeasAddCableAct",
             "OSWEditAction", "ImportMetersAct", "ImportMakeProtAct", "transfer-viewer",
             "print-dialog-tables", "template-preview", "ToolsOptionsAction", "ToolsAclAction",
             "DBUsersAction", "DBLightAction", "BenningInDlg", "metrel-import", "ToolsDBConnectAction" })
        EXPECT_TRUE(visited.contains(QString::fromLatin1(place))) << place;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
    form = nullptr;
}

} // namespace

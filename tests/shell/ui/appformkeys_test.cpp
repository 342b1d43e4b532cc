// The list grids' search keys and the object lookup on F11.

#include "base/constants.h"
#include "base/registrystore.h"
#include "scriptedprompt.h"
#include "shell/ui/appform.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vorlix;

namespace lookupfakes
{

// Records the last filter call instead of filtering, so a test can read which customer and object
// the lookup chose. Q_OBJECT is needed for the qobject_cast in the tests and for the invokable
// method.
class TProtListForm : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Q_INVOKABLE puts the method in Qt's meta-object, so it can be called by name. The customer
    // comes first: the row of E0007 arrives as (3, 7).
    Q_INVOKABLE void FilterByCustomerObject(int customerId, int objectId)
    {
        filtered = { customerId, objectId };
    }
    std::pair<int, int> filtered { -1, -1 };
};

// Has no FilterByCustomerObject, so an object found while this page is open has no filter to go
// to.
class TAlarmListForm : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class ObjectsDatabase : public AppDatabase
{
public:
    ObjectsDatabase()
    {
        // An in-memory database lives only as long as its connection, so it is opened and filled
        // here, and ConnectDatabase has nothing left to do but report 1.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lookupkeys"));
        m_db.setDatabaseName(QStringLiteral(":memory:"));
        m_db.open();
        QSqlQuery q(m_db);
        q.exec(
            QStringLiteral("CREATE TABLE objects (id INTEGER PRIMARY KEY, customer_id INTEGER, type INTEGER, "
                           "id_txt TEXT)"));
        // One case for each outcome of the lookup: E0007 belongs to one object, E0008 to two under
        // customers 3 and 4, and E1 to none.
        q.exec(QStringLiteral(
            "INSERT INTO objects VALUES (7, 3, 0, 'E0007'), (8, 3, 0, 'E0008'), (9, 4, 0, 'E0008')"));
    }
    ~ObjectsDatabase() override
    {
        m_db.close();
        // The member must let go of the connection before removeDatabase, which otherwise warns
        // that it is still in use.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("lookupkeys"));
    }
    int ConnectDatabase(bool) override { return 1; }
    bool Connected() const override { return true; }
    QSqlDatabase Connection() const override { return m_db; }
    QString GetDatabaseName() const override { return QStringLiteral("x"); }

private:
    QSqlDatabase m_db;
};

} // namespace lookupfakes

namespace
{

class AppFormKeys : public testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(RegistryStore::pathForKey(RegistryKey));
        form = std::make_unique<TAppForm>();
        form->Pages().Register(
            0, false, [](QWidget* owner, int) { return new lookupfakes::TProtListForm(owner); });
        form->Pages().Register(
            2, false, [](QWidget* owner, int) { return new lookupfakes::TAlarmListForm(owner); });
        // The pages and the database maker are in place before show(), since the form starts up in
        // the show and the event round after it.
        form->SetDatabaseMaker([](TSettings&) { return std::make_unique<lookupfakes::ObjectsDatabase>(); });
        form->show();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<TAppForm> form;
};

} // namespace

TEST_F(AppFormKeys, ObjectLookupAppliesTheOneObjectFound)
{
    test::ScriptedPrompt prompt;
    auto* list
        = qobject_cast<lookupfakes::TProtListForm*>(form->FindPageForm(QStringLiteral("TProtListForm")));
    ASSERT_NE(list, nullptr);

    prompt.expectInput(QStringLiteral("E0007"));
    form->ObjectLookup();
    EXPECT_EQ(list->filtered, std::make_pair(3, 7));

    prompt.expectInput(QStringLiteral("0")).expectNotice(QStringLiteral("Błąd w danych wejściowych"));
    form->ObjectLookup();
    prompt.expectInput(QStringLiteral("E0008"))
        .expectNotice(QStringLiteral("Więcej niż jeden obiekt ma ten sam identyfikator: E0008"));
    form->ObjectLookup();
    prompt.expectInput(QStringLiteral("E1"))
        .expectNotice(QStringLiteral("Nie znaleziono obiektu o identyfikatorze: E1"));
    form->ObjectLookup();

    // On the alarms page the object is found and nothing happens.
    form->OpenPage(2, -1);
    prompt.expectInput(QStringLiteral("E0007"));
    form->ObjectLookup();
    EXPECT_TRUE(prompt.allConsumed());

    // F11 reaches the lookup from any control of the window.
    form->OpenPage(0, -1);
    // Fetched again, so the check does not depend on the earlier pointer surviving two page
    // changes.
    auto* shown
        = qobject_cast<lookupfakes::TProtListForm*>(form->FindPageForm(QStringLiteral("TProtListForm")));
    prompt.expectInput(QStringLiteral("E0007"));
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_EQ(shown->filtered, std::make_pair(3, 7));
    EXPECT_TRUE(prompt.allConsumed());
}

TEST_F(AppFormKeys, GridKeysOpenAndCloseTheSearch)
{
    QWidget page;
    auto* grid = new QTableView(&page);
    auto* edit = new QLineEdit(&page);
    auto* layout = new QVBoxLayout(&page);
    layout->addWidget(edit);
    layout->addWidget(grid);
    QAction search;
    search.setCheckable(true);
    // The action's checked state drives the edit's visibility. toggled fires only on a change, so
    // the edit is hidden by hand below to match the unchecked start.
    QObject::connect(&search, &QAction::toggled, edit, &QWidget::setVisible);
    edit->hide();
    page.show();

    // GridSearchKeyDown takes the key by reference and sets it to 0 when it uses the key up;
    // returning the local copy shows what became of it.
    const auto press = [&](int key, Qt::KeyboardModifiers mods) {
        form->GridSearchKeyDown(grid, key, mods, &search, edit);
        QCoreApplication::processEvents();
        return key;
    };

    // Text left from an earlier search must be dropped when a letter opens a new one, and that
    // letter becomes the first of the new text.
    form->Settings.ListSearchText = QStringLiteral("stary");
    EXPECT_EQ(press(Qt::Key_A, Qt::NoModifier), int(Qt::Key_A));
    EXPECT_TRUE(search.isChecked());
    EXPECT_TRUE(form->Settings.ListSearchText.isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    press(Qt::Key_B, Qt::ShiftModifier);
    press(Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("aB7"));

    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(search.isChecked());
    // A letter with Ctrl is not search text, so Ctrl+C leaves the search closed, while Ctrl+F
    // opens it and is used up.
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(search.isChecked());
    EXPECT_EQ(press(Qt::Key_F, Qt::ControlModifier), 0);
    EXPECT_TRUE(search.isChecked());
    press(Qt::Key_Escape, Qt::NoModifier);

    // Enter moves on like Tab; without a search action nothing else happens.
    int tabs = 0;
    // Does without Q_OBJECT, which moc does not accept in a local class; eventFilter is an
    // ordinary virtual. Returning false lets the key go on to the grid.
    struct TabCounter : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &tabs;
    grid->installEventFilter(&counter);
    press(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(tabs, 1);
    int key = Qt::Key_A;
    form->GridSearchKeyDown(grid, key, Qt::NoModifier, nullptr, edit);
    EXPECT_FALSE(search.isChecked());
}

#include "appformkeys_test.moc"

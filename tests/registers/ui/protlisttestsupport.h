/*
 * Builds a protocol list page on a test database and gives tests short ways to add protocols, find
 * actions and read the listed rows. SetUp() fills the settings, protocol() adds rows, show()
 * creates the page and listed() reads them back from its model. The page works on the fixture's
 * app, which notes notices and opened pages instead of showing them. action() and the listing
 * helpers use the page without a check, so it has to exist first.
 */
#pragma once
// A protocol list page on a fresh database of either dialect, with a main
// window stand-in that records the pages and notices asked of it.

#include "base/appservices.h"
#include "protocoltestsupport.h"
#include "registers/ui/protlistform.h"
#include "registers/ui/protlistmodel.h"

#include <QAction>
#include <QTableView>

namespace vorlix::test
{

class RecordingApp : public NullAppServices
{
public:
    void ShowNotice(const QString& text, int, QWidget*) override { notices << text; }
    bool OpenPage(int page, int id) override
    {
        opened << qMakePair(page, id);
        return true;
    }
    void GridSearchKeyDown(QWidget*, int& key, Qt::KeyboardModifiers, QAction*, QWidget*) override { }
    QStringList notices;
    QList<QPair<int, int>> opened;
};

class ProtListPageTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        // A skip or failure in the base SetUp() ends only that call, so it is checked here before
        // its folder is used.
        if (IsSkipped() || HasFailure())
            return;
        // The values a first run loads.
        settings.StorePath = m_dir.filePath(QStringLiteral("settings.ini"));
        settings.LoadFromRegistry();
        settings.ProtNoFormat = QStringLiteral("#/rrrr");
        settings.LoginMode = 1;
        settings.ProtListSortFilter = QStringLiteral("number_sort DESC");
    }
    void TearDown() override
    {
        // The page was built on the base fixture's module and settings, so it goes before they are
        // torn down.
        page.reset();
        ProtocolTest::TearDown();
    }
    // A protocol numbered n (number_sort n) with more columns.
    int protocol(int n, QVariantMap values = {})
    {
        values.insert(QStringLiteral("number_text"), QString::number(n));
        values.insert(QStringLiteral("number_sort"), n);
        // A print date given by the caller is kept, while number_text and number_sort are
        // overwritten by n.
        if (!values.contains(QStringLiteral("print_date")))
            values.insert(QStringLiteral("print_date"), day(2024, 1, 1));
        return addProtocol(values);
    }
    TProtListForm& show(const QDate& today = QDate(2024, 6, 1))
    {
        // When a page already exists, the new one is built before the assignment destroys the old
        // one; reset page first where the two must not overlap.
        page = std::make_unique<TProtListForm>(*module, settings, app);
        page->Today = [today] { return today; };
        page->resize(1100, 600);
        page->show();
        return *page;
    }
    QAction* action(const char* name) const
    {
        return page->findChild<QAction*>(QLatin1String(name));
    }
    // The number_text of the listed rows, in grid order.
    QStringList listed() const
    {
        QStringList numbers;
        const DataSet* ds = page->Model->dataSet();
        const int field = ds->FieldByName(QStringLiteral("number_text")).Index();
        for (int row = 0; row < page->Model->rowCount(); ++row)
            numbers << ds->ValueAt(row, field).toString();
        return numbers;
    }
    QStringList sortedListed() const
    {
        QStringList numbers = listed();
        // Compared as numbers: as texts, "10" would come before "9".
        std::sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return numbers;
    }

    RecordingApp app;
    std::unique_ptr<TProtListForm> page;
};

inline QStringList numbers(std::initializer_list<int> list)
{
    QStringList texts;
    for (int n : list)
        texts << QString::number(n);
    return texts;
}

} // namespace vorlix::test

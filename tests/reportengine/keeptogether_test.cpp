// Records kept together: a record that would cross a page end goes whole to
// the next page, one taller than a page runs on from where it started; the
// bands a record laid out once are placed again without being laid out anew,
// except where their texts or events depend on the page.

#include "reportengine/engine.h"
#include "reportengine/reportdataset.h"

#include <gtest/gtest.h>

using namespace vorlix::report;

namespace
{

// A title of titleCm, then per room a kept-together band with its name (and
// the page it starts on where startPage), every row under it and a footer
// with the page it ends on; 1 cm each.
struct Rooms {
    Report r;
    MemoryDataset rooms { QStringLiteral("rooms"), { "name" } };
    MemoryDataset rows { QStringLiteral("rows"), { "text" } };
    Band* room = nullptr;
    Band* row = nullptr;
    MemoView* rowText = nullptr;

    Rooms(double titleCm, int roomCount, int rowCount, bool startPage = false)
    {
        ReportPage* page = r.addPage(QStringLiteral("Page"));
        Band* title = r.addBand(page, BandType::ReportTitle, QStringLiteral("Title"));
        title->height = cm(titleCm);
        room = r.addBand(page, BandType::MasterData, QStringLiteral("Room"));
        room->dataSetName = QStringLiteral("rooms");
        room->height = cm(1);
        room->keepTogether = true;
        cell(room, QStringLiteral("RoomName"), 0, QStringLiteral("[rooms.\"name\"]"));
        if (startPage)
            cell(room, QStringLiteral("RoomStart"), 10, QStringLiteral("od strony [Page#]"));
        row = r.addBand(page, BandType::DetailData, QStringLiteral("Row"));
        row->dataSetName = QStringLiteral("rows");
        row->height = cm(1);
        rowText = cell(row, QStringLiteral("RowText"), 1, QStringLiteral("[rows.\"text\"]"));
        Band* footer = r.addBand(page, BandType::Footer, QStringLiteral("RoomFooter"));
        footer->height = cm(1);
        cell(footer, QStringLiteral("RoomPage"), 10, QStringLiteral("strona [Page#]"));
        for (int i = 1; i <= roomCount; ++i)
            rooms.appendRow({ QStringLiteral("Pomieszczenie %1").arg(i) });
        for (int i = 1; i <= rowCount; ++i)
            rows.appendRow({ QStringLiteral("Obwód %1").arg(i) });
        r.addDataset(&rooms);
        r.addDataset(&rows);
        r.doublePass = false;
    }

    MemoView* cell(Band* band, const QString& name, double leftCm, const QString& text)
    {
        MemoView* m = r.addMemo(band, name);
        m->left = cm(leftCm);
        m->width = cm(8);
        m->height = cm(1);
        m->text = text;
        return m;
    }
};

struct Placed {
    int page = -1;
    QRectF rect;
    QString text;
};

// Every item of the object, in print order.
std::vector<Placed> itemsOf(const PreparedReport& prepared, const QString& name)
{
    std::vector<Placed> out;
    for (size_t p = 0; p < prepared.pages.size(); ++p)
        for (const DisplayItem& d : prepared.pages[p].items)
            if (d.name == name)
                out.push_back({ int(p), d.rect, d.text });
    return out;
}

} // namespace

TEST(KeepTogether, ARecordCrossingThePageEndPrintsWholeOnTheNextPageAsIfLaidOutThere)
{
    // 27.7 cm of room: two rooms of 13 cm fit under a 1 cm title, the third moves.
    Rooms moved(1, 3, 11, true);
    Engine engine(moved.r);
    ASSERT_TRUE(engine.prepare());
    ASSERT_EQ(engine.prepared().pages.size(), 2u);
    const auto names = itemsOf(engine.prepared(), QStringLiteral("RoomName"));
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[2].page, 1);
    EXPECT_EQ(names[2].text, QStringLiteral("Pomieszczenie 3"));
    // Texts that read the page give the page the record ends up on.
    const auto starts = itemsOf(engine.prepared(), QStringLiteral("RoomStart"));
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2].text, QStringLiteral("od strony 2"));
    const auto pages = itemsOf(engine.prepared(), QStringLiteral("RoomPage"));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2].text, QStringLiteral("strona 2"));
    EXPECT_EQ(pages[2].page, 1);

    // The same room started on a page of its own is placed alike, row by row.
    Rooms fresh(1, 1, 11, true);
    fresh.rooms.clear();
    fresh.rooms.appendRow({ QStringLiteral("Pomieszczenie 3") });
    fresh.r.find<Band>(QStringLiteral("Title"))->startNewPage = true;
    fresh.room->startNewPage = true;
    Engine reference(fresh.r);
    ASSERT_TRUE(reference.prepare());
    const auto rows = itemsOf(engine.prepared(), QStringLiteral("RowText"));
    const auto expected = itemsOf(reference.prepared(), QStringLiteral("RowText"));
    ASSERT_EQ(rows.size(), 33u);
    ASSERT_EQ(expected.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(rows[22 + i].page, 1);
        EXPECT_EQ(rows[22 + i].rect, expected[i].rect) << i;
        EXPECT_EQ(rows[22 + i].text, expected[i].text);
    }
    EXPECT_EQ(names[2].rect, itemsOf(reference.prepared(), QStringLiteral("RoomName"))[0].rect);
    EXPECT_EQ(pages[2].rect, itemsOf(reference.prepared(), QStringLiteral("RoomPage"))[0].rect);
}

TEST(KeepTogether, ARecordTallerThanAPageRunsOnFromWhereItStarted)
{
    // Rows kept together too: the room's tries on the page it starts on and on
    // a page of its own end inside a row's own try, where the page runs out.
    for (const bool keptRows : { false, true }) {
        SCOPED_TRACE(keptRows ? "kept rows" : "rows");
        Rooms tall(20, 1, 40);
        tall.row->keepTogether = keptRows;
        Engine engine(tall.r);
        ASSERT_TRUE(engine.prepare());
        const auto names = itemsOf(engine.prepared(), QStringLiteral("RoomName"));
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].page, 0);
        EXPECT_EQ(itemsOf(engine.prepared(), QStringLiteral("RoomPage"))[0].text, QStringLiteral("strona 3"));
        const auto rows = itemsOf(engine.prepared(), QStringLiteral("RowText"));
        ASSERT_EQ(rows.size(), 40u);
        // 27.7 cm - 20 cm title - 1 cm room: six rows on the first page, 27 on the next.
        EXPECT_EQ(rows[5].page, 0);
        EXPECT_EQ(rows[6].page, 1);
        EXPECT_NEAR(rows[6].rect.top(), mm(10), 0.01);
        EXPECT_EQ(rows[33].page, 2);
        EXPECT_NEAR(rows[39].rect.top(), mm(10) + cm(6), 0.01);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].text, QStringLiteral("Obwód %1").arg(i + 1));
        EXPECT_EQ(engine.prepared().pages.size(), 3u);
    }
}

TEST(KeepTogether, ViewEventsOfAMovedRecordThatMarkThePageRunWhereItPrints)
{
    Rooms moved(1, 3, 11);
    // Each row's text puts an entry into the outline, and the page's anchor once per room.
    moved.rowText->onBeforePrint = [](Engine& e, ReportObject&) {
        e.addOutline(e.evaluate(QStringLiteral("rows.\"text\"")).toString());
        e.outlineUp();
        e.addAnchor(e.evaluate(QStringLiteral("rooms.\"name\"")).toString());
    };
    Engine engine(moved.r);
    ASSERT_TRUE(engine.prepare());
    const std::vector<OutlineItem>& outline = engine.prepared().outline.children;
    ASSERT_EQ(outline.size(), 33u);
    EXPECT_EQ(outline[21].page, 0);
    for (size_t i = 22; i < 33; ++i) {
        EXPECT_EQ(outline[i].page, 1) << i;
        EXPECT_EQ(outline[i].text, QStringLiteral("Obwód %1").arg(i - 21));
    }
    EXPECT_NEAR(outline[22].y, mm(10) + cm(1), 0.01);
    EXPECT_EQ(engine.prepared().anchors.value(QStringLiteral("Pomieszczenie 2")), 1);
    EXPECT_EQ(engine.prepared().anchors.value(QStringLiteral("Pomieszczenie 3")), 2);
}

TEST(KeepTogether, NotesOfAMovedRecordAreTakenBackWithIt)
{
    // A row's event makes one outline entry per room, remembering the room in
    // a note: the entry stays with the room wherever its record ends up. The
    // rows read the page, so every run of a record lays them out anew.
    struct Case {
        double titleCm;
        int rooms, rows;
        std::vector<int> pages; // of the rooms' entries
    };
    const Case cases[] = {
        { 1, 3, 8, { 0, 0, 1 } }, // the third starts on the first page and moves to the next
        { 20, 1, 40, { 0 } }, // taller than a page: tried twice, then from where it started
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        Rooms rooms(c.titleCm, c.rooms, c.rows);
        rooms.rowText->text += QStringLiteral(" [Page#]");
        rooms.rowText->onBeforePrint = [](Engine& e, ReportObject&) {
            const QString room = e.evaluate(QStringLiteral("rooms.\"name\"")).toString();
            if (e.note(QStringLiteral("room")).toString() == room)
                return;
            e.setNote(QStringLiteral("room"), room);
            e.addOutline(room);
            e.outlineUp();
        };
        Engine engine(rooms.r);
        ASSERT_TRUE(engine.prepare());
        std::vector<int> pages;
        for (const OutlineItem& entry : engine.prepared().outline.children)
            pages.push_back(entry.page);
        EXPECT_EQ(pages, c.pages);
    }
}

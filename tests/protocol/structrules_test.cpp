// The structure tree's rules that need no data: compare rule, drop
// refusals, trailing numbers and the page-break box.

#include "protocol/structnode.h"

#include <gtest/gtest.h>

using namespace vorlix;

namespace
{

// One comparison: two UTF-8 texts with their node types, and the sign expected for a against b.
struct Texts {
    const char* a;
    int aType;
    const char* b;
    int bType;
    bool explicitSort;
    int expected;
};

TEST(StructCompare, OrdersTablesByKindAndContainersByNumberedNames)
{
    // Kind 15 goes before the other tables although its number is higher, while 4 against 2 gives
    // 1 by number. In an explicit sort "Hala 1" equals "Hala 01" because both end in the number 1,
    // and "Pokój" goes before "Pokój1" because a missing number reads as 0. "Budynek 9" follows
    // "Altana 10" since the prefixes differ and the numbers no longer decide.
    const Texts cases[] = {
        // tables of different kinds: inspection first, then by kind
        { "INSP", 15, "SWZ", 4, false, -1 },
        { "SWZ", 4, "RIZ", 2, false, 1 },
        { "RIZ", 2, "INSP", 15, false, 1 },
        // documents among themselves by text
        { "Opis b", 38, "Opis a", 38, false, 1 },
        { "Opis a", 38, "Opis a", 38, false, 0 },
        // tables before containers, whatever the texts
        { "Z", 5, "A", 1001, false, -1 },
        { "A", 1004, "Z", 5, true, 1 },
        // containers keep their order outside an explicit sort
        { "Pokój 10", 1004, "Pokój 2", 1004, false, 0 },
        // an explicit sort reads trailing numbers as numbers
        { "Pokój 10", 1004, "Pokój 2", 1004, true, 1 },
        { "Pokój 2", 1004, "Pokój 10", 1004, true, -1 },
        { "Pokój", 1004, "Pokój1", 1004, true, -1 },
        { "Hala 1", 1001, "Hala 01", 1001, true, 0 },
        { "12", 1002, "3", 1002, true, 1 },
        // different prefixes: the whole texts
        { "Budynek 9", 1001, "Altana 10", 1001, true, 1 },
    };
    for (const Texts& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        StructItem a;
        StructItem b;
        // Each item hangs under a parent of its own, so the result cannot depend on their
        // positions among siblings.
        const StructItem* x = a.AddChild(QString::fromUtf8(c.a), 1, c.aType);
        const StructItem* y = b.AddChild(QString::fromUtf8(c.b), 2, c.bType);
        EXPECT_EQ(CompareStructItems(x, y, c.explicitSort), c.expected);
        // Swapped operands must give the opposite sign, and a tie must stay a tie, or a sort would
        // depend on the order in which it compares the items.
        EXPECT_EQ(CompareStructItems(y, x, c.explicitSort), c.expected == 0 ? 0 : -c.expected);
    }
    StructItem bare;
    EXPECT_EQ(CompareStructItems(&bare, &bare, true), 0); // items without a node stay as they are
}

TEST(StructCompare, TrailingNumbers)
{
    // The prefix keeps its trailing space, and digits count only at the very end, so "2a" is all
    // prefix. The long run of nines does not fit a qint64: its value becomes 0, but the digits are
    // still cut from the prefix.
    const struct {
        const char* text;
        const char* prefix;
        qint64 value;
    } cases[] = {
        { "Pokój 12", "Pokój ", 12 },
        { "Pokój", "Pokój", 0 },
        { "123", "", 123 },
        { "", "", 0 },
        { "A99999999999999999999", "A", 0 }, // does not convert
        { "2a", "2a", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TrailingNumber n = SplitTrailingNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(n.prefix, QString::fromUtf8(c.prefix));
        EXPECT_EQ(n.value, c.value);
    }
}

TEST(StructDrop, RefusesWhatWouldBreakTheTree)
{
    // root
    //   SWZ (4)           directly under the root
    //   Budynek A
    //     RCD (5), Opis (38), Piętro 1
    //       Pokój 1, RIZ (2)
    //   Budynek B
    //     RCD (5)
    StructItem top;
    // AddChild takes the text, the id and the node type. The item top has no node itself, so the
    // tree's real root is its child of type 1000.
    StructItem* root = top.AddChild("Wyniki pomiarów", 1, 1000);
    StructItem* rootTable = root->AddChild("SWZ", 2, 4);
    StructItem* a = root->AddChild("Budynek A", 3, 1001);
    StructItem* rcdA = a->AddChild("RCD", 4, 5);
    StructItem* docA = a->AddChild("Opis", 5, 38);
    StructItem* floor = a->AddChild("Piętro 1", 6, 1002);
    StructItem* room = floor->AddChild("Pokój 1", 7, 1004);
    StructItem* riz = floor->AddChild("RIZ", 8, 2);
    StructItem* b = root->AddChild("Budynek B", 9, 1001);
    StructItem* rcdB = b->AddChild("RCD", 10, 5);
    StructItem bare;

    // A drop onto a table is judged by the container that holds it: rcdB may go onto riz because
    // the floor has no type 5, but not onto docA because Budynek A has one. The same route lets
    // riz go beside rootTable, though a table dropped on the root itself is refused. In "floor
    // onto a table beside a floor" the type 1002 found in Budynek A is the dragged floor itself,
    // and the drop is still refused.
    const struct {
        const char* what;
        const StructItem* dragged;
        const StructItem* target;
        bool allowed;
    } cases[] = {
        { "nothing dragged", nullptr, a, false },
        { "no target", rcdA, nullptr, false },
        { "onto itself", a, a, false },
        { "item without a node", &bare, a, false },
        { "table onto the root", rcdA, root, false },
        { "document onto the root", docA, root, false },
        { "kind the building already has", rcdB, a, false },
        { "document onto another building", docA, b, true },
        { "table of a new kind", riz, b, true },
        { "onto a table whose container lacks the kind", rcdB, riz, true },
        { "onto a table beside its kind", rcdB, docA, false },
        { "table onto a root-level table", riz, rootTable, true },
        { "root-level table onto a table in a floor", rootTable, riz, true },
        { "container onto a room of another building", b, room, true },
        { "container onto its own descendant", a, room, false },
        { "container onto a table of its own subtree", a, riz, false },
        { "container onto a table whose container lacks its type", floor, rcdB, true },
        { "floor onto a table beside a floor", floor, docA, false },
        { "the root anywhere", root, b, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The check takes const items and moves nothing, so all cases can share one tree.
        EXPECT_EQ(StructDropAllowed(c.dragged, c.target), c.allowed);
    }
}

TEST(StructPageBreaks, ClicksCycleThroughTheThreeSettings)
{
    // No setting: three clicks show checked, grayed, clear and store 1, 2, 0.
    int stored = 0;
    const int expected[] = { 1, 2, 0, 1 };
    const Qt::CheckState shown[] = { Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked };
    for (int i = 0; i < 4; ++i) {
        // The click function gets the state shown before the click: a stored 0 shows clear, and
        // clicking it stores 1. The fourth round closes the cycle, from 0 back to 1.
        stored = PageBreaksAfterClick(PageBreakCheckState(stored));
        EXPECT_EQ(stored, expected[i]);
        EXPECT_EQ(PageBreakCheckState(stored), shown[i]);
    }
    // An unknown stored value shows as clear, so the next click would store 1.
    EXPECT_EQ(PageBreakCheckState(7), Qt::Unchecked);
}

TEST(StructImages, ByNodeType)
{
    // Pairs of node type and image index. The index does not follow the type's order (1003 gives
    // 6, 1004 gives 4), and types may share one, as 4 and 1200 do.
    const std::pair<int, int> cases[] = { { 1000, 0 }, { 38, 0 }, { 4, 1 }, { 1001, 2 }, { 1002, 3 },
        { 1003, 6 }, { 1004, 4 }, { 1101, 7 }, { 1200, 1 } };
    for (const auto& [type, image] : cases)
        EXPECT_EQ(StructImageIndex(type), image) << type;
}

} // namespace

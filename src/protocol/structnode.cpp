#include "protocol/structnode.h"

#include "verdicts/resulttable.h"

namespace vorlix
{

ProtStructNode::ProtStructNode(int id, int type, std::unique_ptr<TResultTable> table, int rowNo,
    const QString& location, int pageBreaks, int printInToc, int printTitle)
    : Id(id)
    , NodeType(type)
    , Sort(SortKey(type))
    , RowNo(rowNo)
    , Location(location)
    , PageBreaks(pageBreaks)
    , PrintInToc(printInToc)
    , PrintTitle(printTitle)
    , Table(std::move(table))
{
}

ProtStructNode::~ProtStructNode() = default;

int StructItem::Row() const
{
    if (!m_parent)
        return 0;
    for (int i = 0; i < m_parent->ChildCount(); ++i)
        if (m_parent->Child(i) == this)
            return i;
    return 0;
}

bool StructItem::Contains(const StructItem* item) const
{
    for (; item; item = item->Parent())
        if (item == this)
            return true;
    return false;
}

StructItem* StructItem::AddChild(const QString& text, int id, int type)
{
    auto child = std::make_unique<StructItem>();
    child->Text = text;
    child->Node = std::make_unique<ProtStructNode>(id, type, nullptr, -1, QString(), 0, 0, 0);
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

TrailingNumber SplitTrailingNumber(const QString& text)
{
    int start = int(text.size());
    while (start > 0 && text.at(start - 1) >= QLatin1Char('0') && text.at(start - 1) <= QLatin1Char('9'))
        --start;
    TrailingNumber result { text.left(start), 0 };
    bool ok = false;
    const qint64 value = text.mid(start).toLongLong(&ok);
    if (ok && value <= std::numeric_limits<int>::max())
        result.value = value;
    return result;
}

namespace
{

    int sign(qint64 v)
    {
        return v < 0 ? -1 : (v > 0 ? 1 : 0);
    }

} // namespace

int CompareStructItems(const StructItem* a, const StructItem* b, bool explicitSort)
{
    if (!a || !b || !a->Node || !b->Node)
        return 0;
    if (a->IsTable() && b->IsTable()) {
        if (a->NodeType() == b->NodeType())
            return sign(QString::localeAwareCompare(a->Text, b->Text));
        return ProtStructNode::SortKey(a->NodeType()) < ProtStructNode::SortKey(b->NodeType()) ? -1 : 1;
    }
    if (a->IsTable())
        return -1;
    if (b->IsTable())
        return 1;
    if (!explicitSort)
        return 0;
    const TrailingNumber x = SplitTrailingNumber(a->Text);
    const TrailingNumber y = SplitTrailingNumber(b->Text);
    if (x.prefix != y.prefix)
        return sign(QString::localeAwareCompare(a->Text, b->Text));
    return sign(x.value - y.value);
}

namespace
{

    bool hasChildOfType(const StructItem* container, int type)
    {
        if (!container)
            return false;
        for (int i = 0; i < container->ChildCount(); ++i)
            if (container->Child(i)->NodeType() == type)
                return true;
        return false;
    }

} // namespace

bool StructDropAllowed(const StructItem* dragged, const StructItem* target)
{
    if (!dragged || !target || dragged == target || !dragged->Node || !target->Node)
        return false;
    // Under itself it would leave the tree.
    if (dragged->Contains(target))
        return false;
    const int type = dragged->NodeType();
    const bool document = type == 38;
    if (target->IsRoot() && dragged->IsTable())
        return false;
    if (target->IsContainer() && !target->IsRoot() && dragged->IsTable() && !document
        && hasChildOfType(target, type))
        return false;
    if (target->IsTable() && !document && hasChildOfType(target->Parent(), type))
        return false;
    return type != 1000;
}

int StructImageIndex(int type)
{
    switch (type) {
    case 1000:
    case 38:
        return 0;
    case 1001:
        return 2;
    case 1002:
        return 3;
    case 1003:
        return 6;
    case 1004:
        return 4;
    case 1101:
        return 7;
    default:
        return 1;
    }
}

Qt::CheckState PageBreakCheckState(int pageBreaks)
{
    return pageBreaks == 1 ? Qt::Checked : (pageBreaks == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

int PageBreaksAfterClick(Qt::CheckState shown)
{
    switch (shown) {
    case Qt::Unchecked:
        return 1; // now grayed
    case Qt::PartiallyChecked:
        return 0; // now checked
    default:
        return 2; // now clear
    }
}

} // namespace vorlix

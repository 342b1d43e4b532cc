/*
 * Collects the remarks and negative verdicts of a protocol into one text, and computes next-test
 * dates. NotesFromMeas has no query of its own: it writes each node and kind into the header's
 * node_filter and kind_filter and reads the rows that the rows dataset then shows. It therefore
 * needs the header open and in edit state, and puts the filters and the selected node back at the
 * end. RowLine formats the current row of that dataset, so it depends on the cursor of the loop
 * that calls it.
 */
#include "measnotes.h"

#include "base/dataset/dataset.h"
#include "pdata.h"

#include <algorithm>

namespace vorlix
{

namespace
{

struct NodeRow {
    int id = 0;
    int type = 0;
    int sort = 0;
    QString heading;
};

// A row with number 3, symbol "G1", no circuit and the tail "uwagi: x" gives "Lp: 3, G1, uwagi: x"
// on an indented line of its own. The line break comes first, so lines can be appended to a block
// without a separator.
QString RowLine(DataSet& rows, const QString& tail)
{
    // A part left empty leaves no empty field between commas: a row without a circuit name, a
    // group row (a lighting room) without a running number.
    QStringList parts;
    const QString lp = rows.FieldByName(QStringLiteral("lp_txt")).AsString();
    if (!lp.isEmpty())
        parts << QStringLiteral("Lp: ") + lp;
    for (const char* field : { "symbol", "circuit" })
        if (const QString text = rows.FieldByName(QString::fromLatin1(field)).AsString(); !text.isEmpty())
            parts << text;
    parts << tail;
    return QStringLiteral("\r\n   ") + parts.join(QStringLiteral(", "));
}

} // namespace

QString NotesFromMeas(TPData& data, DataSet& kinds, const QString& resultNo)
{
    DataSet& prot = *data.prot_client;
    DataSet& nodes = *data.prot_struct_client;
    DataSet& rows = *data.m_values_client;
    if (!prot.Active() || prot.IsEmpty() || !nodes.Active())
        return {};
    if (!kinds.Active())
        kinds.Open();

    // All three are read before the walk, because it overwrites both filters; an empty tree leaves
    // selected invalid and nothing is located afterwards.
    const QVariant kindFilter = prot.FieldByName(QStringLiteral("kind_filter")).Value();
    const QVariant nodeFilter = prot.FieldByName(QStringLiteral("node_filter")).Value();
    const QVariant selected = nodes.IsEmpty() ? QVariant() : nodes.FieldByName(QStringLiteral("id")).Value();

    // The nodes in print order, read without moving the tree's own order.
    std::vector<NodeRow> order;
    for (int i = 0; i < nodes.RecordCount(); ++i) {
        NodeRow node;
        node.id = nodes.ValueAt(i, nodes.FieldByName(QStringLiteral("id")).Index()).toInt();
        node.type = nodes.ValueAt(i, nodes.FieldByName(QStringLiteral("type")).Index()).toInt();
        node.sort = nodes.ValueAt(i, nodes.FieldByName(QStringLiteral("sort")).Index()).toInt();
        node.heading = nodes.ValueAt(i, nodes.FieldByName(QStringLiteral("location")).Index()).toString()
            + nodes.ValueAt(i, nodes.FieldByName(QStringLiteral("description")).Index()).toString();
        order.push_back(node);
    }
    // Nodes with equal sort numbers keep the order in which the dataset holds them.
    std::stable_sort(order.begin(), order.end(), [](const NodeRow& a, const NodeRow& b) { return a.sort < b.sort; });

    // There is no return between here and the EnableControls calls below, so the three pairs stay
    // balanced; keep it so when adding an exit.
    nodes.DisableControls();
    rows.DisableControls();
    kinds.DisableControls();
    const bool wasEditing = prot.Editing();
    QString out;
    // A header already being edited is used as it is; Edit is called only when it is not, and if
    // that fails the filters are never touched and the text stays empty.
    if (wasEditing || prot.Edit()) {
        Field& nodeField = prot.FieldByName(QStringLiteral("node_filter"));
        Field& kindField = prot.FieldByName(QStringLiteral("kind_filter"));
        for (const NodeRow& node : order) {
            // Types below Root are the tables of a kind. Their rows are reached through the kind
            // loop under the node that holds them.
            if (node.type < StructNodeType::Root)
                continue;
            // The root is filtered by an empty node_filter and not by its own id.
            nodeField.SetValue(node.type == StructNodeType::Root ? QVariant() : QVariant(node.id));
            bool headed = false;
            for (kinds.First(); !kinds.Eof(); kinds.Next()) {
                const int kind = kinds.FieldByName(QStringLiteral("id")).AsInteger();
                kindField.SetValue(kind);
                if (rows.IsEmpty())
                    continue;
                QString block = QStringLiteral("\r\n") + kinds.FieldByName(QStringLiteral("description")).AsString();
                bool lines = false;
                for (rows.First(); !rows.Eof(); rows.Next()) {
                    // A lighting room's group row holds the norm's text there, not a remark:
                    // it is listed by its verdict like any other row.
                    const bool normText
                        = kind == 8 && rows.FieldByName(QStringLiteral("isgroup")).AsInteger() == 1;
                    const QString remark
                        = normText ? QString() : rows.FieldByName(QStringLiteral("description")).AsString();
                    // A remark wins over the verdict: a row that has a remark and is negative is
                    // listed once, with the remark.
                    if (!remark.isEmpty()) {
                        block += RowLine(rows, QStringLiteral("uwagi: ") + remark);
                        lines = true;
                    } else if (rows.FieldByName(QStringLiteral("result")).AsString() == resultNo) {
                        block += RowLine(rows,
                            QStringLiteral("ocena końcowa: ")
                                + resultNo); // untranslated: written into the notes
                        lines = true;
                    }
                }
                // A kind whose rows have neither remark nor negative verdict leaves no title
                // behind, and a node gets its heading only with its first block that has lines.
                if (!lines)
                    continue;
                if (!headed) {
                    out += QStringLiteral("\r\n\r\n") + node.heading + QStringLiteral("\r\n") + block;
                    headed = true;
                } else {
                    out += block;
                }
            }
        }
        nodeField.SetValue(nodeFilter);
        kindField.SetValue(kindFilter);
    }
    kinds.EnableControls();
    rows.EnableControls();
    nodes.EnableControls();
    // Moving back to the node restores the filters through its scroll rule.
    if (selected.isValid())
        nodes.Locate(QStringLiteral("id"), selected);
    return out.isEmpty()
        ? out
        : QStringLiteral("\r\nUwagi do pomiarów:") + out; // untranslated: written into the notes
}

QDate NextTestDate(const QDate& from, int months)
{
    if (months >= 12)
        return from.addYears(months / 12);
    // QDate::addMonths falls back to the last day of a shorter month, so 31 January plus 1 is the
    // last day of February.
    return from.addMonths(months);
}

} // namespace vorlix

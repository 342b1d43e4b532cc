#pragma once
// The editor's operations on the rows of the result table shown: insert a
// line or group row below the current one, delete a set of rows, move the
// current row up or down, and undo. An operation that writes several rows
// (a delete with its renumbering) is taken back by one undo.

#include <QVariantList>

#include <vector>

namespace vorlix
{

class TPData;

class MeasRowOps
{
public:
    explicit MeasRowOps(TPData& data);

    // "Dodaj pomiar poniżej" / "Dodaj grupę poniżej": no insert-mode question;
    // the new row is left in edit state. False when the insert was refused.
    bool InsertBelow(bool group);
    // A new row through the rows' own insert rule, which asks where it goes
    // (the insert-mode question); false when refused or cancelled.
    bool InsertAsked();
    // Deletes the rows of these ids without the per-row question, then
    // renumbers (setting "AutoLpCalculate"). The number of rows deleted;
    // -1 when the protocol cannot be edited.
    int DeleteRows(const QVariantList& ids);
    // Changes places with the row above (up) or below by exchanging lp and
    // lp_txt; nothing at the first or last row.
    void MoveRow(bool up);
    // Takes back the newest operation or change; false when there is none.
    bool Undo();

    // An operation of the caller that began at this size of the change log
    // (DataSet::ChangeLogSize) is taken back by one undo.
    void Record(int from);

private:
    // Marks the change log around an operation of several changes.
    struct Span {
        int from;
        int to;
    };

    TPData& m_data;
    std::vector<Span> m_spans;
};

} // namespace vorlix

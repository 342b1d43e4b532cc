// The object editor's fields and the row they show: the row as stored when
// the dialog opens, what the user changed, and the row shown anew after
// another user changed it (RecordEdit).

#include "registers/ui/objecteditdlg.h"

#include "base/dataset/field.h"
#include "base/datetext.h"
#include "base/decimaltext.h"
#include "database/database.h"
#include "registers/recordedit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QStackedWidget>

namespace vorlix
{

// Does nothing while the objects dataset is closed. The type is settled before the columns are
// gathered, because a binding takes part only if its type is negative or equals m_type. The fields
// are filled only if the RecordEdit opens.
void TObjectEditDlg::LoadValues()
{
    SqlDataSet& objects = *m_database.objects_sql;
    if (!objects.Active())
        return;
    const int type = objects.FieldByName(QStringLiteral("type")).AsInteger();
    // Keeps the page index within 0 to 3: a stored type of 7 or -1 shows page 0.
    m_type = type >= 0 && type <= 3 ? type : 0;
    DetailPages->setCurrentIndex(m_type);
    // The next test date is no field of the user's: it follows the stored test date and interval.
    QStringList columns { QStringLiteral("customer_id") };
    for (const Binding& b : m_bound)
        if ((b.type < 0 || b.type == m_type) && b.widget != NextDateEdit && objects.FindField(b.field))
            columns << b.field;
    m_edit = std::make_unique<RecordEdit>(m_database, objects, columns, [](const QVariantMap& row) {
        const QString nextDate = QStringLiteral("test_nextdate");
        const QDateTime tested = DateTimeOfValue(row.value(QStringLiteral("test_date")));
        const QVariant interval = row.value(QStringLiteral("test_interval"));
        bool number = true;
        // An empty interval counts as 12 months. Text such as "abc", or a number below 1, leaves
        // the row's own next date as it is, and so does a missing test date.
        const int months
            = interval.isNull() || interval.toString().isEmpty() ? 12 : interval.toString().toInt(&number);
        if (!tested.isValid() || !number || months < 1)
            return QVariantMap { { nextDate, row.value(nextDate) } };
        return QVariantMap { { nextDate, WallClock(ObjectNextTestDate(tested.date(), months)) } };
    });
    if (m_edit->Open())
        ShowStored();
}

// Float fields go through TypedNumberText, other texts are shown as they are. A value that a combo
// box doesn't list is typed into an editable one and clears the selection of a fixed one. A null
// date shows today, since a date edit has no empty state.
void TObjectEditDlg::ShowValue(const Binding& b, const QVariant& value)
{
    const Field* field = m_database.objects_sql->FindField(b.field);
    if (auto* edit = qobject_cast<QLineEdit*>(b.widget)) {
        edit->setText(
            field && field->DataType() == FieldType::Float && !value.isNull() && !value.toString().isEmpty()
                ? TypedNumberText(value.toDouble())
                : value.toString());
    } else if (auto* combo = qobject_cast<QComboBox*>(b.widget)) {
        const int index = combo->findData(value.toString());
        if (index >= 0 || !combo->isEditable())
            combo->setCurrentIndex(index);
        else
            combo->setEditText(value.toString());
    } else if (auto* date = qobject_cast<QDateEdit*>(b.widget)) {
        date->setDate(value.isNull() ? QDate::currentDate() : DateTimeOfValue(value).date());
    }
}

// Reads a widget back in the form ShowValue leaves it in, so that two readings of an untouched
// field compare equal.
QVariant TObjectEditDlg::Shown(const Binding& b) const
{
    if (const auto* edit = qobject_cast<QLineEdit*>(b.widget))
        return edit->text();
    if (const auto* combo = qobject_cast<QComboBox*>(b.widget))
        return combo->isEditable() ? combo->currentText() : combo->currentData().toString();
    if (const auto* date = qobject_cast<QDateEdit*>(b.widget))
        return date->date();
    return QVariant();
}

void TObjectEditDlg::ShowStored(const QVariantMap& keep)
{
    const QVariantMap& stored = m_edit->Opened();
    m_loading = true;
    for (const Binding& b : m_bound) {
        if ((b.type >= 0 && b.type != m_type) || !m_edit->Opened().contains(b.field))
            continue;
        // A field the user changed keeps his value; what the stored one would show is noted.
        const QVariant own = Shown(b);
        // The stored value goes through the widget and is read back, so m_shown holds it as
        // displayed. Formatting alone, or today's date standing for a null, therefore doesn't
        // count as a change.
        ShowValue(b, stored.value(b.field));
        m_shown.insert(b.field, Shown(b));
        if (keep.contains(b.field))
            ShowValue(b, qobject_cast<QDateEdit*>(b.widget) ? QVariant(WallClock(own.toDate())) : own);
    }
    // The owner has no bound widget. If keep names customer_id, m_ownerId stays as the user set it
    // and is compared with the newly stored owner.
    m_originalOwnerId = stored.value(QStringLiteral("customer_id")).toInt();
    if (!keep.contains(QStringLiteral("customer_id")))
        m_ownerId = m_originalOwnerId;
    m_loading = false;
    ShowOwner();
    if (!keep.isEmpty())
        UpdateNextTestDate();
}

// Reports the fields whose widget reads differently from what ShowStored noted in m_shown. The
// next test date is left out because it is derived from the row.
QVariantMap TObjectEditDlg::Changes() const
{
    QVariantMap changes;
    for (const Binding& b : m_bound) {
        if ((b.type >= 0 && b.type != m_type) || b.widget == NextDateEdit || !m_shown.contains(b.field)
            || Shown(b) == m_shown.value(b.field))
            continue;
        const Field* field = m_database.objects_sql->FindField(b.field);
        if (auto* edit = qobject_cast<QLineEdit*>(b.widget);
            edit && field && field->DataType() == FieldType::Float) {
            // A float field is stored as a number, not as its text; when no number can be read,
            // the change holds a null value.
            const std::optional<double> number = ReadTypedNumber(edit->text());
            changes.insert(b.field, number ? QVariant(*number) : QVariant());
        } else if (auto* date = qobject_cast<QDateEdit*>(b.widget)) {
            changes.insert(b.field, WallClock(date->date()));
        } else {
            changes.insert(b.field, Shown(b));
        }
    }
    if (m_ownerId != m_originalOwnerId)
        changes.insert(QStringLiteral("customer_id"), m_ownerId);
    return changes;
}

} // namespace vorlix

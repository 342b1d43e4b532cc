#pragma once
// Stops input at a column's length, counted as the database counts it
// (characters, see base/textlength.h): a key or a paste that would not fit
// is refused whole, and the user is told beside the field. chars <= 0: no limit.

class QComboBox;
class QLineEdit;
class QString;

namespace vorlix
{

void LimitTextLength(QLineEdit* edit, int chars);
// An editable combo box: its typed text.
void LimitTextLength(QComboBox* combo, int chars);
// What the user is told when a text does not fit.
QString TextLimitNotice(int chars);

} // namespace vorlix

#pragma once
// The standard-row wizards 0-22: ready-made result rows (the items of an
// inspection, the test sequence of an appliance, the cores of a cable, the
// windings of a transformer) appended to the table shown in the editor. A
// user's circuit group named like a wizard's group replaces its rows.
//
// Rows are typed: each value goes to its column as the number or text it
// is, whatever the user's locale, and a text holding ";" stays whole.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace vorlix
{

class MeasGridView;
class TPData;

// What a wizard hands over: the new table title (empty: the title stays),
// the columns and one list of values per row, in column order. A row
// shorter than the columns leaves the rest as a new row has them.
struct WizardRows {
    QString title;
    QStringList header;
    QList<QVariantList> rows;
};

class TWizard
{
public:
    explicit TWizard(TPData& data);

    static constexpr int Count = 23;
    // True exactly when the rows carry a new table title.
    bool ChangeTitle = false;

    // The question with the check box "Zmień tytuł tabeli" (ticked at first):
    // the button pressed (Prompt::Yes or No) and the box. Unset: a plain
    // Yes/No question of the prompt, the box taken as ticked.
    std::function<int(const QString& question, bool* optionTicked)> TitleQuestion;
    // One choice of several under a caption and a prompt; -1 when cancelled.
    // Unset: the prompt's choice.
    std::function<int(const QString& caption, const QString& prompt, const QStringList& options)> ChooseOne;

    // The button pressed; sets ChangeTitle to "Yes with the box ticked".
    int AskWithTitleOption(const QString& question);
    // Appends the rows of the user's circuit group of that name (letter case
    // ignored): its title row when it asks for one, then one row per member.
    // False, and the header alone, when there is no such group or it gives no row.
    bool LoadGroupRows(const QString& groupName, WizardRows& rows);

    // The rows of wizard number; none when the user declined or the number is not 0-22.
    std::optional<WizardRows> Rows(int number);
    // Runs the wizard and appends its rows after the last row of the table
    // shown; the new rows become the grid's selection. retitle gets the new
    // title, when there is one, after the rows are in.
    void RunWizard(int number, MeasGridView& grid, const std::function<void(const QString& title)>& retitle);
    // Appends the rows and selects them; false after a database error (told),
    // the rows before it staying.
    bool InsertRows(const WizardRows& rows, MeasGridView& grid);

    // The texts of wizard 5's protective-conductor row: the length in m and
    // the resistance limit in ohm, one decimal and a decimal comma each.
    static std::pair<QString, QString> CordLimit(const QString& lengthAnswer);
    // Wizard 16's number of taps from its answer: 5 when no whole number, at most 99.
    static int TapCount(const QString& answer);

private:
    TPData& m_data;
};

} // namespace vorlix

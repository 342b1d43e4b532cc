#include "tabletools/wizard.h"

#include "tabletools/measmnip.h"
#include "tabletools/wizardcatalogue.h"

#include "base/decimaltext.h"
#include "base/prompt.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "protocol/waitcursor.h"
#include "shell/settings.h"
#include "verdicts/verdictengine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <cmath>

namespace vorlix
{

using wizards::Ask;

namespace
{
    QString tr(const char* text)
    {
        return QCoreApplication::translate("vorlix::TWizard", text);
    }

    bool numberColumn(const QString& name)
    {
        static const QRegularExpression numbers(
            QStringLiteral("^(isgroup|ref1|value\\d+|vinteger\\d)$"), QRegularExpression::CaseInsensitiveOption);
        return numbers.match(name).hasMatch();
    }

    // A catalogue row as values of its columns: numbers (written with a
    // decimal comma) as numbers, an empty number as none, the rest as text.
    QVariantList typedRow(const QStringList& header, const QString& line)
    {
        QVariantList values;
        const QStringList texts = line.split(QLatin1Char(';'));
        for (qsizetype j = 0; j < texts.size() && j < header.size(); ++j) {
            if (!numberColumn(header[j])) {
                values << texts[j];
                continue;
            }
            bool ok = false;
            const double number = QLocale::c().toDouble(QString(texts[j]).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
            values << (ok ? QVariant(number) : QVariant());
        }
        return values;
    }

    // One decimal and a decimal comma, whatever the locale.
    QString oneDecimal(double value)
    {
        return QString::number(value, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    }
} // namespace

TWizard::TWizard(TPData& data)
    : m_data(data)
{
}

int TWizard::AskWithTitleOption(const QString& question)
{
    ChangeTitle = false;
    bool ticked = true;
    const int answer = TitleQuestion
        ? TitleQuestion(question, &ticked)
        : Prompt::current().ask(Prompt::Icon::Question, question, Prompt::Yes | Prompt::No, Prompt::Yes);
    ChangeTitle = ticked && answer == Prompt::Yes;
    return answer;
}

bool TWizard::LoadGroupRows(const QString& groupName, WizardRows& rows)
{
    rows.header = QStringList { QStringLiteral("isgroup"), QStringLiteral("circuit") };
    TDataProt& db = m_data.DataProt();
    SqlDataSet& members = *db.circuts_groups_circuts_sql;
    SqlDataSet& groups = *db.circuts_groups_sql;
    for (SqlDataSet* set : { &members, &groups })
        if (!set->Active() && !set->Open())
            return false;
    groups.SetFiltered(false);
    bool found = false;
    for (groups.First(); !groups.Eof(); groups.Next())
        if (groups.FieldByName(QStringLiteral("description")).AsString().compare(groupName, Qt::CaseInsensitive)
            == 0) {
            found = true;
            break;
        }
    if (!found)
        return false;
    const QString description = groups.FieldByName(QStringLiteral("description")).AsString();
    members.SetParam(QStringLiteral("GROUPID"), groups.FieldByName(QStringLiteral("id")).Value());
    db.ReopenAndLocate(members, QStringLiteral("circuts_groups_circuts_id"));
    if (groups.FieldByName(QStringLiteral("use_desc")).AsInteger() > 0)
        rows.rows << QVariantList { 1, description };
    for (members.First(); !members.Eof(); members.Next())
        rows.rows << QVariantList { 0, members.FieldByName(QStringLiteral("description")).AsString() };
    return !rows.rows.isEmpty();
}

std::pair<QString, QString> TWizard::CordLimit(const QString& lengthAnswer)
{
    const double length = ReadTypedNumber(lengthAnswer).value_or(3);
    const double limit = length < 5 ? 0.3 : length > 52.5 ? 1.0 : 0.3 + 0.1 * (length - 5) / 7.5;
    return { oneDecimal(length), oneDecimal(limit) };
}

int TWizard::TapCount(const QString& answer)
{
    bool ok = false;
    const int taps = answer.trimmed().toInt(&ok);
    // The tap rows are numbered in a column of two digits.
    return ok ? std::min(taps, 99) : 5;
}

std::optional<WizardRows> TWizard::Rows(int number)
{
    ChangeTitle = false;
    if (number < 0 || number >= Count)
        return std::nullopt;
    const wizards::Wizard& w = wizards::Catalogue()[number];
    if (w.titleAlways && number != 4)
        ChangeTitle = true;
    Prompt& prompt = Prompt::current();
    QString special; // the row the wizard's own dialog makes
    int taps = 0;
    // The catalogue keeps its questions in Polish; they are asked in the language in force.
    const QString question = tr(w.question.toUtf8().constData());
    switch (w.ask) {
    case Ask::TitleOption:
        if (AskWithTitleOption(question) != Prompt::Yes)
            return std::nullopt;
        break;
    case Ask::YesNo:
        if (prompt.ask(Prompt::Icon::Question, question, Prompt::Yes | Prompt::No, Prompt::Yes)
            != Prompt::Yes)
            return std::nullopt;
        break;
    case Ask::Own:
        if (number == 4) {
            const QStringList options { tr("Podłączenie wtykowe o prądzie znamionowym do 32A"),
                tr("Podłączenie wtykowe o prądzie znamionowym większym niż 32A"),
                tr("Podłączenie stałe bez specjalnych środków"),
                tr("Podłączenie stałe ze wzmocnionym przewodem ochronnym") };
            const QString caption = tr("Spawarka wg. PN-EN 60974-4");
            const QString question = tr("Określ sposób podłączenia spawarki");
            const int choice = ChooseOne ? ChooseOne(caption, question, options)
                                         : prompt.choose(Prompt::Icon::Question, question, options, 0);
            if (choice < 0)
                return std::nullopt;
            // untranslated from here: rows written into the protocol
            special = choice == 0 ? QStringLiteral("0;Pierwotny prąd upływu;<;5;mA;Tak")
                : choice <= 2     ? QStringLiteral("0;Pierwotny prąd upływu;<;10;mA;Tak")
                                  : QStringLiteral("0;Pierwotny prąd upływu;<;5;%;Tak");
            // untranslated to here
        } else if (number == 5) {
            const std::optional<QString> answer = prompt.inputText(
                tr("Badanie przedłużacza według DIN VDE 0701-0702"), tr("Określ długość przedłużacza [m]"), {});
            if (!answer)
                return std::nullopt;
            const auto [length, limit] = CordLimit(*answer);
            // untranslated from here: a row written into the protocol
            special = QStringLiteral("0;Pomiar rezystancji przewodu PE (długość przedłużacza %1 m);<;%2;Ohm;Tak")
                          .arg(length, limit);
            // untranslated to here
        } else {
            const std::optional<QString> answer = prompt.inputText(
                tr("Pomiar rezystancji uzwojeń transformatora"), tr("Wprowadź ilość zaczepów"), QStringLiteral("5"));
            if (!answer)
                return std::nullopt;
            taps = TapCount(*answer);
        }
        break;
    case Ask::None:
        break;
    }

    WizardRows out;
    if (!w.group.isEmpty() && LoadGroupRows(w.group, out)) {
        // A user's group keeps the table's title.
        ChangeTitle = false;
        return out;
    }
    out = WizardRows {};
    if (number == 4)
        ChangeTitle = true;
    if (ChangeTitle)
        out.title = w.title.trimmed();
    out.header = w.header.split(QLatin1Char(';'));
    QStringList lines = w.rows;
    if (number == 16) {
        // untranslated from here: rows written into the protocol
        lines << QStringLiteral("1;Strona górnego napięcia;1;1V-1W\n1U-1V\n1U-1W;Tak;");
        for (int i = 0; i < taps; ++i)
            lines << QStringLiteral("0;SN;;;;");
        lines << QStringLiteral("1;Strona dolnego napięcia;2;2U-2N\n2V-2N\n2W-2N;Tak;") << QStringLiteral("0;nn;;;;");
        // untranslated to here
    }
    for (const QString& line : std::as_const(lines))
        out.rows << typedRow(out.header, line == QLatin1String("#") ? special : line);
    return out;
}

bool TWizard::InsertRows(const WizardRows& rows, MeasGridView& grid)
{
    DataSet& ds = *m_data.m_values_client;
    if (rows.rows.isEmpty() || !ds.Active() || !ds.CheckBrowseMode())
        return false;
    WaitCursor wait;
    QScopedValueRollback<bool> quiet(m_data.QuietMode, true);
    ds.DisableControls();
    MeasMnip tools(m_data, grid);
    QVariantList ids;
    bool done = true;
    // Where a rule judges the kind, a row measures nothing yet: it keeps a new row's verdict until
    // its readings come, whatever verdict the wizard's row names (a remark stays a remark).
    const bool judged
        = verdicts::KindJudged(m_data.prot_client->FieldByName(QStringLiteral("kind_filter")).AsInteger());
    try {
        ds.Last();
        for (const QVariantList& row : rows.rows) {
            if (!tools.AppendAfterCurrent(1))
                throw DataSetError(ds.LastError());
            ids << ds.FieldByName(QStringLiteral("id")).Value();
            for (qsizetype j = 0; j < row.size() && j < rows.header.size(); ++j) {
                Field* field = rows.header[j].isEmpty() ? nullptr : ds.FindField(rows.header[j]);
                if (!field)
                    continue;
                if (judged && field->FieldName().compare(QLatin1String("result"), Qt::CaseInsensitive) == 0
                    && row[j].toString() != verdicts::RemarkMarker)
                    continue;
                try {
                    field->SetValue(row[j]);
                } catch (const DataSetError&) {
                    // a value its column cannot take is left out
                }
            }
            if (!ds.Post())
                throw DataSetError(ds.LastError());
        }
    } catch (const DataSetError& e) {
        // The rows appended so far stay, with what they were given.
        if (ds.Editing() && !ds.Post())
            ds.Cancel();
        Prompt::current().error(e.message());
        done = false;
    }
    tools.Finish(ids);
    ds.EnableControls();
    return done;
}

void TWizard::RunWizard(int number, MeasGridView& grid, const std::function<void(const QString& title)>& retitle)
{
    const std::optional<WizardRows> rows = Rows(number);
    if (!rows || rows->rows.isEmpty())
        return;
    if (InsertRows(*rows, grid) && !rows->title.isEmpty() && retitle)
        retitle(rows->title);
}

} // namespace vorlix

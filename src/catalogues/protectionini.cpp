#include "catalogues/protectionini.h"

#include "base/dataset/sqlsupport.h"
#include "catalogues/protectionchoice.h"
#include "shell/messages.h"

#include <QRegularExpression>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringDecoder>

namespace vorlix
{

namespace
{

    QString decode(const QByteArray& bytes)
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
        QStringDecoder cp1250("windows-1250");
        return cp1250(bytes);
    }

    // The ";"-separated items of a point; blanks inside an item separate too.
    QStringList items(const QString& value)
    {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        QStringList result;
        for (const QString& part : value.split(QLatin1Char(';'))) {
            const QString trimmed = part.trimmed();
            if (trimmed.isEmpty())
                result << QString();
            else
                result << trimmed.split(blanks, Qt::SkipEmptyParts);
        }
        return result;
    }

    const int DescriptionSize = 128;

} // namespace

QString ProtectionDefinitionFile::ProblemText() const
{
    QStringList lines;
    for (const DefinitionProblem& p : problems)
        lines << LoadStrOfText("Wiersz %1 [%2]: %3").arg(p.line).arg(p.section, p.text);
    return lines.join(QLatin1Char('\n'));
}

ProtectionDefinitionFile ReadProtectionDefinitions(const QByteArray& bytes)
{
    ProtectionDefinitionFile file;
    QString text = decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    ProtectionDefinition* device = nullptr;
    QSet<QString> keys; // of the section, lower case
    auto problem = [&](int line, const QString& what) {
        file.problems.append({ line, device ? device->description : QString(), what });
    };
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            ProtectionDefinition next;
            next.description = line.mid(1, line.size() - 2).trimmed().left(DescriptionSize);
            next.line = lineNo;
            file.devices.append(next);
            device = &file.devices.last();
            keys.clear();
            if (device->description.isEmpty())
                problem(lineNo, LoadStrOfText("sekcja bez nazwy"));
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (!device || eq <= 0)
            continue; // not a line of a device
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (keys.contains(key.toLower()))
            continue; // the first of repeated keys counts
        keys.insert(key.toLower());
        if (key == QLatin1String("Typ")) {
            bool ok = false;
            const int type = value.toInt(&ok);
            if (ok && type != 0 && type != 1)
                problem(lineNo, LoadStrOfText("nieznany typ zabezpieczenia \"%1\"").arg(value));
            device->type = ok ? type : 0;
            continue;
        }
        if (key == QLatin1String("Manufacturer")) {
            device->manufacturer = value.left(DescriptionSize);
            continue;
        }
        ProtectionPointDefinition point;
        point.line = lineNo;
        const std::optional<double> in = ReadDecimal(key);
        if (!in) {
            problem(lineNo, LoadStrOfText("prąd znamionowy \"%1\" nie jest liczbą").arg(key));
            continue;
        }
        point.in = *in;
        const QStringList values = items(value);
        for (int k = 0; k < values.size() && k < 6; ++k) {
            if (values[k].isEmpty())
                continue;
            point.t[size_t(k)] = ReadDecimal(values[k]);
            if (!point.t[size_t(k)])
                problem(lineNo, LoadStrOfText("wartość \"%1\" nie jest liczbą").arg(values[k]));
        }
        device->points.append(point);
    }
    // Points belong to overcurrent devices only.
    for (ProtectionDefinition& d : file.devices)
        if (d.type != 0)
            d.points.clear();
    return file;
}

ProtectionImportResult ImportProtectionDefinitions(
    const QSqlDatabase& db, const ProtectionDefinitionFile& file, bool fillManufacturer)
{
    ProtectionImportResult result;
    if (!file.problems.isEmpty()) {
        result.error = file.ProblemText();
        return result;
    }
    Transaction transaction(db);
    if (!transaction.Active()) {
        result.error = transaction.LastError();
        return result;
    }
    // Description (case folded) -> id, or an invalid id when the manufacturer is set.
    QHash<QString, QVariant> known;
    for (const QSqlRecord& row :
        SelectRows(db, QStringLiteral("SELECT description, id, manufacturer FROM protections ORDER BY id")))
        if (!known.contains(row.value(0).toString().toCaseFolded()))
            known.insert(row.value(0).toString().toCaseFolded(),
                row.value(2).toString().trimmed().isEmpty() ? row.value(1) : QVariant());
    const Dialect dialect = DialectOf(db);
    QSqlQuery device(db);
    device.prepare(QStringLiteral("INSERT INTO protections (description, type, manufacturer, \"in\") "
                                  "VALUES (:D, :T, :M, 0) RETURNING id"));
    QSqlQuery point(db);
    point.prepare(QStringLiteral("INSERT INTO protections_ia (protection_id, \"in\", t_01, t_02, t_04, t_1, "
                                 "t_4, t_5) VALUES (:P, :I, :T0, :T1, :T2, :T3, :T4, :T5)"));
    for (const ProtectionDefinition& d : file.devices) {
        const QString key = d.description.toCaseFolded();
        if (known.contains(key)) {
            ++result.skipped;
            const QVariant id = known.value(key);
            if (fillManufacturer && id.isValid() && !d.manufacturer.trimmed().isEmpty()) {
                QString error;
                if (!ExecSql(db, QStringLiteral("UPDATE protections SET manufacturer = :M WHERE id = :I"),
                        { { QStringLiteral("M"), d.manufacturer }, { QStringLiteral("I"), id } }, &error)) {
                    result.error = error;
                    return result;
                }
                known.insert(key, QVariant());
                ++result.completed;
            }
            continue;
        }
        known.insert(key, QVariant());
        BindValues(device, dialect,
            { { QStringLiteral("D"), d.description }, { QStringLiteral("T"), d.type },
                { QStringLiteral("M"), d.manufacturer } });
        if (!device.exec() || !device.next()) {
            result.error = DatabaseErrorText(device.lastError());
            return result;
        }
        const QVariant id = device.value(0);
        device.finish();
        for (const ProtectionPointDefinition& p : d.points) {
            QVariantMap values { { QStringLiteral("P"), id }, { QStringLiteral("I"), p.in } };
            for (int k = 0; k < 6; ++k)
                values.insert(QStringLiteral("T%1").arg(k),
                    p.t[size_t(k)] ? QVariant(*p.t[size_t(k)]) : QVariant(QMetaType(QMetaType::Double)));
            BindValues(point, dialect, values);
            if (!point.exec()) {
                result.error = DatabaseErrorText(point.lastError());
                return result;
            }
        }
        ++result.added;
    }
    if (!transaction.Commit()) {
        result.error = transaction.LastError();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace vorlix

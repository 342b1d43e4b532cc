#include "base/inifile.h"

#include <QStringList>

namespace vorlix
{

namespace
{

    int hexValue(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        if (u >= 'a' && u <= 'f')
            return u - 'a' + 10;
        if (u >= 'A' && u <= 'F')
            return u - 'A' + 10;
        return -1;
    }

    // "%XX", "%UXXXX" and "\" (a "/" inside a section) as QSettings writes keys.
    QString unescapeKey(const QString& key)
    {
        QString out;
        for (qsizetype i = 0; i < key.size(); ++i) {
            const QChar c = key.at(i);
            if (c == QLatin1Char('\\')) {
                out += QLatin1Char('/');
            } else if (c == QLatin1Char('%') && i + 5 < key.size() + 0 && key.at(i + 1) == QLatin1Char('U')) {
                int v = 0;
                bool ok = true;
                for (int k = 2; k <= 5 && ok; ++k) {
                    const int h = hexValue(key.at(i + k));
                    ok = h >= 0;
                    v = v * 16 + h;
                }
                if (ok) {
                    out += QChar(char16_t(v));
                    i += 5;
                } else {
                    out += c;
                }
            } else if (c == QLatin1Char('%') && i + 2 < key.size() + 0 && hexValue(key.at(i + 1)) >= 0
                && hexValue(key.at(i + 2)) >= 0) {
                out += QChar(char16_t(hexValue(key.at(i + 1)) * 16 + hexValue(key.at(i + 2))));
                i += 2;
            } else {
                out += c;
            }
        }
        return out;
    }

    QString escapeKey(const QString& key)
    {
        static const char hex[] = "0123456789ABCDEF";
        QString out;
        for (const QChar c : key) {
            const char16_t u = c.unicode();
            if (u == '/') {
                out += QLatin1Char('\\');
            } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
                || u == '-' || u == '.') {
                out += c;
            } else if (u <= 0xFF) {
                out += QLatin1Char('%');
                out += QLatin1Char(hex[u / 16]);
                out += QLatin1Char(hex[u % 16]);
            } else {
                out += QStringLiteral("%U");
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += QLatin1Char(hex[(u >> shift) & 0xF]);
            }
        }
        return out;
    }

    // One value: quotes, backslash escapes, and commas outside quotes making a list.
    // Returns true for a list (in *list), else the text is in *text.
    bool unescapeValue(const QString& raw, QString* text, QStringList* list)
    {
        QString current;
        bool isList = false;
        bool inQuotes = false;
        bool quoted = false;
        qsizetype chopLimit = 0; // trailing spaces of an unquoted value are not kept
        auto chop = [&] {
            if (!quoted)
                while (current.size() > chopLimit
                    && (current.back() == QLatin1Char(' ') || current.back() == QLatin1Char('\t')))
                    current.chop(1);
        };
        qsizetype i = 0;
        auto skipSpaces = [&] {
            while (i < raw.size() && (raw.at(i) == QLatin1Char(' ') || raw.at(i) == QLatin1Char('\t')))
                ++i;
        };
        skipSpaces();
        while (i < raw.size()) {
            const QChar c = raw.at(i);
            if (c == QLatin1Char('\\')) {
                if (++i >= raw.size())
                    break;
                const char16_t e = raw.at(i++).unicode();
                switch (e) {
                case 'a':
                    current += QChar(u'\a');
                    break;
                case 'b':
                    current += QChar(u'\b');
                    break;
                case 'f':
                    current += QChar(u'\f');
                    break;
                case 'n':
                    current += QChar(u'\n');
                    break;
                case 'r':
                    current += QChar(u'\r');
                    break;
                case 't':
                    current += QChar(u'\t');
                    break;
                case 'v':
                    current += QChar(u'\v');
                    break;
                case '"':
                case '?':
                case '\'':
                case '\\':
                    current += QChar(e);
                    break;
                case 'x': {
                    int v = 0;
                    int digits = 0;
                    while (digits < 4 && i < raw.size() && hexValue(raw.at(i)) >= 0) {
                        v = v * 16 + hexValue(raw.at(i++));
                        ++digits;
                    }
                    if (digits > 0)
                        current += QChar(char16_t(v));
                    break;
                }
                default:
                    if (e >= '0' && e <= '7') {
                        int v = e - '0';
                        for (int digits = 1; digits < 3 && i < raw.size() && raw.at(i) >= QLatin1Char('0')
                             && raw.at(i) <= QLatin1Char('7');
                             ++digits)
                            v = v * 8 + (raw.at(i++).unicode() - '0');
                        current += QChar(char16_t(v));
                    }
                    break; // any other escaped character is dropped
                }
                chopLimit = current.size();
            } else if (c == QLatin1Char('"')) {
                ++i;
                quoted = true;
                inQuotes = !inQuotes;
                if (!inQuotes)
                    skipSpaces();
            } else if (c == QLatin1Char(',') && !inQuotes) {
                chop();
                list->append(current);
                isList = true;
                current.clear();
                quoted = false;
                chopLimit = 0;
                ++i;
                skipSpaces();
            } else {
                current += c;
                ++i;
            }
        }
        chop();
        if (isList)
            list->append(current);
        else
            *text = current;
        return isList;
    }

    // The written form of a text: quoted when spaces at its ends or separators
    // would change it, control characters as \x escapes.
    QString escapeValue(const QString& value, bool bytes)
    {
        QString out;
        bool escapeNextIfHex = false;
        for (const QChar c : value) {
            const char16_t u = c.unicode();
            if (escapeNextIfHex && hexValue(c) >= 0) {
                out += QStringLiteral("\\x") + QString::number(u, 16);
                continue;
            }
            escapeNextIfHex = false;
            switch (u) {
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case '"':
                out += QStringLiteral("\\\"");
                break;
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            default:
                if (u < 0x20 || u == 0x7F || (bytes && u > 0x7F)) {
                    out += QStringLiteral("\\x") + QString::number(u, 16);
                    escapeNextIfHex = true;
                } else {
                    out += c;
                }
            }
        }
        const bool needsQuotes = value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '))
            || value.contains(QLatin1Char(',')) || value.contains(QLatin1Char(';'))
            || value.contains(QLatin1Char('='));
        return needsQuotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
    }

    QString written(const QVariant& v)
    {
        switch (v.metaType().id()) {
        case QMetaType::QByteArray:
            return QStringLiteral("@ByteArray(") + escapeValue(QString::fromLatin1(v.toByteArray()), true)
                + QLatin1Char(')');
        case QMetaType::QStringList: {
            QStringList items;
            for (const QString& s : v.toStringList())
                items << escapeValue(s, false);
            return items.size() == 1 ? items.front() + QLatin1Char(',') : items.join(QStringLiteral(", "));
        }
        default: {
            const QString s = v.toString();
            return escapeValue(s.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + s : s, false);
        }
        }
    }

    // Splits into logical lines: a backslash at a line's end continues it.
    QStringList logicalLines(const QString& text)
    {
        QStringList lines;
        QString current;
        for (QString line : text.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            qsizetype backslashes = 0;
            while (backslashes < line.size() && line.at(line.size() - 1 - backslashes) == QLatin1Char('\\'))
                ++backslashes;
            if (backslashes % 2 == 1) {
                line.chop(1);
                current += line;
                continue;
            }
            lines << current + line;
            current.clear();
        }
        if (!current.isEmpty())
            lines << current;
        return lines;
    }

} // namespace

QSettings::Format SettingsIniFormat()
{
    static const QSettings::Format format
        = QSettings::registerFormat(QStringLiteral("ini"), &ReadIni, &WriteIni);
    return format;
}

bool ReadIni(QIODevice& device, QSettings::SettingsMap& map)
{
    if (device.size() > MaxIniBytes)
        return false;
    const QByteArray bytes = device.read(MaxIniBytes + 1);
    if (bytes.size() > MaxIniBytes)
        return false;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    for (const QString& rawLine : logicalLines(text)) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            if (name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name == QLatin1String("%General"))
                section = QStringLiteral("General");
            else
                section = unescapeKey(name);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = unescapeKey(line.left(eq).trimmed());
        if (key.isEmpty())
            continue;
        QString value;
        QStringList list;
        QVariant v;
        if (unescapeValue(line.mid(eq + 1), &value, &list)) {
            v = list;
        } else if (value.startsWith(QLatin1Char('@'))) {
            if (value.startsWith(QLatin1String("@@")))
                v = value.mid(1);
            else if (value.startsWith(QLatin1String("@ByteArray(")) && value.endsWith(QLatin1Char(')')))
                v = value.mid(11, value.size() - 12).toLatin1();
            else if (value.startsWith(QLatin1String("@String(")) && value.endsWith(QLatin1Char(')')))
                v = value.mid(8, value.size() - 9);
            else if (value.endsWith(QLatin1Char(')')))
                continue; // a serialised value (@Variant and kin): never ours, never decoded
            else
                v = value;
        } else {
            v = value;
        }
        map.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key, v);
    }
    return true;
}

bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map)
{
    // Keys of one section stand together, the root ones under [General] first.
    QMap<QString, QStringList> sections;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section] << escapeKey(key) + QLatin1Char('=') + written(it.value());
    }
    QString out;
    for (auto it = sections.constBegin(); it != sections.constEnd(); ++it) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        const QString name = it.key().isEmpty()    ? QStringLiteral("General")
            : it.key() == QLatin1String("General") ? QStringLiteral("%General")
                                                   : escapeKey(it.key());
        out += QLatin1Char('[') + name + QStringLiteral("]\n");
        for (const QString& line : it.value())
            out += line + QLatin1Char('\n');
    }
    const QByteArray bytes = out.toUtf8();
    return device.write(bytes) == bytes.size();
}

} // namespace vorlix

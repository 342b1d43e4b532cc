#include "shell/messages.h"
#include "base/datetext.h"
#include "shell/programlocale.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <array>
#include <atomic>

namespace vorlix {

namespace {

    using Texts = std::array<QString, 3>; // Polish, English, German

    // \n in the file is a line break, \\ a backslash.
    QString unescaped(const QByteArray& raw)
    {
        QString text = QString::fromUtf8(raw);
        if (!text.contains(QLatin1Char('\\')))
            return text;
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
                const QChar next = text[i + 1];
                if (next == QLatin1Char('n') || next == QLatin1Char('\\')) {
                    out += next == QLatin1Char('n') ? QLatin1Char('\n') : QLatin1Char('\\');
                    ++i;
                    continue;
                }
            }
            out += text[i];
        }
        return out;
    }

    // Rows "id<TAB>pl<TAB>en<TAB>de"; '#' starts a comment line. Texts are
    // kept exactly, trailing blanks included (some are followed by a value).
    QHash<int, Texts> parseCatalogue(const QByteArray& data)
    {
        QHash<int, Texts> table;
        for (QByteArray line : data.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> cols = line.split('\t');
            bool ok = false;
            const int id = cols.value(0).toInt(&ok);
            if (!ok)
                continue;
            Texts texts;
            for (int i = 0; i < 3; ++i)
                texts[size_t(i)] = unescaped(cols.value(i + 1));
            table.insert(id, texts);
        }
        return table;
    }

    QHash<int, Texts> catalogueFile(const char* name)
    {
        QFile file(QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? parseCatalogue(file.readAll()) : QHash<int, Texts>();
    }

    // The program's texts, and apart from them the printouts' (two thirds of
    // it all), read with the first text asked for that is not the program's:
    // a start needs none of them. The two have no id in common.
    const QHash<int, Texts>& catalogue()
    {
        static const QHash<int, Texts> table = catalogueFile(":/vorlix/messages.tsv");
        return table;
    }

    const QHash<int, Texts>& printCatalogue()
    {
        static const QHash<int, Texts> table = catalogueFile(":/vorlix/messages-print.tsv");
        return table;
    }

    const Texts* catalogueEntry(int id)
    {
        if (const auto it = catalogue().constFind(id); it != catalogue().cend())
            return &*it;
        if (const auto it = printCatalogue().constFind(id); it != printCatalogue().cend())
            return &*it;
        return nullptr;
    }

    // The id of each Polish text that has a translation; the lowest one
    // when the text stands in several entries.
    const QHash<QString, int>& idsOfPolish()
    {
        static const QHash<QString, int> ids = [] {
            QHash<QString, int> out;
            for (const QHash<int, Texts>* table : { &catalogue(), &printCatalogue() })
                for (auto it = table->constBegin(); it != table->constEnd(); ++it) {
                    const Texts& t = it.value();
                    if (t[0].isEmpty() || (t[1].isEmpty() && t[2].isEmpty()))
                        continue;
                    auto at = out.find(t[0]);
                    if (at == out.end())
                        out.insert(t[0], it.key());
                    else if (it.key() < *at)
                        *at = it.key();
                }
            return out;
        }();
        return ids;
    }

    std::atomic<int> currentLanguage { int(Language::Polish) };

} // namespace

QString LoadStr(int id, Language language)
{
    const Texts* texts = catalogueEntry(id);
    if (!texts)
        return {};
    const QString& text = (*texts)[size_t(language)];
    // An untranslated entry shows the Polish text rather than nothing.
    return text.isEmpty() ? (*texts)[0] : text;
}

QString LoadStr(int id) { return LoadStr(id, CurrentLanguage()); }

QString LoadStrOfText(const QString& polish, Language language)
{
    if (language == Language::Polish || polish.isEmpty())
        return polish;
    const auto& ids = idsOfPolish();
    const auto it = ids.constFind(polish);
    return it == ids.constEnd() ? polish : LoadStr(*it, language);
}

QString LoadStrOfText(const QString& polish)
{
    return LoadStrOfText(polish, CurrentLanguage());
}

QString LoadStrOfText(const char* polishUtf8)
{
    return LoadStrOfText(QString::fromUtf8(polishUtf8));
}

QString VerdictWord(const QString& stored)
{
    // With the words the options offer for the two verdicts.
    static const QStringList words { QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Uwagi"),
        QStringLiteral("Nie dotyczy"), QStringLiteral("Brak wymogu"), QStringLiteral("Brak"),
        QStringLiteral("Pozytywna"), QStringLiteral("Negatywna"), QStringLiteral("Inna") };
    return words.contains(stored) ? LoadStrOfText(stored) : stored;
}

QString LoadStringOrDefault(int id, const QString& def)
{
    QString text = LoadStr(id);
    return text.isEmpty() ? def : text;
}

void SetCurrentLanguage(Language language)
{
    currentLanguage.store(int(language));
    SetDisplayLocale(ProgramLocale());
}

Language CurrentLanguage() { return Language(currentLanguage.load()); }

QLocale ProgramLocale()
{
    switch (CurrentLanguage()) {
    case Language::English:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case Language::German:
        return QLocale(QLocale::German, QLocale::Germany);
    default:
        return QLocale(QLocale::Polish, QLocale::Poland);
    }
}

QString SentenceDate(const QDate& date)
{
    // The month in the form a sentence takes ("grudnia", not "grudzień").
    const QString format = CurrentLanguage() == Language::German ? QStringLiteral("d. MMMM yyyy")
                                                                 : QStringLiteral("d MMMM yyyy");
    return ProgramLocale().toString(date, format);
}

Language LanguageOfLocale(int localeId)
{
    switch (localeId) {
    case 1033:
    case 2057:
        return Language::English;
    case 1031:
        return Language::German;
    default:
        return Language::Polish;
    }
}

} // namespace vorlix

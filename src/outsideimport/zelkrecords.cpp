// The register rows of an imported protocol (customer, object, meters,
// performers) and its descriptive pages. Rows found are never changed.

#include "outsideimport/zelkbuild.h"

#include "base/dataset/field.h"
#include "base/datetext.h"
#include "database/database.h"
#include "protocol/pdata.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QDir>

namespace vorlix
{

namespace
{

    QString Trimmed(const QByteArray& text)
    {
        return zelk::AnsiText(text).trimmed();
    }

    // Street and house, trimmed, then "/" and the flat when there is one.
    QString StreetText(const PartyBlock& party, bool trimFlat)
    {
        // House follows street after one space and the pair is trimmed as a whole, so a missing
        // half leaves no stray space at either end. Street "Polna", house "5" and flat "3" give
        // "Polna 5/3".
        QString text
            = (zelk::AnsiText(party.Street) + QLatin1Char(' ') + zelk::AnsiText(party.House)).trimmed();
        const QString flat = zelk::AnsiText(party.Flat);
        // A flat of blanks alone adds no slash. With trimFlat off a flat that has text keeps its
        // own spaces, so " 3" gives "Polna 5/ 3"; the customer row is written that way, the object
        // row with the flat trimmed.
        if (!flat.trimmed().isEmpty())
            text += QLatin1Char('/') + (trimFlat ? flat.trimmed() : flat);
        return text;
    }

    // The template title's ending for the pages the other program has.
    QString PageSuffix(const QString& fileName)
    {
        // untranslated from here: the titles of the pages written into the protocol
        static const QHash<QString, QString> suffixes {
            { QStringLiteral("str_opis.002"), QStringLiteral(" Skuteczność samoczynnego wyłączenia") },
            { QStringLiteral("str_opis.004"), QStringLiteral(" Rezystancja izolacji") },
            { QStringLiteral("str_opis.005"), QStringLiteral(" Wyłączniki różnicowoprądowe") },
            { QStringLiteral("str_opis.006"), QStringLiteral(" Odgromy i uziemienia") },
            { QStringLiteral("str_opis.007"), QStringLiteral(" Kable niskiego napięcia i sterownicze") },
            { QStringLiteral("str_opis.012"),
                QStringLiteral(" Odbiorniki zabezpieczone wyłącznikami różnicowoprądowymi") },
            { QStringLiteral("str_opis.013"), QStringLiteral(" Uziomy w układzie TT") },
            { QStringLiteral("str_opis.014"), QStringLiteral(" Elektronarzędzia") },
            { QStringLiteral("str_opis.015"), QStringLiteral(" Spawarki") },
            { QStringLiteral("str_opis.016"), QStringLiteral(" Oświetlenie") },
        };
        // untranslated to here
        return suffixes.value(fileName);
    }

    // untranslated from here: the kinds stored with the meters added
    const QString MeterKinds[7] = {
        QStringLiteral("Miernik impedancji pętli zwarcia"),
        QStringLiteral("Miernik rezystancji izolacji"),
        QStringLiteral("Miernik wyłączników RCD"),
        QStringLiteral("Miernik rezystancji uziemień"),
        QStringLiteral("Miernik rezystancji izolacji kabli"),
        QStringLiteral("Miernik małych rezystancji"),
        QStringLiteral("Miernik natężenia oświetlenia"),
    };
    // untranslated to here

    // An empty text, not NULL.
    const QString Empty = QStringLiteral("");

    QDateTime Today()
    {
        return WallClock(QDate::currentDate());
    }

} // namespace

// The customer comes first because an object is looked up and stored under its customer's id. Each
// of the two is searched by its code and inserted only when the search gives no id; a row that is
// found is used as it stands, even if the title record holds other details.
std::pair<int, int> TZelkBuild::CustomerAndObjectStep()
{
    const PartyBlock& owner = Title.Owner;
    // The owner's own name makes the code; the short name stands in only when the owner's name has
    // no bytes at all.
    const QByteArray name = owner.Name.isEmpty() ? Title.ShortName : owner.Name;
    const QString customerCode = zelk::RecordCode(name);
    // Codes match whole: Zelk_12 is not Zelk_123.
    int customerId = Select(QStringLiteral("SELECT MIN(id) FROM customers WHERE LOWER(id_txt) = LOWER(:c)"),
        { { QStringLiteral("c"), customerCode } })
                         .value_or(QVariant(-1))
                         .toInt();
    // If several customers share the code, MIN(id) has picked the lowest id, so repeated imports
    // settle on the same row.
    if (customerId < 0) {
        QString firm = Trimmed(owner.Line1);
        if (!Trimmed(owner.Line2).isEmpty())
            firm += QLatin1Char(' ') + zelk::AnsiText(owner.Line2);
        // The firm is built from the two owner lines and falls back to the name behind the code,
        // so a record with both lines blank still gets a firm.
        if (firm.isEmpty())
            firm = zelk::AnsiText(name);
        customerId = Insert(QStringLiteral("customers"),
            { { QStringLiteral("id_txt"), customerCode }, { QStringLiteral("firm"), firm },
                { QStringLiteral("address"), Empty }, { QStringLiteral("street"), StreetText(owner, false) },
                { QStringLiteral("zip"), Trimmed(owner.PostCode) },
                { QStringLiteral("post"), Trimmed(owner.City) },
                { QStringLiteral("nip"), Trimmed(owner.Nip) }, { QStringLiteral("firstname"), Empty },
                { QStringLiteral("lastname"), Empty },
                { QStringLiteral("phone"), Trimmed(owner.Phone1) + QLatin1Char(' ') + Trimmed(owner.Phone2) },
                { QStringLiteral("fax"), Trimmed(owner.Fax) },
                { QStringLiteral("email"), Trimmed(owner.Email) } });
    }

    const PartyBlock& site = Title.Site;
    const QString objectCode = zelk::RecordCode(site.Name);
    // The code is compared within this customer only: two customers may each have an object with
    // the same code without sharing a row.
    int objectId = Select(QStringLiteral("SELECT MIN(id) FROM objects WHERE customer_id = :cu AND "
                                         "LOWER(id_txt) = LOWER(:c)"),
        { { QStringLiteral("cu"), customerId }, { QStringLiteral("c"), objectCode } })
                       .value_or(QVariant(-1))
                       .toInt();
    if (objectId < 0) {
        // 230 holds the first place until a first voltage is given. "400" and "230" become
        // "400/230V", a second voltage of "400" alone becomes "230/400V", and two blank cells
        // become "230V".
        QString voltage = QStringLiteral("230");
        auto part = [](const QByteArray& text) {
            const QString value = zelk::AnsiText(text);
            // "3x230 V" is 230 V, not 3230 V.
            const auto number = zelk::LeadingNumber(value);
            // The leading number is preferred; the digits of the whole text are taken only when
            // there is none. A result without any digit comes back empty and leaves the voltage
            // built so far unchanged.
            return number ? QString::number(*number) : zelk::DigitsOnly(value);
        };
        if (const QString first = part(Title.ObjVoltage1); !first.isEmpty())
            voltage = first;
        if (const QString second = part(Title.ObjVoltage2); !second.isEmpty())
            voltage += QLatin1Char('/') + second;
        voltage += QLatin1Char('V');
        objectId = Insert(QStringLiteral("objects"),
            { { QStringLiteral("id_txt"), objectCode }, { QStringLiteral("customer_id"), customerId },
                { QStringLiteral("description"),
                    (zelk::AnsiText(site.Line1) + QLatin1Char(' ') + zelk::AnsiText(site.Line2)).trimmed() },
                { QStringLiteral("address"), StreetText(site, true) }, { QStringLiteral("voltage"), voltage },
                { QStringLiteral("type"), 0 } });
    }
    return { customerId, objectId };
}

// Each filled meter slot of the title record is matched to a registered meter, or registered anew,
// and then attached to the protocol through ProtData, which must be alive by now.
void TZelkBuild::MeterStep()
{
    // The slot number ties a meter to its kind: Meters[i] is stored with MeterKinds[i] if it has
    // to be added, so the two arrays must keep the same order. A meter already registered keeps
    // the type it has.
    for (int i = 0; i < 7; ++i) {
        const QString name = zelk::AnsiText(Title.Meters[size_t(i)]);
        // A blank name must not go further, since every description starts with an empty text and
        // the prefix search would then take the first registered meter.
        if (name.isEmpty()
            || name
                == QStringLiteral("Tu wpisz nazwę swego miernika")) // untranslated: the peer's placeholder
            continue;
        // The whole name first, then a registered name it begins.
        int id = -1;
        int prefixed = -1;
        // The register is read again for each slot, so a meter added for an earlier slot is found
        // when a later one names it too, and is not inserted twice.
        for (const QSqlRecord& meter :
            Rows(QStringLiteral("SELECT id, description FROM meters ORDER BY id"))) {
            const QString description = meter.value(1).toString();
            if (description.compare(name, Qt::CaseInsensitive) == 0) {
                id = meter.value(0).toInt();
                break;
            }
            // Only the first prefix match is remembered, and the loop runs on in case the exact
            // name follows. For "AB-5", with "AB-52" as id 3 and "AB-5" as id 8, the result is 8;
            // without the latter it is 3.
            if (prefixed < 0 && description.startsWith(name, Qt::CaseInsensitive))
                prefixed = meter.value(0).toInt();
        }
        if (id < 0)
            id = prefixed;
        if (id < 0)
            id = Insert(QStringLiteral("meters"),
                { { QStringLiteral("description"), name }, { QStringLiteral("type"), MeterKinds[i] },
                    { QStringLiteral("add2newprot"), 0 }, { QStringLiteral("leg_datecheck"), 0 },
                    { QStringLiteral("leg_print"), 0 }, { QStringLiteral("notactive"), 0 },
                    { QStringLiteral("leg_date"), Today() } });
        ProtData->AddMeter(id);
    }
}

// Performers are matched by the whole last name, ignoring case, with no prefix search as for
// meters: a shorter name must not pick another person.
void TZelkBuild::PerformerStep()
{
    // Stays -1 when the first performer is blank, so the second is then attached without being
    // taken for a repeat.
    int first = -1;
    for (const PersonBlock* person : { &Title.Performer1, &Title.Performer2 }) {
        const QString name = zelk::StripPathChars(zelk::AnsiText(person->Text2));
        if (name.isEmpty())
            continue;
        int id = -1;
        // Read anew for each performer, so a second block with the same name finds the row just
        // inserted for the first and ends up with the same id.
        for (const QSqlRecord& user : Rows(QStringLiteral("SELECT id, lastname FROM users ORDER BY id")))
            if (user.value(1).toString().compare(name, Qt::CaseInsensitive) == 0) {
                id = user.value(0).toInt();
                break;
            }
        if (id < 0) {
            // A performer from another program never brings a login.
            QList<QPair<QString, QVariant>> values { { QStringLiteral("lastname"), name },
                { QStringLiteral("add2newprot"), 0 }, { QStringLiteral("leg_datecheck"), 0 },
                { QStringLiteral("leg_print"), 0 }, { QStringLiteral("notactive"), 0 },
                { QStringLiteral("isadmin"), 0 }, { QStringLiteral("leg_date"), Today() },
                { QStringLiteral("leg_date2"), Today() } };
            // The optional texts join the insert only when something is left after stripping, so
            // an absent one is not written as an empty value.
            if (const QString legName = zelk::StripPathChars(zelk::AnsiText(person->Text4));
                !legName.isEmpty())
                values.append({ QStringLiteral("leg_name"), legName });
            // The number is cut to 32 characters after stripping, so removed characters do not use
            // up the length.
            if (const QString legNo = zelk::StripPathChars(zelk::AnsiText(person->Text3)).left(32);
                !legNo.isEmpty())
                values.append({ QStringLiteral("leg_no"), legNo });
            id = Insert(QStringLiteral("users"), values);
        }
        // The same person in both blocks is attached to the protocol once.
        if (person == &Title.Performer2 && id == first)
            continue;
        ProtData->AddUser(id);
        if (person == &Title.Performer1)
            first = id;
    }
}

QString TZelkBuild::ServiceFolder() const
{
    // The configured folder first; then the folders above the data folder,
    // where the other program keeps it beside its data.
    QStringList places { QDir::fromNativeSeparators(m_settings.ZelkProgramDir.trimmed()) };
    QDir up(DataFolder);
    // cdUp moves the directory itself, so data in /a/b/c/d adds /a/b/c, /a/b and /a, nearest
    // first. The loop ends early when there is no folder above.
    for (int i = 0; i < 3 && up.cdUp(); ++i)
        places << up.path();
    for (const QString& place : places) {
        if (place.isEmpty())
            continue;
        const QString folder = zelk::FindFileNoCase(place, zelk::ServiceFolderName);
        // A plain file with the folder's name does not end the search; the next place is tried.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return {};
}

// A template already in the notes is reused without looking at the page file, so its stored text
// wins over the file. Either way the protocol gets its own document holding the template's texts.
// A missing page is logged and answered with -1, while a failing database step throws.
int TZelkBuild::ImportDescriptivePage(const QString& fileName, int place)
{
    const QString title = zelk::PageTitle + fileName;
    int id = -1;
    // The search uses the title without its ending, so a template is found whatever follows the
    // file name. Among several the first by sort, then title, then id is taken.
    for (const QSqlRecord& note :
        Rows(QStringLiteral("SELECT id, firstline FROM notes ORDER BY sort, firstline, id")))
        if (note.value(1).toString().startsWith(title, Qt::CaseInsensitive)) {
            id = note.value(0).toInt();
            break;
        }
    if (id < 0) {
        const QString folder = ServiceFolder();
        const QString path = folder.isEmpty() ? QString() : zelk::FindFileNoCase(folder, fileName);
        // A page is never more than a few hundred kilobytes.
        const auto raw = path.isEmpty() ? std::nullopt : zelk::ReadCapped(path, 4 << 20);
        if (!raw) {
            LogLine(LoadStrOfText("Brak strony opisowej \"%1\".").arg(fileName));
            return -1;
        }
        QString text = zelk::AnsiText(*raw);
        // The stored text holds round brackets in place of square ones; only the page's text is
        // changed, not its title.
        text.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
        // A file name without an entry in PageSuffix gets an empty ending, so the title is then
        // just the common beginning and the file name.
        id = Insert(QStringLiteral("notes"),
            { { QStringLiteral("kind_id"), 1 }, { QStringLiteral("firstline"), title + PageSuffix(fileName) },
                { QStringLiteral("description"), text } });
    }
    // Read back by id so that a found template and a new one take the same path, and the document
    // gets what the register really holds.
    const std::vector<QSqlRecord> note
        = Rows(QStringLiteral("SELECT firstline, description FROM notes WHERE id = :i"),
            { { QStringLiteral("i"), id } });
    if (note.empty())
        return -1;
    SqlDataSet& docs = *ProtData->p_docs_client;
    // Append opens the new document line and Post stores it, so the fields are set between the
    // two. A failure of either throws and so ends the build.
    if (!docs.Append())
        throw ZelkError(docs.LastError());
    docs.FieldByName(QStringLiteral("type_id")).SetValue(place);
    docs.FieldByName(QStringLiteral("description")).SetValue(note.front().value(0));
    docs.FieldByName(QStringLiteral("details")).SetValue(note.front().value(1));
    if (!docs.Post())
        throw ZelkError(docs.LastError());
    return id;
}

} // namespace vorlix

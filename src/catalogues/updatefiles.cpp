/*
 * Turns the raw bytes of the update files into lists for the caller, with a problem noted for
 * entries it turns down. The INI catalogue becomes a key table in iniSection, which is then walked
 * by entry number. Both XML files take one path: updateRoot has readXml build a small tree and
 * checks its document element, then the reader walks that tree level by level. An XML file that
 * fails there is refused whole, while a bad element inside a good one costs only itself and what
 * lies below it.
 */
#include "catalogues/updatefiles.h"

#include "base/csvreader.h"
#include "base/xmlfault.h"
#include "catalogues/protectionchoice.h"
#include "protocol/docprintplace.h"
#include "shell/messages.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace vorlix
{

namespace
{

    // Key -> value of one INI section, names in lower case; the first of repeated keys counts.
    QHash<QString, QString> iniSection(const QByteArray& bytes, const QString& wanted)
    {
        QHash<QString, QString> values;
        QString text = DecodeText(bytes);
        // A byte order mark left in place would keep the first line from starting with "[", and a
        // section header there would be missed.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        bool inside = false;
        for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            const QString line = raw.trimmed();
            if (line.startsWith(QLatin1Char('['))) {
                const int end = line.indexOf(QLatin1Char(']'));
                // For "[Szablony]" end is 9, and mid(1, 8) gives the bare name. A header without
                // "]" gives end = -1, which closes the section being read.
                inside = end > 0 && line.mid(1, end - 1).trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
                continue;
            }
            const int eq = line.indexOf(QLatin1Char('='));
            // eq <= 0 drops lines without "=" and lines whose key would be empty. Only the first
            // "=" splits, so a value may contain more of them.
            if (!inside || eq <= 0 || line.startsWith(QLatin1Char(';')))
                continue;
            const QString key = line.left(eq).trimmed().toLower();
            if (!values.contains(key))
                values.insert(key, line.mid(eq + 1).trimmed());
        }
        return values;
    }

    // A file name under "/download/": relative, no "." or ".." step, nothing
    // a URL or a drive would read.
    bool staysInDownload(const QString& file)
    {
        if (file.isEmpty() || file.startsWith(QLatin1Char('/')))
            return false;
        // A backslash or colon could form a drive path, "?" and "#" would end the path of a URL,
        // and "%" could carry an encoded "..".
        for (const QChar c : file)
            if (c < QChar(0x20) || QStringLiteral("\\:%?#").contains(c))
                return false;
        // The split keeps empty steps, so "a//b" and "a/" are refused as well, while "a..b" passes
        // as an ordinary name.
        for (const QString& step : file.split(QLatin1Char('/')))
            if (step.isEmpty() || step == QLatin1String(".") || step == QLatin1String(".."))
                return false;
        return true;
    }

    // One element of an update file down to level 3 (deeper ones are not read).
    struct XmlNode {
        QString name;
        QXmlStreamAttributes attributes;
        int line = 0;
        QList<XmlNode> children;
        // An absent attribute reads as an empty string, so callers treat absent and empty alike.
        QString text(const char* attribute) const { return attributes.value(QLatin1String(attribute)).toString(); }
    };

    // Counted from 0 at the document element: 1 is a manufacturer or norm, 2 a device or group, 3
    // a trip point or value.
    const int MaxDepth = 3;

    // The document element with its children; false and *fault when the file
    // is malformed or declares a DTD or entities.
    bool readXml(const QByteArray& bytes, XmlNode& root, XmlFault* fault)
    {
        QXmlStreamReader xml(bytes);
        // Pointers to the open elements, root first. Appending a child may move its siblings in
        // memory, but those are closed by then and no longer on the path.
        QList<XmlNode*> path;
        int depth = -1; // of the current element below the document element
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
                // The raised error ends the loop and is reported below in the same way as
                // malformed XML.
                xml.raiseError(LoadStrOfText("plik zawiera deklaracje DTD lub encje"));
                break;
            case QXmlStreamReader::StartElement: {
                ++depth;
                XmlNode node { xml.name().toString(), xml.attributes(), int(xml.lineNumber()), {} };
                if (depth == 0) {
                    root = node;
                    path.append(&root);
                } else if (depth <= MaxDepth && path.size() == depth) {
                    path.last()->children.append(node);
                    path.append(&path.last()->children.last());
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                // An element at depth 4 was never put on the path, which still holds 4 pointers: 4
                // is not 5, so nothing is removed. Closing its parent at depth 3 then compares 4
                // with 4 and removes it.
                if (path.size() == depth + 1)
                    path.removeLast();
                --depth;
                break;
            default:
                break;
            }
        }
        // On failure root may already hold part of the tree, so callers must not use it after
        // false.
        if (xml.hasError()) {
            *fault = DescribeXmlFault(xml);
            return false;
        }
        return true;
    }

    // The update files' common frame: sound XML whose document element is
    // "root". A file refused here has that one problem.
    bool updateRoot(const QByteArray& bytes, XmlNode& root, QList<DefinitionProblem>& problems)
    {
        XmlFault fault;
        if (!readXml(bytes, root, &fault)) {
            problems.append({ fault.line, QString(), fault.text, fault.detail });
            return false;
        }
        if (root.name != QLatin1String("root")) {
            problems.append({ root.line, root.name,
                LoadStrOfText("to nie jest plik aktualizacji (element główny \"%1\" w wierszu %2)")
                    .arg(root.name)
                    .arg(root.line) });
            return false;
        }
        return true;
    }

    // Both limits count UTF-16 units. A device description or a reference above its limit is
    // refused, whereas a manufacturer's name is cut to fit.
    const int CatalogueTextSize = 128;
    const int ReferenceSize = 32;

} // namespace

double XmlNumberText(const QString& text)
{
    // Unreadable text and a real 0 look the same afterwards. Trip times need that difference and
    // therefore go through ReadDecimal directly.
    return ReadDecimal(text).value_or(0);
}

QString TemplateEntry::LocalName() const
{
    // "a/b.rtf" gives "b.rtf", and a name without "/" is returned whole.
    return file.section(QLatin1Char('/'), -1);
}

bool TemplateKindAccepted(int kind)
{
    // A negative code passes only as one of the three named places; the list is asked about codes
    // from 0 up.
    return kind == DocPrintPlaces::UnderTables || kind == DocPrintPlaces::TitlePage
        || kind == DocPrintPlaces::AtEnd || (kind >= 0 && DocPrintPlaces::listed(kind));
}

TemplateCatalogue ReadTemplateCatalogue(const QByteArray& iniText)
{
    TemplateCatalogue catalogue;
    const QHash<QString, QString> keys = iniSection(iniText, QStringLiteral("Szablony"));
    // The prefix is lowered because iniSection stores its keys in lower case. A missing key yields
    // an empty string, which toInt reports as not ok.
    auto integer = [&keys](const char* prefix, int n, bool* ok) {
        return keys.value(QString::fromLatin1(prefix).toLower() + QString::number(n)).toInt(ok);
    };
    // The first gap ends the list: with entries 1, 2 and 4 present, entry 4 is not reached.
    for (int n = 1;; ++n) {
        bool ok = false;
        TemplateEntry entry;
        entry.entry = n;
        entry.number = integer("DocId_", n, &ok);
        if (!ok || entry.number == 0)
            break;
        const int download = integer("Download_", n, &ok);
        if (!ok)
            break;
        // Read before the Download_ value is judged, so a bad Kind_ ends the list even at an entry
        // that is not offered for download.
        entry.kind = integer("Kind_", n, &ok);
        if (!ok)
            break;
        // Such an entry is passed over without a problem, and the numbering goes on.
        if (download != 1)
            continue;
        entry.file = keys.value(QStringLiteral("docfile_") + QString::number(n));
        entry.title = keys.value(QStringLiteral("doctitle_") + QString::number(n));
        // The checks are chained, so a refused entry reports one problem, the file name before the
        // print place.
        if (!staysInDownload(entry.file))
            catalogue.problems.append(
                { n, entry.title, LoadStrOfText("niedozwolona nazwa pliku \"%1\"").arg(entry.file) });
        else if (!TemplateKindAccepted(entry.kind))
            catalogue.problems.append(
                { n, entry.title, LoadStrOfText("nieznane miejsce wydruku %1").arg(entry.kind) });
        else
            catalogue.offered.append(entry);
    }
    return catalogue;
}

ProtectionsUpdate ReadProtectionsUpdate(const QByteArray& xml)
{
    ProtectionsUpdate update;
    XmlNode root;
    if (!updateRoot(xml, root, update.problems)) {
        update.refused = true;
        return update;
    }
    for (const XmlNode& m : root.children) {
        ProtectionManufacturer manufacturer { m.name, m.text("description"), {} };
        // Without a description the element name serves: "Firma_ABC" is shown as "Firma ABC".
        if (manufacturer.description.isEmpty())
            manufacturer.description = QString(m.name).replace(QLatin1Char('_'), QLatin1Char(' '));
        // The name given to devices comes from the element, not from the description, and stays
        // empty for the element that stands for no manufacturer.
        const QString name
            = manufacturer.NoManufacturer() ? QString() : QString(m.name).replace(QLatin1Char('_'), QLatin1Char(' '));
        for (const XmlNode& d : m.children) {
            ProtectionDefinition device;
            device.description = d.text("description").trimmed();
            device.manufacturer = name.left(CatalogueTextSize);
            device.line = d.line;
            bool ok = false;
            device.type = d.text("type").trimmed().toInt(&ok);
            if (device.description.isEmpty() || device.description.size() > CatalogueTextSize) {
                update.problems.append(
                    { d.line, device.description, LoadStrOfText("błędna nazwa zabezpieczenia") });
                ++manufacturer.skipped;
                continue;
            }
            // A failed toInt returns 0, which is a valid type, so without the test of ok a device
            // lacking its type would pass as type 0.
            if (!ok || (device.type != 0 && device.type != 1)) {
                update.problems.append({ d.line, device.description,
                    LoadStrOfText("błędny typ zabezpieczenia \"%1\"").arg(d.text("type")) });
                ++manufacturer.skipped;
                continue;
            }
            // Only type 0 has its trip points read; children of a type 1 device are ignored.
            if (device.type == 0) {
                // The order fixes the meaning of the indexes in point.t: t[0] holds "t_01" and
                // t[5] holds "t_5".
                static const char* const times[] = { "t_01", "t_02", "t_04", "t_1", "t_4", "t_5" };
                for (const XmlNode& p : d.children) {
                    ProtectionPointDefinition point;
                    point.in = XmlNumberText(p.text("in"));
                    point.line = p.line;
                    // A time without a current stays empty, never 0 A.
                    for (size_t k = 0; k < 6; ++k)
                        point.t[k] = ReadDecimal(p.text(times[k]));
                    device.points.append(point);
                }
            }
            manufacturer.devices.append(device);
        }
        // Added even when no device was accepted, so that its skipped count still reaches the
        // caller.
        update.manufacturers.append(manufacturer);
    }
    return update;
}

LightingUpdate ReadLightingUpdate(const QByteArray& xml)
{
    LightingUpdate update;
    XmlNode root;
    if (!updateRoot(xml, root, update.problems)) {
        update.refused = true;
        return update;
    }
    // A reference identifies the row: an empty or too long one cannot be matched.
    auto sound = [&update](const XmlNode& node) {
        // The length is measured after trimming, and the same trimmed text is what gets stored, so
        // later comparisons see no stray blanks.
        const QString reference = node.text("reference").trimmed();
        if (!reference.isEmpty() && reference.size() <= ReferenceSize)
            return true;
        update.problems.append({ node.line, reference, LoadStrOfText("błędny numer \"%1\"").arg(reference) });
        return false;
    };
    for (const XmlNode& n : root.children) {
        // A refused norm takes its groups and values with it. It leaves a problem but no skipped
        // count, since there is no norm to hold one.
        if (!sound(n))
            continue;
        LightNormDefinition norm { n.text("reference").trimmed(), n.text("description"), {} };
        for (const XmlNode& g : n.children) {
            if (!sound(g)) {
                // A refused group counts as 1, however many values it contains.
                ++norm.skipped;
                continue;
            }
            LightGroupDefinition group { g.text("reference").trimmed(), g.text("description"), {} };
            for (const XmlNode& v : g.children) {
                if (!sound(v)) {
                    ++norm.skipped;
                    continue;
                }
                // A number that is absent or unreadable becomes 0 here and does not cause the
                // value to be refused.
                group.values.append({ v.text("reference").trimmed(), v.text("description"),
                    XmlNumberText(v.text("value_E")), XmlNumberText(v.text("value_UY")),
                    XmlNumberText(v.text("value_RA")), XmlNumberText(v.text("value_UGRL")) });
            }
            norm.groups.append(group);
        }
        update.norms.append(norm);
    }
    return update;
}

} // namespace vorlix

#pragma once
// Paradox tables written by the tests with pxlib: Alpha fields only, as the
// other program's result tables have them. An empty value stays an empty field.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// The library's header declares no C linkage.
extern "C" {
#include <paradox.h>
}

#include <cstdlib>
#include <cstring>
#include <vector>

namespace vorlix::test
{

struct AlphaField {
    const char* name;
    int width;
};

inline bool WriteParadox(
    const QString& path, const std::vector<AlphaField>& fields, const QList<QList<QByteArray>>& rows)
{
    QFile::remove(path);
    pxdoc_t* doc = PX_new();
    if (!doc)
        return false;
    // The library keeps and frees the field list.
    auto* list = static_cast<pxfield_t*>(std::calloc(fields.size(), sizeof(pxfield_t)));
    int recordSize = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        list[i].px_fname = strdup(fields[i].name);
        list[i].px_ftype = pxfAlpha;
        list[i].px_flen = fields[i].width;
        recordSize += fields[i].width;
    }
    if (PX_create_file(doc, list, int(fields.size()), path.toLocal8Bit().constData(), pxfFileTypNonIndexDB)
        < 0) {
        PX_delete(doc);
        return false;
    }
    bool ok = true;
    for (const QList<QByteArray>& row : rows) {
        std::vector<char> data(size_t(recordSize), '\0');
        int offset = 0;
        for (size_t i = 0; i < fields.size(); ++i) {
            const QByteArray value
                = i < size_t(row.size()) ? row[int(i)].left(fields[i].width) : QByteArray();
            if (!value.isEmpty()) {
                QByteArray text = value;
                PX_put_data_alpha(doc, data.data() + offset, fields[i].width, text.data());
            }
            offset += fields[i].width;
        }
        ok = ok && PX_put_record(doc, data.data()) >= 0;
    }
    PX_close(doc);
    PX_delete(doc);
    return ok;
}

} // namespace vorlix::test

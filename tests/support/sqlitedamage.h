#pragma once
// A database file damaged inside, as a disk or a bad copy damages one:
// bytes of one page written over. The pages are found through SQLite's own
// map of them (dbstat) and the cells of a leaf through its cell pointers.
// The file is read on a connection of its own, which is gone before any
// byte is changed.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <optional>
#include <vector>

namespace vorlix::test
{

class SqliteFileMap
{
public:
    explicit SqliteFileMap(const QString& path)
        : m_path(path)
    {
        const QString name = QStringLiteral("vorlix-map-") + QUuid::createUuid().toString(QUuid::Id128);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next())
                    m_pageSize = q.value(0).toInt();
                // dbstat walks each tree in key order.
                if (q.exec(QStringLiteral("SELECT name, pageno FROM dbstat WHERE pagetype = 'leaf'")))
                    while (q.next())
                        m_leaves.push_back({ q.value(0).toString(), q.value(1).toInt() });
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    int PageSize() const { return m_pageSize; }
    qint64 PageOffset(int page) const { return qint64(page - 1) * m_pageSize; }

    // The leaf pages of a table or an index, in key order.
    std::vector<int> Leaves(const QString& tree) const
    {
        std::vector<int> pages;
        for (const auto& [name, page] : m_leaves)
            if (name == tree)
                pages.push_back(page);
        return pages;
    }
    // The leaf in the middle of a tree's leaves.
    int MiddleLeaf(const QString& tree) const
    {
        const std::vector<int> pages = Leaves(tree);
        return pages.empty() ? 0 : pages[pages.size() / 2];
    }

    // The rowids on a leaf of a table, in order, and where in the file each cell's rowid stands.
    struct Cell {
        qint64 rowid;
        qint64 rowidOffset;
        int rowidBytes;
    };
    std::vector<Cell> Cells(int page) const
    {
        std::vector<Cell> cells;
        QFile f(m_path);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(PageOffset(page)))
            return cells;
        const QByteArray bytes = f.read(m_pageSize);
        const int header = page == 1 ? 100 : 0;
        if (bytes.size() < m_pageSize || uchar(bytes[header]) != 13)
            return cells;
        const int count = uchar(bytes[header + 3]) << 8 | uchar(bytes[header + 4]);
        for (int i = 0; i < count; ++i) {
            const int at = header + 8 + 2 * i;
            int pos = uchar(bytes[at]) << 8 | uchar(bytes[at + 1]);
            varint(bytes, &pos); // payload size
            const int start = pos;
            const qint64 rowid = varint(bytes, &pos);
            cells.push_back({ rowid, PageOffset(page) + start, pos - start });
        }
        return cells;
    }

    // Writes bytes over the file at offset; false when it cannot.
    bool Overwrite(qint64 offset, const QByteArray& bytes) const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadWrite) && f.seek(offset) && f.write(bytes) == bytes.size();
    }
    // The first four bytes of a page's header written over: no b-tree page any more.
    bool SpoilPageHeader(int page) const
    {
        return page > 1 && Overwrite(PageOffset(page), QByteArray("\xde\xad\xbe\xef", 4));
    }

    // A varint of exactly `bytes` bytes (bytes < 9).
    static QByteArray Varint(qint64 value, int bytes)
    {
        QByteArray out(bytes, 0);
        for (int i = bytes - 1; i >= 0; --i) {
            out[i] = char((value & 0x7f) | (i == bytes - 1 ? 0 : 0x80));
            value >>= 7;
        }
        return out;
    }

private:
    static qint64 varint(const QByteArray& b, int* pos)
    {
        qint64 v = 0;
        for (int k = 0; k < 9; ++k) {
            const uchar c = uchar(b[(*pos)++]);
            if (k == 8)
                return (v << 8) | c;
            v = (v << 7) | (c & 0x7f);
            if (c < 0x80)
                break;
        }
        return v;
    }

    QString m_path;
    int m_pageSize = 0;
    std::vector<std::pair<QString, int>> m_leaves;
};

} // namespace vorlix::test

#include "database/writetransaction.h"

#include "base/dataset/sqlexec.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace vorlix
{

namespace
{

    // The advisory lock key of protocol numbering on the server.
    constexpr qint64 NumberingLockKey = 0x564f524c49580001; // "VORLIX" 1

    // Whether the outermost transaction of the connection holds the server's numbering lock:
    // it lasts to that transaction's end, so a nested writer need not ask again.
    const char* const NumberingHeldProperty = "vorlixNumberingHeld";

    bool NumberingHeld(const QSqlDatabase& db)
    {
        return db.driver() && db.driver()->property(NumberingHeldProperty).toBool();
    }

    void SetNumberingHeld(const QSqlDatabase& db, bool held)
    {
        if (QSqlDriver* driver = db.driver())
            driver->setProperty(NumberingHeldProperty, held);
    }

} // namespace

WriteTransaction::WriteTransaction(QSqlDatabase db, bool numbering)
    : m_db(std::move(db))
    , m_dialect(DialectOf(m_db))
    , m_numbering(numbering)
{
    if (TransactionDepth(m_db) > 0) {
        // The outer transaction decides; the server's lock is taken unless the outer one holds it.
        m_nested = std::make_unique<Transaction>(m_db);
        m_active = m_nested->Active();
        if (!m_active)
            m_error = m_nested->LastError();
        else if (m_dialect == Dialect::Server && m_numbering && !NumberingHeld(m_db)
            && !Exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(NumberingLockKey))) {
            m_nested->Rollback();
            m_active = false;
        }
        return;
    }
    if (m_dialect == Dialect::File) {
        // The driver's own BEGIN is deferred: the lock would come only at the first write.
        m_active = Exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (m_active)
            EnterTransaction(m_db);
        return;
    }
    const QString lock = QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(NumberingLockKey);
    // The beginning and the lock in one trip where the connection allows.
    const auto together = m_numbering
        ? ExecServerPipeline(m_db, { { QStringLiteral("BEGIN"), {} }, { lock, {} } })
        : std::vector<ServerResult>();
    if (together.size() == 2) {
        m_active = together[0].ok && together[1].ok;
        if (!m_active) {
            m_error = together[0].ok ? together[1].error : together[0].error;
            if (together[0].ok)
                m_db.rollback();
            return;
        }
        EnterTransaction(m_db);
        SetNumberingHeld(m_db, true);
        return;
    }
    m_active = m_db.transaction();
    if (!m_active) {
        m_error = DatabaseErrorText(m_db.lastError());
        return;
    }
    if (m_numbering && !Exec(lock)) {
        m_db.rollback();
        m_active = false;
        return;
    }
    EnterTransaction(m_db);
    SetNumberingHeld(m_db, m_numbering);
}

WriteTransaction::~WriteTransaction()
{
    Rollback();
}

bool WriteTransaction::Exec(const QString& sql)
{
    QSqlQuery q(m_db);
    if (q.exec(sql))
        return true;
    m_error = DatabaseErrorText(q.lastError());
    return false;
}

bool WriteTransaction::Commit()
{
    if (!m_active)
        return false;
    if (m_nested) {
        m_active = false;
        if (m_nested->Commit())
            return true;
        m_error = m_nested->LastError();
        return false;
    }
    const bool ok = m_dialect == Dialect::File ? Exec(QStringLiteral("COMMIT")) : m_db.commit();
    if (!ok) {
        const QString error = m_dialect == Dialect::Server ? DatabaseErrorText(m_db.lastError()) : m_error;
        Rollback();
        m_error = error;
        return false;
    }
    m_active = false;
    LeaveTransaction(m_db);
    SetNumberingHeld(m_db, false);
    return true;
}

void WriteTransaction::Rollback()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_nested) {
        m_nested->Rollback();
        return;
    }
    LeaveTransaction(m_db);
    SetNumberingHeld(m_db, false);
    if (m_dialect == Dialect::File)
        Exec(QStringLiteral("ROLLBACK"));
    else
        m_db.rollback();
}

} // namespace vorlix

#pragma once
// A QSqlQuery's work on the program's server driver. A prepared statement is
// only numbered at prepare(): its values go with it in one trip at exec(),
// where Qt's driver spends three (PREPARE, EXECUTE, DEALLOCATE). The whole
// answer is read at once; rows are then read from it, in any order.

#include "base/dataset/sqlexec.h"

#include <QHash>
#include <QSqlResult>

#include <memory>

namespace vorlix
{

class ServerDriver;
struct ServerAnswer;

class ServerQuery : public QSqlResult
{
public:
    explicit ServerQuery(const ServerDriver* driver);

protected:
    bool reset(const QString& sql) override;
    bool savePrepare(const QString& sql) override;
    bool prepare(const QString& sql) override;
    void bindValue(int position, const QVariant& value, QSql::ParamType type) override;
    void bindValue(const QString& placeholder, const QVariant& value, QSql::ParamType type) override;
    bool exec() override;

    QVariant data(int column) override;
    bool isNull(int column) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override;
    void detachFromResultSet() override;

private:
    const ServerDriver* Driver() const;
    void Forget();
    bool Take(ServerAnswer& answer);

    NumberedStatement m_statement;
    QHash<QString, QVariant> m_named; // without the colon
    QHash<int, QVariant> m_positional;
    std::unique_ptr<ServerTable> m_rows;
    int m_affected = -1;
};

} // namespace vorlix

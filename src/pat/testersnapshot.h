#pragma once
// A tester file taken whole into memory for an import: each table the
// import needs is read once through the reader child and put into a private
// in-memory database of the tester's layout, where the import's many small
// lookups run without a child each.

#include "pat/testerfile.h"

#include <memory>

namespace vorlix
{

class TesterSnapshot : public TesterDb
{
public:
    ~TesterSnapshot() override;
    // The file must pass TesterFile::Check for the layout; a table that
    // lacks a column of the layout refuses the file. nullptr sets *problem.
    static std::unique_ptr<TesterSnapshot> Load(
        const QString& path, const TesterLayout& layout, const QStringList& tables, QString* problem);

    bool Select(const QString& statement, const QVariantList& values, std::vector<TesterRow>* rows) override;
    qint64 Insert(const QString& statement, const QVariantList& values) override;
    bool Exec(const QString& statement, const QVariantList& values) override;
    const QString& Path() const { return m_path; }

private:
    TesterSnapshot() = default;
    QString m_path;
    QString m_connection;
};

} // namespace vorlix

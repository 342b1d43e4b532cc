#pragma once
// Word documents (".doc") printed as PDF: LibreOffice converts a copy of the
// document, run headless with a profile of its own, in a temporary folder and
// under a time limit. The user's folder is only read from.

#include <QHash>
#include <QString>

#include <chrono>
#include <memory>

class QTemporaryDir;

namespace vorlix::report
{

class OfficeConverter
{
public:
    OfficeConverter();
    ~OfficeConverter();
    OfficeConverter(const OfficeConverter&) = delete;
    OfficeConverter& operator=(const OfficeConverter&) = delete;

    struct Result {
        QString pdf; // empty when the conversion failed
        QString error; // why, in the program's words, naming the document
    };
    // The PDF of the document, converted once for as long as the converter
    // lives (again when the document changed). The file stays until then.
    Result toPdf(const QString& document);

    // The office program, looked up on PATH at each conversion.
    QString program = QStringLiteral("soffice");
    // A first start on a loaded machine takes a while; a hung one is stopped here.
    std::chrono::milliseconds timeLimit { std::chrono::minutes(3) };

private:
    Result convert(const QString& document);

    std::unique_ptr<QTemporaryDir> m_dir;
    QHash<QString, Result> m_done;
    int m_jobs = 0;
};

} // namespace vorlix::report

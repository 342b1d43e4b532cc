#pragma once
// Word documents (".doc") printed as PDF: LibreOffice converts a copy of the
// document, run headless with a profile of its own, in a temporary folder and
// under a time limit. The user's folder is only read from. The program waits
// beside the event loop: the window keeps drawing, and the caller's step
// (the printout's progress with Esc) can stop the office program at any time.
// The limit is kept by a timer, whatever loop runs meanwhile; quitting the
// program or stopping the preparation (Preparation::Stop) ends the office
// program and its children at once.

#include "reportengine/reporttypes.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QTemporaryDir;

namespace vorlix
{
class AppServices;
}

namespace vorlix::report
{

class Engine;

class OfficeConverter
{
public:
    OfficeConverter();
    ~OfficeConverter();
    OfficeConverter(const OfficeConverter&) = delete;
    OfficeConverter& operator=(const OfficeConverter&) = delete;

    struct Result {
        QString pdf; // empty when the document was not converted
        QString error; // why, in the program's words, naming the document
        bool stopped = false; // the caller stopped the wait: no PDF and nothing to tell
    };
    // Called over and over while the office program works; false stops it.
    using KeepGoing = std::function<bool()>;

    // The PDF of the document. What a conversion gave, its PDF or its
    // failure, is kept for the converter's life by the document's content,
    // so a copy of the same file, the other printout and the next preview
    // take it at once. A stopped conversion leaves nothing behind and is
    // tried again next time; so are the failures that cost no conversion.
    // The error is said in the language textOf gives.
    Result toPdf(const QString& document, const KeepGoing& keepGoing = {}, const TextOf& textOf = {});

    // The run's converter, shared by both printouts; a test puts its own in
    // place (nullptr: the run's again) and gets the one before.
    static OfficeConverter& shared();
    static OfficeConverter* install(OfficeConverter* converter);

    // The office program, looked up on PATH at each conversion.
    QString program = QStringLiteral("soffice");
    // Enough for a document of many pages and the first start of the
    // office program; a hung one is stopped here. Measured on WaitClock.
    std::chrono::milliseconds timeLimit { std::chrono::minutes(1) };
    // How often keepGoing is asked while the office program works.
    std::chrono::milliseconds step { std::chrono::milliseconds(25) };

private:
    // What a conversion gave: its PDF, or why not as the Polish text with its values.
    struct Outcome {
        QString pdf;
        QString reason;
        QStringList args;
        bool stopped = false;
    };
    Outcome convert(const QString& document, const KeepGoing& keepGoing, bool& keep);

    std::unique_ptr<QTemporaryDir> m_dir;
    QHash<QByteArray, Outcome> m_done; // by the SHA-256 of the document's bytes
    int m_jobs = 0;
    bool m_converting = false;
};

// The PDF of a Word document for the report the engine prepares, from the
// run's converter: each wait is a step of the status-bar progress (the bar
// stays where it is), and Esc there stops the conversion and the run.
OfficeConverter::Result WordDocumentAsPdf(Engine& engine, AppServices& services, const QString& document);

} // namespace vorlix::report

#pragma once
// One protocol built from a protocol folder of the other program: header,
// customer, object, meters and performers, notes and remarks, the table
// importers in their fixed order and the descriptive pages, with a log. The
// whole build, the register rows it adds included, is one transaction: a
// failure leaves neither the protocol nor any row of it.

#include "outsideimport/titlerecord.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

namespace vorlix
{

class TDataProt;
class TPData;
class TSettings;
class TZelkBuild;

// A failure of the build in the program's words; the build logs it and ends.
class ZelkError : public std::runtime_error
{
public:
    explicit ZelkError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

namespace zelk
{

    // One table of a protocol folder, in the order the build takes them.
    struct TableStep {
        QString fileName;
        QString progress;
        int kind; // the measurement kind of its rows, the print place of its page
        int kindFilter; // set on the header after an import; 0 leaves it
        QString page; // its descriptive page in the service folder
        bool logMissing = true;
    };
    inline constexpr int TableCount = 11;
    const std::array<TableStep, TableCount>& TableSteps();

    // Imports one table file into the build's protocol: the count of rows
    // added, or nothing when there is no such file.
    using Importer = std::function<std::optional<int>(TZelkBuild& build, const QString& path)>;
    using ImporterTable = std::array<Importer, TableCount>;
    // The importers the program has, by step.
    ImporterTable StandardImporters();

    inline const QString RootNodeTitle = QStringLiteral("Wyniki pomiarów"); // untranslated: stored node name
    inline const QString PageTitle = QStringLiteral("TARVELO Strona opisowa ");

} // namespace zelk

class TZelkBuild
{
public:
    TZelkBuild(TDataProt& dataProt, TSettings& settings);

    // Set before a build.
    QString DataFolder;
    TitleRecord Title;
    // The folder the user browsed; it becomes ZelkProgramDir after a build.
    QString BrowsedFolder;
    zelk::ImporterTable Importers;
    std::function<void(const QString& line)> Log;
    std::function<void()> LetMessagesRun;
    std::function<bool()> StopRequested;

    // Alive during a build, for the importers.
    TPData* ProtData = nullptr;
    int RootNodeId = -1;
    QStringList RemarkList;

    // Builds DataFolder; the new protocol's id, or -1 (the log says why).
    int OKBtnClick();

    // The steps of the build, each throwing ZelkError or DataSetError.
    void FillHeader();
    // The customer's and the object's ids, found or added.
    std::pair<int, int> CustomerAndObjectStep();
    void MeterStep();
    void PerformerStep();
    // Attaches the page's template as a document at the print place; the
    // template's id, or -1 when the page file is missing and no template exists.
    int ImportDescriptivePage(const QString& fileName, int place);

    void LogLine(const QString& line);
    bool Stopped() const { return StopRequested && StopRequested(); }
    TDataProt& DataProt() const { return m_dataProt; }
    TSettings& Settings() const { return m_settings; }

    // Database access for the steps; any error throws.
    std::vector<QSqlRecord> Rows(const QString& sql, const QVariantMap& params = {});

private:
    void Pause();
    void ImportTables();
    std::optional<QVariant> Select(const QString& sql, const QVariantMap& params);
    int Insert(const QString& table, const QList<QPair<QString, QVariant>>& values);
    // The folder holding the descriptive pages, empty when none is found.
    QString ServiceFolder() const;

    TDataProt& m_dataProt;
    TSettings& m_settings;
};

} // namespace vorlix

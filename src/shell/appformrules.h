#pragma once
// The main window's rules that need no window: its caption, the texts of
// its status panels, the record-rights test and when the backup question
// is due on exit.

#include <QDate>
#include <QString>

namespace vorlix
{

class TSettings;

// Pages of the main window's page host.
namespace Page
{
    constexpr int None = -1;
    constexpr int Protocols = 0; // with a record id: the protocol editor
    constexpr int Customers = 1;
    constexpr int Alarms = 2;
    constexpr int Transfers = 3; // with a record id: one transfer
    constexpr int Templates = 4;
    constexpr int ProgramInfo = 5;
    constexpr int Count = 6;
} // namespace Page

// "VORLIX+ wersja 7.72 - [text]"
QString PageCaption(const QString& text);
// The catalogue id of a page's caption text; 0 for a page without one.
int PageCaptionId(int page, bool withRecord);

// Panel texts; an empty optional-free form: callers check the "unchanged" markers.
QString AlarmStatusText(int alarmCount); // count >= 0
QString UserStatusText(const QString& userName);
QString DatabaseStatusText(const QString& databaseName);

bool CanModifyRecordOf(const TSettings& settings, int creatorId);

// True when closing should ask the backup question (file databases only).
bool BackupQuestionDue(const TSettings& settings, const QDate& today, bool skipBackupOnExit);

// The autosave period in milliseconds.
int AutosaveIntervalMs(const TSettings& settings);

} // namespace vorlix

/*
 * Searches a range of ports for a meter, downloads its results and hands them over as one
 * transfer. Execute() runs the whole course: Scan() and Probe() settle Maker, ModelIndex and the
 * open port, RunDownload() starts the maker's download function, and the storing methods fill
 * m_collect. FinishDownload() then marks what is incomplete, and HandOver() moves the transfer
 * into m_handed, where TakeTransfer() fetches it. m_mutex guards m_handed only; m_collect and the
 * counters belong to the running download. Failures, cuts and breaks are gathered on the way and
 * reported once at the end.
 */
#include "meterlink/commthread.h"

#include "base/prompt.h"
#include "base/qtseriallink.h"
#include "meters/htitalia.h"
#include "meters/metrel.h"
#include "shell/messages.h"

#include <QDeadlineTimer>

#include <exception>

namespace vorlix
{

namespace
{

    QString BreakText()
    {
        return LoadStrOfText("Użytkownik przerwał transmisje!");
    }

    QString NoMeterText()
    {
        return LoadStrOfText("Nie znaleziono żadnego miernika!\nSprawdź połączenie miernika z "
                             "komputerem.\nSprawdź czy miernik jest "
                             "włączony.\nNiektóre mierniki wymagają włączenia trybu transmisji danych.");
    }

    // Older Metrel models are let go at once after the recognition.
    bool ReleasedAtOnce(int modelCode)
    {
        for (int code : { 107, 108, 110, 112, 116, -1 })
            if (code == modelCode)
                return true;
        return false;
    }

} // namespace

// The opener answers with an open link or with null; on null, Scan() shows the error text and goes
// on to the next port.
TCommThread::PortOpener TCommThread::SystemPorts()
{
    return [](const QString& portName, QString* error) -> std::unique_ptr<SerialLink> {
        auto link = std::make_unique<QtSerialLink>(portName);
        if (!link->open(error))
            return nullptr;
        return link;
    };
}

TCommThread::TCommThread(MakerTable makers, PortOpener opener, Prompt& prompt)
    : m_makers(std::move(makers))
    , m_opener(std::move(opener))
    , m_prompt(prompt)
{
}

TCommThread::~TCommThread() = default;

// Puts the request on the port object, where it stays until Execute() has logged the break and
// calls ClearStop().
void TCommThread::RequestBreak()
{
    m_port.RequestStop();
}

void TCommThread::ShowInfoText(const QString& text)
{
    emit infoTextChanged(text);
}

void TCommThread::AddLogLine(const QString& text)
{
    emit logLineAdded(text);
}

// Position -1 is the finished state. For a download that was cut or broken off it is replaced by
// progressCut with the counts; while searching it passes unchanged.
void TCommThread::ShowProgress(int position, int maximum)
{
    m_progressMax = maximum;
    // A download that ended early never shows the finished state.
    if (position == -1 && !m_searching && (m_cut || BrokenOff())) {
        emit progressCut(m_read, m_expected);
        return;
    }
    emit progressChanged(position, maximum);
}

// A break matters only if results are still missing. With 40 expected, a break after 39 counts and
// one after 40 does not; with a negative m_expected the total is unknown and every break counts.
bool TCommThread::BrokenOff() const
{
    return UserBreak() && (m_expected < 0 || m_read < m_expected);
}

// Ends a run of failures and remembers how many results had been skipped up to this good one,
// which FinishDownload() needs to tell gaps from a missing tail.
void TCommThread::ResultRead()
{
    ++m_read;
    m_failedInARow = 0;
    m_skippedAtRead = int(m_skipped.size());
}

// The first text takes the read and the expected count, the second only the read count, for when
// the total is unknown.
QString TCommThread::ReadSoFar(int textOf, int text) const
{
    return m_expected >= 0 ? LoadStr(textOf).arg(m_read).arg(m_expected) : LoadStr(text).arg(m_read);
}

// Names at most the first ten numbers but gives the full count: with 12 skipped, ten numbers and
// an ellipsis follow the count 12.
QString TCommThread::SkippedResults() const
{
    if (m_skipped.isEmpty())
        return {};
    constexpr qsizetype Named = 10;
    QStringList numbers;
    for (int number : m_skipped.mid(0, Named))
        numbers << QString::number(number);
    QString list = numbers.join(QStringLiteral(", "));
    if (m_skipped.size() > Named)
        list += QStringLiteral(", ...");
    const int count = int(m_skipped.size());
    return m_expected >= 0 ? LoadStr(92618).arg(count).arg(m_expected).arg(list)
                           : LoadStr(92673).arg(count).arg(list);
}

// The most specific reason wins: the one given by the download, then the error, then the cut, then
// the user's break, and a general text last. m_brokeOff is used because the stop request has been
// cleared by then.
QString TCommThread::NothingReason(const QString& failure) const
{
    if (!m_nothingReason.isEmpty())
        return m_nothingReason;
    if (!failure.isEmpty())
        return LoadStr(92616) + QStringLiteral(": ") + failure;
    if (!m_cutReason.isEmpty())
        return m_cutReason;
    if (m_brokeOff)
        return BreakText();
    return LoadStr(22050);
}

// Each reason is logged, but the first one is kept for NothingReason().
void TCommThread::NothingToHandOver(const QString& why)
{
    AddLogLine(why);
    if (m_nothingReason.isEmpty())
        m_nothingReason = why;
}

// Counts failures since the last good result. Returns true when the limit is reached, with the
// download already marked cut; before that the caller may go on to the next result.
bool TCommThread::ResultFailed(bool silent)
{
    if (++m_failedInARow < FailedInARowLimit)
        return false;
    CutDownload(silent ? ReadSoFar(92605, 92606) : ReadSoFar(92607, 92608));
    return true;
}

void TCommThread::MeterSilent()
{
    CutDownload(ReadSoFar(92605, 92606));
}

// Only marks the cut and keeps its first reason; logging and the transfer's description are left
// to FinishDownload().
void TCommThread::CutDownload(const QString& reason)
{
    m_cut = true;
    if (m_cutReason.isEmpty())
        m_cutReason = reason;
}

// Settles the outcome in the log and in the transfer. It can run again when an error follows it,
// so the checks of m_collect.cut and m_collect.skipped keep the description from getting the same
// note twice.
void TCommThread::FinishDownload()
{
    if (BrokenOff())
        m_cut = true;
    if (!m_cutReason.isEmpty())
        AddLogLine(m_cutReason);
    if (!m_skipped.isEmpty())
        AddLogLine(SkippedResults());
    if (m_cut && m_collect.created && !m_collect.cut) {
        m_collect.cut = true;
        m_cutKept = true;
        m_collect.description += QStringLiteral(" (") + ReadSoFar(92601, 92602) + QLatin1Char(')');
    }
    // The results it lacks are noted with the transfer as well, for the
    // processing to name; those after the last one read, the cut says.
    const int skipped = m_cut ? m_skippedAtRead : int(m_skipped.size());
    if (skipped > 0 && m_collect.created && m_collect.skipped < skipped) {
        m_collect.skipped = skipped;
        const QString count
            = m_expected >= 0 ? LoadStr(92675).arg(skipped).arg(m_expected) : LoadStr(92676).arg(skipped);
        m_collect.description += QStringLiteral(" (") + count + QLatin1Char(')');
    }
}

// Every run starts from cleared counters and flags. Maker is both input and result: a maker chosen
// beforehand narrows the search, and afterwards it holds the one found, or 0.
void TCommThread::Execute()
{
    m_searching = true;
    m_collect = DownloadedTransfer();
    m_expected = -1;
    m_read = 0;
    m_failedInARow = 0;
    m_cut = false;
    m_skippedAtRead = 0;
    m_cutKept = false;
    m_cutReason.clear();
    m_nothingReason.clear();
    m_handedOver = false;
    m_brokeOff = false;
    m_skipped.clear();
    emit searchPageLocked(true);
    ShowInfoText(LoadStrOfText("Szukam mierników podłączonych do komputera..."));
    QString failure;
    try {
        for (int maker = 1; maker < MakerIndex::Count; ++maker)
            if (m_makers[maker].create)
                m_meters[size_t(maker)] = m_makers[maker].create(*this);
        Scan();
        // Still searching after Scan() means that no meter answered. The message is left out when
        // the user broke the search off.
        if (m_searching) {
            m_searching = false;
            Maker = 0;
            if (!UserBreak())
                m_prompt.information(NoMeterText());
        } else {
            emit meterFound(Maker, ModelIndex, PortIndex, m_portName);
            emit breakButtonShown();
            // Scan() leaves the port of a found meter open. If it is closed by now, the meter is
            // still reported but nothing is downloaded.
            if (m_port.IsOpen())
                RunDownload();
            HandOver();
            if (UserBreak()) {
                AddLogLine(BreakText());
                // Kept for NothingReason(), since ClearStop() on the next line removes the request
                // itself.
                m_brokeOff = true;
                m_port.ClearStop();
            }
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = LoadStrOfText("nieznany błąd");
    }
    ClosePort();
    // What was read before an error is stored all the same, marked cut.
    if (!failure.isEmpty() && m_collect.created) {
        m_cut = true;
        FinishDownload();
    }
    // For a transfer left by an error. After a normal course m_collect is already empty and this
    // does nothing.
    HandOver();
    if (Maker != MakerIndex::Any && !m_handedOver)
        emit nothingStored(NothingReason(failure));
    // At most one message appears for a download: an error takes the place of the warning about
    // cuts and skipped results.
    if (!failure.isEmpty()) {
        const QString text = LoadStr(92616);
        AddLogLine(text + QStringLiteral(": ") + failure);
        m_prompt.error(text, failure);
    } else if (!m_cutReason.isEmpty() || !m_skipped.isEmpty()) {
        QStringList said;
        for (const QString& line : { m_cutReason, SkippedResults() })
            if (!line.isEmpty())
                said << line;
        if (m_cutKept)
            said << LoadStr(92612);
        m_prompt.warning(said.join(QLatin1Char('\n')));
    }
    ShowInfoText(QString());
    emit searchPageLocked(false);
    emit closeButtonsShown();
}

// Goes through the ports, LastPort included, until a meter is found or the user breaks off. A port
// without a meter is closed before the next is opened.
void TCommThread::Scan()
{
    for (int i = FirstPort; i <= LastPort && m_searching && !UserBreak(); ++i) {
        m_portName = PortList.value(i);
        ShowInfoText(LoadStrOfText("Otwieranie portu %1").arg(m_portName));
        QString error;
        std::unique_ptr<SerialLink> link = m_opener(m_portName, &error);
        if (!link) {
            ShowInfoText(error);
            m_port.Pause(OpenFailPauseMs);
            continue;
        }
        m_port.Attach(std::move(link));
        ShowInfoText(LoadStrOfText("Szukam mierników podłączonych do portu %1").arg(m_portName));
        Probe(i);
        if (m_searching)
            ClosePort();
    }
}

// Tries the makers in ProbeOrder, each at most twice on this port. A hit clears m_searching, which
// ends this loop and the one in Scan().
void TCommThread::Probe(int portIndex)
{
    for (int maker : ProbeOrder) {
        if (!m_searching || UserBreak())
            return;
        if (Maker != MakerIndex::Any && Maker != maker)
            continue;
        TMeter* meter = m_meters[size_t(maker)].get();
        if (!meter)
            continue;
        // The same meter object is used on every port, so the flag is reset before each new probe.
        meter->Found = false;
        for (int attempt = 0; attempt < 2 && !meter->Found && !UserBreak(); ++attempt)
            meter->Identify(m_port.Link());
        if (!meter->Found)
            continue;
        PortIndex = portIndex;
        Maker = maker;
        ModelIndex = ModelIndexFor(maker, meter->ModelCode, ModelIndex);
        m_searching = false;
        if (maker == MakerIndex::Metrel && ReleasedAtOnce(meter->ModelCode))
            if (auto* metrel = dynamic_cast<TMetrel*>(meter))
                metrel->EndSession(m_port.Link());
    }
}

void TCommThread::RunDownload()
{
    if (Maker == MakerIndex::HtItalia) {
        HtItaliaBranch();
        return;
    }
    const MakerEntry& entry = m_makers[Maker];
    if (!entry.download)
        return;
    // What the probes of the scan left are not this download's problems.
    m_problemsSeen = Meter().Problems.size();
    m_problemsLogged.clear();
    // The destructor logs the remaining problems on every way out, an exception from the download
    // included. In a normal course they come after the line with the number of readings.
    struct ProblemsAtTheEnd {
        TCommThread& thread;
        ~ProblemsAtTheEnd() { thread.LogMeterProblems(); }
    } atTheEnd { *this };
    entry.download(*this);
    FinishDownload();
    if (m_collect.created)
        AddLogLine(LoadStr(92615).arg(m_collect.readings.size()));
}

// Takes the problems added since the last call as the reasons for this record. With m_problemsSeen
// at 2 and 4 problems listed, entries 2 and 3 are joined and the mark moves to 4. A text logged
// before is not repeated, so the line may carry the number alone.
void TCommThread::LogRejectedRecord(int number)
{
    const QStringList& problems = Meter().Problems;
    QStringList reasons;
    for (qsizetype i = m_problemsSeen; i < problems.size(); ++i)
        if (!m_problemsLogged.contains(problems.at(i))) {
            reasons << problems.at(i);
            m_problemsLogged.insert(problems.at(i));
        }
    m_problemsSeen = problems.size();
    m_skipped << number;
    QString line = LoadStr(92614).arg(number);
    if (!reasons.isEmpty())
        line += QStringLiteral(": ") + reasons.join(QStringLiteral("; "));
    AddLogLine(line);
}

void TCommThread::LogMeterProblems()
{
    // Meter() needs a maker with a driver, so this is checked first.
    if (!Maker || !m_meters[size_t(Maker)])
        return;
    const QStringList& problems = Meter().Problems;
    // After a break the last exchange's want of a reply is the break's doing.
    for (qsizetype i = m_problemsSeen; i < problems.size() && !UserBreak(); ++i)
        if (!m_problemsLogged.contains(problems.at(i))) {
            m_problemsLogged.insert(problems.at(i));
            AddLogLine(problems.at(i));
        }
    m_problemsSeen = problems.size();
}

// This maker's meters are only recognised, not read. No transfer is created, and the advice passed
// to NothingToHandOver() becomes the reason the user sees.
void TCommThread::HtItaliaBranch()
{
    ShowProgress(-2, m_progressMax);
    AddLogLine(LoadStrOfText("Trwa próba nawiązania komunikacji z miernikiem firmy HT Italia, port: %1...")
                   .arg(m_portName));
    TMeter& meter = Meter();
    meter.Identify(m_port.Link());
    if (!meter.Found)
        return;
    AddLogLine(
        LoadStr(22000) + QStringLiteral(": ") + meter.ModelName + QLatin1Char(' ') + meter.SerialNumber);
    ShowProgress(-1, 10);
    AddLogLine(LoadStr(22020));
    NothingToHandOver(
        LoadStrOfText("Aby pobrać dane z miernika wykorzystaj firmową apliakację Topview. Następnie "
                      "wczytaj pobrane dane z plików .zst"));
}

void TCommThread::ClosePort()
{
    m_port.Close();
}

// Does nothing unless a transfer was created, so it can be called twice in a run. A transfer that
// was not fetched yet is replaced.
void TCommThread::HandOver()
{
    if (!m_collect.created)
        return;
    const bool pat10 = Maker == MakerIndex::Sonel && m_collect.modelCode == 20;
    m_collect.closingKind = pat10 ? 22 : 1;
    m_collect.closingSymbol = pat10 ? QStringLiteral("PAT") : QString();
    {
        QMutexLocker lock(&m_mutex);
        m_handed = std::move(m_collect);
    }
    // A moved-from transfer is not reliably empty; a new one makes the next HandOver() stop at its
    // first check.
    m_collect = DownloadedTransfer();
    m_handedOver = true;
    // Emitted after the lock is released: a directly connected receiver that calls TakeTransfer()
    // would otherwise wait for a mutex its own thread holds.
    emit transferCollected();
}

// Empties the store as it takes, so a second call gets an empty transfer.
DownloadedTransfer TCommThread::TakeTransfer()
{
    QMutexLocker lock(&m_mutex);
    DownloadedTransfer taken = std::move(m_handed);
    m_handed = DownloadedTransfer();
    return taken;
}

// Has to come after the scan has set Maker, because the root name is asked from that maker's entry
// and its meter.
void TCommThread::CreateTransfer(int modelCode, const QDateTime& time, const QString& description)
{
    m_collect.created = true;
    m_collect.modelCode = modelCode;
    m_collect.time = time;
    m_collect.description = description;
    const MakerEntry& entry = m_makers[Maker];
    m_collect.rootName = entry.levelName ? entry.levelName(Meter(), -1, 0)
                                         : QStringLiteral("Wyniki pomiarów"); // untranslated: stored
}

// Names every level of the stored copy through the maker's function, while the caller's position
// stays unchanged. Without such a function the levels keep the names they came with.
void TCommThread::StoreReading(const ValueData& value, const MeterStructLevel& position)
{
    DownloadedReading reading { value, position };
    const MakerEntry& entry = m_makers[Maker];
    if (entry.levelName)
        for (int k = 0; k < position.GetDepth(); ++k)
            reading.position.SetName(k, entry.levelName(Meter(), position.GetType(k), position.GetNumber(k)));
    m_collect.readings.push_back(std::move(reading));
}

void TCommThread::ApplyMetrelStructNode(const MeterStructLevel& position, const QString& name)
{
    MeterStructNode node { position, name };
    // A node written without readings under it takes the driver's names
    // for the levels above it that the structure does not name.
    const MakerEntry& entry = m_makers[Maker];
    const int depth = position.GetDepth();
    if (entry.levelName)
        for (int k = 0; k < depth; ++k)
            node.position.SetName(
                k, entry.levelName(Meter(), k == depth - 1 ? position.GetType(0) : 0, position.GetNumber(k)));
    m_collect.structure.push_back(std::move(node));
}

// Only sets a flag on the transfer; no text is added here.
void TCommThread::AppendStructSourceNote()
{
    m_collect.structureRead = true;
}

// Records the request and its parameters in the transfer; the kinds themselves are not worked out
// here.
void TCommThread::AssignTableTypes(int kind, const QString& symbol)
{
    m_collect.deduceKinds = true;
    m_collect.deduceKind = kind;
    m_collect.deduceSymbol = symbol;
}

} // namespace vorlix

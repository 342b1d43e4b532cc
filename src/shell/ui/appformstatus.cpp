// The main window's status bar: alarms, user and database panels, the one
// progress meter that every long loop drives, and balloon notices.

#include "base/constants.h"
#include "base/waitclock.h"
#include "shell/appformrules.h"
#include "shell/messages.h"
#include "shell/ui/appform.h"
#include "shell/ui/balloonhint.h"
#include "shell/ui/serverwaitdlg.h"
#include "shell/ui/waitform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace vorlix
{

namespace
{

    constexpr int PanelWidths[4] = { 150, 200, 500, 150 };
    // On a small window the database panel and the last one give way.
    constexpr int PanelMinimumWidths[4] = { 150, 200, 60, 60 };

    // A panel of its width while there is room; on a small window it gives way,
    // so that the window can be made as small as 800 x 600. A panel that elides
    // shows the middle of a long text as "…" (a database path keeps its folder's
    // start and its file name) and the whole text in its tooltip.
    class StatusPanel : public QLabel
    {
    public:
        StatusPanel(int width, int minimumWidth, bool elide, QWidget* parent)
            : QLabel(parent)
            , m_width(width)
            , m_elide(elide)
        {
            setMinimumWidth(minimumWidth);
            setMaximumWidth(width);
            setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        }
        // An eliding panel asks for its least width and takes the status
        // bar's spare room up to its width (its stretch): what it asks for
        // never depends on the text it shows, so the bar's layout settles.
        QSize sizeHint() const override
        {
            return { m_elide ? minimumWidth() : m_width, QLabel::sizeHint().height() };
        }

        void SetWholeText(const QString& text)
        {
            if (!m_elide) {
                setText(text);
                return;
            }
            m_whole = text;
            setToolTip(text);
            Elide();
        }
        QString WholeText() const { return m_elide ? m_whole : text(); }

    protected:
        void resizeEvent(QResizeEvent* event) override
        {
            QLabel::resizeEvent(event);
            Elide();
        }
        void showEvent(QShowEvent* event) override
        {
            QLabel::showEvent(event);
            Elide();
        }

    private:
        void Elide()
        {
            if (!m_elide)
                return;
            QString shown = m_whole;
            // Not laid out yet: nothing to fit.
            if (!isVisible()) {
                setText(shown);
                return;
            }
            for (int room = contentsRect().width() - 2 * margin(); room > 0; room -= 4) {
                setText(shown);
                if (QLabel::sizeHint().width() <= width())
                    return;
                shown = fontMetrics().elidedText(m_whole, Qt::ElideMiddle, room);
            }
            setText(QString());
        }

        int m_width;
        bool m_elide;
        QString m_whole;
    };

    StatusPanel* Panel(QLabel* label) { return static_cast<StatusPanel*>(label); }

    constexpr int DatabasePanel = 2;

} // namespace

void TAppForm::BuildStatusBar()
{
    MainStatusBar = new QStatusBar(this);
    MainStatusBar->setObjectName(QStringLiteral("MainStatusBar"));
    MainStatusBar->setSizeGripEnabled(false);
    MainStatusBar->setMinimumHeight(24);
    setStatusBar(MainStatusBar);
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new StatusPanel(PanelWidths[i], PanelMinimumWidths[i], i == DatabasePanel, MainStatusBar);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        StatusPanels[i]->setFrameShadow(QFrame::Sunken);
        StatusPanels[i]->setContentsMargins(4, 0, 4, 0);
    }
    StatusPanels[0]->setAlignment(Qt::AlignCenter);
    StatusPanels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 3; ++i)
        MainStatusBar->addWidget(StatusPanels[i], i == DatabasePanel ? 1 : 0);
    StatusProgressBar = new QProgressBar(MainStatusBar);
    StatusProgressBar->setObjectName(QStringLiteral("StatusProgressBar"));
    StatusProgressBar->setMinimumWidth(100);
    StatusProgressBar->setMaximumWidth(PanelWidths[2]);
    StatusProgressBar->setTextVisible(false);
    StatusProgressBar->hide();
    MainStatusBar->addWidget(StatusProgressBar);
    MainStatusBar->addPermanentWidget(StatusPanels[3]);
    ShowInitialStatusTexts(true);
}

void TAppForm::ShowInitialStatusTexts(bool all)
{
    const int ids[3] = { 91710, 91711, 91712 };
    for (int i = 0; i < 3; ++i) {
        // A panel something was reported in keeps it.
        if (all || Panel(StatusPanels[i])->WholeText() == m_initialStatus[i])
            Panel(StatusPanels[i])->SetWholeText(LoadStr(ids[i]));
        m_initialStatus[i] = LoadStr(ids[i]);
    }
}

void TAppForm::SetStatusTexts(int alarmCount, const QString& userName, const QString& databaseName)
{
    if (alarmCount >= 0)
        StatusPanels[0]->setText(AlarmStatusText(alarmCount));
    if (userName != QLatin1String("0"))
        StatusPanels[1]->setText(UserStatusText(userName));
    if (databaseName != QLatin1String("0"))
        Panel(StatusPanels[DatabasePanel])->SetWholeText(DatabaseStatusText(databaseName));
}

bool TAppForm::ShowStatusProgress(int mode, int value, const QString& text, int max)
{
    if (mode == 1) {
        // A start inside a running progress keeps the outer one as it shows.
        if (!m_progress.Start()) {
            QCoreApplication::processEvents();
            return true;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
        m_escPressed = false;
        SavedStatusTexts.clear();
        for (QLabel* panel : StatusPanels)
            SavedStatusTexts << Panel(panel)->WholeText();
        StatusPanels[1]->hide();
        StatusPanels[2]->hide();
        StatusPanels[0]->setText(text);
        StatusPanels[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        StatusProgressBar->setMaximum(qMax(0, max));
        StatusProgressBar->setValue(value);
        StatusProgressBar->show();
        MainStatusBar->repaint();
        QCoreApplication::processEvents();
        return true;
    }
    if (mode == 0) {
        if (value >= 0 && m_progress.StepsTheBar())
            StatusProgressBar->setValue(value);
        QCoreApplication::processEvents();
        return m_progress.Step(m_escPressed);
    }
    const bool running = m_progress.Running();
    if (!m_progress.End())
        return true;
    StatusPanels[0]->setAlignment(Qt::AlignCenter);
    StatusProgressBar->hide();
    StatusPanels[2]->show();
    for (int i = 0; i < 4 && i < SavedStatusTexts.size(); ++i)
        Panel(StatusPanels[i])->SetWholeText(SavedStatusTexts[i]);
    StatusPanels[1]->show();
    if (running) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
    m_escPressed = false;
    return true;
}

void TAppForm::BeginWait(const QString& text)
{
    if (m_waitDepth++ > 0)
        return;
    m_waitText = text;
    m_waitStart = WaitClock::current().NowMs();
}

void TAppForm::WaitTick()
{
    // A short wait shows nothing: the window would only flicker.
    const qint64 waited = WaitClock::current().NowMs() - m_waitStart;
    if (m_waitDepth == 0 || waited < 500)
        return;
    const QString text = m_waitText.arg(waited / 1000);
    if (!m_waitWindow)
        m_waitWindow = std::make_unique<TConnectWaitForm>(text);
    else
        m_waitWindow->SetText(text);
    // Keeps the windows drawn; the keyboard and mouse wait for the end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TAppForm::EndWait()
{
    if (m_waitDepth == 0 || --m_waitDepth > 0)
        return;
    m_waitWindow.reset();
}

QWidget* TAppForm::WaitWindow() const
{
    return m_waitWindow.get();
}

void TAppForm::BeginServerWait(const std::function<void()>& stop)
{
    m_serverWaitStops.push_back(stop);
    if (!m_serverWaitWindow) {
        m_serverWaitWindow = new TServerWaitDlg(this);
        connect(m_serverWaitWindow, &TServerWaitDlg::StopRequested, this, [this] {
            if (!m_serverWaitStops.empty())
                m_serverWaitStops.back()();
        });
    }
    m_serverWaitWindow->show();
    m_serverWaitWindow->raise();
    m_serverWaitWindow->activateWindow();
}

TServerWaitDlg* TAppForm::ServerWaitWindow() const
{
    return m_serverWaitWindow.data();
}

void TAppForm::ServerWaitSeconds(int seconds)
{
    if (m_serverWaitWindow)
        m_serverWaitWindow->SetSeconds(seconds);
}

void TAppForm::EndServerWait()
{
    if (!m_serverWaitStops.empty())
        m_serverWaitStops.pop_back();
    if (m_serverWaitStops.empty() && m_serverWaitWindow) {
        m_serverWaitWindow->hide();
        m_serverWaitWindow->deleteLater();
        m_serverWaitWindow = nullptr;
    }
}

bool TAppForm::eventFilter(QObject* watched, QEvent* event)
{
    // While a progress runs, a press of Esc is the request to stop, however
    // short: the next step sees it, even when the key is up again by then.
    if (m_progress.Running() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress)
                m_escPressed = true;
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TAppForm::ShowNotice(const QString& text, int timeMs, QWidget* control)
{
    QWidget* target = control ? control : MainStatusBar;
    const QRect global(target->mapToGlobal(QPoint(0, 0)), target->size());
    QApplication::beep();
    BalloonHint->ShowHint(ProgramTitle, text, global, qBound(0, timeMs, 32767));
}

void TAppForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateActions();
        RetranslateSections();
    }
    if (event->type() == QEvent::ActivationChange && BalloonHint && !isActiveWindow())
        BalloonHint->hide();
}

void TAppForm::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (BalloonHint)
        BalloonHint->hide();
}

} // namespace vorlix

// The main window's status bar: alarms, user and database panels, the one
// progress meter that every long loop drives, and balloon notices.

#include "base/constants.h"
#include "shell/appformrules.h"
#include "shell/messages.h"
#include "shell/ui/appform.h"
#include "shell/ui/balloonhint.h"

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
    // so that the window can be made as small as 800 x 600.
    class StatusPanel : public QLabel
    {
    public:
        StatusPanel(int width, int minimumWidth, QWidget* parent)
            : QLabel(parent)
            , m_width(width)
        {
            setMinimumWidth(minimumWidth);
            setMaximumWidth(width);
            setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        }
        QSize sizeHint() const override { return { m_width, QLabel::sizeHint().height() }; }

    private:
        int m_width;
    };

} // namespace

void TAppForm::BuildStatusBar()
{
    MainStatusBar = new QStatusBar(this);
    MainStatusBar->setObjectName(QStringLiteral("MainStatusBar"));
    MainStatusBar->setSizeGripEnabled(false);
    MainStatusBar->setMinimumHeight(24);
    setStatusBar(MainStatusBar);
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new StatusPanel(PanelWidths[i], PanelMinimumWidths[i], MainStatusBar);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setFrameShape(QFrame::StyledPanel);
        StatusPanels[i]->setFrameShadow(QFrame::Sunken);
        StatusPanels[i]->setContentsMargins(4, 0, 4, 0);
    }
    StatusPanels[0]->setAlignment(Qt::AlignCenter);
    StatusPanels[3]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < 3; ++i)
        MainStatusBar->addWidget(StatusPanels[i]);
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
        if (all || StatusPanels[i]->text() == m_initialStatus[i])
            StatusPanels[i]->setText(LoadStr(ids[i]));
        m_initialStatus[i] = LoadStr(ids[i]);
    }
}

void TAppForm::SetStatusTexts(int alarmCount, const QString& userName, const QString& databaseName)
{
    if (alarmCount >= 0)
        StatusPanels[0]->setText(AlarmStatusText(alarmCount));
    if (userName != QLatin1String("0"))
        StatusPanels[1]->setText(UserStatusText(userName));
    if (databaseName != QLatin1String("0")) {
        StatusPanels[2]->setText(DatabaseStatusText(databaseName));
        StatusPanels[2]->setToolTip(StatusPanels[2]->text());
    }
}

bool TAppForm::ShowStatusProgress(int mode, int value, const QString& text, int max)
{
    if (mode == 1) {
        if (!m_progressRunning) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            qApp->installEventFilter(this);
        }
        m_progressRunning = true;
        m_escHeld = false;
        SavedStatusTexts.clear();
        for (QLabel* panel : StatusPanels)
            SavedStatusTexts << panel->text();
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
        StatusProgressBar->setValue(value);
        QCoreApplication::processEvents();
        return !m_escHeld;
    }
    StatusPanels[0]->setAlignment(Qt::AlignCenter);
    StatusProgressBar->hide();
    StatusPanels[2]->show();
    for (int i = 0; i < 4 && i < SavedStatusTexts.size(); ++i)
        StatusPanels[i]->setText(SavedStatusTexts[i]);
    StatusPanels[1]->show();
    if (m_progressRunning) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
    m_progressRunning = false;
    m_escHeld = false;
    return true;
}

bool TAppForm::eventFilter(QObject* watched, QEvent* event)
{
    // While a progress runs, Esc held down is the request to stop. Releases
    // that the keyboard's auto-repeat sends in between do not count.
    if (m_progressRunning && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
            m_escHeld = event->type() == QEvent::KeyPress;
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

/*
 * Builds the main window and drives its life from first show to exit, with OpenPage as the one
 * gate through which a page enters or leaves MainPanel. Settings are loaded before the widgets are
 * built, since the bars take their visibility from them. The first show queues FormShow, which
 * makes the database module, asks for the login and opens the protocol list. Closing runs the
 * other way: the current page must agree to go before the backup question and the final save of
 * the settings. The autosave timer works on the same panel, and pages that were closed but not yet
 * deleted wait in m_leaving.
 */
#include "shell/ui/appform.h"

#include "base/constants.h"
#include "base/ui/openedit.h"
#include "base/dataset/serverwait.h"
#include "shell/appformrules.h"
#include "shell/filedispatch.h"
#include "shell/messages.h"
#include "shell/ui/balloonhint.h"
#include "shell/ui/imagesform.h"
#include "shell/ui/proginfoform.h"
#include "shell/ui/serverwaitdlg.h"
#include "shell/ui/waitform.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHostInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorlix
{

// Set by the constructor and cleared by the destructor, so it is null before the window exists and
// after it is gone.
TAppForm* AppForm = nullptr;

namespace
{

    // One button of the section bar. The caption is kept untranslated and goes through tr() at
    // each retranslation, so a language switch needs no new buttons.
    struct SectionItem {
        const char* caption;
        // Serves as the button's id in the group too, which lets a click and MarkSection work with
        // page numbers directly.
        int page;
    };

    const SectionItem SectionItems[] = {
        { QT_TRANSLATE_NOOP("vorlix::TAppForm", "Protokoły z pomiarów elektryczny bardzo długa nazwa"),
            Page::Protocols },
        { QT_TRANSLATE_NOOP("vorlix::TAppForm", "Zleceniodawcy"), Page::Customers },
        { QT_TRANSLATE_NOOP("vorlix::TAppForm", "&Alarmy"), Page::Alarms },
        { QT_TRANSLATE_NOOP("vorlix::TAppForm", "Transfer danych"), Page::Transfers },
        { QT_TRANSLATE_NOOP("vorlix::TAppForm", "Szablony"), Page::Templates },
        { QT_TRANSLATE_NOOP("vorlix::TAppForm", "Informacje"), Page::ProgramInfo },
    };

    // The section bar shows no accelerators.
    QString WithoutAmpersand(QString caption)
    {
        return caption.remove(QLatin1Char('&'));
    }

    // Breaks a caption into lines no wider than width, at blanks.
    QString WrappedCaption(const QString& caption, const QFontMetrics& metrics, int width)
    {
        // Greedy filling: a word joins the current line while the joined text still fits. If "aa
        // bb" fits and "aa bb cc" does not, the result is "aa bb" and "cc" on two lines.
        QStringList lines;
        QString line;
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The test for an empty line keeps a single word wider than width on a line of its own
            // instead of putting an empty line before it.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // The last line is still open when the words run out. An empty caption ends here too and
        // gives one empty line, thus an empty text.
        lines << line;
        return lines.join(QLatin1Char('\n'));
    }

} // namespace

TAppForm::TAppForm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AppForm"));
    AppForm = this;
    // Must come before BuildWindow, which reads the visibility of the bars from the settings, and
    // before the data file argument, which overrides what was loaded.
    Settings.LoadFromRegistry();
    Settings.ComputerName = QHostInfo::localHostName();
    SkipBackupOnExit = false;
    BuildWindow();
    // A database file named on the command line is the one to open, also
    // when the settings last pointed at a server.
    const QString dataFile = DatabaseArgumentOf(arguments);
    if (!dataFile.isEmpty()) {
        Settings.DataFile = dataFile;
        Settings.LastConnectionType = 0;
    }
    for (int kind = 0; kind <= 37; ++kind)
        PrintKinds << QString::number(kind);
    // Comes after BuildWindow because it sets the texts of actions, menus and section buttons,
    // which have to exist by then.
    SwitchLanguage(Settings.LangId);
    setAcceptDrops(true);
    m_pages.Register(Page::ProgramInfo, false, [](QWidget* owner, int) { return new TProgInfoForm(owner); });
    AppServices::install(this);
}

TAppForm::~TAppForm()
{
    // Another object may have been installed as the services since; that one is left in place.
    if (&AppServices::current() == this)
        AppServices::install(nullptr);
    // Pages may still use the database module while they go.
    qDeleteAll(MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // Pages closed shortly before may still wait for their deferred deletion. They are children of
    // the window, so without this they would go only with the base class, after the database
    // module. A page already deleted has left a null pointer here, and deleting null does nothing.
    for (const QPointer<QWidget>& page : std::as_const(m_leaving))
        delete page.data();
    m_database.reset();
    if (AppForm == this)
        AppForm = nullptr;
}

void TAppForm::BuildWindow()
{
    TImagesForm& images = TImagesForm::Instance();
    setWindowTitle(ProgramTitle);
    setWindowIcon(images.SectionBarImageList.value(TImagesForm::ProtocolsImage));

    ActionMainMenuBar = new QMenuBar(this);
    ActionMainMenuBar->setObjectName(QStringLiteral("ActionMainMenuBar"));
    setMenuBar(ActionMainMenuBar);
    PageMenu = ActionMainMenuBar->addMenu(QStringLiteral("&SUBMENU"));
    PageMenu->menuAction()->setProperty("tag", 2001);
    // Both page menus start hidden; a page that has entries for them shows them, and OpenPage
    // hides them again on each switch.
    PageMenu->menuAction()->setVisible(false);
    ImportMenu = ActionMainMenuBar->addMenu(QStringLiteral("&IMPORTMENU"));
    ImportMenu->menuAction()->setProperty("tag", 2002);
    ImportMenu->menuAction()->setVisible(false);

    MainActionToolBar = addToolBar(QStringLiteral("MainActionToolBar"));
    MainActionToolBar->setObjectName(QStringLiteral("MainActionToolBar"));
    MainActionToolBar->setMovable(false);
    MainActionToolBar->setIconSize(QSize(16, 16));

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    MainSectionBar = new QWidget(central);
    MainSectionBar->setObjectName(QStringLiteral("MainSectionBar"));
    MainSectionBar->setFixedWidth(150);
    MainSectionBar->setAttribute(Qt::WA_StyledBackground);
    MainSectionBar->setStyleSheet(QStringLiteral("#MainSectionBar { background: palette(base); "
                                                 "border-right: 1px solid palette(mid); }"));
    auto* sectionLayout = new QVBoxLayout(MainSectionBar);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    sectionLayout->setSpacing(0);
    auto* sectionTitle = new QLabel(MainSectionBar);
    sectionTitle->setObjectName(QStringLiteral("SectionTitle"));
    sectionTitle->setAlignment(Qt::AlignCenter);
    sectionTitle->setMinimumHeight(26);
    sectionTitle->setStyleSheet(QStringLiteral("background: palette(mid); color: palette(bright-text); "
                                               "font-weight: bold;"));
    SectionItems = new QButtonGroup(MainSectionBar);
    SectionItems->setExclusive(true);
    sectionLayout->addWidget(sectionTitle);
    // The qualified name is needed: inside the class, SectionItems is the button group, which
    // hides the table of the same name.
    for (const SectionItem& section : vorlix::SectionItems) {
        auto* item = new QToolButton(MainSectionBar);
        item->setObjectName(QStringLiteral("SectionItem%1").arg(section.page));
        item->setIcon(
            TImagesForm::At(images.SectionBarImageList, TImagesForm::SectionImageOfPage(section.page)));
        item->setIconSize(QSize(32, 32));
        item->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        item->setAutoRaise(true);
        item->setCheckable(true);
        item->setFixedWidth(140);
        item->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        SectionItems->addButton(item, section.page);
        sectionLayout->addWidget(item, 0, Qt::AlignHCenter);
    }
    sectionLayout->addStretch(1);
    RetranslateSections();
    // idClicked comes from a user's click and not from setChecked, so MarkSection can press a
    // button during OpenPage without starting a second switch.
    connect(SectionItems, &QButtonGroup::idClicked, this, [this](int page) { OpenPage(page, -1); });

    MainPanel = new QWidget(central);
    MainPanel->setObjectName(QStringLiteral("MainPanel"));
    auto* panelLayout = new QVBoxLayout(MainPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    row->addWidget(MainSectionBar);
    row->addWidget(MainPanel, 1);
    setCentralWidget(central);

    BuildStatusBar();

    BackUpTimer = new QTimer(this);
    BackUpTimer->setObjectName(QStringLiteral("BackUpTimer"));
    BackUpTimer->setInterval(5000);
    connect(BackUpTimer, &QTimer::timeout, this, &TAppForm::BackUpTimerTimer);

    BalloonHint = new TBalloonHint(this);

    // F11 reaches the window whatever control has the focus.
    auto* lookup = new QAction(this);
    lookup->setObjectName(QStringLiteral("ObjectLookupAction"));
    lookup->setShortcut(Qt::Key_F11);
    lookup->setShortcutContext(Qt::WindowShortcut);
    connect(lookup, &QAction::triggered, this, &TAppForm::ObjectLookup);
    addAction(lookup);

    // Needs the menu bar, the page menus and the tool bar made above, as it places its own menus
    // around PageMenu.
    BuildActions();

    MainSectionBar->setVisible(Settings.MainTabsView);
    MainStatusBar->setVisible(Settings.StatusBarVisible);
    MainActionToolBar->setVisible(Settings.ToolBarVisible);
}

void TAppForm::RetranslateSections()
{
    MainSectionBar->findChild<QLabel*>(QStringLiteral("SectionTitle"))->setText(tr("Kartoteki"));
    for (const SectionItem& section : vorlix::SectionItems) {
        QAbstractButton* item = SectionItems->button(section.page);
        const QString caption = WithoutAmpersand(tr(section.caption));
        // The wrap width of 130 leaves a margin inside the button's fixed width of 140. The tool
        // tip keeps the caption on one line.
        item->setText(WrappedCaption(caption, item->fontMetrics(), 130));
        item->setToolTip(caption);
    }
}

void TAppForm::MarkSection(int page)
{
    // Pages without a section button, such as Page::None, give null here and fall through to the
    // release of all buttons.
    if (QAbstractButton* item = SectionItems->button(page)) {
        item->setChecked(true);
        return;
    }
    // No page: no item pressed.
    SectionItems->setExclusive(false);
    // An exclusive group keeps its checked button down, so exclusiveness is lifted for the moment
    // the buttons are released.
    for (QAbstractButton* item : SectionItems->buttons())
        item->setChecked(false);
    SectionItems->setExclusive(true);
}

void TAppForm::ShowBars(bool recordPage)
{
    // A page showing a single record gets the room of both bars. Leaving it restores each bar only
    // as far as the settings allow.
    MainSectionBar->setVisible(!recordPage && Settings.MainTabsView);
    MainActionToolBar->setVisible(!recordPage && Settings.ToolBarVisible);
}

QWidget* TAppForm::CurrentPage() const
{
    // Pages are the direct child widgets of MainPanel, so nothing else may be parented to it
    // directly. OpenPage moves a closed page out at once, even though its deletion comes later.
    const auto pages = MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return pages.isEmpty() ? nullptr : pages.first();
}

QWidget* TAppForm::FindPageForm(const QString& className)
{
    QWidget* page = CurrentPage();
    return page && PageClassName(page) == className ? page : nullptr;
}

bool TAppForm::IsEditorShown() const
{
    const auto pages = MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return pages.size() == 1 && PageClassName(pages.first()) == QLatin1String("TProtEditForm");
}

bool TAppForm::IsListShown() const
{
    const auto pages = MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return pages.size() == 1 && PageClassName(pages.first()) == QLatin1String("TProtListForm");
}

bool TAppForm::BackToList()
{
    // When the list is already up nothing is reopened, so its state stays. Otherwise the current
    // page may refuse to go, and the caller must then not go on.
    if (!IsListShown()) {
        if (!OpenPage(Page::Protocols, -1))
            return false;
        ShowBars(false);
    }
    // Where the list's subsystem is not part of the program, the page standing in for it counts.
    return IsListShown() || (CurrentPage() && !m_pages.Registered(Page::Protocols, false));
}

// Returns false when the window is not visible or the current page refuses to leave; in both cases
// no new page is made. An id above 0 asks for a single record, -1 for the page as a whole.
bool TAppForm::OpenPage(int page, int id)
{
    if (!isVisible())
        return false;
    m_leaving.removeIf([](const QPointer<QWidget>& gone) { return gone.isNull(); });
    for (QWidget* current : MainPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // close() may delete the page, for instance when it is set to delete itself; the guard
        // tells that before the pointer is used again.
        const QPointer<QWidget> guard(current);
        // What is being typed on the page is taken before the page is asked to go.
        if (!TakeOpenEdits(current) || !current->close())
            return false;
        if (!guard)
            continue; // it deleted itself on closing
        // The switch may come from one of the page's own actions: it goes once that has returned.
        current->hide();
        // Out of MainPanel right away, so that CurrentPage and the page tests do not find the old
        // page while it waits for deletion.
        current->setParent(this);
        m_leaving << current;
        current->deleteLater();
    }
    // The page menus belong to the page that filled them; the next page fills its own.
    for (QMenu* menu : { PageMenu, ImportMenu })
        menu->menuAction()->setVisible(false);
    MarkSection(page);
    ShowBars(id > 0);
    // Page::None and other numbers outside the range leave the panel empty, and that counts as
    // success.
    if (page < 0 || page >= Page::Count)
        return true;

    const bool withRecord = id > 0 && (page == Page::Protocols || page == Page::Transfers);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* widget = m_pages.Create(page, id, this, LoadStr(PageCaptionId(page, withRecord)));
    QApplication::restoreOverrideCursor();
    // The page is made with the window as owner and only then moved into the panel. Changing the
    // parent hides a widget, hence the show() below.
    widget->setParent(MainPanel);
    widget->setWindowFlags(Qt::Widget);
    MainPanel->layout()->addWidget(widget);
    widget->show();
    ShowPageCaption(page, id);
    return true;
}

void TAppForm::ShowPageCaption(int page, int id)
{
    switch (page) {
    case Page::Protocols:
        if (id > 0) {
            // With number "5/24" and address "Hala A" the caption becomes the loaded text followed
            // by " 5/24 > Hala A"; an empty part is left out together with its separator.
            QString caption = LoadStr(21240);
            if (m_database) {
                const QString number = m_database->CurrentProtocolText(QStringLiteral("number_calc"));
                const QString address = m_database->CurrentProtocolText(QStringLiteral("object_address"));
                if (!number.isEmpty())
                    caption += QLatin1Char(' ') + number;
                if (!address.isEmpty())
                    caption += QStringLiteral(" > ") + address;
            }
            SetPageCaption(caption);
        } else {
            if (m_database)
                m_database->ReopenProtocolList();
            SetPageCaption(LoadStr(26010));
        }
        RefreshStatus();
        break;
    case Page::Alarms:
        SetPageCaption(LoadStr(21260));
        SetStatusTexts(m_database ? m_database->AlarmCount() : -1, QStringLiteral("0"), QStringLiteral("0"));
        break;
    default:
        SetPageCaption(LoadStr(PageCaptionId(page, id > 0)));
        break;
    }
}

void TAppForm::RefreshStatus()
{
    SetStatusTexts(m_database ? m_database->AlarmCount() : -1, Settings.LoggedUserName,
        m_database ? m_database->GetDatabaseName() : QStringLiteral("0"));
}

void TAppForm::SetPageCaption(const QString& text)
{
    setWindowTitle(PageCaption(text));
}

void TAppForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Later shows, for example after the window was hidden, must not connect and ask for the login
    // again.
    if (!m_shown) {
        m_shown = true;
        // After the window is on screen, so that boxes of the connection have a parent to sit on.
        QMetaObject::invokeMethod(this, &TAppForm::FormShow, Qt::QueuedConnection);
    }
}

void TAppForm::FormShow()
{
    OpenPage(Page::None, -1);
    if (!m_database && m_databaseMaker) {
        m_database = m_databaseMaker(Settings);
        if (m_database) {
            // Set before the first connection. A change of connection is refused while the current
            // page will not close, since its unsaved work belongs to the old database; a hidden
            // window has nothing to ask.
            m_database->SetBeforeConnectionChange(
                [this] { return !isVisible() || OpenPage(Page::None, -1); });
            m_database->ConnectDatabase(true);
        }
    }
    const bool connected = m_database && m_database->Connected();
    // Asked only when a database is connected, the login mode is 0 and no user is logged in yet.
    if (connected && Settings.LoginMode == 0 && Settings.LoggedUserId < 0 && Login) {
        if (!Login()) {
            // Still nobody logged in: the program ends without its exit sequence.
            QCoreApplication::exit(0);
            return;
        }
    }
    OpenPage(Page::Protocols, -1);
    SetStatusTexts(m_database ? m_database->RefreshAlarms() : -1, Settings.LoggedUserName,
        m_database ? m_database->GetDatabaseName() : QStringLiteral("0"));
    // Called once by hand: it takes the interval from the settings and starts the timer, which
    // nothing has started so far.
    BackUpTimerTimer();
}

bool TAppForm::FormCloseQuery()
{
    // The page is asked first: work that could not be stored keeps the program open before any
    // backup is made.
    bool canClose = OpenPage(Page::Protocols, -1);
    if (canClose) {
        Settings.SaveToRegistry();
        if (BackupOnExit && BackupQuestionDue(Settings, QDate::currentDate(), SkipBackupOnExit)) {
            canClose = BackupOnExit();
            if (canClose)
                Settings.LastBackUpDate = QDate::currentDate();
        }
    }
    if (m_database)
        m_database->SaveTableTitles();
    // Saved a second time because the backup date may have been set after the first save. It also
    // runs when closing is refused.
    Settings.SaveToRegistry();
    return canClose;
}

void TAppForm::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery()) {
        BalloonHint->hide();
        event->accept();
    } else {
        event->ignore();
    }
}

void TAppForm::ResetAutosaveTimer()
{
    if (!Settings.BackUpMake)
        return;
    // The running interval is dropped, so the next autosave comes a full interval from now.
    BackUpTimer->stop();
    BackUpTimer->setInterval(AutosaveIntervalMs(Settings));
    BackUpTimer->start();
}

void TAppForm::BackUpTimerTimer()
{
    if (!Settings.BackUpMake)
        return;
    // A wait for the server turns the event loop: the save comes at the next tick.
    if (ServerWait::Active()) {
        BackUpTimer->start();
        return;
    }
    // Picks up an interval changed in the settings since the last tick.
    if (BackUpTimer->interval() != AutosaveIntervalMs(Settings))
        BackUpTimer->setInterval(AutosaveIntervalMs(Settings));
    if (IsEditorShown()) {
        QWidget* editor = CurrentPage();
        QApplication::alert(this, 1000);
        bool changed = false;
        bool saved = false;
        // An editor without these members has nothing to save.
        if (QMetaObject::invokeMethod(editor, "HasUnsavedChanges", Q_RETURN_ARG(bool, changed))
            && QMetaObject::invokeMethod(editor, "SaveProtocol", Q_RETURN_ARG(bool, saved)) && changed)
            ShowNotice(tr("Nastąpiło automatyczne zapisywanie protokołu."), 2000);
    }
    BackUpTimer->start();
}

} // namespace vorlix

// The program's entry: one running program per user. A later start hands
// its arguments to the running window and ends; the first start builds the
// main window and runs until it closes.

#include "base/constants.h"
#include "base/localzone.h"
#include "base/memorytuning.h"
#include "base/ui/screenfit.h"
#include "base/ui/widgetprompt.h"
#include "firstpaintexit.h"
#include "programtools.h"
#include "shell/singleinstance.h"
#include "shell/ui/appform.h"
#include "shell/ui/imagesform.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <exception>

namespace
{

// The running program has another working folder: relative paths are made whole here.
QStringList AbsolutePaths(const QStringList& arguments)
{
    QStringList paths;
    for (const QString& argument : arguments)
        paths << (argument.isEmpty() || QFileInfo(argument).isAbsolute()
                ? argument
                : QFileInfo(argument).absoluteFilePath());
    return paths;
}

int HandOver(int argc, char** argv, vorlix::SingleInstance& instance)
{
    QCoreApplication app(argc, argv);
    if (!instance.HandOver(AbsolutePaths(app.arguments().mid(1))))
        std::fprintf(stderr, "vorlix: the running program did not answer\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    vorlix::KeepLargeBlocksInHeap();
    vorlix::ReadLocalZoneOnce();
    vorlix::SingleInstance instance;
    if (!instance.TryLock())
        return HandOver(argc, argv, instance);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brindlewerk"));
    QApplication::setApplicationName(QStringLiteral("Vorlix"));
    QApplication::setApplicationDisplayName(vorlix::ProgramTitle);
    vorlix::KeepWindowsOnScreen(app);
    if (qEnvironmentVariableIsSet(vorlix::FirstPaintExit::Variable))
        new vorlix::FirstPaintExit(QStringLiteral("ProtGrid"), &app);
    try {
        vorlix::TImagesForm::Instance();
        vorlix::TAppForm form(app.arguments().mid(1));
        vorlix::WidgetPrompt prompt(&form);
        vorlix::ScopedPrompt installed(&prompt);
        vorlix::InstallProgram(form);
        instance.Listen([&form](const QStringList& arguments) { form.HandOver(arguments); });
        // Filled also where no window manager maximises it.
        form.setGeometry(form.screen()->availableGeometry());
        form.showMaximized();
        return app.exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, vorlix::ProgramTitle, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, vorlix::ProgramTitle, QString());
    }
    return 0;
}

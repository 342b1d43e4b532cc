// updateserver [folder] [--port N] [--version BUILD]
// Serves folder (the shipped update files by default) under "/download/"
// on 127.0.0.1 and answers the version script with BUILD. Set the program's
// UpdateSite to the address it prints.

#include "tinyhttpserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local update site for VORLIX+"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("the files to serve under /download/"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("port (8080)"), QStringLiteral("N"),
        QStringLiteral("8080"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("published build (772)"),
        QStringLiteral("BUILD"), QStringLiteral("772"));
    parser.addOptions({ port, version });
    parser.process(app);
    const QString folder = parser.positionalArguments().value(0, QStringLiteral(VORLIX_UPDATE_FILES));

    vorlix::test::TinyHttpServer server(folder, quint16(parser.value(port).toUShort()));
    QTextStream out(stdout);
    if (!server.listening()) {
        out << "cannot listen on port " << parser.value(port) << Qt::endl;
        return 1;
    }
    server.answers.insert(QStringLiteral("/download/lastver.php"),
        "[VORLIX]\r\nVersion=" + parser.value(version).toLatin1() + "\r\n");
    out << "serving " << folder << " at " << server.address() << "/download/" << Qt::endl;
    QObject::connect(&server, &QObject::destroyed, &app, &QCoreApplication::quit);
    return app.exec();
}

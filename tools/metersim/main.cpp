// metersim <script>: a simulated meter on a pseudo-terminal for trying the
// program by hand. Prints the port path to put into the extra ports setting,
// answers until interrupted, then prints what it received.
// metersim metrel2124 <frame.bin>...: the older Metrel meter answering "MRE"
// with the given result frames (tests/fixtures/meters/metrel) in turn.

#include "scripts.h"

#include <QFile>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace vorlix::metersim;
    bool ok = false;
    QList<Rule> script = argc >= 2 ? ScriptByName(QString::fromLocal8Bit(argv[1]), &ok) : QList<Rule>();
    if (ok && argc > 2) {
        QList<QByteArray> frames;
        for (int i = 2; i < argc && ok; ++i) {
            QFile file(QString::fromLocal8Bit(argv[i]));
            ok = qstrcmp(argv[1], "metrel2124") == 0 && file.open(QIODevice::ReadOnly);
            if (ok)
                frames << file.readAll();
        }
        script = MetrelOlderScript(116, true, frames);
    }
    if (!ok) {
        std::fprintf(stderr, "usage: metersim <%s>\n       metersim metrel2124 <frame file>...\n",
            qPrintable(ScriptNames().join(QLatin1Char('|'))));
        return 2;
    }
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr); // before the simulator's thread starts
    PtyMeter meter(script);
    QString error;
    if (!meter.start(&error)) {
        std::fprintf(stderr, "metersim: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(meter.slavePath()));
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    meter.stop();
    for (const Event& e : meter.events())
        std::printf("%8lld %s %s\n", static_cast<long long>(e.atMs), e.incoming ? "<-" : "->",
            e.bytes.toHex(' ').constData());
    return 0;
}

// metersim <script>: a simulated meter on a pseudo-terminal for trying the
// program by hand. Prints the port path to put into the extra ports setting,
// answers until interrupted, then prints what it received.

#include "scripts.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace vorlix::metersim;
    bool ok = false;
    const QList<Rule> script = argc == 2 ? ScriptByName(QString::fromLocal8Bit(argv[1]), &ok) : QList<Rule>();
    if (!ok) {
        std::fprintf(stderr, "usage: metersim <%s>\n", qPrintable(ScriptNames().join(QLatin1Char('|'))));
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

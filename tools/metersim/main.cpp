// metersim <script>: a simulated meter on a pseudo-terminal for trying the
// program by hand. Prints the port path to put into the extra ports setting,
// answers until interrupted, then prints what it received.
// metersim metrel2124 <frame.bin>...: the older Metrel meter answering "MRE"
// with the given result frames (tests/fixtures/meters/metrel) in turn.
// --late K:MS (any script): every K-th answer comes MS milliseconds late;
// --late K:never: every K-th request is never answered.

#include "scripts.h"

#include <QFile>
#include <QStringList>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace vorlix::metersim;
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    bool ok = true;
    int lateEvery = 0, lateMs = 0;
    if (const qsizetype at = args.indexOf(QStringLiteral("--late")); at >= 0) {
        const QStringList late = args.value(at + 1).split(QLatin1Char(':'));
        lateEvery = late.value(0).toInt(&ok);
        bool msOk = true;
        lateMs = late.value(1) == QLatin1String("never") ? -1 : late.value(1).toInt(&msOk);
        ok = ok && msOk && late.size() == 2 && lateEvery > 0 && lateMs != 0;
        args.remove(at, std::min<qsizetype>(2, args.size() - at));
    }
    QList<Rule> script = ok && !args.isEmpty() ? ScriptByName(args.first(), &ok) : QList<Rule>();
    ok = ok && !args.isEmpty();
    if (ok && args.size() > 1) {
        QList<QByteArray> frames;
        for (qsizetype i = 1; i < args.size() && ok; ++i) {
            QFile file(args.at(i));
            ok = args.first() == QLatin1String("metrel2124") && file.open(QIODevice::ReadOnly);
            if (ok)
                frames << file.readAll();
        }
        script = MetrelOlderScript(116, true, frames);
    }
    if (!ok) {
        std::fprintf(stderr,
            "usage: metersim <%s> [--late K:MS|K:never]\n       metersim metrel2124 <frame file>...\n",
            qPrintable(ScriptNames().join(QLatin1Char('|'))));
        return 2;
    }
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr); // before the simulator's thread starts
    PtyMeter meter(script);
    if (lateEvery > 0)
        meter.lateEvery(lateEvery, lateMs);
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

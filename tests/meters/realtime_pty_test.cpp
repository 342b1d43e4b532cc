// The one place where the drivers' waits pass on the real clock: each
// maker's identification against a simulated meter in real time takes at
// least the wait its line protocol fixes. The bound above is only against a
// wait that never ends, far from the wait itself; every other pty test runs
// on the test clock.

#include "meters/fluke.h"
#include "meters/htitalia.h"
#include "meters/kyoritsu.h"
#include "meters/megger.h"
#include "meters/metrel.h"
#include "meters/sonel.h"
#include "ptylink.h"
#include "scripts.h"

#include <QElapsedTimer>

using namespace vorlix;
namespace sim = vorlix::metersim;

TEST(RealTimePty, EachMakersIdentificationWaitsItsTimeOnTheRealClock)
{
    const std::array<int, 8> timeouts { 100, 100, 100, 100, 500, 2000, 500, 500 };
    const struct {
        const char* maker;
        std::function<std::unique_ptr<TMeter>()> driver;
        QList<sim::Rule> script;
        bool found;
        int atLeastMs;
    } cases[] = {
        // Silent ports: every try waits out its time.
        { "Kyoritsu", [&] { return std::make_unique<TKyoritsu>(timeouts); }, {}, false, 500 },
        { "Megger", [&] { return std::make_unique<TMegger>(timeouts); }, {}, false, 100 },
        { "Metrel", [] { return std::make_unique<TMetrel>(); }, {}, false, 600 },
        { "Sonel", [] { return std::make_unique<TSonel>(); }, {}, false, 2500 },
        { "HT Italia", [] { return std::make_unique<THtitalia>(); }, {}, false, 200 },
        // An answer at once: the driver still waits until the line has been quiet for 200 ms.
        { "Fluke", [] { return std::make_unique<TFluke>(); },
            sim::FlukeScript(sim::FlukeIdReply("FLUKE", "1664FC", "V2.04", "12345678"), {}), true, 200 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maker);
        PtyLink pty(c.script, PtyTime::Real);
        ASSERT_TRUE(pty.link);
        std::unique_ptr<TMeter> meter = c.driver();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(meter->Identify(*pty.link), c.found);
        const qint64 took = clock.elapsed();
        EXPECT_GE(took, c.atLeastMs - 1);
        EXPECT_LT(took, 5 * c.atLeastMs + 5000);
    }
}

// vorlix-reader: parses one untrusted binary file in a process of its own,
// so that a fault of the parsing library ends this process, not the
// program. Usage: vorlix-reader <mode> <file> [mode arguments...]
// [--memory-mb N] [--cpu-s N]. The result goes to standard output in the
// frame format of base/readerframe.h.

#include "readermodes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// A sanitizer reserves terabytes of address space: no address-space limit then.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool LimitAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool LimitAddressSpace = false;
#else
constexpr bool LimitAddressSpace = true;
#endif
#else
constexpr bool LimitAddressSpace = true;
#endif

void setLimit(int resource, rlim_t value)
{
    rlimit limit { value, value };
    setrlimit(resource, &limit);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments;
    unsigned long memoryMb = 1024;
    unsigned long cpuSeconds = 30;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--memory-mb") == 0 && i + 1 < argc)
            memoryMb = std::strtoul(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--cpu-s") == 0 && i + 1 < argc)
            cpuSeconds = std::strtoul(argv[++i], nullptr, 10);
        else
            arguments.emplace_back(argv[i]);
    }
    if (LimitAddressSpace && memoryMb > 0)
        setLimit(RLIMIT_AS, rlim_t(memoryMb) * 1024 * 1024);
    if (cpuSeconds > 0)
        setLimit(RLIMIT_CPU, rlim_t(cpuSeconds));
    setLimit(RLIMIT_CORE, 0);

    // A pipe of 1 MB: the writer's 64 KB blocks go out without waiting for the
    // program to take each. stdio adds no buffer of its own on top.
    fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    vorlix::reader::FrameWriter out(stdout);
    if (arguments.size() < 2) {
        out.Problem(vorlix::readerframe::UnknownMode, 0);
        out.End();
        return 2;
    }
    const std::string& mode = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 2, arguments.end());
    for (const vorlix::reader::Mode& m : vorlix::reader::Modes()) {
        if (mode == m.name) {
            m.run(arguments[1], rest, out);
            out.End();
            return 0;
        }
    }
    out.Problem(vorlix::readerframe::UnknownMode, 0);
    out.End();
    return 2;
}

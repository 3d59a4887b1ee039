/*
 * Changes settings of the whole process for the length of a scope and puts them back in the
 * destructors, beside small queries of modes and folder names.
 */
#include "FileSizeLimit.h"

#include <signal.h>
#include <sys/stat.h>

namespace varnok::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous_;
    // Only the soft limit is lowered; with the hard one kept, the destructor may raise it again
    // without privileges.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes back before the handler, so the signal is still ignored while the low limit
    // holds.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

void LimitFileSizeWithDefaultSignal(rlim_t bytes) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(SIGXFSZ, &fallback, nullptr);
    rlimit limited{};
    getrlimit(RLIMIT_FSIZE, &limited);
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

Umask::Umask(mode_t mask) : previous_(umask(mask)) {}

Umask::~Umask() {
    umask(previous_);
}

mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace varnok::test

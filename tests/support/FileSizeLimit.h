#pragma once
// What a full disk does to a write, without root: a file-size limit on this process (and on the
// programs it starts), with the signal that would end it at the limit ignored, so that a write
// past the limit fails as a write to a full disk does. Both are put back when the value goes.

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/types.h>

namespace varnok::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// In a child process, between fork and exec (it makes only calls that are safe there): the
// file-size limit set and its signal at the default, which ends a process at the limit unless
// the process itself ignores it, as a user's shell after `ulimit -f` leaves it.
void LimitFileSizeWithDefaultSignal(rlim_t bytes);

// The names of the entries of a folder, for checking that a failed write left nothing behind.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

// The umask of this process (and of the programs it starts) for as long as the value lives.
class Umask {
public:
    explicit Umask(mode_t mask);
    ~Umask();
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous_;
};

// The permission bits of a file (0 when it cannot be read).
mode_t ModeOf(const std::filesystem::path& file);

} // namespace varnok::test

#include "WholeFile.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnok {

namespace {

// Closes a descriptor on every path out of a function, unless it was closed and checked.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // A close that fails may have lost written bytes: the caller must know.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The file a name stands for: a symbolic link is followed to the file it names, which need not
// exist yet. Nothing for a chain of links that does not end.
std::optional<std::filesystem::path> FileNamedBy(const std::filesystem::path& file) {
    std::filesystem::path p = file;
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(p, ec)) return p;
        const std::filesystem::path target = std::filesystem::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return std::nullopt;
}

// A name for the temporary file that no other file in the folder has, made by creating it. The
// name is short whatever the target's name, so that it fits wherever the target's fits.
struct Temporary {
    std::filesystem::path path;
    int fd = -1;
};

Temporary CreateTemporary(const std::filesystem::path& folder) {
    static std::uint64_t counter = 0;
    std::uint64_t seed = static_cast<std::uint64_t>(
                             std::chrono::steady_clock::now().time_since_epoch().count()) ^
                         (static_cast<std::uint64_t>(::getpid()) << 32);
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL + ++counter;
        std::string name = ".varnok-";
        std::uint64_t bits = seed >> 16;
        for (int i = 0; i < 6; ++i, bits /= 36) name += kLetters[bits % 36];
        const std::filesystem::path path = folder / name;
        // 0666 less the umask: the mode any new file of the user's gets.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return {path, fd};
        if (errno != EEXIST) break;
    }
    return {};
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false; // a full disk, a file-size limit, a failing device
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename itself is made lasting by flushing the folder; a folder that cannot be flushed
// still holds the whole new file, so this is not a failure of the write.
void FlushFolder(const std::filesystem::path& folder) {
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

} // namespace

bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    // Not blocking: opening a pipe for reading would otherwise wait for a writer for ever.
    Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!in.valid()) return false;
    struct stat info {};
    if (::fstat(in.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    std::vector<char> chunk(1 << 16);
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(chunk.size(), maxBytes - bytes.size());
        const ssize_t n = ::read(in.get(), chunk.data(), want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { // a read that failed part-way counts as no file at all
            bytes.clear();
            return false;
        }
        if (n == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
    return true;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::optional<std::filesystem::path> target = FileNamedBy(file);
    if (!target || target->filename().empty()) return false;
    std::filesystem::path folder = target->parent_path();
    if (folder.empty()) folder = ".";

    // Only a regular file is replaced; a folder, a pipe or a device of that name stays.
    struct stat existing {};
    const bool replacing = ::stat(target->c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode)) return false;

    Temporary temporary = CreateTemporary(folder);
    if (temporary.fd < 0) return false;
    Descriptor out(temporary.fd);
    const auto fail = [&] {
        std::error_code ignored;
        std::filesystem::remove(temporary.path, ignored); // ours: this call created it
        return false;
    };
    if (replacing && ::fchmod(out.get(), existing.st_mode & 07777) != 0) return fail();
    if (!WriteAll(out.get(), bytes)) return fail();
    if (::fsync(out.get()) != 0) return fail();
    if (!out.Close()) return fail();
    if (::rename(temporary.path.c_str(), target->c_str()) != 0) return fail();
    FlushFolder(folder);
    return true;
}

void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace varnok

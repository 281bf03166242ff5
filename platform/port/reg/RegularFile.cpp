#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace port {
namespace {

// Links followed before a chain is taken for a loop, as the kernel counts them.
constexpr int kMaxLinks = 40;

ReadOutcome Refuse(std::string* whyNot, const std::string& why) {
    if (whyNot)
        *whyNot = why;
    return ReadOutcome::Refused;
}

bool Fail(std::string* whyNot, const std::string& why) {
    if (whyNot)
        *whyNot = why;
    return false;
}

// Empty when the file may be read.
std::string WhyNotReadable(const struct stat& info, size_t maxBytes) {
    if (!S_ISREG(info.st_mode))
        return "it is not a regular file";
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return "it is larger than " + std::to_string(maxBytes) + " bytes";
    return "";
}

ReadOutcome ReadOpenFile(int fd, size_t maxBytes, std::string* text, std::string* whyNot) {
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return Refuse(whyNot, std::strerror(errno));
    // What was opened need not be what was looked at a moment before.
    if (std::string why = WhyNotReadable(info, maxBytes); !why.empty())
        return Refuse(whyNot, why);
    text->clear();
    char buffer[4096];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Refuse(whyNot, std::strerror(errno));
        if (got == 0)
            return ReadOutcome::Read;
        text->append(buffer, static_cast<size_t>(got));
        if (text->size() > maxBytes)
            return Refuse(whyNot, "it is larger than " + std::to_string(maxBytes) + " bytes");
    }
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at (which need not exist yet).
bool FollowLinks(const std::string& path, std::string* target, std::string* whyNot) {
    std::string current = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            *target = current;
            return true;
        }
        char link[PATH_MAX];
        ssize_t length = readlink(current.c_str(), link, sizeof link);
        if (length < 0 || static_cast<size_t>(length) == sizeof link)
            return Fail(whyNot, length < 0 ? std::strerror(errno) : "its link is too long");
        std::string next(link, static_cast<size_t>(length));
        current = next.front() == '/' ? next : FolderOf(current) + next;
    }
    return Fail(whyNot, std::strerror(ELOOP));
}

// Gives the new file the old one's owner, group and permission bits, in that order: a change
// of owner clears the set-id bits.
bool KeepAccess(int fd, const struct stat& old, std::string* whyNot) {
    struct stat made {};
    if (fstat(fd, &made) != 0)
        return Fail(whyNot, std::strerror(errno));
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0)
        return Fail(whyNot, std::string("its owner cannot be kept: ") + std::strerror(errno));
    if (fchmod(fd, old.st_mode & 07777) != 0)
        return Fail(whyNot, std::strerror(errno));
    return true;
}

bool WriteAll(int fd, const std::string& text, std::string* whyNot) {
    for (size_t done = 0; done < text.size();) {
        ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return Fail(whyNot, std::strerror(errno));
        done += static_cast<size_t>(wrote);
    }
    return fsync(fd) == 0 || Fail(whyNot, std::strerror(errno));
}

// Fills the temporary file; its access is settled before any of the text is in it.
bool FillTemporary(int fd, const struct stat* old, const std::string& text, std::string* whyNot) {
    return (old == nullptr || KeepAccess(fd, *old, whyNot)) && WriteAll(fd, text, whyNot);
}

}  // namespace

ReadOutcome ReadRegularFile(const std::string& path, size_t maxBytes, std::string* text,
                            std::string* whyNot) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return ReadOutcome::Missing;
        return Refuse(whyNot, std::strerror(errno));
    }
    // Looked at before opening too: opening a device may already do something.
    if (std::string why = WhyNotReadable(info, maxBytes); !why.empty())
        return Refuse(whyNot, why);
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? ReadOutcome::Missing : Refuse(whyNot, std::strerror(errno));
    ReadOutcome outcome = ReadOpenFile(fd, maxBytes, text, whyNot);
    close(fd);
    return outcome;
}

bool ReplaceRegularFile(const std::string& path, const std::string& text, std::string* whyNot) {
    std::string target;
    if (!FollowLinks(path, &target, whyNot))
        return false;
    struct stat old {};
    const bool exists = lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Fail(whyNot, std::strerror(errno));
    if (exists && !S_ISREG(old.st_mode))
        return Fail(whyNot, "it is not a regular file");
    const std::string temporary = target + ".tmp." + std::to_string(getpid());
    unlink(temporary.c_str());  // left by an earlier process of the same number
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return Fail(whyNot, std::strerror(errno));
    bool ok = FillTemporary(fd, exists ? &old : nullptr, text, whyNot);
    if (close(fd) != 0 && ok)
        ok = Fail(whyNot, std::strerror(errno));
    ok = ok && (rename(temporary.c_str(), target.c_str()) == 0 || Fail(whyNot, std::strerror(errno)));
    if (!ok)
        unlink(temporary.c_str());
    return ok;
}

}  // namespace port

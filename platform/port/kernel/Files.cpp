// Files through POSIX descriptors. A file HANDLE is an entry of a table of open files, so a
// stale or foreign handle is refused instead of touching some other descriptor.
#include "Win32Api.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

// Maps each handle value handed out to its POSIX descriptor. Every lookup and change happens under
// lock, so threads may open and close files at once.
struct FileTable {
    std::mutex lock;
    std::unordered_map<uintptr_t, int> descriptors;
    // Handles start above 0x1000 and only grow, in steps of 4. They are therefore never null or
    // INVALID_HANDLE_VALUE, and a closed handle's value is not handed out again.
    uintptr_t next = 0x1000;
};

FileTable& Files() {
    static FileTable table;
    return table;
}

// Returns -1 for any handle missing from the table, and each caller turns that into
// ERROR_INVALID_HANDLE.
int DescriptorOf(HANDLE file) {
    std::lock_guard<std::mutex> guard(Files().lock);
    auto it = Files().descriptors.find(reinterpret_cast<uintptr_t>(file));
    return it == Files().descriptors.end() ? -1 : it->second;
}

DWORD ErrorFromErrno(int error) {
    switch (error) {
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
            return ERROR_ACCESS_DENIED;
        case ENOSPC:
            return ERROR_DISK_FULL;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        default:
            // Any errno not listed falls back to ERROR_INVALID_PARAMETER.
            return ERROR_INVALID_PARAMETER;
    }
}

// For example, GENERIC_READ | GENERIC_WRITE with OPEN_ALWAYS gives O_CLOEXEC | O_RDWR | O_CREAT.
// Access with neither bit opens read-only, and *ok turns false only for an unknown disposition.
int OpenFlags(DWORD access, DWORD disposition, bool* ok) {
    // O_CLOEXEC keeps the descriptor out of programs this process executes.
    int flags = O_CLOEXEC;
    bool read = access & GENERIC_READ, write = access & GENERIC_WRITE;
    flags |= (read && write) ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    *ok = true;
    switch (disposition) {
        case CREATE_NEW:
            return flags | O_CREAT | O_EXCL;
        case CREATE_ALWAYS:
            return flags | O_CREAT | O_TRUNC;
        case OPEN_EXISTING:
            return flags;
        case OPEN_ALWAYS:
            return flags | O_CREAT;
        case TRUNCATE_EXISTING:
            return flags | O_TRUNC;
        default:
            *ok = false;
            return flags;
    }
}

}  // namespace

extern "C" {

HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD,
                          HANDLE) {
    bool ok = false;
    int flags = OpenFlags(access, disposition, &ok);
    if (name == nullptr || !ok) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // 0644, reduced by the umask, applies only to a file this call creates; existing files keep
    // their mode. The sharing, security and attribute arguments are ignored.
    int fd = open(name, flags, 0644);
    if (fd < 0) {
        SetLastError(ErrorFromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    std::lock_guard<std::mutex> guard(Files().lock);
    // The pre-increment happens under the lock, so the first handle is 0x1004 and two threads
    // never receive the same value.
    uintptr_t handle = Files().next += 4;
    Files().descriptors[handle] = fd;
    SetLastError(ERROR_SUCCESS);
    return reinterpret_cast<HANDLE>(handle);
}

BOOL WINAPI ReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD read, void*) {
    int fd = DescriptorOf(file);
    if (read)
        *read = 0;
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    DWORD total = 0;
    // Reads until count bytes arrive or the file ends, so a short *read means end of file. If a
    // read fails, *read stays 0 even when earlier chunks arrived.
    while (total < count) {
        ssize_t n = ::read(fd, static_cast<char*>(buffer) + total, count - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            SetLastError(ErrorFromErrno(errno));
            return FALSE;
        }
        if (n == 0)
            break;
        total += static_cast<DWORD>(n);
    }
    if (read)
        *read = total;
    return TRUE;
}

BOOL WINAPI WriteFile(HANDLE file, LPCVOID buffer, DWORD count, LPDWORD written, void*) {
    int fd = DescriptorOf(file);
    if (written)
        *written = 0;
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    DWORD total = 0;
    while (total < count) {
        ssize_t n = ::write(fd, static_cast<const char*>(buffer) + total, count - total);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that moves 0 bytes is reported as ERROR_DISK_FULL. On any failure *written still
        // reports how many bytes went out.
        if (n <= 0) {
            SetLastError(n < 0 ? ErrorFromErrno(errno) : ERROR_DISK_FULL);
            if (written)
                *written = total;
            return FALSE;
        }
        total += static_cast<DWORD>(n);
    }
    if (written)
        *written = total;
    return TRUE;
}

DWORD WINAPI SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method) {
    int fd = DescriptorOf(file);
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_SET_FILE_POINTER;
    }
    // Builds a 64-bit offset; with high 1 and low 0 it is 0x100000000. The low part is cast to
    // uint32_t so a negative low word cannot sign-fill the high half. Without distanceHigh the
    // distance is signed, so -10 with FILE_END seeks back from the end.
    int64_t offset = distanceHigh ? ((int64_t(*distanceHigh) << 32) | uint32_t(distance)) : int64_t(distance);
    int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    // whence is picked above before this check, but an out-of-range method returns here before
    // whence is used.
    if (method > FILE_END) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    off_t position = lseek(fd, offset, whence);
    if (position < 0) {
        SetLastError(errno == EINVAL ? 131 /* ERROR_NEGATIVE_SEEK */ : ErrorFromErrno(errno));
        return INVALID_SET_FILE_POINTER;
    }
    // The position is split back into two halves: 0x140000000 returns 0x40000000 and puts 1 in
    // *distanceHigh.
    if (distanceHigh)
        *distanceHigh = static_cast<LONG>(int64_t(position) >> 32);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(position);
}

// Returns the low 32 bits of the size, with the high 32 bits in *sizeHigh when it is given. A
// failed fstat is also reported as an invalid handle.
DWORD WINAPI GetFileSize(HANDLE file, LPDWORD sizeHigh) {
    int fd = DescriptorOf(file);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_FILE_SIZE;
    }
    if (sizeHigh)
        *sizeHigh = static_cast<DWORD>(uint64_t(info.st_size) >> 32);
    return static_cast<DWORD>(info.st_size);
}

BOOL WINAPI FlushFileBuffers(HANDLE file) {
    int fd = DescriptorOf(file);
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return fsync(fd) == 0;
}

BOOL WINAPI CloseHandle(HANDLE file) {
    int fd = -1;
    {
        // The entry is removed under the lock and the descriptor is closed after it. A second
        // CloseHandle on the same value therefore finds nothing and fails with
        // ERROR_INVALID_HANDLE.
        std::lock_guard<std::mutex> guard(Files().lock);
        auto it = Files().descriptors.find(reinterpret_cast<uintptr_t>(file));
        if (it != Files().descriptors.end()) {
            fd = it->second;
            Files().descriptors.erase(it);
        }
    }
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return ::close(fd) == 0;
}

// A Linux path has no short alias: it is its own long name, once it names something. As on
// Windows the result may go to the buffer it came from, and a buffer too small gets nothing
// but the size it would need, terminator included.
DWORD WINAPI GetLongPathNameA(LPCSTR shortPath, LPSTR longPath, DWORD size) {
    if (shortPath == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    struct stat info;
    // The path must name something that exists. stat follows symbolic links, but the name itself
    // is returned unchanged.
    if (stat(shortPath, &info) != 0) {
        SetLastError(ErrorFromErrno(errno));
        return 0;
    }
    const size_t length = std::strlen(shortPath);
    // For example, "/tmp/a" is 6 characters: with size 6 the call returns 7 and writes nothing;
    // with size 7 it copies and returns 6.
    if (longPath == nullptr || length >= size)
        return static_cast<DWORD>(length + 1);
    std::memmove(longPath, shortPath, length + 1);
    return static_cast<DWORD>(length);
}

BOOL WINAPI DeleteFileA(LPCSTR name) {
    if (name && unlink(name) == 0)
        return TRUE;
    SetLastError(ErrorFromErrno(errno));
    return FALSE;
}

}  // extern "C"

// The whole-file reader: the bytes go straight from the file into the buffer, in one read where the
// file's size is known, and the reads are held to the bound whatever the file grows to while it is read.
#include "base/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// The file open at `fd` read into `out` (its room kept from the last read), to its end and no further
// than `max`. The size the file says it has is only a hint for the room to make: one byte more, so that
// the end of a file that kept its size is met without making room again.
template <class Buffer> static bool read_fd_into(int fd, Buffer &out, size_t max) {
    out.clear();
    struct stat st;
    size_t room = 16384;
    if (fstat(fd, &st) == 0 && st.st_size > 0 && (size_t)st.st_size <= max) room = (size_t)st.st_size + 1;
    if (room - 1 > max) room = max + 1;
    size_t have = 0;
    bool ok = true;
    out.resize(room);
    for (;;) {
        const ssize_t n = read(fd, &out[have], out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        have += (size_t)n;
        if (have > max) {
            ok = false;
            break;
        }
        if (have == out.size()) out.resize(have + (have < max - have ? have : max + 1 - have));
    }
    if (ok) out.resize(have);
    else out.clear();
    return ok;
}

template <class Buffer> static bool read_into(const char *path, Buffer &out, size_t max) {
    out.clear();
    const int fd = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0) return false;
    const bool ok = read_fd_into(fd, out, max);
    close(fd);
    return ok;
}

bool read_whole(const char *path, std::vector<uint8_t> &out, size_t max) { return read_into(path, out, max); }
bool read_whole(const char *path, std::string &out, size_t max) { return read_into(path, out, max); }
bool read_whole(const char *path, FileBytes &out, size_t max) { return read_into(path, out, max); }

void FileView::clear() {
    read_.clear();   // the room stays for the next file
    bytes_ = nullptr;
    size_ = 0;
}

bool view_whole(const char *path, FileView &out, size_t max) {
    out.clear();
    const int fd = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0) return false;
    struct stat st;
    const bool too_large = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (size_t)st.st_size > max;
    const bool ok = !too_large && read_fd_into(fd, out.read_, max);
    close(fd);
    if (!ok) return false;
    out.bytes_ = out.read_.data();
    out.size_ = out.read_.size();
    return true;
}

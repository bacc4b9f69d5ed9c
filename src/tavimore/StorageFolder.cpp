/*
 * Maps file names onto one folder and does the file work there. Constructing the object touches no
 * disk; each method goes to the file system when it is called. contains() answers false on a file
 * system error, while creating, deleting, moving and reading turn their failures into IOError.
 * Writing makes the folder first, and setting a file aside is a rename to a name derived from the
 * old one.
 */
#include "tavimore/StorageFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/IOError.h"

namespace tavimore {

namespace fs = std::filesystem;

namespace {

const char* const kNoFile = "Error #3003: File or directory does not exist.";
const char* const kFileIOError = "Error #2038: File I/O Error.";

// Tries HOME, then the user's entry in the password database, then the current directory, so there
// is always a path to build on.
fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

StorageFolder::StorageFolder(fs::path path) : _path(std::move(path)) {}

StorageFolder StorageFolder::application() {
    // A relative XDG_DATA_HOME is ignored, as the XDG convention says.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data && fs::path(data).is_absolute()) return StorageFolder(fs::path(data) / "tavimore");
    return StorageFolder(homeFolder() / ".local" / "share" / "tavimore");
}

fs::path StorageFolder::file(std::string_view name) const {
    return _path / fs::path(name);
}

bool StorageFolder::contains(std::string_view name) const {
    std::error_code ec;
    // With the error code overload a failed lookup is false instead of an exception. Symbolic
    // links are followed, so a link to a regular file counts.
    return fs::is_regular_file(file(name), ec);
}

void StorageFolder::create() const {
    std::error_code ec;
    if (fs::is_directory(_path, ec)) return;
    fs::create_directories(_path, ec);
    if (ec || !fs::is_directory(_path, ec)) {
        throw runtime::error::IOError("the storage folder '" + _path.string() + "' cannot be made", 2038);
    }
}

void StorageFolder::remove(std::string_view name) const {
    std::error_code ec;
    // A missing file is no error to fs::remove, which then leaves the code clear, so nothing is
    // thrown.
    fs::remove(file(name), ec);
    if (ec) throw runtime::error::IOError("the file '" + file(name).string() + "' cannot be deleted", 2038);
}

bool StorageFolder::rename(std::string_view from, std::string_view to) const {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link still counts as something to
    // move.
    if (!fs::exists(fs::symlink_status(file(from), ec))) return false;
    fs::rename(file(from), file(to), ec);
    if (ec) {
        throw runtime::error::IOError("the file '" + file(from).string() + "' cannot be moved to '" +
                                          file(to).string() + "'",
                                      2038);
    }
    return true;
}

std::string StorageFolder::read(std::string_view name) const {
    const fs::path path = file(name);
    std::error_code ec;
    if (!fs::exists(path, ec)) throw runtime::error::IOError(kNoFile, 3003);
    // Opened without waiting and checked before anything is read, so a FIFO
    // or a device never stalls the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw runtime::error::IOError(kFileIOError, 2038);
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asked of the open descriptor, not the path, so the answer is about the very file that is
    // read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) throw runtime::error::IOError(kFileIOError, 2038);
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the read before any byte arrived; try again from the same offset.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw runtime::error::IOError(kFileIOError, 2038);
        // The file ended before the size fstat reported; without this the loop would never finish.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    // A file that changed size meanwhile is read as far as it goes.
    bytes.resize(done);
    return bytes;
}

void StorageFolder::write(std::string_view name, std::string_view bytes) const {
    create();
    orvik::object::ObjectOutputStream::saveBytesToFile(file(name), bytes);
}

std::string StorageFolder::setAside(std::string_view name) const {
    std::string kept = std::string(name) + ".bad";
    return rename(name, kept) ? kept : std::string();
}

}  // namespace tavimore

/*
 * Reads, writes, lists and deletes files, turning system errors into log lines and plain results.
 * The writers first make the parent folder, then go through WriteOpen, which opens, writes,
 * optionally flushes and closes; the flag it is given decides between replacing and appending. The
 * atomic writer adds a temporary file and a rename on top of that. No state is kept between calls,
 * so the file system alone carries results from one to the next.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace engine::files {
namespace {

// A bare file name has an empty parent path, meaning the current folder, so there is nothing to
// create.
bool EnsureParent(const fs::path& file) {
    fs::path parent = file.parent_path();
    if (parent.empty()) return true;
    return CreateDirectories(parent);
}

// Writes all of data to fd, riding out short writes and interrupts.
bool WriteFd(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before anything was written: data and size are unchanged, so the
            // same write is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Opens (creating) with the extra flag, writes all of data, optionally flushes to disk,
// closes; logs "<what> <file> failed" on any error.
bool WriteOpen(const fs::path& file, int flag, std::span<const uint8_t> data, bool sync, const char* what) {
    // The mode 0644 matters only when the file is created, and the process's umask still narrows
    // it.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flag, 0644);
    if (fd < 0) {
        LogErrorF("cannot open {} for writing: {}", file.string(), std::strerror(errno));
        return false;
    }
    // A failed write skips the fsync, so errno still tells of the write when it is saved below,
    // before close can change it.
    bool ok = WriteFd(fd, data.data(), data.size()) && (!sync || ::fsync(fd) == 0);
    int err = errno;
    // A close error counts as a failed write, but it must not replace the reason of an earlier
    // one.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) LogErrorF("{} {} failed: {}", what, file.string(), std::strerror(err));
    return ok;
}

// Serves both Bytes and std::string, which share reserve and a range insert at the end.
template <class Out>
std::optional<Out> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogErrorF("cannot open {} for reading", file.string());
        return std::nullopt;
    }
    Out out;
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    // The size only saves reallocations; the loop below decides the content, so a file that has
    // grown or has no known size is still read to its end.
    if (!ec) out.reserve(size);
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        out.insert(out.end(), buf, buf + in.gcount());
    }
    // Reaching the end sets the eof and fail bits too, so only the bad bit means a real read
    // error.
    if (in.bad()) {
        LogErrorF("read of {} failed", file.string());
        return std::nullopt;
    }
    return out;
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool DirectoryExists(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

bool CreateDirectories(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    // Something else may have made the folder in the meantime, so an error counts only when the
    // folder is still absent.
    if (ec && !fs::is_directory(dir)) {
        LogErrorF("cannot create folder {}: {}", dir.string(), ec.message());
        return false;
    }
    return true;
}

std::optional<Bytes> ReadAllBytes(const fs::path& file) { return ReadWhole<Bytes>(file); }
std::optional<std::string> ReadAllText(const fs::path& file) { return ReadWhole<std::string>(file); }

bool WriteAllBytes(const fs::path& file, std::span<const uint8_t> data) {
    return EnsureParent(file) && WriteOpen(file, O_TRUNC, data, false, "write");
}

bool WriteAllText(const fs::path& file, std::string_view text) { return WriteAllBytes(file, AsBytes(text)); }

// The suffix is added to the full name, so "settings.json" gives "settings.json.tmp". Staying in
// the same folder keeps the later rename within one file system, which rename needs.
fs::path AtomicTempPath(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

bool WriteAtomically(const fs::path& file, std::span<const uint8_t> data) {
    if (!EnsureParent(file)) return false;
    const fs::path tmp = AtomicTempPath(file);
    // The flush has to come before the rename; otherwise a power loss could leave the new name on
    // content that never reached the disk.
    if (!WriteOpen(tmp, O_TRUNC, data, true, "write")) {
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        LogErrorF("atomic write of {} failed: {}", file.string(), std::strerror(errno));
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    // Makes the rename itself durable.
    fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    // The new content is already in place here, so a folder that cannot be opened does not turn
    // the result into a failure.
    int dfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool WriteAtomically(const fs::path& file, std::string_view text) { return WriteAtomically(file, AsBytes(text)); }

bool AppendText(const fs::path& file, std::string_view text) {
    return EnsureParent(file) && WriteOpen(file, O_APPEND, AsBytes(text), false, "append to");
}

bool DeleteFile(const fs::path& file) {
    std::error_code ec;
    // fs::remove would also delete an empty folder, hence this test first.
    if (fs::is_directory(file, ec)) {
        LogErrorF("refused to delete folder {} as a file", file.string());
        return false;
    }
    // For a missing file remove returns false without setting ec, so that case ends as success.
    fs::remove(file, ec);
    if (ec) {
        LogErrorF("cannot delete {}: {}", file.string(), ec.message());
        return false;
    }
    return true;
}

bool DeleteFolder(const fs::path& dir) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (ec) {
        LogErrorF("cannot delete folder {}: {}", dir.string(), ec.message());
        return false;
    }
    return true;
}

bool DeleteFilesKeepFolders(const fs::path& dir) {
    bool ok = true;
    // DeleteFile stands before ok so that one failure does not stop the remaining deletions. The
    // list is complete before the first file goes, so no folder is changed while it is being
    // walked.
    for (const fs::path& f : ListFiles(dir, true)) ok = DeleteFile(f) && ok;
    return ok;
}

std::vector<fs::path> ListFiles(const fs::path& dir, bool recursive) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    auto collect = [&](auto it) {
        for (auto end = decltype(it){}; it != end; it.increment(ec)) {
            if (ec) break;
            // A separate code keeps trouble with a single entry from ending the listing: that
            // entry is just left out.
            std::error_code fec;
            if (it->is_regular_file(fec)) out.push_back(it->path());
        }
    };
    if (recursive) {
        collect(fs::recursive_directory_iterator(dir, ec));
    } else {
        collect(fs::directory_iterator(dir, ec));
    }
    if (ec) LogErrorF("listing {} failed: {}", dir.string(), ec.message());
    // Directory order is unspecified; sorting gives callers the same order on each run.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine::files

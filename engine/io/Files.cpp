/*
 * Reads, replaces, sets aside and deletes files through POSIX calls, reporting failures as a
 * Result. Replacing a file writes a temporary one beside it, flushes that, renames it over the
 * target and flushes the folder, so the target name leads to the old content or the new, not a
 * mix. Files set aside become numbered recovery copies, limited in number by dropping the oldest.
 * Calls that take a name work under Paths::persistentDataPath(), while those that take a path use
 * it as given.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Paths.h"

namespace eng::Files {

namespace {
// Reads errno, so it must be called before any close() or unlink() that could overwrite it; the
// error paths below build their Result first for that reason.
Result ioError(const std::string& what, const std::string& path) {
    return {Error::IO, what + " '" + path + "': " + std::strerror(errno)};
}

void journal(const std::string& step) {
    // Steps are recorded only when a SyncJournal exists; otherwise this does nothing.
    if (auto* j = Engine::find<SyncJournal>()) j->steps.push_back(step);
}

// A rename is durable only once the folder holding both names is flushed.
Result flushFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent part, so its folder is the working directory.
    const std::string dir = folder.empty() ? "." : folder;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return ioError("Cannot open folder", dir);
    // A file system that cannot flush folders (EINVAL) offers nothing more to wait for.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        Result r = ioError("Cannot flush folder", dir);
        ::close(fd);
        return r;
    }
    ::close(fd);
    journal("flush folder " + dir);
    return {};
}

// The recovery copy number of a name: 1 for name.bad, n for name.bad.n, 0 for anything else.
uint64_t recoveryNumber(const std::string& fileName, const std::string& bad) {
    if (fileName == bad) return 1;
    // Requires at least one character after "name.bad.", so std::stoull below is not given empty
    // text.
    if (fileName.size() <= bad.size() + 1 || fileName.compare(0, bad.size() + 1, bad + ".") != 0) return 0;
    const std::string digits = fileName.substr(bad.size() + 1);
    // At most nine digits keeps the number far from overflow. Names such as "save.bad.old" yield 0
    // and are therefore neither counted nor deleted as copies.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoull(digits);
}
} // namespace

std::string temporaryName(const std::string& name) { return name + ".tmp"; }

std::string pathOf(const std::string& name) { return Paths::persistentDataPath() + "/" + name; }

bool exists(const std::string& name) {
    std::error_code ec;
    // With the error code overload, a failed lookup reads as false instead of throwing.
    return std::filesystem::exists(pathOf(name), ec);
}

Result readPath(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {Error::NotFound, "Could not find file '" + path + "'."};
        return ioError("Cannot open", path);
    }
    struct stat st {};
    // The size is only a hint for reserving. The loop reads until end of file, so a failed fstat
    // or a changing size does no harm.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Bytes read before the failure stay in out, so callers must go by the Result.
            Result r = ioError("Cannot read", path);
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return {};
}

Result writePathAtomic(const std::string& path, const void* data, size_t size) {
    // Being in the same folder keeps the temporary file on the target's file system, which
    // rename() needs.
    const std::string tmp = temporaryName(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ioError("Cannot create", tmp);
    const auto* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Result r = ioError("Cannot write", tmp);
            ::close(fd);
            ::unlink(tmp.c_str());
            return r;
        }
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped: 10
        // bytes with 4 written leaves 6.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The content must be on disk before the rename, or a crash could leave the final name on
    // incomplete data.
    if (::fsync(fd) != 0) {
        Result r = ioError("Cannot flush", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return r;
    }
    ::close(fd);
    journal("flush " + tmp);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Result r = ioError("Cannot replace", path);
        ::unlink(tmp.c_str());
        return r;
    }
    journal("rename " + tmp + " -> " + path);
    // An error from here means the new content is already in place, but its rename may not survive
    // a crash.
    return flushFolderOf(path);
}

Result readAll(const std::string& name, std::vector<uint8_t>& out) { return readPath(pathOf(name), out); }

Result writeAll(const std::string& name, const std::vector<uint8_t>& bytes) {
    return writePathAtomic(pathOf(name), bytes.data(), bytes.size());
}

Result writeAll(const std::string& name, const std::string& text) {
    return writePathAtomic(pathOf(name), text.data(), text.size());
}

Result moveAside(const std::string& name, std::string* keptAs) {
    namespace fs = std::filesystem;
    const std::string from = pathOf(name);
    const std::string bad = name + ".bad";
    std::vector<std::pair<uint64_t, std::string>> copies;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Paths::persistentDataPath(), ec)) {
        const std::string file = entry.path().filename().string();
        if (const uint64_t n = recoveryNumber(file, bad)) copies.emplace_back(n, file);
    }
    // Pairs sort by number, so 10 comes after 9 and the last is the newest. With "save.bad" and
    // "save.bad.4" present, the next is "save.bad.5"; gaps are not refilled.
    std::sort(copies.begin(), copies.end());
    const uint64_t next = copies.empty() ? 1 : copies.back().first + 1;
    const std::string toName = next == 1 ? bad : bad + "." + std::to_string(next);
    const std::string to = pathOf(toName);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        if (errno == ENOENT) return {Error::NotFound, "Could not find file '" + from + "'."};
        return ioError("Cannot move aside", from);
    }
    journal("rename " + from + " -> " + to);
    // Set as soon as the rename succeeds, so the caller has the name even if the folder flush then
    // fails.
    if (keptAs) *keptAs = toName;
    // The new copy counts too: drop the oldest until at most the limit is left.
    const size_t excess = copies.size() + 1 > static_cast<size_t>(kMaxRecoveryCopies)
                              ? copies.size() + 1 - static_cast<size_t>(kMaxRecoveryCopies)
                              : 0;
    // The list runs from oldest to newest and doesn't hold the copy just made, so that one is
    // kept. If the limit were 3 with 3 copies listed, excess would be 1 and the lowest number
    // would go. A failed deletion is ignored.
    for (size_t i = 0; i < excess; ++i) ::unlink(pathOf(copies[i].second).c_str());
    return flushFolderOf(from);
}

Result remove(const std::string& name) {
    const std::string p = pathOf(name);
    if (::unlink(p.c_str()) != 0) {
        // A missing file gets its own error code, so callers can tell it from a real failure to
        // delete.
        if (errno == ENOENT) return {Error::NotFound, "Could not find file '" + p + "'."};
        return ioError("Cannot delete", p);
    }
    return {};
}

} // namespace eng::Files

#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/Paths.h"

namespace eng::Files {

namespace {
Result ioError(const std::string& what, const std::string& path) {
    return {Error::IO, what + " '" + path + "': " + std::strerror(errno)};
}
} // namespace

std::string pathOf(const std::string& name) { return Paths::persistentDataPath() + "/" + name; }

bool exists(const std::string& name) {
    std::error_code ec;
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
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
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
    const std::string tmp = path + ".tmp";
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
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        Result r = ioError("Cannot flush", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return r;
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Result r = ioError("Cannot replace", path);
        ::unlink(tmp.c_str());
        return r;
    }
    return {};
}

Result readAll(const std::string& name, std::vector<uint8_t>& out) { return readPath(pathOf(name), out); }

Result writeAll(const std::string& name, const std::vector<uint8_t>& bytes) {
    return writePathAtomic(pathOf(name), bytes.data(), bytes.size());
}

Result writeAll(const std::string& name, const std::string& text) {
    return writePathAtomic(pathOf(name), text.data(), text.size());
}

Result moveAside(const std::string& name) {
    const std::string from = pathOf(name);
    const std::string to = from + ".bad";
    if (::rename(from.c_str(), to.c_str()) != 0) {
        if (errno == ENOENT) return {Error::NotFound, "Could not find file '" + from + "'."};
        return ioError("Cannot move aside", from);
    }
    return {};
}

Result remove(const std::string& name) {
    const std::string p = pathOf(name);
    if (::unlink(p.c_str()) != 0) {
        if (errno == ENOENT) return {Error::NotFound, "Could not find file '" + p + "'."};
        return ioError("Cannot delete", p);
    }
    return {};
}

} // namespace eng::Files

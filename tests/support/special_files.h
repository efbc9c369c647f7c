// Things other than a regular file, made under a file's name: what a hostile
// folder may hold where the program expects one of its files.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace polar::testing {

enum class Special {
    Fifo,
    Socket,
    Directory,
    LinkToDevZero,
    LinkToFifo,
};

inline const char* nameOf(Special kind) {
    switch (kind) {
        case Special::Fifo: return "FIFO";
        case Special::Socket: return "socket";
        case Special::Directory: return "directory";
        case Special::LinkToDevZero: return "link to /dev/zero";
        case Special::LinkToFifo: return "link to a FIFO";
    }
    return "?";
}

// Makes `kind` under `path`; false when the system refuses.
inline bool makeSpecial(Special kind, const std::filesystem::path& path) {
    std::error_code error;
    switch (kind) {
        case Special::Fifo: return ::mkfifo(path.c_str(), 0666) == 0;
        case Special::Directory: return std::filesystem::create_directory(path, error);
        case Special::LinkToDevZero:
            std::filesystem::create_symlink("/dev/zero", path, error);
            return !error;
        case Special::LinkToFifo: {
            const std::filesystem::path fifo = path.string() + ".fifo-target";
            if (::mkfifo(fifo.c_str(), 0666) != 0) return false;
            std::filesystem::create_symlink(fifo, path, error);
            return !error;
        }
        case Special::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string text = path.string();
            if (text.size() >= sizeof(address.sun_path)) return false;
            std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0) return false;
            // The socket file stays after the descriptor is closed.
            const bool bound =
                ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
            ::close(fd);
            return bound;
        }
    }
    return false;
}

}  // namespace polar::testing

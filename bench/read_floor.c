/* The read floor of the batch modes: opens each file named, reads it and
 * closes it, and does nothing else; the least any batch mode must do. One
 * read takes the whole of a polar file of a few dozen bytes. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    static char buffer[64 * 1024];
    long total = 0;
    for (int i = 1; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) total += got;
        close(fd);
    }
    return total > 0 ? 0 : 1;
}

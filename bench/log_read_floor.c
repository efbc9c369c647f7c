/* The read floor of --log-polar: opens each file named, reads it to its end
 * and closes it, and does nothing else; the least the mode must do. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    static char buffer[256 * 1024];
    long total = 0;
    for (int i = 1; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        ssize_t got;
        while ((got = read(fd, buffer, sizeof buffer)) > 0) total += got;
        close(fd);
    }
    return total > 0 ? 0 : 1;
}

/*
 * Takes the second number of /proc/self/statm, a count of pages, and converts it to KiB.
 */
#include "tests/support/resident_memory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace testsupport {

long ResidentKib()
{
    int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char text[128];
    // One byte is kept back for the terminator that sscanf needs.
    ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) return -1;
    text[n] = 0;
    long size = 0;
    long resident = 0;
    if (std::sscanf(text, "%ld %ld", &size, &resident) != 2) return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace testsupport

// Replaces one file in the folder given, for a record of the system calls
// that replacing makes.
#include <cstdio>

#include "core/file_access.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replace_probe FOLDER\n");
        return 2;
    }
    const auto failure = polar::replaceFile(argv[1], "tabtext.dat", "60 70 80\r\n");
    if (failure)
        std::fprintf(stderr, "%s: %s\n", failure->fileName.c_str(), failure->reason.c_str());
    return failure ? 1 : 0;
}

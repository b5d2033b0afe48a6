// Writes the sample cardset: 57 JPEG pictures of 176 x 260 in a "PCDVP" file.
#include "CardsetWriters.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_cardset OUT.dvp\n");
        return 2;
    }
    if (!writers::writeFile(argv[1], writers::samplePcDvpJpeg(176, 260, 95, 57))) {
        std::fprintf(stderr, "make_sample_cardset: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

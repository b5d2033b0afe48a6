// Writes the seed corpus of the cardset fuzz targets: small files of every kind.
#include "CardsetWriters.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_corpus FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    struct Seed {
        const char *name;
        writers::Bytes bytes;
    };
    const Seed seeds[] = {
        {"pc-palettised.dova", writers::samplePc(false, 5)},
        {"pc-direct.dova", writers::samplePc(true, 5)},
        {"amiga-ham8.dova", writers::sampleAmiga(8, true, 6)},
        {"amiga-ham6.dova", writers::sampleAmiga(6, true, 5)},
        {"amiga-depth4.dova", writers::sampleAmiga(4, false, 5)},
        {"amiga-depth10.dova", writers::sampleAmiga(10, false, 4)},
        {"pcdvp-jpeg.dvp", writers::samplePcDvpJpeg(22, 32, 80, 6)},
        {"pcdvp-bmp24.dvp", writers::samplePcDvpBmp(8, 12, 24, 6)},
        {"pcdvp-bmp8.dvp", writers::samplePcDvpBmp(8, 12, 8, 6)},
        {"pcdvp-bmp32.dvp", writers::samplePcDvpBmp(8, 12, 32, 6)},
        {"wiz.deck", writers::sampleWiz(16, 24)},
    };
    for (const Seed &seed : seeds)
        if (!writers::writeFile((folder / seed.name).string(), seed.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", seed.name);
            return 1;
        }
    return 0;
}

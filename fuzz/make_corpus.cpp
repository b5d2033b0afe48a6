// Writes the seed corpus of the fuzz targets: small cardset files of every kind, a few wave files,
// saved games, playlists, statistics, pictures and the editor's projects.
#include "CardsetWriters.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A small PCM wave file with a ramp of samples; `extensible` writes the long fmt chunk.
writers::Bytes sampleWave(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t frames, bool extensible)
{
    const uint16_t block = uint16_t(channels * (bits / 8));
    const uint32_t dataSize = frames * block;
    const uint32_t fmtSize = extensible ? 40 : 16;
    writers::Bytes wave;
    auto tag = [&](const char *id) { wave.insert(wave.end(), id, id + 4); };
    tag("RIFF");
    writers::appendU32le(wave, 4 + (8 + fmtSize) + (8 + dataSize + (dataSize & 1)));
    tag("WAVE");
    tag("fmt ");
    writers::appendU32le(wave, fmtSize);
    writers::appendU16le(wave, extensible ? 0xFFFE : 1);
    writers::appendU16le(wave, channels);
    writers::appendU32le(wave, rate);
    writers::appendU32le(wave, rate * block);
    writers::appendU16le(wave, block);
    writers::appendU16le(wave, bits);
    if (extensible) {
        writers::appendU16le(wave, 22);
        writers::appendU16le(wave, bits);
        writers::appendU32le(wave, 0);
        const uint8_t pcm[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        wave.insert(wave.end(), pcm, pcm + 16);
    }
    tag("data");
    writers::appendU32le(wave, dataSize);
    for (uint32_t i = 0; i < dataSize; ++i)
        wave.push_back(uint8_t(i * 7));
    if (dataSize & 1)
        wave.push_back(0);
    return wave;
}

// An editor's project of Small cards: the BMP entries of a Small cardset, each after its length
// word, under the project's magic, then 57 path lines.
writers::Bytes sampleProject()
{
    writers::Bytes cardset = writers::samplePcDvpBmp(88, 130, 24, 57);
    const uint32_t entry = 14 + 40 + 88 * 3 * 130;
    writers::Bytes project(cardset.begin(), cardset.begin() + 1104);
    std::memcpy(project.data(), "DVPPRJ\0\0", 8);
    std::memset(project.data() + 8, 0, 4); // every entry with its length word
    for (int i = 0; i < 57; ++i) {
        writers::appendU32le(project, entry);
        const auto from = cardset.begin() + 1104 + static_cast<std::ptrdiff_t>(i) * entry;
        project.insert(project.end(), from, from + entry);
    }
    for (int i = 0; i < 57; ++i) {
        const std::string line = i % 7 == 0 ? "\r\n" : "/pictures/card" + std::to_string(i) + ".jpg\r\n";
        project.insert(project.end(), line.begin(), line.end());
    }
    return project;
}

writers::Bytes text(const char *value) { return writers::Bytes(value, value + std::strlen(value)); }

} // namespace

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
    // One red pixel: a colour table of two, and the codes clear, colour 0, end.
    const char dot[] = "GIF87a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                       "\x02\x02\x44\x01\x00;";
    const writers::Bytes gif(dot, dot + sizeof dot - 1);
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
        // Whole cardsets of 57 small pictures, as cardsetfile's reader takes them.
        {"pcdvp-jpeg-57.dvp", writers::samplePcDvpJpeg(8, 12, 80, 57)},
        {"pcdvp-bmp24-57.dvp", writers::samplePcDvpBmp(4, 6, 24, 57)},
        {"wiz.deck", writers::sampleWiz(16, 24)},
        // The editor's card sizes, for its project reader: a project, and cardsets to import.
        {"project-88.dvpprj", sampleProject()},
        {"pcdvp-bmp24-88x130.dvp", writers::samplePcDvpBmp(88, 130, 24, 57)},
        {"pcdvp-jpeg-176x260.dvp", writers::samplePcDvpJpeg(176, 260, 60, 57)},
        {"mono8.wav", sampleWave(1, 8000, 8, 33, false)},
        {"stereo16.wav", sampleWave(2, 22050, 16, 20, false)},
        {"stereo24-extensible.wav", sampleWave(2, 48000, 24, 10, true)},
        {"saved-klondike.ini", text("[Rows]\r\nRow1=[1,3,-1],[2,0,0]\r\nRow2=\r\nRow8=[13,1,-1],[12,2,0],[5,0,0]\r\n")},
        {"saved-cr.ini", text("[other]\rkey=v\r[ROWS]\rrow3=[4,1,1]\rRow13=[9,3,0],[10,2,-1]\r")},
        {"playlist-crlf.ini", text("/home/player/Music/one.mp3\r\n/home/player/Music/two words.mp3\r\n")},
        {"playlist-mixed.ini", text("\r\n/m/caf\xc3\xa9.mp3\r/m/\xe9t\xe9.mp3\n\n\r\nrelative/song.mp3")},
        {"statistics.ini", text("[KLONDIKE-A]\r\nPlayed=12\r\nWon=5\r\nStreak=2\r\nLongestStreak=3\r\nFastestWin=184\r\n"
                                "BestScore=\r\n[GOLF]\r\nPlayed=1\r\nWon=0\r\nStreak=0\r\nLongestStreak=0\r\nFastestWin=\r\n"
                                "BestScore=\r\n[Totals]\r\nVegas=-104\r\nUnfinished=GOLF\r\n")},
        {"statistics-edited.ini", text("; mine\n[spider-b]\nplayed= 4\nWon=9\nStreak=-1\nFastestWin=x\n[SPIDER-B]\n[Chess]\n"
                                       "[Totals]\nVegas=99999999999\nUnfinished=FREECEL\nPla")},
        {"picture-photo.jpg", writers::encodeJpeg(writers::cardPicture(48, 32, 3), 85)},
        {"picture-bmp24.bmp", writers::encodeBmp(writers::cardPicture(9, 7, 1), 24)},
        {"picture-bmp8-topdown.bmp", writers::encodeBmp(writers::cardPicture(6, 5, 2), 8, true)},
        {"picture-bmp32.bmp", writers::encodeBmp(writers::cardPicture(4, 9, 4), 32)},
        // One red pixel: a colour table of two, and the codes clear, colour 0, end.
        {"picture-dot.gif", gif},
    };
    for (const Seed &seed : seeds)
        if (!writers::writeFile((folder / seed.name).string(), seed.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", seed.name);
            return 1;
        }
    return 0;
}

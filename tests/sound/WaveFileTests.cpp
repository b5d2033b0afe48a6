// The wave reader on files built byte by byte: accepted formats, chunk walking, and refusals.
#include "WaveBuilder.h"
#include "WaveFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wavetest;

#include <sys/stat.h>

namespace {

// Each case pairs a fmt body with the channels, rate and bits expected back. Every case carries
// five frames of samples.
TEST(WaveFile, AcceptsPcmFormats)
{
    struct Case {
        const char *what;
        QByteArray fmt;
        int channels, rate, bits;
    };
    const Case cases[] = {
        {"8-bit mono", fmtBody(1, 1, 8000, 8), 1, 8000, 8},
        {"16-bit stereo", fmtBody(1, 2, 44100, 16), 2, 44100, 16},
        {"24-bit stereo", fmtBody(1, 2, 48000, 24), 2, 48000, 24},
        {"32-bit mono", fmtBody(1, 1, 96000, 32), 1, 96000, 32},
        {"eight channels", fmtBody(1, 8, 22050, 16), 8, 22050, 16},
        {"lowest rate", fmtBody(1, 1, 1, 8), 1, 1, 8},
        {"highest rate", fmtBody(1, 2, 384000, 16), 2, 384000, 16},
        {"extensible 24 in 24", extensibleBody(2, 48000, 24, 24), 2, 48000, 24},
        {"extensible 20 in 24", extensibleBody(6, 48000, 24, 20), 6, 48000, 24},
        {"fmt with cbSize 0 (18 bytes)", fmtBody(1, 1, 11025, 16) + QByteArray(2, '\0'), 1, 11025, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Five whole frames, e.g. 24-bit stereo is 5 × 2 × 3 = 30 bytes. So frameCount must come
        // to 5.
        const QByteArray samples = ramp(5 * c.channels * (c.bits / 8));
        const auto sound = ReadWaveFile(riff({{"fmt ", c.fmt}, {"data", samples}}));
        // The result tests true on success and otherwise carries its refusal in Reason.
        ASSERT_TRUE(sound) << sound.Reason().toStdString();
        EXPECT_TRUE(sound.Reason().isEmpty());
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_EQ(sound->sampleRate, c.rate);
        EXPECT_EQ(sound->bitsPerSample, c.bits);
        EXPECT_EQ(sound->samples, samples);
        EXPECT_EQ(sound->frameCount(), 5);
    }
}

TEST(WaveFile, WalksChunks)
{
    const QByteArray fmt = fmtBody(1, 1, 8000, 16);
    const QByteArray data = ramp(6);
    struct Case {
        const char *what;
        QByteArray bytes;
        QByteArray samples;
    };
    // The cases show the walk skips unknown chunks and their pad bytes, stops at the bytes really
    // present, and drops a partial last frame. With 16-bit mono, for example, 7 data bytes yield
    // 6, i.e. 3 frames.
    const Case cases[] = {
        {"odd chunk with its pad byte before fmt and data",
         riff({{"LIST", "abc"}, {"fmt ", fmt}, {"junk", "12345"}, {"data", data}}), data},
        {"trailing chunk and stray bytes after data", riff({{"fmt ", fmt}, {"data", data}, {"cue ", "xy"}}) + "zz",
         data},
        {"RIFF size beyond the end", riff({{"fmt ", fmt}, {"data", data}}, 0xFFFFFFFFu), data},
        {"second fmt chunk ignored",
         riff({{"fmt ", fmt}, {"fmt ", fmtBody(1, 2, 44100, 8)}, {"data", data}}), data},
        {"trailing partial frame dropped", riff({{"fmt ", fmt}, {"data", ramp(7)}}), ramp(6)},
        {"empty data chunk", riff({{"fmt ", fmt}, {"data", QByteArray()}}), QByteArray()},
        {"odd data chunk without pad at the very end",
         riff({{"fmt ", fmtBody(1, 1, 8000, 8)}, {"data", ramp(3), {}, false}}), ramp(3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto sound = ReadWaveFile(c.bytes);
        ASSERT_TRUE(sound) << sound.Reason().toStdString();
        EXPECT_EQ(sound->samples, c.samples);
    }
}

TEST(WaveFile, RefusesWithReason)
{
    const QByteArray fmt = fmtBody(1, 2, 44100, 16);
    const QByteArray data = ramp(16);
    // A big-endian RIFX form, identical apart from its four-byte tag.
    QByteArray rifx = riff({{"fmt ", fmt}, {"data", data}});
    rifx.replace(0, 4, "RIFX");
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *reason;
    };
    // The explicit blockAlign in the channel and bit cases avoids a block of zero or one. The
    // computed value would be 0 × 2 = 0 for no channels, 1 × (12 / 8) = 1 for 12 bits, and 1 × 0 =
    // 0 for 0 bits. The case with wrong alignment gives 2 where stereo 16-bit needs 4.
    const Case cases[] = {
        {"empty", QByteArray(), "not a RIFF/WAVE"},
        {"text", QByteArray("this is not a sound at all"), "not a RIFF/WAVE"},
        {"big-endian form", rifx, "not a RIFF/WAVE"},
        {"RIFF header only", QByteArray("RIFF\x04\0\0\0WAVE", 12), "no fmt"},
        {"RIFF size below 4", riff({{"fmt ", fmt}, {"data", data}}, 3), "bad RIFF size"},
        {"IEEE float", riff({{"fmt ", fmtBody(3, 2, 44100, 32)}, {"data", data}}), "unsupported format"},
        {"ADPCM", riff({{"fmt ", fmtBody(2, 1, 22050, 4, 256)}, {"data", data}}), "unsupported format"},
        {"extensible float", riff({{"fmt ", extensibleBody(2, 48000, 32, 32, 3)}, {"data", data}}), "subformat"},
        {"extensible without its tail", riff({{"fmt ", fmtBody(0xFFFE, 2, 48000, 16)}, {"data", data}}),
         "too short"},
        {"extensible with more valid bits than the container",
         riff({{"fmt ", extensibleBody(2, 48000, 16, 24)}, {"data", data}}), "valid bits"},
        {"no channels", riff({{"fmt ", fmtBody(1, 0, 44100, 16, 2)}, {"data", data}}), "channels"},
        {"nine channels", riff({{"fmt ", fmtBody(1, 9, 44100, 16)}, {"data", ramp(18)}}), "channels"},
        {"rate 0", riff({{"fmt ", fmtBody(1, 2, 0, 16)}, {"data", data}}), "sample rate"},
        {"rate 384001", riff({{"fmt ", fmtBody(1, 2, 384001, 16)}, {"data", data}}), "sample rate"},
        {"12 bits", riff({{"fmt ", fmtBody(1, 1, 8000, 12, 2)}, {"data", data}}), "bits per sample"},
        {"0 bits", riff({{"fmt ", fmtBody(1, 1, 8000, 0, 1)}, {"data", data}}), "bits per sample"},
        {"block alignment wrong", riff({{"fmt ", fmtBody(1, 2, 44100, 16, 2)}, {"data", data}}), "block alignment"},
        {"fmt chunk of 14 bytes", riff({{"fmt ", fmt.left(14)}, {"data", data}}), "fmt chunk too short"},
        {"data before fmt", riff({{"data", data}, {"fmt ", fmt}}), "before fmt"},
        {"no data", riff({{"fmt ", fmt}, {"LIST", "info"}}), "no data"},
        {"no fmt", riff({{"LIST", "info"}}), "no fmt"},
        {"data cut short", riff({{"fmt ", fmt}, {"data", data, 100}}), "data chunk cut short"},
        {"data size at the top", riff({{"fmt ", fmt}, {"data", data, 0xFFFFFFFFu}}), "data chunk cut short"},
        {"RIFF size ends inside the data", riff({{"fmt ", fmt}, {"data", data}}, 4 + 24 + 8 + 8),
         "data chunk cut short"},
        {"fmt cut short", riff({{"fmt ", fmt, 1000}}), "fmt chunk cut short"},
        {"unknown chunk runs past the end before data", riff({{"fmt ", fmt}, {"LIST", "ab", 0x7FFFFFFF}}),
         "no data"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto sound = ReadWaveFile(c.bytes);
        EXPECT_FALSE(sound);
        // Each reason is matched by substring, so wording around the key phrase may differ.
        EXPECT_TRUE(sound.Reason().contains(QLatin1String(c.reason))) << sound.Reason().toStdString();
        // The player's message names what is wrong after saying what the file is not.
        EXPECT_TRUE(sound.Reason().startsWith(QLatin1String("not a wave file: "))) << sound.Reason().toStdString();
    }
}

// Every prefix of a valid file is refused: the data chunk is last, so each cut ends inside some chunk.
TEST(WaveFile, EveryTruncationIsRefused)
{
    // A LIST chunk with its pad byte, a 40-byte extensible fmt body and 12 data bytes. That makes
    // 92 bytes in all, so prefixes of 0 to 91 bytes are tried.
    const QByteArray whole = riff({{"LIST", "abc"}, {"fmt ", extensibleBody(2, 8000, 16, 16)}, {"data", ramp(12)}});
    ASSERT_TRUE(ReadWaveFile(whole));
    for (qsizetype size = 0; size < whole.size(); ++size) {
        // A copy of exactly `size` bytes, so that a read past the end is caught by the sanitizer.
        const QByteArray prefix(whole.constData(), size);
        EXPECT_FALSE(ReadWaveFile(prefix)) << "prefix of " << size << " bytes";
    }
}

TEST(WaveFile, ReadsFromDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Ten frames of 16-bit stereo make 10 × 2 × 2 = 40 sample bytes, hence ramp(40) below.
    const QByteArray bytes = pcmWave(2, 22050, 16, 10);
    const QString good = dir.filePath("good.wav");
    ASSERT_TRUE(writeFile(good, bytes));
    const auto sound = ReadWaveFile(good);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, ramp(40));
    EXPECT_EQ(sound->sampleRate, 22050);

    const QString cut = dir.filePath("cut.wav");
    // Dropping the last byte leaves the data chunk one byte short of its declared size.
    ASSERT_TRUE(writeFile(cut, bytes.left(bytes.size() - 1)));
    const QString text = dir.filePath("notes.wav");
    ASSERT_TRUE(writeFile(text, "a shopping list"));
    const QString pipe = dir.filePath("pipe.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        QString path;
        const char *reason;
    };
    // Reasons are compared whole here. Refusals about the file itself carry no "not a wave file: "
    // prefix, while refusals about its contents do.
    const Case cases[] = {
        {cut, "not a wave file: data chunk cut short"},
        {text, "not a wave file: not a RIFF/WAVE form"},
        {dir.filePath("missing.wav"), "no such file"},
        {dir.path(), "is a folder, not a file"},
        {pipe, "is a pipe (FIFO), not a file"}, // refused at once: opening it would wait for a writer
        {QString(), "no file name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const auto sound = ReadWaveFile(c.path);
        EXPECT_FALSE(sound);
        EXPECT_FALSE(sound.Reason().isEmpty());
        EXPECT_EQ(sound.Reason(), c.reason);
    }
}

} // namespace

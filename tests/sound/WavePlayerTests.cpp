// The wave player: refusals, headless playing, and the bytes an audio output is given.
#include "WaveBuilder.h"
#include "WavePlayer.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wavetest;

namespace {

TEST(WavePlayer, RefusesWhatItCannotDecode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath("notes.wav");
    ASSERT_TRUE(writeFile(text, "not a wave file"));
    const QByteArray wave = pcmWave(1, 8000, 16, 100);
    const QString cut = dir.filePath("cut.wav");
    ASSERT_TRUE(writeFile(cut, wave.left(wave.size() - 10)));
    const QString adpcm = dir.filePath("adpcm.wav");
    ASSERT_TRUE(writeFile(adpcm, riff({{"fmt ", fmtBody(2, 1, 22050, 4, 256)}, {"data", ramp(256)}})));

    for (const QString &path : {dir.filePath("missing.wav"), text, cut, adpcm, dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(PlayWaveFile(path));
    }
}

// Plays through a real output where there is one, and then returns only after the whole sound (not as
// soon as the output has taken the data); a headless machine has none and answers at once. Either way
// the call ends well within the sound's length plus the player's grace time.
TEST(WavePlayer, PlaysShortSoundsAndReturns)
{
    const bool output = !QMediaDevices::defaultAudioOutput().isNull();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *name;
        QByteArray bytes;
        qint64 ms;
    };
    const Case cases[] = {
        {"mono16.wav", pcmWave(1, 8000, 16, 1600), 200},
        {"stereo8.wav", pcmWave(2, 11025, 8, 1103), 100},
        {"stereo24.wav", pcmWave(2, 48000, 24, 4800), 100},
        {"empty.wav", pcmWave(1, 8000, 16, 0), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(writeFile(path, c.bytes));
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(PlayWaveFile(path));
        EXPECT_LT(clock.elapsed(), c.ms + 2500);
        if (output) {
            EXPECT_GE(clock.elapsed(), c.ms - 20);
        }
    }
}

TEST(WavePlayer, PlaybackFormatAndBytes)
{
    struct Case {
        int bits;
        QByteArray samples;
        QAudioFormat::SampleFormat format;
        QByteArray pcm;
    };
    const Case cases[] = {
        {8, QByteArray("\x00\x80\xff\x01", 4), QAudioFormat::UInt8, QByteArray("\x00\x80\xff\x01", 4)},
        {16, QByteArray("\x01\x02\xfe\xff", 4), QAudioFormat::Int16, QByteArray("\x01\x02\xfe\xff", 4)},
        // 24-bit samples go to the top three bytes of a 32-bit sample, little-endian.
        {24, QByteArray("\x01\x02\x03\xff\xff\x7f", 6), QAudioFormat::Int32,
         QByteArray("\x00\x01\x02\x03\x00\xff\xff\x7f", 8)},
        {32, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8), QAudioFormat::Int32,
         QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bits);
        const WaveSound sound{2, 22050, c.bits, c.samples};
        const WavePlayback playback = PlaybackOf(sound);
        EXPECT_EQ(playback.format.sampleFormat(), c.format);
        EXPECT_EQ(playback.format.channelCount(), 2);
        EXPECT_EQ(playback.format.sampleRate(), 22050);
        EXPECT_EQ(playback.pcm, c.pcm);
        EXPECT_EQ(playback.pcm.size() / playback.format.bytesPerFrame(), sound.frameCount());
    }
}

} // namespace

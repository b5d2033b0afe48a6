// The error and win sounds and the win picture.
#include "Sounds.h"
#include "TableSupport.h"

#include <QDir>
#include <QFile>

using namespace tablino;
using namespace tabletest;

namespace {

// A short 8-bit mono wave file.
QByteArray WaveBytes()
{
    // 800 samples of 0x80, the midpoint of unsigned 8-bit PCM, make a tenth of a second of silence
    // at 8000 samples per second.
    QByteArray samples(800, char(0x80));
    QByteArray bytes;
    // Both helpers append little-endian, as RIFF stores numbers; u32(836) appends 0x44, 0x03, 0,
    // 0.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bytes.append(char(v >> (8 * i) & 0xFF)); };
    auto u16 = [&](uint16_t v) { bytes.append(char(v & 0xFF)); bytes.append(char(v >> 8)); };
    bytes.append("RIFF");
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
    // chunk header make 36, plus 800 samples gives 836.
    u32(36 + samples.size());
    bytes.append("WAVEfmt ");
    // A 16-byte fmt chunk: PCM, one channel, 8000 samples and 8000 bytes per second, one byte per
    // frame, 8 bits per sample.
    u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
    bytes.append("data");
    u32(samples.size());
    bytes.append(samples);
    return bytes;
}

class Sounds : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        // Sound and picture files are looked up in this test's own folder, so each test starts
        // with none of them.
        table_.SourcePath = folder_.path();
    }
    void WriteFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString In(const char *name) const { return QDir(folder_.path()).filePath(QString::fromLatin1(name)); }

    HeadlessWindow window_{QSize(1001, 600)};
};

TEST_F(Sounds, TheErrorSoundFollowsTheSoundSwitch)
{
    table_.Sound = false;
    PlayErrorSound(table_, window_);
    EXPECT_TRUE(window_.PlayedWaves.isEmpty());

    table_.Sound = true;
    PlayErrorSound(table_, window_); // not installed yet
    // The attempt is recorded with its full path even though the file is missing; the failure
    // shows only as a message.
    EXPECT_EQ(window_.PlayedWaves, QStringList{In("tablino_1.wav")});
    EXPECT_EQ(window_.Messages, QStringList{"Error: Can't find wave sound"});

    WriteFile("tablino_1.wav", WaveBytes());
    // Cleared so that the next check sees only what the next call reports; PlayedWaves keeps
    // growing and is not checked again.
    window_.Messages.clear();
    PlayErrorSound(table_, window_);
    EXPECT_TRUE(window_.Messages.isEmpty());

    // A file that starts with RIFF but is no valid wave gives the same message as a missing one.
    WriteFile("tablino_1.wav", "RIFF....not a wave");
    PlayErrorSound(table_, window_);
    EXPECT_EQ(window_.Messages, QStringList{"Error: Can't find wave sound"});
}

TEST_F(Sounds, WinningShowsThePictureInTheMiddleAndPlaysWithSoundOff)
{
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 255));
    // A 400 by 200 picture in a 1001 by 600 window should cover x 300 to 699 and y 200 to 399; the
    // checks below probe two corners and the black pixel just outside three edges.
    ASSERT_TRUE(picture.save(In("einde.jpg"), "JPEG", 95));
    WriteFile("tablino_2.wav", WaveBytes());
    window_.BackBuffer().fill(Qt::black);
    // Sound is switched off, yet the win sound must still play.
    table_.Sound = false;

    CelebrateWin(table_, window_);
    // x = Nearest(500.5 - 200): 300.5 rounds to the even 300; y = 300 - 100.
    const QImage &s = window_.BackBuffer();
    // JPEG is lossy, so white is checked as a red value above 240 rather than exactly.
    EXPECT_GT(qRed(s.pixel(300, 200)), 240);
    EXPECT_GT(qRed(s.pixel(699, 399)), 240);
    EXPECT_EQ(s.pixel(299, 200), Rgb(0));
    EXPECT_EQ(s.pixel(700, 200), Rgb(0));
    EXPECT_EQ(s.pixel(300, 199), Rgb(0));
    EXPECT_TRUE(window_.Pending().isEmpty()) << "drawn at once";
    EXPECT_EQ(window_.PlayedWaves, QStringList{In("tablino_2.wav")});
    EXPECT_TRUE(window_.Messages.isEmpty());
}

TEST_F(Sounds, AMissingWinPictureStillPlaysTheSound)
{
    window_.BackBuffer().fill(Qt::black);
    CelebrateWin(table_, window_);
    // Neither einde.jpg nor tablino_2.wav was written, so the whole back buffer stays black and
    // only the sound is tried.
    EXPECT_TRUE(RectIs(window_.BackBuffer(), QRect(0, 0, 1001, 600), Rgb(0)));
    EXPECT_EQ(window_.PlayedWaves, QStringList{In("tablino_2.wav")});
    EXPECT_EQ(window_.Messages, QStringList{"Error: Can't find wave sound"});
}

} // namespace

// The game's sounds through the sound module: loaded from the build, playing a real wave file, and
// what happens without the module.
#include "SoundPlayer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace tablino;

namespace {

// A mono 16-bit wave file of `frames` silent frames at 8000 Hz.
QByteArray Wave(quint32 frames)
{
    QByteArray bytes;
    auto u32 = [&](quint32 v) { bytes.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&](quint16 v) { bytes.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 2); };
    bytes.append("RIFF");
    u32(36 + frames * 2);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    bytes.append("data");
    u32(frames * 2);
    bytes.append(QByteArray(int(frames * 2), '\0'));
    return bytes;
}

QString Write(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

TEST(Sounds, PlayThroughTheModuleAndRefuseWhatIsNoWaveWithOrWithoutIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString sound = Write(folder, "click.wav", Wave(400)); // 50 ms
    const QString text = Write(folder, "notes.wav", "not a sound");

    for (const bool withModule : {true, false}) {
        SCOPED_TRACE(withModule ? "with the module" : "without it");
        EXPECT_EQ(LoadSoundModule(withModule ? QStringLiteral(TABLINO_SOUND_MODULE_FILE)
                                             : folder.filePath("missing.so")),
                  withModule);
        EXPECT_TRUE(PlaySound(sound));
        EXPECT_FALSE(PlaySound(text));
        EXPECT_FALSE(PlaySound(folder.filePath("gone.wav")));
    }
}

} // namespace

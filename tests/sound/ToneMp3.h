// Short MP3 songs for the music tests, made at test time: a sine tone by sox, encoded by lame (both
// installed by scripts/deps.sh).
#pragma once

#include <QDir>
#include <QMediaFormat>
#include <QProcess>
#include <QString>

namespace mp3test {

// Runs `program` to its end; the reason when it failed.
inline QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return program + " could not be started (scripts/deps.sh installs it)";
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + " failed: " + QString::fromLocal8Bit(process.readAll());
    return QString();
}

// Writes `name` (an MP3 file) into `folder`: `seconds` of a tone of `hz`. Empty, or the reason why not.
inline QString MakeToneMp3(const QString &folder, const QString &name, double seconds, int hz)
{
    const QDir dir(folder);
    const QString wave = dir.filePath(name + ".wav");
    QString failed = Run("sox", {"-n", "-r", "44100", "-c", "1", "-b", "16", wave, "synth", QString::number(seconds),
                                 "sine", QString::number(hz)});
    if (failed.isEmpty())
        failed = Run("lame", {"--quiet", wave, dir.filePath(name)});
    QFile::remove(wave);
    return failed;
}

// Whether Qt Multimedia has a decoder for MP3 on this machine (GStreamer's MP3 plugins).
inline bool MachineDecodesMp3()
{
    return QMediaFormat().supportedAudioCodecs(QMediaFormat::Decode).contains(QMediaFormat::AudioCodec::MP3);
}

inline const char *kNoMp3Decoder = "this machine cannot decode MP3: Qt Multimedia lists no MP3 decoder "
                                   "(scripts/deps.sh installs GStreamer's plugins for it)";

} // namespace mp3test

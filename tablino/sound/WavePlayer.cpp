#include "WavePlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

// The longest we wait beyond a sound's own length before giving up on the output.
constexpr qint64 kGraceMs = 2000;
// How often the output's progress is looked at once all data has been handed to it.
constexpr int kDrainPollMs = 10;
// Outputs count what they have played in their own rounding; a millisecond short counts as done.
constexpr qint64 kDrainSlackUs = 1000;

QAudioFormat::SampleFormat sampleFormatFor(int bitsPerSample)
{
    switch (bitsPerSample) {
    case 8:
        return QAudioFormat::UInt8;
    case 16:
        return QAudioFormat::Int16;
    case 24:
    case 32:
        return QAudioFormat::Int32;
    default:
        return QAudioFormat::Unknown;
    }
}

} // namespace

WavePlayback PlaybackOf(const WaveSound &sound)
{
    WavePlayback playback;
    playback.format.setChannelCount(sound.channels);
    playback.format.setSampleRate(sound.sampleRate);
    playback.format.setSampleFormat(sampleFormatFor(sound.bitsPerSample));
    if (sound.bitsPerSample != 24) {
        playback.pcm = sound.samples;
        return playback;
    }
    const qsizetype samples = sound.samples.size() / 3;
    playback.pcm.resize(samples * 4);
    const char *in = sound.samples.constData();
    char *out = playback.pcm.data();
    for (qsizetype i = 0; i < samples; ++i, in += 3, out += 4) {
        out[0] = 0;
        out[1] = in[0];
        out[2] = in[1];
        out[3] = in[2];
    }
    return playback;
}

bool PlayWaveFile(const QString &path)
{
    const common::Result<WaveSound> sound = ReadWaveFile(path);
    if (!sound)
        return false;
    if (sound->samples.isEmpty() || !QCoreApplication::instance())
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return true;

    // Declared in this order so that the sink, which may still report a state while it is destroyed,
    // goes first, before the timers, the loop and the data it reads.
    bool ended = false;
    QEventLoop loop;
    const auto finish = [&] {
        ended = true;
        loop.quit();
    };
    QElapsedTimer clock;
    QTimer drain;
    QTimer safety;
    WavePlayback playback = PlaybackOf(*sound);
    QBuffer source(&playback.pcm);
    source.open(QIODevice::ReadOnly);
    QAudioSink sink(device, playback.format);

    // The sink turns idle once it has taken all the data, while the output still holds the sound's
    // last part; stopping it then would cut that off. So from then on we watch how much has been
    // played, and end when all of it has. Some outputs' clocks run ahead in bursts, so the sound's
    // own length must also have passed since the start.
    const qint64 soundUs = sound->frameCount() * 1000000 / sound->sampleRate;
    drain.setInterval(kDrainPollMs);
    QObject::connect(&drain, &QTimer::timeout, &loop, [&] {
        const bool played = sink.processedUSecs() + kDrainSlackUs >= soundUs;
        const bool lasted = clock.nsecsElapsed() / 1000 + kDrainSlackUs >= soundUs;
        if (played && lasted)
            finish();
    });
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::StoppedState)
            finish();
        else if (state == QAudio::IdleState && !drain.isActive())
            drain.start();
    });
    // However the output behaves, the call ends a little after the sound's own length.
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &loop, finish);

    clock.start();
    sink.start(&source);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState)
        return true; // the output would not take the sound: play nothing
    safety.start(int(std::min<qint64>(sound->durationMs() + kGraceMs, INT_MAX)));
    if (sink.state() == QAudio::IdleState && !drain.isActive())
        drain.start();
    if (!ended)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    drain.stop();
    sink.stop();
    return true;
}

// Synchronous playback of wave sounds.
#pragma once

#include "WaveFile.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

// What an audio sink is given for a decoded sound: its format and the sample bytes in that format.
// 24-bit samples, which audio outputs do not take, are widened to 32 bits (the low byte zero).
struct WavePlayback {
    QAudioFormat format;
    QByteArray pcm;
};
WavePlayback PlaybackOf(const WaveSound &sound);

// Plays a wave file and returns when it has ended; the user cannot act meanwhile (a local event loop
// that excludes user input events). No other sound stands in for it. False when the file is missing
// or is not a wave file we can decode. A machine without any audio output, or whose output refuses the
// sound, plays silently and answers true; so does a program without an application object.
bool PlayWaveFile(const QString &path);

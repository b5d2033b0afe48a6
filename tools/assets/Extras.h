// The pictures and sounds that go with the deck: the win picture, the program's icon, the error
// click and the win tune.
#pragma once

#include "Drawing.h"

#include <QByteArray>
#include <QImage>

namespace assets {

QImage winPicture(const Fonts &fonts); // 400 x 200
QImage iconPicture(const Fonts &fonts); // 64 x 64, transparent around the cards

constexpr int kSampleRate = 22050;
// Whole RIFF/WAVE files, 16-bit mono PCM at kSampleRate.
QByteArray errorSound(); // a soft click, 80 ms
QByteArray winSound();   // a rising arpeggio and a chord, 1.2 s

} // namespace assets

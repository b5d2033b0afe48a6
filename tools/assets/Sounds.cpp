// Sounds made from sine waves under envelopes: quick attack, exponential decay, a short release
// so that no note ends with a click.
#include "Extras.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assets {
namespace {

struct Note {
    double start, length; // seconds
    double frequency;     // Hz
    double loudness;      // peak, before mixing
    double decay;         // seconds for the envelope to fall to 1/e
};

std::vector<double> render(const std::vector<Note> &notes, double seconds)
{
    std::vector<double> mix(static_cast<size_t>(seconds * kSampleRate), 0.0);
    for (const Note &n : notes) {
        const size_t from = static_cast<size_t>(n.start * kSampleRate);
        const size_t count = static_cast<size_t>(n.length * kSampleRate);
        for (size_t i = 0; i < count && from + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double attack = std::min(1.0, t / 0.006);
            const double release = std::min(1.0, (n.length - t) / 0.02);
            const double envelope = attack * release * std::exp(-t / n.decay);
            const double phase = 2 * std::numbers::pi * n.frequency * t;
            // A little of the second and third harmonics gives a soft bell-like tone.
            const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
            mix[from + i] += n.loudness * envelope * tone;
        }
    }
    return mix;
}

void putU16(QByteArray &b, uint16_t v)
{
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>(v >> 8));
}
void putU32(QByteArray &b, uint32_t v)
{
    putU16(b, static_cast<uint16_t>(v & 0xFFFF));
    putU16(b, static_cast<uint16_t>(v >> 16));
}

// Scaled so that the loudest sample reaches `peak` of full scale.
QByteArray waveFile(const std::vector<double> &mix, double peak)
{
    double loudest = 0;
    for (double s : mix)
        loudest = std::max(loudest, std::abs(s));
    const double gain = loudest > 0 ? peak / loudest : 0;
    const uint32_t dataBytes = static_cast<uint32_t>(mix.size() * 2);
    QByteArray wave;
    wave.append("RIFF");
    putU32(wave, 36 + dataBytes);
    wave.append("WAVE");
    wave.append("fmt ");
    putU32(wave, 16);
    putU16(wave, 1); // PCM
    putU16(wave, 1); // mono
    putU32(wave, kSampleRate);
    putU32(wave, kSampleRate * 2); // bytes a second
    putU16(wave, 2);               // bytes a frame
    putU16(wave, 16);
    wave.append("data");
    putU32(wave, dataBytes);
    for (double s : mix)
        putU16(wave, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s * gain, -1.0, 1.0) * 32767))));
    return wave;
}

} // namespace

QByteArray errorSound()
{
    // Two low partials that die away quickly: a muted wooden "tock".
    return waveFile(render({{0.0, 0.08, 330, 1.0, 0.018}, {0.0, 0.08, 495, 0.5, 0.012}}, 0.08), 0.45);
}

QByteArray winSound()
{
    // C major, rising: C5 E5 G5 C6, then a ringing C6-E6-G6 chord.
    const double c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.50, e6 = 1318.51, g6 = 1567.98;
    std::vector<Note> notes{{0.00, 0.22, c5, 1.0, 0.12}, {0.13, 0.22, e5, 1.0, 0.12},
                            {0.26, 0.22, g5, 1.0, 0.12}, {0.39, 0.30, c6, 1.0, 0.16},
                            {0.60, 0.60, c6, 0.9, 0.30}, {0.60, 0.60, e6, 0.6, 0.28},
                            {0.60, 0.60, g6, 0.45, 0.26}};
    return waveFile(render(notes, 1.2), 0.6);
}

} // namespace assets

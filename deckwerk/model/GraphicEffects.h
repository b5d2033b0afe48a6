// TGraphicEffects: a small convolution of a picture with one of thirteen kernel presets, keeping the
// picture it was made from for undo. The editor sharpens with preset 4; the others are kept for
// whatever may want them.
//
// Calling order of a sharpen: construct from the card's picture, SetPreset(4), Apply, CopyResultTo.
// Apply may be called again; each call works on the previous result.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>

namespace deckwerk {

// The editor's sharpen.
constexpr int32_t kSharpenPreset = 4;
constexpr int32_t kPresetCount = 13;

class TGraphicEffects {
public:
    // Backup, Result and Source become copies of `picture` (8-bit blue, green and red, kept as RGB32;
    // an alpha channel is dropped). The kernel starts all 0 and the divisor 0, as no preset.
    explicit TGraphicEffects(const QImage &picture);

    // Loads preset n (0..12) into Kernel and Divisor; any other n leaves both as they are. A 3 x 3
    // preset fills the centre of the 5 x 5 kernel and clears its outer ring.
    void SetPreset(int32_t n);

    // Convolves Result with Kernel: each pixel of Result becomes the weighted sum of the pixels of
    // Source (a copy of Result taken first) in a 5 x 5 window when any weight of the kernel's outer
    // ring is not 0, else in a 3 x 3 window. A window pixel outside the picture counts as the centre
    // pixel itself. Each channel's sum is divided by Divisor (0 is taken as 1, and Divisor becomes 1)
    // truncating toward zero, and limited to 0..255. The sums are exact whatever the weights.
    void Apply();

    // The target becomes a copy of Result or Backup, at its size.
    void CopyResultTo(QImage &target) const;
    void CopyBackupTo(QImage &target) const;

    const QImage &Backup() const { return backup_; }
    const QImage &Result() const { return result_; }
    const QImage &Source() const { return source_; }

    // The weights of the 5 x 5 window row by row, top row first; entry 12 is the centre.
    std::array<int32_t, 25> Kernel{};
    int32_t Divisor = 0;

private:
    QImage backup_;
    QImage result_;
    QImage source_;
};

} // namespace deckwerk

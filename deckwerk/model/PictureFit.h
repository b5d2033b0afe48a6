// Fitting a picture to cards, without any slot: the sizes and offsets of the cut, worked out in
// floating point and rounded half to even (2.5 gives 2, 3.5 gives 4), and the pictures made from them.
//
// A picture of w0 x h0 is fitted to a target of tw x th (one card's picture, or two to four side by
// side). A picture at least as wide as the target's proportions is "wide", else "tall". Of the same
// proportions it is simply resampled to the target. Otherwise, in crop mode it is resampled to the
// target's height (wide) or width (tall) and the excess is cut off, at the start, the end or evenly
// on both sides; without crop mode it is resampled to fit wholly inside and centred on white.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace deckwerk {

// The five radio buttons of the "OpenToCard" cross. Left and Right act only on a wide picture's
// excess, Top and Bottom only on a tall one's; every other pairing centres.
enum class Alignment { Top, Left, Centre, Right, Bottom };

// How a picture is fitted into slots.
struct FitOptions {
    // 1..4 cards side by side ("Normal", "2 cards", "3 cards", "4 cards").
    int32_t PieceCount = 1;
    // Cut off the excess (true) or fit wholly inside on white (false).
    bool Crop = true;
    Alignment Align = Alignment::Centre;
    // Sharpen the first slot filled afterwards, as the "Sharpen" button does.
    bool Sharpen = false;
};

// Nearest integer, halves to the even neighbour.
int32_t RoundHalfEven(double value);

// The picture fitted to `target` as above: a new RGB32 picture of exactly that size, white where the
// picture does not reach. A null or empty picture gives all white. Only the pixels kept are ever
// resampled, so a picture of extreme proportions costs no more than the target.
QImage FitPicture(const QImage &picture, QSize target, bool crop, Alignment align);

// The shown picture's size at `percent`: each side trunc(side x percent / 100), at least 1.
QSize ScaledSize(QSize picture, int32_t percent);

// "Scale to Max Visible": round(visibleHeight / pictureHeight x 100), limited to 10..100.
int32_t MaxVisiblePercent(int32_t visibleHeight, int32_t pictureHeight);

// The cut of a selection whose outline has the edges left, top, right, bottom (right and bottom
// exclusive, left < right, top < bottom): the inside of the outline, (left + 1, top + 1) to
// (right - 1, bottom - 1), stretched by nearest neighbour onto (right - left) x (bottom - top) of which
// the first (right - left - 1) x (bottom - top - 1) are kept. Pixels beyond the picture are white.
// Null when the inside holds no pixel (an outline less than 3 pixels wide or high).
QImage CutInsideOutline(const QImage &shown, const QRect &edges);

} // namespace deckwerk

// Drawing on the card strip: plain fills, 1-pixel outlines and 1:1 copies on RGB32 pictures. Every
// operation is clipped to the target, so a rectangle partly outside it draws only the part inside.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace deckwerk {

// The colours the strip is drawn in.
inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlue = 0xFF0000FF;
inline constexpr QRgb kMarkRed = 0xFFFF0000;

void FillRect(QImage &target, const QRect &rect, QRgb colour);

// The outline of `rect`: its first and last columns and rows.
void DrawOutline(QImage &target, const QRect &rect, QRgb colour);

// `picture` 1:1 with its top-left corner at `at`, cut to `clip` (and to the target).
void DrawPicture(QImage &target, const QImage &picture, QPoint at, const QRect &clip);

} // namespace deckwerk

// Colours of the table are 0x00BBGGRR values (red in the low byte); pictures hold 0x00RRGGBB pixels.
#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace tablino {

using TColor = uint32_t;

inline QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
                  static_cast<int>(color >> 16 & 0xFF));
}

inline QRgb ToPixel(TColor color) { return ToQColor(color).rgb(); }

inline TColor FromPixel(QRgb pixel)
{
    return static_cast<TColor>(qRed(pixel)) | static_cast<TColor>(qGreen(pixel)) << 8 |
           static_cast<TColor>(qBlue(pixel)) << 16;
}

// Derived colours are made by plain integer addition on the whole value, so a channel above 0xEF
// carries into the next one; whatever carries out of blue is dropped.
inline TColor AddColor(TColor color, TColor addend) { return (color + addend) & 0x00FFFFFF; }

} // namespace tablino

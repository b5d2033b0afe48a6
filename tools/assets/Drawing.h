// What the pictures of the game's own assets share: suit symbols as paths, text as paths fitted to
// a box, the deck's colours.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace assets {

enum class Suit { Clubs, Diamonds, Hearts, Spades }; // the sheet columns 0..3

inline const QColor kRed(0xC0, 0x10, 0x2A);
inline const QColor kBlack(0x14, 0x14, 0x18);
inline const QColor kTable(0x10, 0x40, 0x80); // the game's table colour, outside the rounded corners

inline bool isRed(Suit suit) { return suit == Suit::Diamonds || suit == Suit::Hearts; }
inline QColor suitColour(Suit suit) { return isRed(suit) ? kRed : kBlack; }

// The suit symbol filling a box of 1 x 1 centred on the origin (y grows downwards).
QPainterPath suitPath(Suit suit);

// `path` scaled to `height` (keeping its aspect ratio) and centred on `centre`.
QPainterPath placed(const QPainterPath &path, QPointF centre, double height);

// The families of the fonts loaded at start ("DejaVu Sans", "DejaVu Serif").
struct Fonts {
    QString sans, serif;
};
// Loads the bold faces from the font package; answers false and a reason when a file is missing.
bool loadFonts(Fonts &fonts, QString &error);

// `text` as a path whose capitals fill `box` from its top to its bottom (a descender, as the tail of a
// Q, reaches below), narrowed (never widened) to the box's width, centred across it.
QPainterPath fittedText(const QString &family, const QString &text, const QRectF &box);

// `text` as a path whose ink, tails included, fills `box` from its top to its bottom (so a J or a Q
// stays inside it), narrowed (never widened) to the box's width, centred across it.
QPainterPath inkFittedText(const QString &family, const QString &text, const QRectF &box);

} // namespace assets

// The game's own deck, drawn by code: 176 x 260 cards, faces with corner indices, classic pip
// layouts and framed court cards, a lattice back, and four foundation placeholders.
#pragma once

#include "Drawing.h"

#include <QImage>

#include <vector>

namespace assets {

constexpr int kCardWidth = 176;
constexpr int kCardHeight = 260;

QImage faceCard(int rank /*1..13*/, Suit suit, const Fonts &fonts);
QImage backCard();
QImage placeholderCard(Suit suit);

// The 57 cardset pictures: 0 the back, 1..52 the faces in sheet order (rank by rank; columns
// clubs, diamonds, hearts, spades), 53..56 the placeholders of the same four suits.
std::vector<QImage> deckPictures(const Fonts &fonts);

} // namespace assets

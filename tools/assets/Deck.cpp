#include "Deck.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>

#include <array>

namespace assets {
namespace {

constexpr double kW = kCardWidth, kH = kCardHeight;
constexpr double kRadius = 10;
const QColor kEdge(0x30, 0x30, 0x38);
const QColor kGold(0xD9, 0xA4, 0x1E);

// A white card with a thin dark edge; outside its rounded corners the table colour, so that every
// card has the same top-left corner pixels.
QImage blankCard()
{
    QImage image(kCardWidth, kCardHeight, QImage::Format_RGB32);
    image.fill(kTable);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kEdge, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.75, 0.75, kW - 1.5, kH - 1.5), kRadius, kRadius);
    return image;
}

void setUp(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
}

// Draws `draw` twice: as it is, and turned half round about the card's centre.
template <typename Draw> void bothEnds(QPainter &p, Draw draw)
{
    draw();
    p.save();
    p.translate(kW / 2, kH / 2);
    p.rotate(180);
    p.translate(-kW / 2, -kH / 2);
    draw();
    p.restore();
}

QString rankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

// The corner index: the rank with the small suit beside it, both within the strip that a card
// covered in a fanned column keeps in sight (11 % of the card's height, 28 pixels here; at sizes
// down to 88 pixels high, the layout's rounding down takes up to 3 of these off). Rank and suit span
// y 4..24, so the index stays whole at every size of the game, clear of the rounded corner and the
// edge. It starts right of x = 8: the sheet is coded as JPEG in blocks of 8 x 8, and the top-left
// block, whose corner pixel the game reads, must come out the same on every picture. The rank's box
// is wide enough for a narrowed "10", and the tails of the J and the Q stay in it; the suit stands at
// the same place on every card. The same index turned round sits in the bottom-right corner.
constexpr double kIndexTop = 4, kIndexHeight = 20;
constexpr QRectF kRankBox(9, kIndexTop, 25, kIndexHeight);
constexpr QPointF kIndexSuit(46, kIndexTop + kIndexHeight / 2);

void drawIndices(QPainter &p, int rank, Suit suit, const Fonts &fonts)
{
    const QPainterPath rankPath = inkFittedText(fonts.sans, rankText(rank), kRankBox);
    const QPainterPath pip = placed(suitPath(suit), kIndexSuit, kIndexHeight);
    p.setBrush(suitColour(suit));
    bothEnds(p, [&] {
        p.drawPath(rankPath);
        p.drawPath(pip);
    });
}

// A pip at (x, y); those below the middle stand on their heads, as printed.
void drawPip(QPainter &p, Suit suit, double x, double y, double height)
{
    p.save();
    p.translate(x, y);
    if (y > kH / 2 + 1)
        p.rotate(180);
    p.setBrush(suitColour(suit));
    p.drawPath(placed(suitPath(suit), QPointF(0, 0), height));
    p.restore();
}

// The classic layouts: three columns, pips on rows between the top and the bottom row (t = 0..1).
void drawPips(QPainter &p, int rank, Suit suit)
{
    constexpr double left = 58, centre = kW / 2, right = kW - 58;
    constexpr double top = 48, bottom = kH - 48;
    struct Spot {
        double x, t;
    };
    std::vector<Spot> spots;
    auto pair = [&](double t) {
        spots.push_back({left, t});
        spots.push_back({right, t});
    };
    switch (rank) {
    case 2: spots = {{centre, 0}, {centre, 1}}; break;
    case 3: spots = {{centre, 0}, {centre, 0.5}, {centre, 1}}; break;
    case 4: pair(0); pair(1); break;
    case 5: pair(0); pair(1); spots.push_back({centre, 0.5}); break;
    case 6: pair(0); pair(0.5); pair(1); break;
    case 7: pair(0); pair(0.5); pair(1); spots.push_back({centre, 0.25}); break;
    case 8: pair(0); pair(0.5); pair(1); spots.push_back({centre, 0.25}); spots.push_back({centre, 0.75}); break;
    case 9: pair(0); pair(1.0 / 3); pair(2.0 / 3); pair(1); spots.push_back({centre, 0.5}); break;
    case 10:
        pair(0); pair(1.0 / 3); pair(2.0 / 3); pair(1);
        spots.push_back({centre, 1.0 / 6});
        spots.push_back({centre, 5.0 / 6});
        break;
    default: break;
    }
    for (const Spot &s : spots)
        drawPip(p, suit, s.x, top + s.t * (bottom - top), 34);
}

void drawAce(QPainter &p, Suit suit)
{
    const QPointF middle(kW / 2, kH / 2);
    if (suit == Suit::Spades) {
        // The deck's signature card: a larger spade in a fine double ring.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold, 2.5));
        p.drawEllipse(middle, 66, 66);
        p.setPen(QPen(kBlack, 1));
        p.drawEllipse(middle, 61, 61);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        p.drawPath(placed(suitPath(suit), middle, 92));
        return;
    }
    p.setBrush(suitColour(suit));
    p.drawPath(placed(suitPath(suit), middle, 96));
}

// Ornaments above the court letter, in a box centred on x and spanning y from `top`, 26 high.
void drawCrown(QPainter &p, double x, double top)
{
    QPolygonF crown;
    crown << QPointF(x - 26, top + 26) << QPointF(x - 28, top + 4) << QPointF(x - 14, top + 15)
          << QPointF(x, top) << QPointF(x + 14, top + 15) << QPointF(x + 28, top + 4)
          << QPointF(x + 26, top + 26);
    p.setPen(QPen(kEdge, 1.2));
    p.setBrush(kGold);
    p.drawPolygon(crown);
    p.drawRect(QRectF(x - 26, top + 22, 52, 5));
    p.setBrush(kRed);
    for (const QPointF tip : {QPointF(x - 28, top + 4), QPointF(x, top), QPointF(x + 28, top + 4)})
        p.drawEllipse(tip, 3.2, 3.2);
    p.setPen(Qt::NoPen);
}

void drawTiara(QPainter &p, double x, double top)
{
    p.setPen(QPen(kEdge, 1.2));
    p.setBrush(kGold);
    QPainterPath band;
    band.moveTo(x - 28, top + 26);
    band.quadTo(x, top + 2, x + 28, top + 26);
    band.quadTo(x, top + 12, x - 28, top + 26);
    p.drawPath(band);
    const QColor pearl(0xFA, 0xF4, 0xE6);
    p.setBrush(pearl);
    for (int i = -2; i <= 2; ++i) {
        const double px = x + i * 11.5;
        const double py = top + 12 + 0.012 * (px - x) * (px - x) * 1.2 - (i == 0 ? 6 : 0);
        p.drawEllipse(QPointF(px, py), i == 0 ? 5 : 3.6, i == 0 ? 5 : 3.6);
    }
    p.setPen(Qt::NoPen);
}

void drawPlume(QPainter &p, double x, double top)
{
    // A cap with a feather.
    p.setPen(QPen(kEdge, 1.2));
    p.setBrush(QColor(0x2B, 0x5F, 0xA8));
    QPainterPath cap;
    cap.moveTo(x - 26, top + 26);
    cap.quadTo(x - 22, top + 8, x, top + 8);
    cap.quadTo(x + 22, top + 8, x + 26, top + 26);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setBrush(kGold);
    QPainterPath feather;
    feather.moveTo(x + 6, top + 12);
    feather.cubicTo(x + 14, top - 4, x + 30, top - 2, x + 34, top + 4);
    feather.cubicTo(x + 26, top + 4, x + 16, top + 8, x + 6, top + 12);
    p.drawPath(feather);
    p.drawRect(QRectF(x - 26, top + 22, 52, 5));
    p.setPen(Qt::NoPen);
}

void drawCourt(QPainter &p, int rank, Suit suit, const Fonts &fonts)
{
    const QRectF frame(38, 32, kW - 76, kH - 64); // below the index strip
    const QColor tint = rank == 13 ? QColor(0xF7, 0xEA, 0xC4) : rank == 12 ? QColor(0xF9, 0xE2, 0xE7)
                                                                            : QColor(0xE2, 0xEB, 0xF7);
    const QColor ink = suitColour(suit);

    // Tinted panel, a diagonal sheen, a double frame in the suit's colour.
    p.setBrush(tint);
    p.drawRoundedRect(frame, 4, 4);
    p.save();
    p.setClipRect(frame);
    QColor sheen = Qt::white;
    sheen.setAlpha(90);
    p.setPen(QPen(sheen, 3));
    for (double d = -kH; d < kW + kH; d += 11)
        p.drawLine(QPointF(d, frame.top()), QPointF(d - frame.height(), frame.bottom()));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2));
    p.drawRoundedRect(frame, 4, 4);
    p.setPen(QPen(ink, 0.9));
    p.drawRoundedRect(frame.adjusted(4, 4, -4, -4), 2, 2);
    p.setPen(Qt::NoPen);

    const double x = kW / 2;
    // Each end: the ornament at the top, then the letter with a large pip beside it.
    const QPainterPath letter = fittedText(fonts.serif, rankText(rank), QRectF(48, 73, 38, 38));
    const QPainterPath pip = placed(suitPath(suit), QPointF(109, 92), 31);
    bothEnds(p, [&] {
        switch (rank) {
        case 13: drawCrown(p, x, 42); break;
        case 12: drawTiara(p, x, 42); break;
        default: drawPlume(p, x, 42); break;
        }
        p.setBrush(ink);
        p.drawPath(letter);
        p.drawPath(pip);
        // Corner flourishes inside the frame.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1.2));
        const QRectF inner = frame.adjusted(4, 4, -4, -4);
        p.drawArc(QRectF(inner.left() - 9, inner.top() - 9, 18, 18), 270 * 16, 90 * 16);
        p.drawArc(QRectF(inner.right() - 9, inner.top() - 9, 18, 18), 180 * 16, 90 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(inner.left() + 11, inner.top() + 11), 1.8, 1.8);
        p.drawEllipse(QPointF(inner.right() - 11, inner.top() + 11), 1.8, 1.8);
    });

    // The divide between the two ends: a line with a small diamond.
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(frame.left() + 8, kH / 2), QPointF(frame.right() - 8, kH / 2));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawPath(placed(suitPath(Suit::Diamonds), QPointF(x, kH / 2), 12));
}

} // namespace

QImage faceCard(int rank, Suit suit, const Fonts &fonts)
{
    QImage image = blankCard();
    QPainter p(&image);
    setUp(p);
    if (rank == 1)
        drawAce(p, suit);
    else if (rank <= 10)
        drawPips(p, rank, suit);
    else
        drawCourt(p, rank, suit, fonts);
    drawIndices(p, rank, suit, fonts);
    return image;
}

QImage backCard()
{
    QImage image = blankCard();
    QPainter p(&image);
    setUp(p);
    const QColor deep(0x1C, 0x3F, 0x8C), line(0x5C, 0x86, 0xD0), light(0xD6, 0xE4, 0xFF);
    const QRectF field(9, 9, kW - 18, kH - 18);
    p.setBrush(deep);
    p.drawRoundedRect(field, 6, 6);

    // A lattice of diagonals with a dot where they cross.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(field, 6, 6);
    p.setClipPath(clip);
    constexpr double step = 14;
    p.setPen(QPen(line, 1.6));
    for (double d = -kH; d < kW + kH; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
        p.drawLine(QPointF(d, 0), QPointF(d - kH, kH));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    const QPointF middle(kW / 2, kH / 2);
    for (double y = middle.y() - 20 * step; y < kH; y += step / 2)
        for (double x = middle.x() - 20 * step; x < kW; x += step) {
            const int row = static_cast<int>((y - middle.y()) / (step / 2) + 100);
            p.drawEllipse(QPointF(x + (row % 2 ? step / 2 : 0), y), 1.5, 1.5);
        }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(light, 1.2));
    p.drawRoundedRect(field.adjusted(4, 4, -4, -4), 4, 4);

    // A medallion with the four suits.
    p.setPen(QPen(light, 2));
    p.setBrush(deep);
    p.drawEllipse(middle, 38, 50);
    p.setPen(QPen(kGold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(middle, 33, 45);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    const std::array<std::pair<Suit, QPointF>, 4> suits{{{Suit::Spades, {0, -22}},
                                                         {Suit::Hearts, {22, 0}},
                                                         {Suit::Clubs, {0, 22}},
                                                         {Suit::Diamonds, {-22, 0}}}};
    for (const auto &[suit, offset] : suits)
        p.drawPath(placed(suitPath(suit), middle + offset, 18));
    return image;
}

QImage placeholderCard(Suit suit)
{
    // The grey stays clear of the corners, which must look like every other card's.
    QImage image = blankCard();
    QPainter p(&image);
    setUp(p);
    p.setBrush(QColor(0xF2, 0xF2, 0xF0));
    p.drawRoundedRect(QRectF(8, 8, kW - 16, kH - 16), 6, 6);
    QColor ink = suitColour(suit);
    ink.setAlpha(150);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xB8, 0xB8, 0xBC), 1.2, Qt::DashLine));
    p.drawRoundedRect(QRectF(10, 10, kW - 20, kH - 20), 6, 6);
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(placed(suitPath(suit), QPointF(kW / 2, kH / 2), 84));
    return image;
}

std::vector<QImage> deckPictures(const Fonts &fonts)
{
    constexpr std::array<Suit, 4> columns{Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
    std::vector<QImage> pictures;
    pictures.push_back(backCard());
    for (int k = 0; k < 52; ++k)
        pictures.push_back(faceCard(k / 4 + 1, columns[k % 4], fonts));
    for (Suit suit : columns)
        pictures.push_back(placeholderCard(suit));
    return pictures;
}

} // namespace assets

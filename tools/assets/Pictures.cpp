// The win picture and the icon.
#include "Deck.h"
#include "Extras.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>

namespace assets {
namespace {

// A fixed sequence of pseudo-random numbers, the same on every machine.
class Sequence {
public:
    // A linear congruential step: multiply by 1664525, add 1013904223, wrap modulo 2^32. The top
    // 24 bits divided by 2^24 give a value in [0, 1) that never reaches 1.
    double next() // 0..1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / double(1u << 24);
    }

private:
    // A fixed seed makes every run draw the same confetti.
    uint32_t state_ = 20240501u;
};

// A card of the deck at `height`, turned by `degrees` about its centre at `centre`.
void drawSmallCard(QPainter &p, const QImage &card, QPointF centre, double height, double degrees)
{
    // The height is truncated to whole pixels, and the width follows the card's aspect ratio.
    const QImage small = card.scaledToHeight(static_cast<int>(height), Qt::SmoothTransformation);
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    QColor shadow = Qt::black;
    shadow.setAlpha(60);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // The shadow is drawn first and offset 3 px right and down, so the card covers all of it
    // except the lower-right edge.
    p.drawRoundedRect(QRectF(-small.width() / 2.0 + 3, -small.height() / 2.0 + 3, small.width(), small.height()), 5, 5);
    // Clip the table colour of the card's corners away.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-small.width() / 2.0, -small.height() / 2.0, small.width(), small.height()), 5, 5);
    // restore undoes this clip together with the translation and rotation, so the next card starts
    // from the painter's earlier state.
    p.setClipPath(shape);
    p.drawImage(QPointF(-small.width() / 2.0, -small.height() / 2.0), small);
    p.restore();
}

} // namespace

QImage winPicture(const Fonts &fonts)
{
    constexpr int W = 400, H = 200;
    QImage image(W, H, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);

    // Warm sunburst.
    QRadialGradient glow(QPointF(W / 2.0, H / 2.0), W * 0.6);
    glow.setColorAt(0, QColor(0xFF, 0xE8, 0x8A));
    glow.setColorAt(1, QColor(0xFF, 0x8C, 0x2E));
    p.fillRect(image.rect(), glow);
    QColor ray = Qt::white;
    ray.setAlpha(45);
    p.setBrush(ray);
    for (int i = 0; i < 24; i += 2) {
        // Only even i are drawn, so 12 of the 24 fifteen-degree wedges are filled; for example, i
        // = 2 spans 30 to 45 degrees. The radius of 500 goes past the farthest corner, which is
        // about 224 from the centre.
        const double a0 = i * 15 * M_PI / 180, a1 = (i + 1) * 15 * M_PI / 180;
        QPolygonF wedge;
        wedge << QPointF(W / 2.0, H / 2.0) << QPointF(W / 2.0 + 500 * std::cos(a0), H / 2.0 + 500 * std::sin(a0))
              << QPointF(W / 2.0 + 500 * std::cos(a1), H / 2.0 + 500 * std::sin(a1));
        p.drawPolygon(wedge);
    }

    // Confetti.
    Sequence random;
    const QColor colours[] = {QColor(0xE6, 0x2E, 0x4D), QColor(0x2E, 0x86, 0xDE), QColor(0x27, 0xAE, 0x60),
                              QColor(0x8E, 0x44, 0xAD), QColor(0xFF, 0xFF, 0xFF), QColor(0xF3, 0x9C, 0x12)};
    for (int i = 0; i < 70; ++i) {
        // Each piece takes four numbers in a fixed order (x, y, angle, colour), so reordering
        // these calls changes every piece after this one.
        const QPointF at(random.next() * W, random.next() * H);
        const double angle = random.next() * 180;
        const QColor c = colours[static_cast<int>(random.next() * 6) % 6];
        p.save();
        p.translate(at);
        p.rotate(angle);
        p.setBrush(c);
        // Every third piece is a round dot and the others are strips 8 x 3.6.
        if (i % 3 == 0)
            p.drawEllipse(QPointF(0, 0), 2.6, 2.6);
        else
            p.drawRect(QRectF(-4, -1.8, 8, 3.6));
        p.restore();
    }

    // Two fans of aces.
    drawSmallCard(p, faceCard(1, Suit::Spades, fonts), QPointF(48, 112), 92, -16);
    drawSmallCard(p, faceCard(1, Suit::Hearts, fonts), QPointF(70, 106), 92, -4);
    // Later cards cover earlier ones, so the heart lies over the spade on the left and the club
    // over the diamond on the right.
    drawSmallCard(p, faceCard(1, Suit::Diamonds, fonts), QPointF(W - 70, 106), 92, 4);
    drawSmallCard(p, faceCard(1, Suit::Clubs, fonts), QPointF(W - 48, 112), 92, 16);

    // The words, with a dark outline and a soft shadow.
    const QPainterPath words = fittedText(fonts.sans, QStringLiteral("You won!"), QRectF(110, 62, 180, 46));
    QColor shadow = Qt::black;
    shadow.setAlpha(70);
    p.setBrush(shadow);
    // The shadow is filled before the outline and the white fill, so both of those cover it.
    p.drawPath(words.translated(3, 3));
    // The 5 px stroke is centred on the outline, and the white fill drawn next hides its inner
    // half, leaving about 2.5 px of dark edge outside the letters.
    p.setPen(QPen(QColor(0x8B, 0x1A, 0x1A), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(words);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(words);
    p.setBrush(QColor(0x6B, 0x24, 0x0C));
    p.drawPath(fittedText(fonts.sans, QStringLiteral("Well played"), QRectF(140, 128, 120, 14)));

    // A frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8B, 0x3A, 0x0C), 4));
    // The 4 px pen is centred on a rectangle inset by 2, so its outer edge meets the image border;
    // the thin light line sits at 7.
    p.drawRect(QRectF(2, 2, W - 4, H - 4));
    p.setPen(QPen(QColor(0xFF, 0xF4, 0xC8), 1.5));
    p.drawRect(QRectF(7, 7, W - 14, H - 14));
    return image;
}

QImage iconPicture(const Fonts &fonts)
{
    // A premultiplied ARGB image filled transparent keeps everything outside the two cards
    // see-through.
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Drawn at icon size rather than shrunk from the deck, so the edges stay crisp.
    auto card = [&](QPointF centre, double degrees, Suit suit) {
        p.save();
        p.translate(centre);
        p.rotate(degrees);
        // The card is 30 x 44 and centred on the origin, so the rotation turns it about its
        // middle.
        const QRectF r(-15, -22, 30, 44);
        QColor shadow = Qt::black;
        shadow.setAlpha(70);
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawRoundedRect(r.translated(1.5, 1.5), 3.5, 3.5);
        p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1.2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 3.5, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(suitColour(suit));
        // The suit is 22 high and placed 2 below the card's centre; the "A" fills a 7 x 8 box near
        // the top-left corner.
        p.drawPath(placed(suitPath(suit), QPointF(0, 2), 22));
        p.drawPath(fittedText(fonts.sans, QStringLiteral("A"), QRectF(-13, -19.5, 7, 8)));
        p.restore();
    };
    card(QPointF(24, 34), -14, Suit::Spades);
    // This card is drawn second, so it lies over the spade.
    card(QPointF(40, 32), 12, Suit::Hearts);
    return image;
}

} // namespace assets

#include "Symbols.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

QString rankText(int rank /*0 = ace .. 12 = king*/)
{
    switch (rank) {
    case 0: return QStringLiteral("A");
    case 10: return QStringLiteral("J");
    case 11: return QStringLiteral("Q");
    case 12: return QStringLiteral("K");
    default: return QString::number(rank + 1);
    }
}

// The white rim kept around the ink, so that a glyph stays readable on a dark or busy photo.
double rimWidth(int cellWidth) { return cellWidth >= 20 ? 1.5 : 1.0; }

// The rank's text with its capitals filling `box` from top to bottom. A descender (the J's hook,
// the Q's tail) is pulled up into the box, and "10" is set with its digits close together so that
// it stays as tall as the single letters in a narrow cell.
QPainterPath rankInBox(const Fonts &fonts, int rank, const QRectF &box)
{
    QPainterPath path;
    const QRectF wide(box.left() - 4 * box.height(), box.top(), box.width() + 8 * box.height(), box.height());
    if (rank == 9) {
        QPainterPath one = fittedText(fonts.sans, QStringLiteral("1"), wide);
        QPainterPath zero = fittedText(fonts.sans, QStringLiteral("0"), wide);
        const double gap = std::max(0.8, box.height() * 0.08);
        const QRectF a = one.boundingRect(), b = zero.boundingRect();
        const double left = box.center().x() - (a.width() + gap + b.width()) / 2;
        path.addPath(one.translated(left - a.left(), 0));
        path.addPath(zero.translated(left + a.width() + gap - b.left(), 0));
    } else {
        path = fittedText(fonts.sans, rankText(rank), wide);
    }
    const QRectF ink = path.boundingRect();
    const double sy = ink.bottom() > box.bottom() ? box.height() / (ink.bottom() - box.top()) : 1.0;
    const double sx = std::min(sy, box.width() / ink.width());
    QTransform t;
    t.translate(box.center().x(), box.top());
    t.scale(sx, sy);
    t.translate(-ink.center().x(), -box.top());
    return t.map(path);
}

// One cell: `draw` paints the ink smoothly on white, and everything farther than the rim from the
// ink is made transparent. The ink's soft edges thus blend into the white rim only, never into the
// transparent colour, and the rim ends in a hard edge.
template <typename Draw> QImage glyph(int width, int height, const QColor &colour, Draw draw)
{
    QImage inked(width, height, QImage::Format_RGB32);
    inked.fill(Qt::white);
    QImage cover(width, height, QImage::Format_ARGB32);
    cover.fill(Qt::transparent);
    for (QImage *image : {&inked, &cover}) {
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(colour);
        p.setBrush(colour);
        draw(p);
    }
    // The rim: every pixel within its width of a pixel that is at least a quarter ink.
    const double rim = rimWidth(width);
    const int reach = static_cast<int>(rim);
    QImage cell(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool kept = qAlpha(cover.pixel(x, y)) > 0;
            for (int dy = -reach; dy <= reach && !kept; ++dy)
                for (int dx = -reach; dx <= reach && !kept; ++dx) {
                    const int u = x + dx, v = y + dy;
                    kept = dx * dx + dy * dy <= rim * rim && u >= 0 && v >= 0 && u < width && v < height &&
                           qAlpha(cover.pixel(u, v)) >= 64;
                }
            cell.setPixel(x, y, kept ? inked.pixel(x, y) : kTransparent.rgb());
        }
    return cell;
}

// In small cells the rank is set from the hinted font, whose strokes sit on whole pixels: the
// largest size whose ink fits `box`, its ink's top on the box's top, centred across it. (The "10",
// too wide, and the J, whose hook hangs below the line, are better drawn as outlines narrowed or
// raised into the box.)
void drawSmallRank(QPainter &p, const Fonts &fonts, int rank, const QRect &box)
{
    const QStringList parts{rankText(rank)};
    for (int size = 3 * box.height(); size > 4; --size) {
        QFont font(fonts.sans);
        font.setBold(true);
        font.setPixelSize(size);
        font.setHintingPreference(QFont::PreferFullHinting);
        const QFontMetrics metrics(font);
        QList<QRect> inks;
        int width = -1, top = 0, bottom = 0;
        for (const QString &part : parts) {
            const QRect ink = metrics.tightBoundingRect(part);
            inks.push_back(ink);
            width += ink.width() + 1;
            top = std::min(top, ink.top());
            bottom = std::max(bottom, ink.bottom());
        }
        if (bottom - top + 1 > box.height() || width > box.width())
            continue;
        p.setFont(font);
        int x = box.left() + (box.width() - width) / 2;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            p.drawText(x - inks[i].left(), box.top() - top, parts[i]);
            x += inks[i].width() + 1;
        }
        return;
    }
}

// Rank index above a small suit, stacked and centred in the cell; whole-pixel heights keep the
// letters' horizontal strokes sharp.
struct IndexLayout {
    int top, cap, gap, pip;
};
IndexLayout indexLayout(int height)
{
    const int cap = static_cast<int>(height * 0.36);
    const int gap = std::max(2, static_cast<int>(std::lround(height * 0.08)));
    const int pip = static_cast<int>(height * 0.38);
    return {(height - cap - gap - pip) / 2, cap, gap, pip};
}

double sideMargin(int width) { return std::ceil(rimWidth(width)) + 1; }

QRectF indexRankBox(int width, int height)
{
    const IndexLayout l = indexLayout(height);
    const double side = sideMargin(width);
    return {side, double(l.top), width - 2 * side, double(l.cap)};
}

QPainterPath indexSuit(Suit suit, int width, int height)
{
    const IndexLayout l = indexLayout(height);
    return placed(suitPath(suit), QPointF(width / 2.0, l.top + l.cap + l.gap + l.pip / 2.0), l.pip);
}

QRectF rankBox(int width, int height)
{
    const int cap = static_cast<int>(std::lround(height * 0.66));
    const double side = sideMargin(width);
    return {side, double((height - cap) / 2), width - 2 * side, double(cap)};
}

QPainterPath suitAlone(Suit suit, int width, int height)
{
    const double size = std::min(width, height) - 2 * (std::ceil(rimWidth(width)) + 1);
    return placed(suitPath(suit), QPointF(width / 2.0, height / 2.0), size);
}

} // namespace

QImage symbolSheet(const SymbolSheet &sheet, const Fonts &fonts)
{
    const int columns = sheet.dual ? 14 : 13;
    const int w = sheet.cellWidth, h = sheet.cellHeight;
    const bool small = w < 20;
    QImage image(columns * w, 4 * h, QImage::Format_RGB32);
    image.fill(kTransparent);
    QPainter p(&image);
    for (int row = 0; row < 4; ++row) {
        const Suit suit = static_cast<Suit>(row);
        for (int column = 0; column < columns; ++column) {
            const QImage cell = glyph(w, h, suitColour(suit), [&](QPainter &q) {
                q.setPen(Qt::NoPen);
                if (sheet.dual && column == 0) {
                    q.drawPath(suitAlone(suit, w, h));
                    return;
                }
                const int rank = sheet.dual ? column - 1 : column;
                const QRectF box = sheet.dual ? rankBox(w, h) : indexRankBox(w, h);
                if (!sheet.dual)
                    q.drawPath(indexSuit(suit, w, h));
                if (small && rank != 9 && rank != 10) {
                    q.setPen(suitColour(suit));
                    drawSmallRank(q, fonts, rank, box.toRect());
                } else {
                    q.drawPath(rankInBox(fonts, rank, box));
                }
            });
            p.drawImage(column * w, row * h, cell);
        }
    }
    return image;
}

const std::vector<SymbolSheet> &symbolSheets()
{
    static const std::vector<SymbolSheet> sheets = {
        {QStringLiteral("black-symbolsbig-176.bmp"), 176, 26, 46, false},
        {QStringLiteral("black-symbolsbig-88.bmp"), 88, 13, 23, false},
        {QStringLiteral("black-symbolscorner-176.bmp"), 176, 34, 34, true},
        {QStringLiteral("black-symbolscorner-88.bmp"), 88, 17, 17, true},
    };
    return sheets;
}

const std::vector<SymbolSet> &symbolSets()
{
    const std::vector<SymbolSheet> &s = symbolSheets();
    // Glyphs keep a few pixels clear of the frame; the bottom-right ones end as far from the
    // card's bottom-right corner as the top-left ones start from its top-left corner. The big
    // index reads rank above suit in both corners.
    static const std::vector<SymbolSet> sets = {
        {QStringLiteral("Corners"), 176, &s[0], {5, -1, 145, -1}, {5, -1, 209, -1}},
        {QStringLiteral("All four corners"), 176, &s[0], {5, 145, 145, 5}, {5, 5, 209, 209}},
        {QStringLiteral("Big corner index"), 176, &s[2], {5, 5, 137, 137}, {41, 5, 221, 185}},
        {QStringLiteral("Corners"), 88, &s[1], {3, -1, 72, -1}, {3, -1, 104, -1}},
        {QStringLiteral("All four corners"), 88, &s[1], {3, 72, 72, 3}, {3, 3, 104, 104}},
        {QStringLiteral("Big corner index"), 88, &s[3], {3, 3, 68, 68}, {21, 3, 110, 92}},
    };
    return sets;
}

QByteArray editorIni()
{
    QString text;
    QTextStream out(&text);
    for (const int width : {176, 88}) {
        out << (width == 176 ? "" : "\n") << "[Menu-" << width << "]\n";
        int k = 0;
        for (const SymbolSet &set : symbolSets())
            if (set.cardWidth == width)
                out << ++k << '=' << set.name << '\n';
    }
    for (const int width : {176, 88}) {
        int k = 0;
        for (const SymbolSet &set : symbolSets()) {
            if (set.cardWidth != width)
                continue;
            const SymbolSheet &sheet = *set.sheet;
            out << "\n[" << ++k << '-' << width << "]\n";
            out << "SymbolWidth=" << sheet.cellWidth << '\n' << "Symbolheight=" << sheet.cellHeight << '\n';
            out << "DualSymbol=" << (sheet.dual ? 1 : 0) << '\n';
            for (int p = 0; p < 4; ++p)
                out << "XOffset" << p + 1 << '=' << set.x[p] << '\n' << "YOffset" << p + 1 << '=' << set.y[p] << '\n';
            if (sheet.file != QStringLiteral("black-symbolsbig-%1.bmp").arg(width))
                out << "SymbolFile=" << sheet.file << '\n';
        }
    }
    out.flush();
    return text.toUtf8();
}

} // namespace assets

namespace assets {

QImage stampedCard(const QImage &picture, const SymbolSet &set, const QImage &sheet, int rank, Suit suit)
{
    const int width = set.cardWidth, height = width == 176 ? 260 : 130;
    QImage card(width, height, QImage::Format_RGB32);
    card.fill(Qt::black);
    {
        QPainter p(&card);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(1, 1, width - 2, height - 2), picture);
    }
    const int w = set.sheet->cellWidth, h = set.sheet->cellHeight, row = static_cast<int>(suit);
    auto stamp = [&](int position, int column) {
        const int x0 = set.x[position], y0 = set.y[position];
        if (x0 < 0 || y0 < 0)
            return;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb pixel = sheet.pixel(column * w + x, row * h + y);
                if ((pixel & 0xFFFFFF) != (kTransparent.rgb() & 0xFFFFFF) && x0 + x < width && y0 + y < height)
                    card.setPixel(x0 + x, y0 + y, pixel);
            }
    };
    if (set.sheet->dual) {
        stamp(0, 0);
        stamp(2, 0);
        stamp(1, rank + 1);
        stamp(3, rank + 1);
    } else {
        for (const int position : {0, 2, 1, 3})
            stamp(position, rank);
    }
    return card;
}

} // namespace assets

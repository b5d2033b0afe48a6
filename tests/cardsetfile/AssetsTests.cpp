// The deck, sounds and pictures that make_assets drew for the game, as the game and the library
// will read them.
#include "DovaDLL.h"
#include "WaveFile.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPoint>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

QString asset(const char *name) { return QDir(QStringLiteral(TABLINO_ASSET_DIR)).filePath(QLatin1String(name)); }

constexpr int W = 176, H = 260;
constexpr int F = H * 11 / 100; // the fan step: the strip of a covered card that stays in sight

// The default cardset loaded once, as the game loads it (mode 1, its table colour).
class Deck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        info_ = DovaLoad(nullptr, asset("olvacards1.dvp").toLocal8Bit().constData(), 0x804010, 1);
        if (info_.Bitmap == 0)
            return;
        DovaBitmapSize(info_.Bitmap, &width_, &height_);
        const uint32_t *p = DovaBitmapPixels(info_.Bitmap);
        pixels_.assign(p, p + static_cast<size_t>(width_) * height_);
        DovaFree(info_.Bitmap);
    }
    void SetUp() override
    {
        ASSERT_NE(info_.Bitmap, 0u) << "olvacards1.dvp does not load";
        ASSERT_EQ(width_, 4 * W);
        ASSERT_EQ(height_, 15 * H);
    }

    // Pixel (x, y) of the cell in `column`, `row`, as 0x00RRGGBB.
    static uint32_t at(int column, int row, int x, int y)
    {
        return pixels_[static_cast<size_t>(row * H + y) * width_ + column * W + x] & 0xFFFFFF;
    }
    static int red(uint32_t p) { return (p >> 16) & 0xFF; }
    static int green(uint32_t p) { return (p >> 8) & 0xFF; }
    static int blue(uint32_t p) { return p & 0xFF; }
    static bool isRedInk(uint32_t p) { return red(p) > 140 && green(p) < 90 && blue(p) < 110; }
    static bool isBlackInk(uint32_t p) { return red(p) < 80 && green(p) < 80 && blue(p) < 80; }
    // The sum of the channel differences of two pixels, 0..765.
    static int distance(uint32_t p, uint32_t q)
    {
        return std::abs(red(p) - red(q)) + std::abs(green(p) - green(q)) + std::abs(blue(p) - blue(q));
    }
    // Face 0..51 of the sheet as an image of W x H.
    static QImage faceImage(int face)
    {
        QImage image(W, H, QImage::Format_RGB32);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                image.setPixel(x, y, 0xFF000000u | at(face % 4, face / 4, x, y));
        return image;
    }

    static SheetInfo info_;
    static int32_t width_, height_;
    static std::vector<uint32_t> pixels_;
};
SheetInfo Deck::info_{};
int32_t Deck::width_ = 0, Deck::height_ = 0;
std::vector<uint32_t> Deck::pixels_;

TEST_F(Deck, LoadsAsA176CardsetOf57Pictures)
{
    EXPECT_EQ(info_.Kind, DOVA_KIND_PCDVP);
    EXPECT_EQ(info_.CardWidth, W);
    EXPECT_EQ(info_.CardHeight, H);
    EXPECT_EQ(info_.CardCount, 57);

    const CardsetInfo about = DovaInfo(asset("olvacards1.dvp").toLocal8Bit().constData());
    EXPECT_STREQ(about.Creator, "DOVA Zizarevavez");
    EXPECT_STREQ(about.Comment, "Tablino's own deck, drawn by code");
    EXPECT_STREQ(about.Category, "Normal");
    EXPECT_STRNE(about.Date, "");
}

// Every face differs clearly from every other one.
TEST_F(Deck, EveryFaceDiffersFromEveryOther)
{
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b) {
            int differing = 0;
            for (int y = 0; y < H; y += 2)
                for (int x = 0; x < W; x += 2) {
                    const uint32_t p = at(a % 4, a / 4, x, y), q = at(b % 4, b / 4, x, y);
                    differing += std::abs(red(p) - red(q)) + std::abs(green(p) - green(q)) +
                                     std::abs(blue(p) - blue(q)) > 90;
                }
            EXPECT_GT(differing, 40) << "faces " << a << " and " << b;
        }
}

// Columns 0 and 3 (clubs, spades) are black, columns 1 and 2 (diamonds, hearts) red: the corner
// index, in the top strip, shows it, at both ends.
TEST_F(Deck, IndicesAreBlackInColumns0And3AndRedInColumns1And2)
{
    for (int face = 0; face < 52; ++face) {
        const int column = face % 4, row = face / 4;
        int redInk = 0, blackInk = 0, redTurned = 0, blackTurned = 0;
        for (int y = 4; y < F; ++y)
            for (int x = 6; x < 64; ++x) {
                redInk += isRedInk(at(column, row, x, y));
                blackInk += isBlackInk(at(column, row, x, y));
                redTurned += isRedInk(at(column, row, W - 1 - x, H - 1 - y));
                blackTurned += isBlackInk(at(column, row, W - 1 - x, H - 1 - y));
            }
        const bool redSuit = column == 1 || column == 2;
        EXPECT_GT(redSuit ? redInk : blackInk, 150) << "face " << face << ", top-left index";
        EXPECT_EQ(redSuit ? blackInk : redInk, 0) << "face " << face << ", top-left index";
        EXPECT_GT(redSuit ? redTurned : blackTurned, 150) << "face " << face << ", bottom-right index";
        EXPECT_EQ(redSuit ? blackTurned : redTurned, 0) << "face " << face << ", bottom-right index";
    }
}

// The cards 2 to 10 show as many separate pips as their rank, between the two index strips.
TEST_F(Deck, SpotCardsShowTheirNumberOfPips)
{
    constexpr int left = 36, right = W - 36;
    for (int face = 4; face < 40; ++face) {
        const int column = face % 4, row = face / 4, rank = row + 1;
        const bool redSuit = column == 1 || column == 2;
        std::vector<char> ink(static_cast<size_t>(W) * H, 0);
        for (int y = F; y < H - F; ++y)
            for (int x = left; x < right; ++x)
                ink[static_cast<size_t>(y) * W + x] =
                    redSuit ? isRedInk(at(column, row, x, y)) : isBlackInk(at(column, row, x, y));
        int blobs = 0;
        std::vector<int> stack;
        for (int start = 0; start < W * H; ++start) {
            if (!ink[start])
                continue;
            int size = 0;
            stack.push_back(start);
            ink[start] = 0;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                ++size;
                const int x = i % W, y = i / W;
                const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto &n : next)
                    if (n[0] >= 0 && n[0] < W && n[1] >= 0 && n[1] < H && ink[n[1] * W + n[0]]) {
                        ink[n[1] * W + n[0]] = 0;
                        stack.push_back(n[1] * W + n[0]);
                    }
            }
            blobs += size > 150; // a pip, not a speck
        }
        EXPECT_EQ(blobs, rank) << "face " << face << " (column " << column << ")";
    }
}

// A card covered in a fanned column shows only its top strip, the fan step F = Trunc(H * 11 / 100)
// high. That strip tells the four suits of every rank apart, clearly (many pixels, not a fringe of
// antialiasing): at the stored size, and with the faces scaled down to sizes the game reaches.
TEST_F(Deck, TopStripTellsTheFourSuitsOfEveryRankApart)
{
    struct Size {
        int width, height, minDiffering;
    };
    // minDiffering: how many pixels of the strip must differ clearly (by more than 150 of 765) between
    // any two suits of a rank. About half of what the closest pair, clubs and spades, which differ in
    // the shape of the small suit only, shows at that size; with only the rank in sight, two suits of
    // one colour differ in no pixel at all.
    for (const Size size : {Size{W, H, 35}, Size{88, 130, 10}, Size{60, 88, 4}}) {
        const int strip = size.height * 11 / 100;
        std::vector<QImage> faces;
        for (int face = 0; face < 52; ++face)
            faces.push_back(faceImage(face).scaled(size.width, size.height, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation));
        for (int rank = 1; rank <= 13; ++rank)
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b) {
                    const QImage &one = faces[(rank - 1) * 4 + a], &other = faces[(rank - 1) * 4 + b];
                    int differing = 0;
                    for (int y = 0; y < strip; ++y)
                        for (int x = 0; x < size.width; ++x)
                            differing += distance(one.pixel(x, y), other.pixel(x, y)) > 150;
                    EXPECT_GE(differing, size.minDiffering)
                        << "rank " << rank << ", columns " << a << " and " << b << " at " << size.width << " x "
                        << size.height << " (strip of " << strip << " rows)";
                }
    }
}

// The index lies whole inside the top strip, and turned round inside the bottom one: a white band
// across the card, from 3 rows above the strip's end (at sizes down to 88 pixels high, the layout's
// rounding down takes up to that much off the strip) to 2 rows below it, parts it from the middle of
// the face, and it keeps clear of the edge and the rounded corners, where every face looks like the
// back.
TEST_F(Deck, IndexLiesWholeInsideTheStrip)
{
    // How far (x, y) lies inside the card's outer outline, a rectangle with corners of radius 10.75.
    auto depth = [](int x, int y) {
        constexpr double radius = 10.75;
        const double qx = std::abs(x + 0.5 - W / 2.0) - (W / 2.0 - radius);
        const double qy = std::abs(y + 0.5 - H / 2.0) - (H / 2.0 - radius);
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0);
        return radius - outside;
    };
    constexpr uint32_t white = 0xFFFFFF;
    constexpr int tolerance = 45; // the JPEG coding's ringing, away from any ink
    for (int face = 0; face < 52; ++face) {
        const int column = face % 4, row = face / 4;
        for (const bool turned : {false, true}) {
            // Counted from the card's corner at this end: top-left, or bottom-right turned round.
            auto pixel = [&](int c, int r, int x, int y) {
                return turned ? at(c, r, W - 1 - x, H - 1 - y) : at(c, r, x, y);
            };
            int inBand = 0, atEdge = 0;
            QPoint firstInBand, firstAtEdge;
            for (int y = F - 3; y < F + 2; ++y)
                for (int x = 4; x < W - 4; ++x)
                    if (distance(pixel(column, row, x, y), white) > tolerance && inBand++ == 0)
                        firstInBand = QPoint(x, y);
            for (int y = 0; y < F; ++y)
                for (int x = 0; x < W; ++x)
                    if (depth(x, y) < 3.5 // the edge line and 2 pixels inside it
                        && distance(pixel(column, row, x, y), pixel(0, 14, x, y)) > tolerance && atEdge++ == 0)
                        firstAtEdge = QPoint(x, y);
            const char *end = turned ? "bottom" : "top";
            EXPECT_EQ(inBand, 0) << "face " << face << ", " << end << " strip: ink in the band below the index, first at ("
                                 << firstInBand.x() << ", " << firstInBand.y() << ") from the corner";
            EXPECT_EQ(atEdge, 0) << "face " << face << ", " << end << " strip: ink at the edge, first at ("
                                 << firstAtEdge.x() << ", " << firstAtEdge.y() << ") from the corner";
        }
    }
}

// The game frames its markers with the colour of a card's top-left pixel: it is the same on every
// picture of the deck.
TEST_F(Deck, TopLeftPixelIsTheSameOnEveryPicture)
{
    const uint32_t corner = at(0, 14, 0, 0); // the back
    for (int face = 0; face < 52; ++face)
        EXPECT_EQ(at(face % 4, face / 4, 0, 0), corner) << "face " << face;
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(at(column, 13, 0, 0), corner) << "placeholder " << column;
}

// The back and the four placeholders are real pictures, not the library's plain cells: the back
// is mostly blue, the placeholders carry their suit's colour in the middle.
TEST_F(Deck, BackAndPlaceholdersArePainted)
{
    int blueish = 0;
    for (int y = 20; y < H - 20; ++y)
        for (int x = 20; x < W - 20; ++x) {
            const uint32_t p = at(0, 14, x, y);
            blueish += blue(p) > red(p) + 40;
        }
    EXPECT_GT(blueish, (W - 40) * (H - 40) / 2);
    for (int column = 0; column < 4; ++column) {
        int reddish = 0, greyish = 0;
        for (int y = H / 2 - 45; y < H / 2 + 45; ++y)
            for (int x = W / 2 - 45; x < W / 2 + 45; ++x) {
                const uint32_t p = at(column, 13, x, y);
                reddish += red(p) > green(p) + 60;
                greyish += red(p) < 190 && std::abs(red(p) - green(p)) < 20;
            }
        const bool redSuit = column == 1 || column == 2;
        EXPECT_GT(redSuit ? reddish : greyish, 200) << "placeholder " << column;
        EXPECT_EQ(redSuit ? greyish : reddish, 0) << "placeholder " << column;
    }
}

// The two sounds decode as 16-bit mono PCM at 22050 Hz, are audible, of the intended length, and
// start and end quietly (no click).
TEST(Sounds, DecodeAsShortQuietEdgedPcm)
{
    struct Expected {
        const char *file;
        qint64 minMs, maxMs;
    };
    for (const Expected &e : {Expected{"tablino_1.wav", 60, 120}, Expected{"tablino_2.wav", 1000, 1500}}) {
        const common::Result<WaveSound> sound = ReadWaveFile(asset(e.file));
        ASSERT_TRUE(sound.Ok()) << e.file << ": " << sound.Reason().toStdString();
        EXPECT_EQ(sound->channels, 1) << e.file;
        EXPECT_EQ(sound->bitsPerSample, 16) << e.file;
        EXPECT_EQ(sound->sampleRate, 22050) << e.file;
        EXPECT_GE(sound->durationMs(), e.minMs) << e.file;
        EXPECT_LE(sound->durationMs(), e.maxMs) << e.file;

        const auto *samples = reinterpret_cast<const int16_t *>(sound->samples.constData());
        const qint64 count = sound->frameCount();
        int peak = 0;
        for (qint64 i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        EXPECT_GT(peak, 8000) << e.file << " is too quiet";
        EXPECT_LT(peak, 32000) << e.file << " clips";
        EXPECT_LT(std::abs(static_cast<int>(samples[0])), 500) << e.file << " starts with a click";
        EXPECT_LT(std::abs(static_cast<int>(samples[count - 1])), 500) << e.file << " ends with a click";
    }
}

TEST(Pictures, WinPictureAndIconRead)
{
    QImageReader win(asset("einde.jpg"));
    EXPECT_EQ(win.format(), QByteArray("jpeg"));
    const QImage picture = win.read();
    ASSERT_FALSE(picture.isNull()) << win.errorString().toStdString();
    EXPECT_EQ(picture.size(), QSize(400, 200));

    QImageReader iconReader(asset("tablino.png"));
    const QImage icon = iconReader.read();
    ASSERT_FALSE(icon.isNull()) << iconReader.errorString().toStdString();
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "transparent around the cards";
    EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 255) << "opaque cards in the middle";
}

} // namespace

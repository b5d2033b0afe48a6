// The card editor's shared folder as make_editor_assets wrote it: deckwerk.ini names symbol sets
// whose sheets exist and whose glyphs land inside the card; the sheets are 24-bit BMPs of distinct,
// cleanly cut glyphs on the transparent colour; the help page finds its pictures.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

QString asset(const QString &name) { return QDir(QStringLiteral(DECKWERK_ASSET_DIR)).filePath(name); }

using Section = std::map<QString, QString>;

// The ini file as plain "[Section]" and "key=value" lines; anything else fails the test.
std::map<QString, Section> readIni()
{
    std::map<QString, Section> sections;
    QFile file(asset(QStringLiteral("deckwerk.ini")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "deckwerk.ini is missing";
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    Section *current = nullptr;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = &sections[line.mid(1, line.size() - 2)];
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        EXPECT_GT(equals, 0) << "not a key=value line: " << line.toStdString();
        EXPECT_NE(current, nullptr) << "key before any section: " << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('"'))) << "quoted value: " << line.toStdString();
        if (equals > 0 && current)
            (*current)[line.left(equals)] = line.mid(equals + 1);
    }
    return sections;
}

// A symbol set as the editor reads it, missing keys taking the editor's defaults.
struct SymbolSet {
    QString section, name;
    int cardWidth = 0, cardHeight = 0;
    int width = 26, height = 46;
    bool dual = false;
    int x[4] = {-1, -1, -1, -1}, y[4] = {-1, -1, -1, -1};
    QString file;

    bool inUse(int p) const { return x[p] >= 0 && y[p] >= 0; }
};

int number(const Section &s, const char *key, int fallback)
{
    const auto it = s.find(QLatin1String(key));
    if (it == s.end())
        return fallback;
    bool ok = false;
    const int value = it->second.toInt(&ok);
    EXPECT_TRUE(ok) << key << " is not a decimal number: " << it->second.toStdString();
    return ok ? value : fallback;
}

std::vector<SymbolSet> menuSets(const std::map<QString, Section> &ini)
{
    std::vector<SymbolSet> sets;
    for (const int width : {176, 88}) {
        const auto menu = ini.find(QStringLiteral("Menu-%1").arg(width));
        if (menu == ini.end()) {
            ADD_FAILURE() << "no section Menu-" << width;
            continue;
        }
        // The editor reads entries 1..(number of entries): they must be exactly those.
        const int count = static_cast<int>(menu->second.size());
        EXPECT_GE(count, 2) << "Menu-" << width;
        for (int k = 1; k <= count; ++k) {
            const auto entry = menu->second.find(QString::number(k));
            if (entry == menu->second.end() || entry->second.trimmed().isEmpty()) {
                ADD_FAILURE() << "Menu-" << width << " has no name for entry " << k;
                continue;
            }
            SymbolSet set;
            set.section = QStringLiteral("%1-%2").arg(k).arg(width);
            set.name = entry->second;
            set.cardWidth = width;
            set.cardHeight = width == 176 ? 260 : 130;
            set.file = QStringLiteral("black-symbolsbig-%1.bmp").arg(width);
            const auto section = ini.find(set.section);
            if (section == ini.end()) {
                ADD_FAILURE() << "no section " << set.section.toStdString() << " for \"" << set.name.toStdString() << '"';
                continue;
            }
            const Section &s = section->second;
            set.width = number(s, "SymbolWidth", 26);
            set.height = number(s, "Symbolheight", 46);
            set.dual = number(s, "DualSymbol", 0) == 1;
            for (int p = 0; p < 4; ++p) {
                set.x[p] = number(s, QStringLiteral("XOffset%1").arg(p + 1).toLatin1().constData(), -1);
                set.y[p] = number(s, QStringLiteral("YOffset%1").arg(p + 1).toLatin1().constData(), -1);
            }
            if (const auto file = s.find(QStringLiteral("SymbolFile")); file != s.end())
                set.file = file->second;
            sets.push_back(set);
        }
    }
    return sets;
}

class SymbolSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        sets_ = menuSets(readIni());
        ASSERT_FALSE(sets_.empty());
    }
    std::vector<SymbolSet> sets_;
};

// Every glyph of every set lands wholly inside the card, none covers another, and each set stamps
// something; the sets of one card size have distinct names.
TEST_F(SymbolSets, PlaceTheirGlyphsInsideTheCardWithoutOverlap)
{
    std::map<int, std::set<QString>> names;
    for (const SymbolSet &set : sets_) {
        SCOPED_TRACE(set.section.toStdString());
        EXPECT_TRUE(names[set.cardWidth].insert(set.name).second) << "name used twice: " << set.name.toStdString();
        EXPECT_GT(set.width, 0);
        EXPECT_GT(set.height, 0);
        std::vector<QRect> placed;
        for (int p = 0; p < 4; ++p) {
            if (!set.inUse(p))
                continue;
            const QRect glyph(set.x[p], set.y[p], set.width, set.height);
            EXPECT_TRUE(QRect(1, 1, set.cardWidth - 2, set.cardHeight - 2).contains(glyph))
                << "position " << p + 1 << " leaves the card's inside";
            for (const QRect &other : placed)
                EXPECT_FALSE(glyph.intersects(other)) << "position " << p + 1 << " covers another one";
            placed.push_back(glyph);
        }
        // The dual layout stamps its suit at 1 and 3 and its rank at 2 and 4: a set needs both kinds.
        if (set.dual)
            EXPECT_TRUE((set.inUse(0) || set.inUse(2)) && (set.inUse(1) || set.inUse(3)));
        else
            EXPECT_FALSE(placed.empty());
    }
}

// The default sheets of both sizes are used by a single-layout set, and every named sheet exists as
// an uncompressed 24-bit Windows BMP of exactly the set's columns and rows of cells.
TEST_F(SymbolSets, NameExisting24BitSheetsOfTheirCellSize)
{
    std::set<QString> files;
    for (const SymbolSet &set : sets_) {
        SCOPED_TRACE(set.section.toStdString());
        if (!set.dual)
            files.insert(set.file);
        QFile file(asset(QStringLiteral("symbols/") + set.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << set.file.toStdString() << " is missing";
        const QByteArray bmp = file.readAll();
        ASSERT_GE(bmp.size(), 54);
        auto u16 = [&](int at) { return uint8_t(bmp[at]) | uint8_t(bmp[at + 1]) << 8; };
        auto u32 = [&](int at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
        EXPECT_EQ(bmp.left(2), QByteArray("BM"));
        EXPECT_EQ(u16(28), 24) << "bits per pixel";
        EXPECT_EQ(u32(30), 0u) << "compression";
        EXPECT_EQ(int(u32(18)), (set.dual ? 14 : 13) * set.width);
        EXPECT_EQ(int(u32(22)), 4 * set.height);
    }
    EXPECT_TRUE(files.count(QStringLiteral("black-symbolsbig-176.bmp")));
    EXPECT_TRUE(files.count(QStringLiteral("black-symbolsbig-88.bmp")));
}

bool isMagenta(QRgb p) { return (p & 0xFFFFFF) == 0xFF00FF; }
bool isBlackInk(QRgb p) { return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80; }
bool isRedInk(QRgb p) { return qRed(p) > 140 && qGreen(p) < 90 && qBlue(p) < 110; }
// A pixel that would show as a pink seam around a stamped glyph: ink or white mixed with the
// transparent colour keeps far more blue than green (red ink mixed with white does not).
bool nearMagenta(QRgb p) { return !isMagenta(p) && qRed(p) > 120 && qBlue(p) > 120 && qBlue(p) - qGreen(p) > 60; }

// Each cell of each sheet: transparent around the glyph (its whole outer ring, so that no ink is
// cut off and no box is stamped), ink of its suit's colour only, no pinkish pixels; and every
// cell differs from every other cell of its sheet (in the dual layout, where the rank glyphs of two
// suits of one colour are alike, from every other cell of its row and the other suits).
TEST_F(SymbolSets, SheetsHoldDistinctCleanGlyphsInTheirSuitsColours)
{
    std::set<QString> seen;
    for (const SymbolSet &set : sets_) {
        if (!seen.insert(set.file).second)
            continue;
        SCOPED_TRACE(set.file.toStdString());
        const QImage sheet = QImage(asset(QStringLiteral("symbols/") + set.file)).convertToFormat(QImage::Format_RGB32);
        const int columns = set.dual ? 14 : 13, w = set.width, h = set.height;
        ASSERT_EQ(sheet.size(), QSize(columns * w, 4 * h));
        std::vector<QImage> cells;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < columns; ++column) {
                SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
                const QImage cell = sheet.copy(column * w, row * h, w, h);
                const bool red = row == 1 || row == 2;
                int magenta = 0, rightInk = 0, wrongInk = 0, pinkish = 0, inkOnEdge = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const QRgb p = cell.pixel(x, y);
                        magenta += isMagenta(p);
                        rightInk += red ? isRedInk(p) : isBlackInk(p);
                        wrongInk += red ? isBlackInk(p) : isRedInk(p);
                        pinkish += nearMagenta(p);
                        if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && !isMagenta(p))
                            ++inkOnEdge;
                    }
                EXPECT_GT(magenta, w * h / 4);
                EXPECT_GT(rightInk, w * h / 40);
                EXPECT_EQ(wrongInk, 0);
                EXPECT_EQ(pinkish, 0);
                EXPECT_EQ(inkOnEdge, 0);
                cells.push_back(cell);
            }
        for (size_t a = 0; a < cells.size(); ++a)
            for (size_t b = a + 1; b < cells.size(); ++b) {
                const bool rankGlyphsOfTwoSuits = set.dual && a % columns != 0 && b % columns != 0 &&
                                                  a / columns != b / columns;
                if (rankGlyphsOfTwoSuits)
                    continue;
                int differing = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        differing += cells[a].pixel(x, y) != cells[b].pixel(x, y);
                EXPECT_GE(differing, 4) << "cells " << a << " and " << b << " look alike";
            }
    }
}

// The help page is there, and every picture or page it links to locally is there beside it.
TEST(EditorHelp, PageAndItsLocalPicturesExist)
{
    QFile page(asset(QStringLiteral("deckwerk.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << "deckwerk.html is missing";
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<title>")));
    const QRegularExpression link(QStringLiteral(R"re((?:src|href)="([^"#:]+)")re"));
    int local = 0;
    for (auto it = link.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        ++local;
        EXPECT_TRUE(QFile::exists(asset(target))) << target.toStdString();
    }
    EXPECT_GT(local, 0) << "the page shows no pictures";
}

} // namespace

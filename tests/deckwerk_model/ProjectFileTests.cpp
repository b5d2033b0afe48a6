// Project files: written byte for byte as laid out (header, BMP entries with their lengths, path
// lines), read back into the slots with the size switch, the texts and the 57-line rule; cardsets
// imported; wrong magic, cut and hostile files refused without harm to what was there.
#include "CardsetSave.h"
#include "FileMessages.h"
#include "FileNames.h"
#include "PictureCodecs.h"
#include "ProgramFolder.h"
#include "ProjectFile.h"
#include "SavedFiles.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace deckwerk {
namespace {

using cardsetfile::CardsetTexts;
using test::FileBytes;
using test::Flat;
using test::U32At;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;

CardsetTexts SampleTexts()
{
    return {QStringLiteral("Zo\u00eb M\u00fcller \u20ac"), QStringLiteral("maker@example.org"),
            QStringLiteral("https://example.org/cards"), QStringLiteral("A deck \u201cfor tests\u201d"),
            QStringLiteral("Glamour"), QStringLiteral("01.05.2024 12:34:56")};
}

bool SamePixels(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The text of a header field up to its first zero byte, and whether the rest of the field is zero.
QByteArray FieldText(const QByteArray &bytes, qsizetype offset, qsizetype size, bool *restZero = nullptr)
{
    const QByteArray field = bytes.mid(offset, size);
    const qsizetype zero = field.indexOf('\0');
    if (restZero != nullptr)
        *restZero = zero >= 0 && field.mid(zero).count('\0') == field.size() - zero;
    return zero < 0 ? field : field.left(zero);
}

class ProjectFiles : public ::testing::Test {
protected:
    QString File(const QString &name) const { return QDir(dir_.path()).filePath(name); }

    test::ProgramFolder folder_;
    QTemporaryDir dir_;
};

// A project of either size: the exact header, 57 BMP entries with their length words, the paths as
// CR LF lines; opened while the other size is in force it switches, and every pixel, path and text
// comes back, so that saving it again gives the same bytes.
TEST_F(ProjectFiles, RoundTripKeepsEveryByteAndSwitchesTheCardSize)
{
    struct Case {
        CardSize size, openIn;
        int32_t width, height;
        uint32_t entryBytes, dataBytes;
    };
    const Case cases[] = {
        {CardSize::Big, CardSize::Small, 176, 260, 137'334, 7'828'266},
        {CardSize::Small, CardSize::Big, 88, 130, 34'374, 57 * 34'378},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        const auto model = test::FilledModel(folder_.Path(), c.size);
        const CardsetTexts texts = SampleTexts();
        const common::Status saved = SaveProject(*model, File("deck"), texts);
        ASSERT_TRUE(saved.Ok()) << saved.Reason().toStdString();
        ASSERT_FALSE(QFile::exists(File("deck")));
        const QByteArray bytes = FileBytes(File("deck.dvpprj"));
        ASSERT_GT(bytes.size(), 1104);

        EXPECT_EQ(bytes.left(8), QByteArray("DVPPRJ\0\0", 8));
        EXPECT_EQ(U32At(bytes, 8), 0u) << "FixedCardBytes";
        EXPECT_EQ(U32At(bytes, 12), c.dataBytes) << "DataBytes";
        EXPECT_EQ(U32At(bytes, 16), static_cast<uint32_t>(c.width));
        EXPECT_EQ(U32At(bytes, 20), static_cast<uint32_t>(c.height));
        EXPECT_EQ(U32At(bytes, 24), 24u);
        EXPECT_EQ(U32At(bytes, 28), 57u);
        EXPECT_EQ(U32At(bytes, 32), 0u);
        const struct {
            qsizetype offset, size;
            QString text;
        } fields[] = {{36, 256, texts.creator}, {292, 256, texts.mail},     {548, 256, texts.website},
                      {804, 256, texts.comment}, {1060, 20, texts.category}, {1080, 24, texts.date}};
        for (const auto &f : fields) {
            bool restZero = false;
            EXPECT_EQ(FieldText(bytes, f.offset, f.size, &restZero), cardsetfile::toWindows1252(f.text)) << f.offset;
            EXPECT_TRUE(restZero) << f.offset;
        }
        EXPECT_EQ(static_cast<uint8_t>(bytes[36 + 11]), 0x80) << "the euro sign in Windows-1252";

        qsizetype at = 1104;
        for (int32_t i = 0; i < kSlotCount; ++i) {
            ASSERT_EQ(U32At(bytes, at), c.entryBytes) << "entry " << i;
            ASSERT_EQ(bytes.mid(at + 4, 2), QByteArray("BM")) << "entry " << i;
            if (i == 0 || i == 56) {
                // A white border around the slot's picture, nothing else.
                const QByteArray bmp = bytes.mid(at + 4, c.entryBytes);
                const common::Result<QImage> card = cardsetfile::decodeBmp(
                    cardsetfile::ByteSpan(reinterpret_cast<const uint8_t *>(bmp.constData()), bmp.size()),
                    QSize(c.width, c.height));
                ASSERT_TRUE(card.Ok()) << card.Reason().toStdString();
                EXPECT_EQ(test::Pixel(*card, 0, 0), kWhite);
                EXPECT_EQ(test::Pixel(*card, c.width - 1, c.height / 2), kWhite);
                EXPECT_EQ(test::Pixel(*card, c.width / 2, c.height - 1), kWhite);
                EXPECT_TRUE(SamePixels(card->copy(1, 1, c.width - 2, c.height - 2), model->Slot(i).Image));
            }
            at += 4 + c.entryBytes;
        }
        EXPECT_EQ(at, 1104 + static_cast<qsizetype>(c.dataBytes));
        QByteArray lines;
        for (int32_t i = 0; i < kSlotCount; ++i)
            lines += model->Slot(i).SourceFile.toUtf8() + "\r\n";
        EXPECT_EQ(bytes.mid(at), lines) << "the paths, the empty one as an empty line, and nothing after them";

        EditorModel opened(folder_.Path(), c.openIn);
        const OpenedProject result = OpenProjectFile(opened, File("deck.dvpprj"), ProjectMode::Project);
        EXPECT_FALSE(result.Message.has_value()) << result.Message->Text.toStdString();
        EXPECT_TRUE(result.SizeChanged);
        EXPECT_EQ(opened.Size(), c.size);
        ASSERT_TRUE(result.Texts.has_value());
        EXPECT_EQ(*result.Texts, texts);
        for (int32_t i = 0; i < kSlotCount; ++i) {
            EXPECT_TRUE(SamePixels(opened.Slot(i).Image, model->Slot(i).Image)) << "slot " << i;
            EXPECT_EQ(opened.Slot(i).SourceFile, model->Slot(i).SourceFile) << "slot " << i;
        }
        EXPECT_EQ(ProjectBytes(opened, *result.Texts), bytes) << "saved again, byte for byte";
    }
}

// The header's magic is compared upper-cased with the one of the mode; any other file is refused
// with the message, and the slots, their paths, the size and the selection stay as they were.
TEST_F(ProjectFiles, WrongMagicChangesNothing)
{
    const auto small = test::FilledModel(folder_.Path(), CardSize::Small);
    const QByteArray project = ProjectBytes(*small, SampleTexts());
    auto withMagic = [&](const QByteArray &magic) { return QByteArray(magic).append(project.mid(magic.size())); };
    const struct {
        const char *name;
        QByteArray bytes;
        ProjectMode mode;
        bool valid;
    } cases[] = {
        {"lower-case project", withMagic(QByteArray("dvpprj\0\0", 8)), ProjectMode::Project, true},
        {"project imported", project, ProjectMode::Import, false},
        {"cardset as project", withMagic(QByteArray("PCDVP\0\0\0", 8)), ProjectMode::Project, false},
        {"longer name", withMagic(QByteArray("DVPPRJX\0", 8)), ProjectMode::Project, false},
        {"name without its zero", withMagic(QByteArray("DVPPRJPR", 8)), ProjectMode::Project, false},
        {"empty file", QByteArray(), ProjectMode::Project, false},
        {"three bytes", QByteArray("DVP"), ProjectMode::Project, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorModel model(folder_.Path(), CardSize::Big);
        model.Slot(4).Image = Flat(model.Geometry().PictureSize(), kRed);
        model.Slot(4).SourceFile = QStringLiteral("kept.jpg");
        model.SelectCard(4);
        const OpenedProject opened = OpenProject(model, c.bytes, c.mode);
        if (c.valid) {
            EXPECT_FALSE(opened.Message.has_value());
            EXPECT_EQ(model.Size(), CardSize::Small);
            continue;
        }
        EXPECT_EQ(opened.Message, NotValidProjectMessage());
        EXPECT_FALSE(opened.Texts.has_value());
        EXPECT_FALSE(opened.SizeChanged);
        EXPECT_EQ(model.Size(), CardSize::Big);
        EXPECT_EQ(model.SelectedCard(), 4);
        EXPECT_EQ(test::Pixel(model.Slot(4).Image, 10, 10), kRed);
        EXPECT_EQ(model.Slot(4).SourceFile, QStringLiteral("kept.jpg"));
    }
}

// A file cut short or lying about its lengths stops the reading with its reason: the slots read
// before stay filled, the others are white after the size switch, and the paths stay as they were.
TEST_F(ProjectFiles, ReadingStopsAtTheFirstBadEntryAndKeepsWhatCameBefore)
{
    const auto small = test::FilledModel(folder_.Path(), CardSize::Small);
    const QByteArray project = ProjectBytes(*small, SampleTexts());
    constexpr qsizetype kEntry = 4 + 34'374;
    auto entryAt = [](int i) { return 1104 + i * kEntry; };
    const QByteArray kMax("\xFF\xFF\xFF\xFF", 4), kNegative("\x00\x00\x00\x80", 4), kHuge("\x00\x00\x00\x7F", 4);
    auto changed = [&](auto change) {
        QByteArray bytes = project;
        change(bytes);
        return bytes;
    };
    const struct {
        const char *name;
        QByteArray bytes;
        int filled;        // slots read before the stop; -1: the header itself was refused
        const char *reason;
    } cases[] = {
        {"cut inside entry 5", project.left(entryAt(5) + 100), 5, "picture 5"},
        {"cut inside the length of entry 6", project.left(entryAt(6) + 2), 6, "length of picture 6"},
        {"length of entry 3 beyond every file", changed([&](QByteArray &b) { b.replace(entryAt(3), 4, kMax); }), 3,
         "runs past the end"},
        {"entry 2 is no BMP", changed([&](QByteArray &b) { b.replace(entryAt(2) + 4, 2, "XX"); }), 2, "picture 2"},
        {"entry 4 of another size", changed([&](QByteArray &b) { b[entryAt(4) + 4 + 18] = 87; }), 4, "picture 4"},
        {"negative fixed entry size", changed([&](QByteArray &b) { b.replace(8, 4, kNegative); }), 0, "negative"},
        {"fixed entry size beyond the file", changed([&](QByteArray &b) { b.replace(8, 4, kHuge); }), 0,
         "runs past the end"},
        {"shorter than its header", project.left(600), -1, "header"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorModel model(folder_.Path(), CardSize::Big);
        for (int32_t i = 0; i < kSlotCount; ++i) {
            model.Slot(i).Image = Flat(model.Geometry().PictureSize(), kRed);
            model.Slot(i).SourceFile = QStringLiteral("kept.jpg");
        }
        const OpenedProject opened = OpenProject(model, c.bytes, ProjectMode::Project);
        ASSERT_TRUE(opened.Message.has_value());
        EXPECT_EQ(opened.Message->MessageCaption, Caption::Error);
        EXPECT_TRUE(opened.Message->Text.contains(QLatin1String(c.reason))) << opened.Message->Text.toStdString();
        if (c.filled < 0) {
            EXPECT_EQ(model.Size(), CardSize::Big) << "nothing was read, nothing changes";
            EXPECT_EQ(test::Pixel(model.Slot(0).Image, 3, 3), kRed);
            EXPECT_EQ(model.Slot(0).SourceFile, QStringLiteral("kept.jpg"));
            continue;
        }
        EXPECT_EQ(model.Size(), CardSize::Small);
        EXPECT_TRUE(opened.Texts.has_value()) << "the header was read";
        for (int32_t i = 0; i < kSlotCount; ++i) {
            if (i < c.filled)
                EXPECT_TRUE(SamePixels(model.Slot(i).Image, small->Slot(i).Image)) << "slot " << i;
            else
                EXPECT_TRUE(SamePixels(model.Slot(i).Image, Flat(model.Geometry().PictureSize(), kWhite)))
                    << "slot " << i;
            EXPECT_TRUE(model.Slot(i).SourceFile.isEmpty()) << "the switch emptied them; the paths were not read";
        }
    }
}

// The paths are taken only when the rest of the file holds exactly 57 lines, ended by CR, LF or CR LF.
TEST_F(ProjectFiles, PathsNeedExactly57Lines)
{
    const auto small = test::FilledModel(folder_.Path(), CardSize::Small);
    const QByteArray project = ProjectBytes(*small, SampleTexts());
    const qsizetype pathsAt = 1104 + 57 * (4 + 34'374);
    QStringList paths;
    for (int i = 0; i < kSlotCount; ++i)
        paths << QStringLiteral("p%1").arg(i);
    auto joined = [&](const QStringList &lines, const char *end) {
        QByteArray text;
        for (const QString &line : lines)
            text += line.toUtf8() + end;
        return text;
    };
    QByteArray mixed;
    for (int i = 0; i < kSlotCount; ++i)
        mixed += paths[i].toUtf8() + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\n" : "\r\n");
    QStringList withEmpty = paths;
    withEmpty[20].clear();
    const struct {
        const char *name;
        QByteArray tail;
        bool taken;
        QStringList expected;
    } cases[] = {
        {"CR LF", joined(paths, "\r\n"), true, paths},
        {"LF only", joined(paths, "\n"), true, paths},
        {"CR, LF and CR LF mixed", mixed, true, paths},
        {"the last line without its end", joined(paths, "\r\n").chopped(2), true, paths},
        {"an empty line is an empty path", joined(withEmpty, "\r\n"), true, withEmpty},
        {"56 lines", joined(paths.mid(1), "\r\n"), false, {}},
        {"58 lines", joined(paths, "\r\n") + "extra\r\n", false, {}},
        {"no paths at all", QByteArray(), false, {}},
        {"8-bit characters of an older file", QByteArray(joined(paths.mid(1), "\r\n")).prepend("Zo\xEB.jpg\r\n"), true,
         QStringList{QStringLiteral("Zo\u00eb.jpg")} + paths.mid(1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorModel model(folder_.Path(), CardSize::Small);
        for (int32_t i = 0; i < kSlotCount; ++i)
            model.Slot(i).SourceFile = QStringLiteral("kept");
        const OpenedProject opened = OpenProject(model, project.left(pathsAt) + c.tail, ProjectMode::Project);
        EXPECT_FALSE(opened.Message.has_value());
        for (int32_t i = 0; i < kSlotCount; ++i)
            EXPECT_EQ(model.Slot(i).SourceFile, c.taken ? c.expected[i] : QStringLiteral("kept")) << "slot " << i;
    }
}

// "Open DVP176": a cardset of Small BMP entries without length words, imported while Big cards are in
// force, switches to Small; each slot takes what was inside its card's frame, symbols included, and
// no slot keeps a source path. A Big cardset's JPEG entries come in close to what was saved.
TEST_F(ProjectFiles, ImportingACardsetTakesTheCardsInsideTheirFrames)
{
    for (const CardSize size : {CardSize::Small, CardSize::Big}) {
        SCOPED_TRACE(size == CardSize::Big ? "Big" : "Small");
        const auto saved = test::FilledModel(QStringLiteral(DECKWERK_ASSET_DIR), size);
        ASSERT_TRUE(saved->ChooseSymbolSet(2).Ok()); // "All four corners"
        const common::Status written = CreateCardset(*saved, File("deck.dvp"), 100);
        ASSERT_TRUE(written.Ok()) << written.Reason().toStdString();
        const QByteArray bytes = FileBytes(File("deck.dvp"));
        EXPECT_EQ(U32At(bytes, 8), size == CardSize::Small ? 34'374u : 0u) << "FixedCardBytes";

        const CardSize other = size == CardSize::Big ? CardSize::Small : CardSize::Big;
        EditorModel model(folder_.Path(), other);
        for (int32_t i = 0; i < kSlotCount; ++i)
            model.Slot(i).SourceFile = QStringLiteral("gone.jpg");
        const OpenedProject opened = OpenProjectFile(model, File("deck.dvp"), ProjectMode::Import);
        EXPECT_FALSE(opened.Message.has_value()) << opened.Message->Text.toStdString();
        EXPECT_TRUE(opened.SizeChanged);
        ASSERT_EQ(model.Size(), size);
        const QRect inside(QPoint(1, 1), model.Geometry().PictureSize());
        for (int32_t i = 0; i < kSlotCount; ++i) {
            const QImage expected = saved->SavedCard(i).copy(inside);
            EXPECT_TRUE(model.Slot(i).SourceFile.isEmpty()) << "slot " << i;
            ASSERT_EQ(model.Slot(i).Image.size(), expected.size());
            if (size == CardSize::Small) {
                EXPECT_TRUE(SamePixels(model.Slot(i).Image, expected)) << "slot " << i;
                continue;
            }
            int64_t total = 0;
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x) {
                    const QRgb a = model.Slot(i).Image.pixel(x, y), b = expected.pixel(x, y);
                    total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                             std::abs(qBlue(a) - qBlue(b));
                }
            EXPECT_LT(static_cast<double>(total) / (3.0 * expected.width() * expected.height()), 3.0) << "slot " << i;
        }
        EXPECT_FALSE(SamePixels(saved->SavedCard(1).copy(inside), saved->Slot(1).Image))
            << "the symbols are part of the saved card, so they come along";
    }
}

// Texts longer than their field are cut to its size - 1; characters beyond Windows-1252 become '?'.
TEST_F(ProjectFiles, LongTextsAreCutToTheirField)
{
    EditorModel model(folder_.Path(), CardSize::Small);
    CardsetTexts texts = SampleTexts();
    texts.creator = QString(300, QLatin1Char('c'));
    texts.category = QStringLiteral("glamour and much more than twenty");
    texts.comment = QStringLiteral("\u0416\U0001F600!");
    const QByteArray bytes = ProjectBytes(model, texts);
    EXPECT_EQ(FieldText(bytes, 36, 256), QByteArray(255, 'c'));
    EXPECT_EQ(FieldText(bytes, 1060, 20), QByteArray("glamour and much mo"));
    EXPECT_EQ(FieldText(bytes, 804, 256), QByteArray("??!"));

    EditorModel opened(folder_.Path(), CardSize::Small);
    const OpenedProject result = OpenProject(opened, bytes, ProjectMode::Project);
    ASSERT_TRUE(result.Texts.has_value());
    EXPECT_EQ(result.Texts->creator, QString(255, QLatin1Char('c')));
    EXPECT_EQ(result.Texts->date, texts.date);
}

TEST(ProjectCategory, IsMatchedWithoutRegardToCase)
{
    const QStringList items = {"Erotic", "Famous", "Glamour", "HardPorn", "Normal", "MovieTV", "SoftPorn"};
    const struct {
        const char *category;
        int index;
    } cases[] = {{"glamour", 2}, {"GLAMOUR", 2}, {"Glamour", 2}, {"movietv", 5}, {"", -1}, {"Glamorous", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(CategoryIndex(items, QString::fromLatin1(c.category)), c.index) << c.category;
}

TEST(FileNames, TheExtensionIsAppendedOnlyWhenMissing)
{
    const struct {
        const char *path, *extension, *expected;
    } cases[] = {
        {"deck", "dvpprj", "deck.dvpprj"},
        {"deck.DVPPRJ", "dvpprj", "deck.DVPPRJ"},
        {"deck.dvpprj", "dvpprj", "deck.dvpprj"},
        {"deck.dvp", "dvpprj", "deck.dvp.dvpprj"},
        {"deck", "dvp", "deck.dvp"},
        {"deck.DVP", "dvp", "deck.DVP"},
        {"deck.png", "dvp", "deck.png.dvp"},
        {"/home/x.dvp/deck", "dvp", "/home/x.dvp/deck.dvp"},
        {"C:\\cards.dvp\\deck", "dvp", "C:\\cards.dvp\\deck.dvp"},
        {"/tmp/.dvp", "dvp", "/tmp/.dvp"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WithExtension(QString::fromLatin1(c.path), QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.expected))
            << c.path;
}

} // namespace
} // namespace deckwerk

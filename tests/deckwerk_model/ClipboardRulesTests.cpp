// Copy Card and Paste Card as the model decides them: the slot's picture without frame and symbols
// out, a picture of exactly the slot's size in, everything else refused with its message.
#include "CardClipboard.h"
#include "EditorModel.h"
#include "FileMessages.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

namespace deckwerk {
namespace {

using test::Flat;
using test::Pattern;

TEST(CardClipboard, CopyCardTakesTheSelectedSlotsPictureOnly)
{
    const EditorModel none(QStringLiteral(DECKWERK_ASSET_DIR), CardSize::Big);
    const auto refused = CardToCopy(none);
    ASSERT_TRUE(std::holds_alternative<EditorMessage>(refused));
    EXPECT_EQ(std::get<EditorMessage>(refused), SelectCardMessage());

    EditorModel model(QStringLiteral(DECKWERK_ASSET_DIR), CardSize::Big);
    model.Slot(3).Image = Pattern(model.Geometry().PictureSize(), 3);
    ASSERT_TRUE(model.ChooseSymbolSet(2).Ok()); // symbols on the strip, not in the slot
    model.SelectCard(3);
    const auto copied = CardToCopy(model);
    ASSERT_TRUE(std::holds_alternative<QImage>(copied));
    EXPECT_EQ(std::get<QImage>(copied), Pattern(QSize(174, 258), 3));
}

TEST(CardClipboard, PasteCardTakesOnlyAPictureOfTheSlotsSize)
{
    const struct {
        const char *name;
        CardSize size;
        QSize picture; // empty: the clipboard holds no picture
        int selected;
        Outcome expected;
        bool taken;
    } cases[] = {
        {"no picture", CardSize::Big, QSize(), 3, EditorMessage{kNoClipboardCardText, Caption::Message}, false},
        {"no picture, nothing selected", CardSize::Big, QSize(), -1,
         EditorMessage{kNoClipboardCardText, Caption::Message}, false},
        {"nothing selected", CardSize::Big, QSize(174, 258), -1, SelectCardMessage(), false},
        {"Big", CardSize::Big, QSize(174, 258), 3, std::nullopt, true},
        {"Small", CardSize::Small, QSize(86, 128), 3, std::nullopt, true},
        {"a whole card with its frame", CardSize::Big, QSize(176, 260), 3,
         EditorMessage{kClipboardCardSizeText, Caption::Warning}, false},
        {"a Big picture with Small cards", CardSize::Small, QSize(174, 258), 3,
         EditorMessage{QStringLiteral("The picture on the clipboard is not 174x258!"), Caption::Warning}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EditorModel model(QStringLiteral(DECKWERK_ASSET_DIR), c.size);
        model.SelectCard(c.selected);
        const QImage before = model.Slot(3).Image;
        const QImage clipboard = c.picture.isEmpty() ? QImage() : Pattern(c.picture, 9);
        EXPECT_EQ(PasteCard(model, clipboard), c.expected);
        EXPECT_EQ(model.Slot(3).Image, c.taken ? clipboard : before);
        if (c.taken) {
            // The strip shows it at once.
            const QPoint origin = model.Geometry().PictureOrigin(3);
            EXPECT_EQ(model.Strip().pixel(origin + QPoint(5, 60)), clipboard.pixel(5, 60));
        }
    }
}

} // namespace
} // namespace deckwerk

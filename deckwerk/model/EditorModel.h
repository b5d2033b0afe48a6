// The card editor's model: the card size, the 57 card slots, the selected card, the card strip that
// shows them, the symbol set in use, the sharpen/undo stack and the flips. It needs no window: the
// main window forwards its controls' events to the operations below and shows what they answer.
//
// Operations a user starts answer an Outcome: nothing when done, else the message to show (a fixed
// text with its caption, or the reason the symbols could not be stamped, captioned "Error").
// Plain operations that the other parts of the editor build on (RefreshCards, AddCardSymbols,
// SwitchCard, FlipCard, SharpenSlot, DrawMark) do exactly their job and no checking for a user.
//
// Whoever changes a slot's picture calls RefreshCards afterwards: the strip is what gets saved.
#pragma once

#include "Card.h"
#include "CardGeometry.h"
#include "EditorMessages.h"
#include "Result.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <array>
#include <cstdint>
#include <memory>

namespace deckwerk {

class PictureCutter;
class SharpenCommand;
class TAddText;
class TGraphicEffects;

// The radio group "Border color".
enum class BorderColor { Black, White };

enum class MouseButton { Left, Right };

class EditorModel {
public:
    // `sourceDir` is the program folder, which holds "deckwerk.ini" and the folder "symbols". Builds
    // the slots and the strip for `size` (initCards).
    explicit EditorModel(const QString &sourceDir, CardSize size = CardSize::Big);
    ~EditorModel();
    EditorModel(const EditorModel &) = delete;
    EditorModel &operator=(const EditorModel &) = delete;

    // Folders and files.
    const QString &SourceDir() const { return sourceDir_; }
    // SourceDir + "deckwerk.ini": the symbol sets.
    const QString &IniPath() const { return iniPath_; }
    QString SymbolsFolder() const;

    // The card size.
    CardSize Size() const { return size_; }
    int32_t CardWidth() const { return geometry_.CardWidth; }
    int32_t CardHeight() const { return geometry_.CardHeight; }
    const CardGeometry &Geometry() const { return geometry_; }
    // The items "88x130 (Small)" and "176x260 (Big)": with the size in force nothing happens (false);
    // otherwise the size changes and initCards rebuilds everything: all slot pictures are lost.
    bool SetCardSize(CardSize size);

    // The slots. A slot's picture keeps the size of the card size in force.
    TCard &Slot(int32_t slot) { return slots_[static_cast<size_t>(slot)]; }
    const TCard &Slot(int32_t slot) const { return slots_[static_cast<size_t>(slot)]; }
    std::array<TCard, kSlotCount> &Slots() { return slots_; }

    // The picture to cut cards from, its selection and the cuts (PictureCutter.h).
    PictureCutter &Cutter() { return *cutter_; }
    const PictureCutter &Cutter() const { return *cutter_; }

    // The selected slot, -1 for none.
    int32_t SelectedCard() const { return selectedCard_; }
    // Selects `slot` (-1: none): the old mark is drawn in the mark background, the new one in red.
    void SelectCard(int32_t slot);

    // The card strip, 57 x (CardWidth + 1) + 1 by CardHeight + 2 pixels, RGB32.
    const QImage &Strip() const { return strip_; }
    // The saved card `cell`: the frame rectangle of its cell, as the strip shows it.
    QImage SavedCard(int32_t cell) const;

    // Nothing selected, a new white strip with the 57 frames in the border colour, the symbol set
    // menu read again for the card width (item 0 "None" chosen), and 57 white slots without source.
    // The crop selection on the picture goes too.
    void initCards();
    // Draws every frame in the border colour and every slot picture, then the symbols of the chosen
    // set. Fails only when the symbols could not be stamped; frames and pictures are drawn anyway.
    common::Status RefreshCards();

    // The border colour: frames are black with "Black" and white with "White"; a removed selection
    // mark is drawn in the mark background, white with "Black" and blue with "White".
    BorderColor Border() const { return border_; }
    QRgb FrameColor() const;
    QRgb MarkBackground() const;
    // rbBorderColorClick: the whole strip filled with the mark background, then RefreshCards; the
    // selected card keeps its red mark.
    common::Status SetBorderColor(BorderColor border);
    // The 1-pixel selection mark around cell `cell` in `colour`. Cell -1 (nothing selected) touches
    // only the strip's first column.
    void DrawMark(int32_t cell, QRgb colour);

    // The symbol sets: the items of cbSymbols ("None" first) and the one chosen.
    const QStringList &SymbolSetNames() const { return symbolSetNames_; }
    int32_t SymbolSetIndex() const { return symbolSetIndex_; }
    // cbSymbolsChange: another item (an index outside the list is ignored), then RefreshCards.
    common::Status ChooseSymbolSet(int32_t index);
    // The section of the chosen set, "k-CardWidth" ("0-176" for "None").
    QString SymbolSection() const;
    // Stamps the set of `section` onto the strip (see CardSymbols.h).
    common::Status AddCardSymbols(const QString &section);

    // chkSwitchcard "Switchcard".
    bool SwitchMode() const { return switchMode_; }
    void SetSwitchMode(bool on) { switchMode_ = on; }

    // imgCardsMouseDown at strip column x. Left: in switch mode with a card selected, that card and
    // the one under the pointer change places and nothing stays selected; otherwise the card under
    // the pointer becomes the selected one. Right: nothing selected. Fails only when a switch's
    // RefreshCards could not stamp the symbols.
    common::Status StripMouseDown(int32_t x, MouseButton button);
    // imgCardsDblClick: the selected slot's source file when it names an existing file (to open as
    // the current picture), else empty.
    QString StripDoubleClick() const;

    // Slots a and b (0..56) exchange pictures and source files; other numbers change nothing.
    void SwitchCard(int32_t a, int32_t b);
    // Mirrors the slot's picture left to right.
    void FlipCard(int32_t slot);

    // "New", once the user said Yes to kNewProjectQuestion: a white strip, every slot white and
    // without source, RefreshCards. The selection (and its mark), the card size, the symbol set and
    // the undo information stay.
    Outcome New();

    // "Sharpen": the selected slot sharpened with preset 4; the picture from before becomes the undo
    // information, replacing the older one.
    Outcome Sharpen();
    // The same for any slot, without refreshing the strip (the sharpen after fitting a picture).
    void SharpenSlot(int32_t slot);
    // "Undo": the picture from before the last sharpen into the selected slot, whichever that is; may
    // be repeated. Without undo information, or with undo information of the other card size:
    // "There is no undo information!"; with no card selected: "Please select a card!", no slot written.
    Outcome Undo();
    // "Flipcard": the selected slot mirrored left to right; the undo information stays.
    Outcome Flipcard();

    // The undo stack; it keeps one step, the last sharpen. Its signals (canUndoChanged, cleanChanged)
    // are there to watch; undo goes through Undo() above, which names the slot it writes into.
    QUndoStack &UndoStack() { return undoStack_; }
    // The effects of the last sharpen (its Backup is what Undo restores), or none.
    const TGraphicEffects *UndoEffects() const;

    // "Add Text": with no card selected "Please select a card!"; else the dialog's model opens on a
    // copy of the selected slot's picture.
    Outcome OpenAddText(TAddText &dialog) const;
    // "OK" of the text dialog: the slot it was opened on takes the picture of its card view, then
    // RefreshCards. ("Cancel" changes nothing and needs no call.)
    Outcome AcceptAddText(const TAddText &dialog);

private:
    SharpenCommand *LastSharpen() const;
    Outcome Refreshed();
    void FillStrip(QRgb colour);

    QString sourceDir_;
    QString iniPath_;
    CardSize size_;
    CardGeometry geometry_;
    std::array<TCard, kSlotCount> slots_;
    std::unique_ptr<PictureCutter> cutter_;
    int32_t selectedCard_ = -1;
    QImage strip_;
    BorderColor border_ = BorderColor::Black;
    QStringList symbolSetNames_;
    int32_t symbolSetIndex_ = 0;
    bool switchMode_ = false;
    QUndoStack undoStack_;
};

// Nothing for a success, else the reason as an error message.
Outcome FromStatus(const common::Status &status);

} // namespace deckwerk

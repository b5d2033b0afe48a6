#include "EditorModel.h"

#include "AddText.h"
#include "CardSymbols.h"
#include "IniFile.h"
#include "PictureCutter.h"
#include "SharpenCommand.h"
#include "StripDrawing.h"
#include "SymbolSet.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace deckwerk {

namespace {

bool IsSlot(int32_t slot) { return slot >= 0 && slot < kSlotCount; }

} // namespace

Outcome FromStatus(const common::Status &status)
{
    if (status)
        return std::nullopt;
    return EditorMessage{status.Reason(), Caption::Error};
}

EditorModel::EditorModel(const QString &sourceDir, CardSize size)
    : sourceDir_(sourceDir), iniPath_(QDir(sourceDir).filePath(QStringLiteral("deckwerk.ini"))), size_(size),
      geometry_(CardGeometry::Of(size)), cutter_(std::make_unique<PictureCutter>(*this))
{
    // One step is all the editor offers: the last sharpen. Older steps are freed as new ones come.
    undoStack_.setUndoLimit(1);
    initCards();
}

EditorModel::~EditorModel() = default;

QString EditorModel::SymbolsFolder() const { return QDir(sourceDir_).filePath(QStringLiteral("symbols")); }

bool EditorModel::SetCardSize(CardSize size)
{
    if (size == size_)
        return false;
    size_ = size;
    geometry_ = CardGeometry::Of(size);
    initCards();
    return true;
}

void EditorModel::FillStrip(QRgb colour) { strip_.fill(colour); }

void EditorModel::initCards()
{
    selectedCard_ = -1;
    cutter_->Selection().Hide();
    strip_ = QImage(geometry_.StripSize(), QImage::Format_RGB32);
    FillStrip(kWhite);
    for (int32_t i = 0; i < kSlotCount; ++i)
        DrawOutline(strip_, geometry_.FrameRect(i), FrameColor());

    // A set file that cannot be read leaves the menu at "None" alone, as a missing one does.
    const common::Result<common::IniFile> ini = common::IniFile::Read(iniPath_);
    symbolSetNames_ = ini ? SymbolMenu(*ini, geometry_.CardWidth) : QStringList{kNoSymbolSet};
    symbolSetIndex_ = 0;

    for (TCard &card : slots_) {
        card.Image = QImage(geometry_.PictureSize(), QImage::Format_RGB32);
        card.Image.fill(kWhite);
        card.SourceFile.clear();
    }
}

common::Status EditorModel::RefreshCards()
{
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const QRect frame = geometry_.FrameRect(i);
        DrawOutline(strip_, frame, FrameColor());
        // Inside its frame only, whatever size a picture has.
        DrawPicture(strip_, slots_[static_cast<size_t>(i)].Image, geometry_.PictureOrigin(i),
                    frame.adjusted(1, 1, -1, -1));
    }
    return AddCardSymbols(SymbolSection());
}

QImage EditorModel::SavedCard(int32_t cell) const { return strip_.copy(geometry_.FrameRect(cell)); }

QRgb EditorModel::FrameColor() const { return border_ == BorderColor::Black ? kBlack : kWhite; }

QRgb EditorModel::MarkBackground() const { return border_ == BorderColor::Black ? kWhite : kBlue; }

common::Status EditorModel::SetBorderColor(BorderColor border)
{
    border_ = border;
    // The whole strip: its last columns, beyond 57 card widths, are background as much as the rest.
    FillStrip(MarkBackground());
    const common::Status status = RefreshCards();
    if (selectedCard_ >= 0)
        DrawMark(selectedCard_, kMarkRed);
    return status;
}

void EditorModel::DrawMark(int32_t cell, QRgb colour) { DrawOutline(strip_, geometry_.MarkRect(cell), colour); }

void EditorModel::SelectCard(int32_t slot)
{
    DrawMark(selectedCard_, MarkBackground());
    selectedCard_ = IsSlot(slot) ? slot : -1;
    if (selectedCard_ >= 0)
        DrawMark(selectedCard_, kMarkRed);
}

common::Status EditorModel::ChooseSymbolSet(int32_t index)
{
    if (index >= 0 && index < symbolSetNames_.size())
        symbolSetIndex_ = index;
    return RefreshCards();
}

QString EditorModel::SymbolSection() const { return deckwerk::SymbolSection(symbolSetIndex_, geometry_.CardWidth); }

common::Status EditorModel::AddCardSymbols(const QString &section)
{
    return deckwerk::AddCardSymbols(strip_, geometry_, iniPath_, SymbolsFolder(), section);
}

common::Status EditorModel::StripMouseDown(int32_t x, MouseButton button)
{
    if (button == MouseButton::Right) {
        DrawMark(selectedCard_, MarkBackground());
        selectedCard_ = -1;
        return common::Done();
    }
    const int32_t cell = geometry_.CellAt(x);
    common::Status status = common::Done();
    const bool selected = selectedCard_ >= 0;
    if (selected) {
        if (switchMode_) {
            SwitchCard(selectedCard_, cell);
            status = RefreshCards();
        }
        DrawMark(selectedCard_, MarkBackground());
    }
    if (switchMode_ && selected) {
        selectedCard_ = -1; // a switch ends with nothing selected
    } else {
        selectedCard_ = cell;
        DrawMark(cell, kMarkRed);
    }
    return status;
}

QString EditorModel::StripDoubleClick() const
{
    if (selectedCard_ < 0)
        return {};
    const QString &file = slots_[static_cast<size_t>(selectedCard_)].SourceFile;
    return !file.isEmpty() && QFileInfo(file).isFile() ? file : QString();
}

void EditorModel::SwitchCard(int32_t a, int32_t b)
{
    if (!IsSlot(a) || !IsSlot(b))
        return;
    // Every slot's picture has the card size, so exchanging the pictures keeps each slot's size.
    std::swap(slots_[static_cast<size_t>(a)].Image, slots_[static_cast<size_t>(b)].Image);
    std::swap(slots_[static_cast<size_t>(a)].SourceFile, slots_[static_cast<size_t>(b)].SourceFile);
}

void EditorModel::FlipCard(int32_t slot)
{
    if (!IsSlot(slot))
        return;
    QImage &image = slots_[static_cast<size_t>(slot)].Image;
    image = image.convertToFormat(QImage::Format_RGB32).mirrored(true, false);
}

Outcome EditorModel::Refreshed() { return FromStatus(RefreshCards()); }

Outcome EditorModel::New()
{
    FillStrip(kWhite);
    for (TCard &card : slots_) {
        card.Image.fill(kWhite);
        card.SourceFile.clear();
    }
    const Outcome outcome = Refreshed();
    // The selection stays, and so does its mark.
    if (selectedCard_ >= 0)
        DrawMark(selectedCard_, kMarkRed);
    return outcome;
}

void EditorModel::SharpenSlot(int32_t slot)
{
    if (IsSlot(slot))
        undoStack_.push(new SharpenCommand(slots_, slot)); // the stack runs its redo(): the slot is sharpened
}

Outcome EditorModel::Sharpen()
{
    if (selectedCard_ < 0)
        return SelectCardMessage();
    SharpenSlot(selectedCard_);
    return Refreshed();
}

SharpenCommand *EditorModel::LastSharpen() const
{
    if (undoStack_.count() == 0)
        return nullptr;
    // The stack hands out its steps as const; the model that pushed them may change their target.
    return const_cast<SharpenCommand *>(
        dynamic_cast<const SharpenCommand *>(undoStack_.command(undoStack_.count() - 1)));
}

const TGraphicEffects *EditorModel::UndoEffects() const
{
    const SharpenCommand *last = LastSharpen();
    return last != nullptr ? &last->Effects() : nullptr;
}

Outcome EditorModel::Undo()
{
    SharpenCommand *last = LastSharpen();
    if (last == nullptr)
        return NoUndoMessage();
    if (selectedCard_ < 0)
        return SelectCardMessage();
    // A sharpen made before the card size changed holds a picture of the other size, which no slot
    // of this size may take.
    if (last->Effects().Backup().size() != geometry_.PictureSize())
        return NoUndoMessage();
    last->SetUndoTarget(selectedCard_);
    if (undoStack_.canUndo())
        undoStack_.undo();
    else
        last->RestoreBackup(); // Undo again: the same picture, into the slot selected now
    return Refreshed();
}

Outcome EditorModel::Flipcard()
{
    if (selectedCard_ < 0)
        return SelectCardMessage();
    FlipCard(selectedCard_);
    return Refreshed();
}

Outcome EditorModel::OpenAddText(TAddText &dialog) const
{
    if (selectedCard_ < 0)
        return SelectCardMessage();
    dialog.Open(slots_[static_cast<size_t>(selectedCard_)].Image, selectedCard_);
    return std::nullopt;
}

Outcome EditorModel::AcceptAddText(const TAddText &dialog)
{
    const int32_t slot = dialog.Slot();
    // Only a view of this card size goes into a slot.
    if (IsSlot(slot) && dialog.View().size() == geometry_.PictureSize())
        slots_[static_cast<size_t>(slot)].Image = dialog.View().copy();
    return Refreshed();
}

} // namespace deckwerk

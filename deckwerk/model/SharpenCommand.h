// The sharpen of one slot as a step of the editor's undo stack. The step owns the TGraphicEffects that
// made it, and so the picture from before the sharpen (the editor's UndoEffects).
//
// Undo restores that picture into whichever slot is selected when Undo is asked for, not necessarily
// the slot that was sharpened; the model names it with SetUndoTarget before it undoes.
#pragma once

#include "Card.h"
#include "CardGeometry.h"
#include "GraphicEffects.h"

#include <QUndoCommand>

#include <array>
#include <cstdint>

namespace deckwerk {

class SharpenCommand : public QUndoCommand {
public:
    // Sharpens a copy of `slot`'s picture with preset 4; redo() (run when the stack takes the step)
    // writes it into the slot.
    SharpenCommand(std::array<TCard, kSlotCount> &cards, int32_t slot);

    const TGraphicEffects &Effects() const { return effects_; }
    int32_t Slot() const { return slot_; }

    void SetUndoTarget(int32_t slot) { undoTarget_ = slot; }
    // The picture from before the sharpen into the undo target (the sharpened slot until one is set).
    void RestoreBackup();

    void redo() override;
    void undo() override { RestoreBackup(); }

private:
    std::array<TCard, kSlotCount> &slots_;
    int32_t slot_;
    int32_t undoTarget_;
    TGraphicEffects effects_;
};

} // namespace deckwerk

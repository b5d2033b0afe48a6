/*
 * Wraps one slot's sharpen as an undo step: the effect runs once in the constructor, redo copies
 * its result into the slot, and undo copies the kept backup into the undo target.
 */
#include "SharpenCommand.h"

namespace deckwerk {

SharpenCommand::SharpenCommand(std::array<TCard, kSlotCount> &cards, int32_t slot)
    : QUndoCommand(QStringLiteral("Sharpen")), slots_(cards), slot_(slot), undoTarget_(slot),
      effects_(cards[static_cast<size_t>(slot)].Image)
{
    effects_.SetPreset(kSharpenPreset);
    effects_.Apply();
}

void SharpenCommand::redo() { effects_.CopyResultTo(slots_[static_cast<size_t>(slot_)].Image); }

void SharpenCommand::RestoreBackup()
{
    if (undoTarget_ >= 0 && undoTarget_ < kSlotCount)
        effects_.CopyBackupTo(slots_[static_cast<size_t>(undoTarget_)].Image);
}

} // namespace deckwerk

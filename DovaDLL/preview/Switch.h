// Switching the suits of an Amiga-kind cardset file in place, safely: the file a link points to is
// switched in its own folder, a read-only file is refused, owner, group and mode are kept, and a
// file that changes meanwhile is left alone.
#pragma once

#include <string>

namespace dova {

enum class SwitchResult { Switched, Unchanged, Refused };

struct SwitchOutcome {
    SwitchResult result = SwitchResult::Refused;
    std::string reason; // why it was refused or left unchanged
};

SwitchOutcome switchCardFile(const char *fileName);

} // namespace dova

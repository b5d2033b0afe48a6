// Moving through the playlist: it wraps round at both ends, and with no song selected (-1) both
// directions start at the first one.
#pragma once

#include <cstdint>

namespace tablino {

// The index of the song after `selected` in a list of `count`: the first after the last; -1 for an
// empty list.
constexpr int32_t NextSongIndex(int32_t selected, int32_t count)
{
    if (count <= 0)
        return -1;
    if (selected < 0 || selected >= count - 1)
        return 0;
    return selected + 1;
}

// The index of the song before `selected`: the last before the first; -1 for an empty list.
constexpr int32_t PreviousSongIndex(int32_t selected, int32_t count)
{
    if (count <= 0)
        return -1;
    if (selected < 0 || selected >= count)
        return 0;
    return selected < 1 ? count - 1 : selected - 1;
}

} // namespace tablino

// Next and previous song: both ends wrap round, and with none selected both start at the first.
#include "PlaylistOrder.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaylistOrder, WrapsRoundAtBothEndsAndStartsAtTheFirst)
{
    struct Case {
        int32_t selected, count, next, previous;
    } cases[] = {
        {0, 3, 1, 2},    // the first: the last before it
        {1, 3, 2, 0},    // in the middle
        {2, 3, 0, 1},    // the last: the first after it
        {0, 1, 0, 0},    // one song follows itself
        {-1, 3, 0, 0},   // none selected
        {-1, 0, -1, -1}, // an empty list has no song to go to
        {0, 0, -1, -1},  // nor has a list emptied under its selection
        {5, 3, 0, 0},    // a selection beyond a list that shrank starts again at the first
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "selected " << c.selected << " of " << c.count);
        EXPECT_EQ(tablino::NextSongIndex(c.selected, c.count), c.next);
        EXPECT_EQ(tablino::PreviousSongIndex(c.selected, c.count), c.previous);
    }
}

} // namespace

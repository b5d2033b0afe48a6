/*
 * Converts the Quatro places to a text grid and back. Each place is written as "##" when blocked
 * (Count -1), "--" when empty, or its cards' description, with kPerLine places to a line separated
 * by " | ".
 */
#include "QuatroGrid.h"

#include "GamesSupport.h"
#include "Quatro.h"

#include <sstream>

using namespace tablino;
using namespace tablino::quatro;

namespace qhtest {

std::string Grid(const TCardtable &table)
{
    std::string text;
    for (int32_t p = 1; p <= kPlaces; ++p) {
        const TRow &place = table.Rows[p];
        if (p > 1)
            text += (p - 1) % kPerLine == 0 ? " | " : " ";
        text += place.Count == -1 ? "##" : place.Count == 0 ? "--" : gamestest::Describe(place);
    }
    return text;
}

void PutGrid(TCardtable &table, const std::string &grid)
{
    std::istringstream words(grid);
    std::string word;
    int32_t p = 0;
    // The "|" words are skipped, so the grid may leave them out. A "##" first empties the place
    // and then marks it blocked, and the word count must equal kPlaces exactly.
    while (words >> word) {
        if (word == "|")
            continue;
        ++p;
        ASSERT_LE(p, kPlaces) << grid;
        gamestest::SetCards(table, p, word == "--" || word == "##" ? "" : word);
        if (word == "##")
            table.Rows[p].Count = -1;
    }
    ASSERT_EQ(p, kPlaces) << grid;
}

} // namespace qhtest

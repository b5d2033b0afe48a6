// tablino-deal SEED: the Freecell deal the game gives for SEED, one column a line from column 1 to 8,
// bottom card first. A card is its rank (A 2 3 4 5 6 7 8 9 T J Q K) followed by the letter of its
// sheet column (C D H S). The deal is made by the game itself on a table without a cardset and read
// back from the rows, so what is printed is always what the game deals.
#include "Freecell.h"
#include "GameStart.h"
#include "TableWindow.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

using namespace tablino;

namespace {

const char *const kRanks = "A23456789TJQK";
const char *const kColumns = "CDHS";

// The whole argument as a 32-bit integer, an optional sign before the digits and nothing else.
bool ParseSeed(const char *text, int32_t &seed)
{
    const char *first = text;
    const char *last = text + std::strlen(text);
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-')
        ++first; // from_chars reads a minus sign but no plus sign
    const auto [end, error] = std::from_chars(first, last, seed);
    return error == std::errc() && end == last;
}

} // namespace

int main(int argc, char **argv)
{
    int32_t seed = 0;
    if (argc != 2 || !ParseSeed(argv[1], seed)) {
        std::fprintf(stderr,
                     "usage: tablino-deal SEED\n"
                     "  prints the Freecell deal of the integer SEED (0 or less: a deal seeded from the clock),\n"
                     "  one column a line, bottom card first\n");
        return 2;
    }

    // The game as the game menu deals it; the table needs no cardset and the window no screen.
    TCardtable table;
    HeadlessWindow window(QSize(800, 600));
    if (!DealGame(table, QStringLiteral("FREECEL"), seed, window)) {
        std::fprintf(stderr, "tablino-deal: this build has no Freecell\n");
        return 1;
    }

    for (int32_t column = 0; column < freecell::kColumns; ++column) {
        const TRow &row = table.Rows[freecell::kFirstColumn + column];
        std::string line;
        for (int32_t i = 1; i <= row.Count; ++i) {
            const int32_t n = row.Cards[i].Number;
            if (n == 0) {
                std::fprintf(stderr, "tablino-deal: column %d holds a card of no deck\n", column + 1);
                return 1;
            }
            if (!line.empty())
                line += ' ';
            line += kRanks[RankOfCard(n) - 1];
            line += kColumns[SheetColumnOfCard(n)];
        }
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

// tablino-deal: prints a deal as the game makes it, on a table without a cardset or a screen.
//
//   tablino-deal SEED
//     the Freecell deal the game gives for SEED, one column a line from column 1 to 8, bottom card
//     first; a card is its rank (A 2 3 4 5 6 7 8 9 T J Q K) followed by the letter of its sheet column
//     (C D H S), the notation Freecell solvers read.
//   tablino-deal --game KEY [--level A|B|C] [--seed N] [--clock C]
//     deals the game of KEY and prints every row, rows 1 to the last, as "N: c1 c2 ...", bottom card
//     first: upper case for a card face up, lower case face down; "N:" for an empty row and "N: x" for
//     a marked place. With --clock, every time the generator would be seeded from the clock its state
//     becomes C, so a deal is a pure function of game, level, seed and clock.
//     --save FILE also writes the dealt table to FILE as the game saves a game; --load FILE puts the
//     cards of the saved game FILE into the dealt rows, as the game loads one, and prints those. A file
//     that cannot be loaded prints nothing, says why on standard error and ends with status 1.
#include "Freecell.h"
#include "GameStart.h"
#include "GameTable.h"
#include "Random.h"
#include "SavedGame.h"
#include "TableWindow.h"

#include <cctype>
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

// The whole argument as an integer of type T, an optional sign before the digits and nothing else.
template <typename T> bool ParseNumber(const char *text, T &value)
{
    const char *first = text;
    const char *last = text + std::strlen(text);
    if (first != last && *first == '+' && first + 1 != last && first[1] != '-')
        ++first; // from_chars reads a minus sign but no plus sign
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && first != last;
}

int Usage(const char *problem)
{
    if (problem != nullptr)
        std::fprintf(stderr, "tablino-deal: %s\n", problem);
    std::fprintf(stderr,
                 "usage: tablino-deal SEED\n"
                 "         prints the Freecell deal of the integer SEED (0 or less: a deal seeded from the\n"
                 "         clock), one column a line, bottom card first\n"
                 "       tablino-deal --game KEY [--level A|B|C] [--seed N] [--clock C] [--save FILE | --load FILE]\n"
                 "         deals the game of KEY and prints every row as \"N: cards\", bottom card first,\n"
                 "         upper case face up, lower case face down, \"x\" for a marked place; --clock C\n"
                 "         stands C in for every reading of the clock\n");
    return 2;
}

// A card as its rank and sheet column, in upper case face up and lower case face down; empty for a
// card of no deck.
std::string CardText(const TPlayingCard &card)
{
    const int32_t n = card.Number;
    if (n < 1 || n > 52)
        return {};
    std::string text{kRanks[RankOfCard(n) - 1], kColumns[SheetColumnOfCard(n)]};
    if (card.FaceDown)
        for (char &c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

int FreecellColumns(int32_t seed)
{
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
            TPlayingCard card = row.Cards[i];
            card.FaceDown = false;
            const std::string text = CardText(card);
            if (text.empty()) {
                std::fprintf(stderr, "tablino-deal: column %d holds a card of no deck\n", column + 1);
                return 1;
            }
            line += (line.empty() ? "" : " ") + text;
        }
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

uint32_t clockReading = 0;

int AnyGame(int argc, char **argv)
{
    QString key, level = QStringLiteral("C"), saveTo, loadFrom;
    int32_t seed = 0;
    bool fixedClock = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            return Usage(("a value is missing after " + option).c_str());
        const char *value = argv[++i];
        if (option == "--game") {
            key = QString::fromLatin1(value);
        } else if (option == "--level") {
            level = QString::fromLatin1(value);
            if (level != QLatin1String("A") && level != QLatin1String("B") && level != QLatin1String("C"))
                return Usage("the level is A, B or C");
        } else if (option == "--seed") {
            if (!ParseNumber(value, seed))
                return Usage("the seed is a 32-bit integer");
        } else if (option == "--save") {
            saveTo = QString::fromLocal8Bit(value);
        } else if (option == "--load") {
            loadFrom = QString::fromLocal8Bit(value);
        } else if (option == "--clock") {
            if (!ParseNumber(value, clockReading))
                return Usage("the clock is an unsigned 32-bit integer");
            fixedClock = true;
        } else {
            return Usage(("unknown option " + option).c_str());
        }
    }
    if (key.isEmpty())
        return Usage("--game KEY is wanted");
    if (!saveTo.isEmpty() && !loadFrom.isEmpty())
        return Usage("--save and --load do not go together");
    const GameEntry *entry = FindGameEntry(key);
    if (entry == nullptr)
        return Usage(("no game has the key " + key.toStdString()).c_str());
    if (GameOf(*entry) == nullptr)
        return Usage(("the game " + key.toStdString() + " is not in this build").c_str());
    if (fixedClock)
        Random().Clock = [] { return clockReading; };

    TCardtable table;
    table.Level = level;
    HeadlessWindow window(QSize(1280, 720));
    DealGame(table, key, seed, window);
    if (!saveTo.isEmpty()) {
        if (const common::Status saved = SaveRowsTo(table, saveTo); !saved) {
            std::fprintf(stderr, "tablino-deal: %s: %s\n", qPrintable(saveTo), qPrintable(saved.Reason()));
            return 1;
        }
    }
    if (!loadFrom.isEmpty()) {
        if (const common::Status loaded = LoadRowsFrom(table, loadFrom); !loaded) {
            std::fprintf(stderr, "tablino-deal: %s: %s\n", qPrintable(loadFrom), qPrintable(loaded.Reason()));
            return 1;
        }
    }
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const TRow &row = table.Rows[r];
        std::string line = std::to_string(r) + ":";
        if (row.Count < 0)
            line += " x";
        for (int32_t i = 1; i <= row.Count; ++i)
            line += " " + CardText(row.Cards[i]);
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strncmp(argv[1], "--", 2) == 0)
        return AnyGame(argc, argv);
    int32_t seed = 0;
    if (argc != 2 || !ParseNumber(argv[1], seed))
        return Usage(nullptr);
    return FreecellColumns(seed);
}

/*
 * Holds the fixed list of game entries and one shared instance of each written game, and finds
 * both by key. Lookup goes from key to entry by exact text, then from entry to game by the entry's
 * position in the list, which is also the instance's position. The instances are made together on
 * the first lookup of any game and live for the rest of the program.
 */
#include "GameTable.h"

#include "Agnes.h"
#include "Canfield.h"
#include "FindIt.h"
#include "Freecell.h"
#include "Golf.h"
#include "Hanoi.h"
#include "Klondike.h"
#include "Memory.h"
#include "Pyramid.h"
#include "Quatro.h"
#include "Spider.h"

#include <array>

namespace tablino {

namespace {

// Must equal the number of entries: fewer leave default entries at the end with an empty key and
// no Make, and more do not compile. WidthUnits and HeightUnits give sizes in percent of a card:
// Klondike with gap 2 is 7 × 2 + 710 = 724 percent of a card width across.
constexpr size_t kGameCount = 11;

// In the order of the Game menu. An entry without Make names a game that is not written yet.
const std::array<GameEntry, kGameCount> kGames{{
    {.Key = "KLONDIKE", .MenuName = "Klondike1", .Caption = "Klondike", .HasLevels = true, .FanPercent = 11,
     .GapPercent = 2, .WidthUnits = [](int32_t, int32_t g) { return 7 * g + 710; },
     .HeightUnits = [](int32_t f, int32_t g) { return 18 * f + g + 200; }, .Rows = 13, .Make = MakeGame<Klondike>},
    {.Key = "QUATRO", .MenuName = "Quatro1", .Caption = "Quatro", .FanPercent = 9, .GapPercent = 2,
     .WidthUnits = [](int32_t, int32_t g) { return 7 * g + 610; },
     .HeightUnits = [](int32_t, int32_t g) { return 4 * g + 400; }, .Rows = 17, .Make = MakeGame<Quatro>},
    {.Key = "MEMORY", .MenuName = "Memory1", .Caption = "Memory", .FanPercent = 9, .GapPercent = 2,
     .WidthUnits = [](int32_t, int32_t g) { return 7 * g + 810; },
     .HeightUnits = [](int32_t, int32_t g) { return 4 * g + 400; }, .Rows = 32, .Make = MakeGame<Memory>},
    {.Key = "FINDIT", .MenuName = "Findit1", .Caption = "Find it", .FanPercent = 9, .GapPercent = 2,
     .WidthUnits = [](int32_t, int32_t g) { return 7 * g + 810; },
     .HeightUnits = [](int32_t, int32_t g) { return 4 * g + 400; }, .Rows = 29, .Make = MakeGame<FindIt>},
    {.Key = "FREECEL", .MenuName = "Freecell1", .Caption = "Freecell", .TakesSeed = true, .FanPercent = 11,
     .GapPercent = 2, .WidthUnits = [](int32_t, int32_t g) { return 7 * g + 810; },
     .HeightUnits = [](int32_t f, int32_t g) { return 18 * f + g + 200; }, .Rows = 16, .Make = MakeGame<Freecell>},
    {.Key = "PYRAMID", .MenuName = "Pyramid1", .Caption = "Pyramid", .FanPercent = 7, .GapPercent = 2,
     .WidthUnits = [](int32_t, int32_t g) { return 6 * g + 810; }, .HeightUnits = [](int32_t, int32_t) { return 410; },
     .Rows = pyramid::kRows, .Make = MakeGame<Pyramid>},
    {.Key = "SPIDER", .MenuName = "SPider1", .Caption = "Spider", .HasLevels = true, .FanPercent = 11,
     .GapPercent = 4, .WidthUnits = [](int32_t, int32_t g) { return 9 * g + 1010; },
     .HeightUnits = [](int32_t f, int32_t g) { return 23 * f + g + 210; }, .Rows = 11, .Make = MakeGame<Spider>},
    {.Key = "HANOI", .MenuName = "Hanoi1", .Caption = "Hanoi", .FanPercent = 20, .GapPercent = 4,
     .WidthUnits = [](int32_t, int32_t g) { return 2 * g + 310; },
     .HeightUnits = [](int32_t f, int32_t g) { return 9 * f + g + 110; }, .Rows = 3, .Make = MakeGame<Hanoi>},
    {.Key = "GOLF", .MenuName = "Golf1", .Caption = "Golf", .FanPercent = golf::kFanPercent, .GapPercent = 4,
     .WidthUnits = [](int32_t, int32_t g) { return 6 * g + 710; },
     .HeightUnits = [](int32_t f, int32_t g) { return 4 * f + g + 210; }, .Rows = golf::kRows, .Make = MakeGame<Golf>},
    {.Key = "CANFIELD", .MenuName = "Canfield1", .Caption = "Canfield", .FanPercent = 11,
     .GapPercent = canfield::kGapPercent, .WidthUnits = [](int32_t, int32_t g) { return 15 * g + 910; },
     .HeightUnits = [](int32_t f, int32_t g) { return 23 * f + g + 110; }, .Rows = 11, .Make = MakeGame<Canfield>},
    {.Key = "AGNES", .MenuName = "Agnes1", .Caption = "Agnes", .FanPercent = 11, .GapPercent = 4,
     .WidthUnits = [](int32_t, int32_t g) { return 6 * g + 710; },
     .HeightUnits = [](int32_t f, int32_t g) { return 18 * f + 2 * g + 310; }, .Rows = 19, .Make = MakeGame<Agnes>},
}};

// One instance of each game, made on first use; games keep no state of their own.
const std::array<std::unique_ptr<Game>, kGameCount> &Instances()
{
    // A static local, so the lambda runs once, on the first call, and no game is made before a
    // lookup needs one.
    static const std::array<std::unique_ptr<Game>, kGameCount> instances = [] {
        std::array<std::unique_ptr<Game>, kGameCount> made;
        // Index i of the instances matches index i of the entries, and GameOf depends on it; an
        // entry without Make leaves its slot null.
        for (size_t i = 0; i < kGames.size(); ++i)
            if (kGames[i].Make != nullptr)
                made[i] = kGames[i].Make();
        return made;
    }();
    return instances;
}

} // namespace

// The span views the static array, so the span and the pointers FindGameEntry returns stay valid
// while the program runs.
std::span<const GameEntry> GameTable() { return kGames; }

const GameEntry &DefaultGame() { return kGames.front(); }

const GameEntry *FindGameEntry(const QString &key)
{
    // Case-sensitive, and the first match wins: "klondike" finds nothing, and of two entries with
    // one key only the first is found.
    for (const GameEntry &entry : kGames)
        if (key == QLatin1String(entry.Key))
            return &entry;
    return nullptr;
}

const Game *GameOf(const GameEntry &entry)
{
    // Matched by address, not by key: a copy of an entry gives null, even with the same key.
    for (size_t i = 0; i < kGames.size(); ++i)
        if (&kGames[i] == &entry)
            return Instances()[i].get();
    return nullptr; // not an entry of the table
}

const Game *FindGame(const QString &key)
{
    const GameEntry *entry = FindGameEntry(key);
    return entry == nullptr ? nullptr : GameOf(*entry);
}

} // namespace tablino

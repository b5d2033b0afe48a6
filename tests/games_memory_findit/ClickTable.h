// What the Memory and Find it tests share: a dealt table of one of the two games with every place
// emptied, so that a test lays out only the cards it needs; clicks through the select rule or through
// the pointer in either pointer mode; and the sounds the window was asked to play.
#pragma once

#include "GameRules.h"
#include "GamesSupport.h"
#include "PointerInput.h"
#include "TableRules.h"
#include "TableWindow.h"

#include <QPoint>

#include <string>
#include <utility>
#include <vector>

namespace mftest {

using namespace gamestest;

// (row, cards) pairs, cards as blank-separated card texts.
using Layout = std::vector<std::pair<int32_t, const char *>>;

class ClickTable : public CardsetTest {
protected:
    void SetUp() override;

    // Deals the game of `key` at the origin (10, 20) with the cardset's 88 × 130 cards, then empties
    // every row.
    void Start(const char *key);
    void Put(const Layout &rows);

    // A click on row r through the select rule entry point, as the hit test leaves it: SourceRow r, its
    // SelStart on its top card.
    tablino::SelectResult Click(int32_t r);

    // A click on the middle of row r with the pointer: press and release, with no move between.
    void PointerClick(int32_t r);
    QPoint Middle(int32_t r) const;

    // Every row's cards, "|" between rows: what a refused click must leave as it was.
    std::string Snapshot() const;
    // How often the error sound and the win sound were asked for.
    int32_t ErrorSounds() const;
    int32_t WinSounds() const;
    // The back buffer where row r lies holds exactly `picture`.
    bool Shows(int32_t r, const QImage &picture);
    const QImage &FaceOf(const char *card) const;

    tablino::HeadlessWindow window_{QSize(1000, 700)};
    tablino::GameRules rules_;
    tablino::DragState drag_;
};

} // namespace mftest

// What the Quatro and Hanoi tests share: a table played through the rule entry points, and one played
// with the pointer on a headless window with a cardset loaded.
#pragma once

#include "GameRules.h"
#include "GamesSupport.h"
#include "PointerInput.h"

#include <QDir>
#include <QPoint>

#include <string>

namespace qhtest {

using namespace gamestest;

// A table of `key` dealt on a window no one sees, every row emptied again; wave files "play" without
// being there, and the window records which were asked for.
class RuleFixture : public ::testing::Test {
protected:
    explicit RuleFixture(const char *key);

    // A press on card s of row r through the select rule.
    tablino::SelectResult Select(int32_t r, int32_t s);
    // A press on a row without a fan: the hit test gives its Count (0 or -1 when it holds no card).
    tablino::SelectResult Select(int32_t r);
    // Card s on of row `from` dropped onto row `to`, the drop point on its top card (or on card `at`).
    bool Drop(int32_t from, int32_t s, int32_t to, int32_t at = -1);
    // How often the win was shown.
    int32_t Wins() const;

    QTemporaryDir folder_;
    tablino::TCardtable table_;
    tablino::HeadlessWindow window_{QSize(1000, 700)};
};

// A table of `key` dealt and laid out with a 88 × 130 cardset on a headless window, every row emptied
// again, and played with the mouse.
class PointerFixture : public CardsetTest {
protected:
    void Start(const char *key, bool dragDrop);

    // The middle of the visible part of card i of row r (its marker when i is 1 and the row is empty).
    QPoint On(int32_t r, int32_t i) const;
    QPoint OnTop(int32_t r) const;
    void Click(QPoint at);
    void DragFromTo(QPoint from, QPoint to);
    // A move of the top card of `from` onto the top of `to`: a drag, or two clicks in click-select mode.
    void Move(int32_t from, int32_t to);
    int32_t Wins() const;
    int32_t ErrorSounds() const;
    // The picture of one card's area at row r's place, as the window shows it.
    QImage Shown(int32_t r);

    tablino::HeadlessWindow window_{QSize(1000, 800)};
    tablino::GameRules rules_;
    tablino::DragState drag_;
};

} // namespace qhtest

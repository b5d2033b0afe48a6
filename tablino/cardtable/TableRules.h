// What pointer input asks the rules of the game being played. The engine knows no game: the rules
// behind this interface decide what may be lifted and where it may go, and draw what their game adds.
#pragma once

#include "Cardtable.h"
#include "TableWindow.h"

#include <cstdint>

namespace tablino {

// Answers of a select rule.
enum SelectResult : int32_t {
    kRefused = 0, // the caller plays the error sound
    kPicked = 1,  // the cards SelStart..Count of the row are lifted
    kActed = 2,   // the rule acted itself (dealt, turned, removed); nothing is lifted, no sound
};

class TableRules {
public:
    virtual ~TableRules() = default;
    // A press hit row `row` as the source (SourceRow and the row's SelStart are set).
    virtual SelectResult SelectRule(TCardtable &table, int32_t row, TableWindow &window) = 0;
    // The lifted cards are dropped on row `row`; true when the cards were moved.
    virtual bool DropRule(TCardtable &table, int32_t row, TableWindow &window) = 0;
    // After a drop that moved cards from row `source` onto row `target`, once pointer input has drawn
    // the target, cleared the selection and drawn the source: the last drawing of the drop.
    virtual void AfterDrop(TCardtable &, int32_t /*source*/, int32_t /*target*/, TableWindow &) {}
};

} // namespace tablino

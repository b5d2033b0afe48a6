// The rules of the game on the table, as pointer input asks them.
#pragma once

#include "PointerInput.h"
#include "Rules.h"

namespace tablino {

class GameRules : public TableRules {
public:
    int32_t SelectRule(TCardtable &table, int32_t row, TableWindow &window) override
    {
        return tablino::SelectRule(table, row, window);
    }
    bool DropRule(TCardtable &table, int32_t row, TableWindow &window) override
    {
        return tablino::DropRule(table, row, window);
    }
};

} // namespace tablino

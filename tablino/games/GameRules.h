// The rules of the game on the table, as pointer input asks them.
#pragma once

#include "Rules.h"
#include "TableRules.h"

namespace tablino {

class GameRules : public TableRules {
public:
    SelectResult SelectRule(TCardtable &table, int32_t row, TableWindow &window) override
    {
        return tablino::SelectRule(table, row, window);
    }
    bool DropRule(TCardtable &table, int32_t row, TableWindow &window) override
    {
        return tablino::DropRule(table, row, window);
    }
    void AfterDrop(TCardtable &table, int32_t source, int32_t target, TableWindow &window) override
    {
        tablino::AfterDrop(table, source, target, window);
    }
};

} // namespace tablino

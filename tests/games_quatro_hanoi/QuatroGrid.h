// The Quatro grid written as text, for the tests to lay out and read back: four lines of four places
// with "|" between the lines, a card as its text ("7D"), "--" an empty place, "##" a marked one.
#pragma once

#include "Cardtable.h"

#include <string>

namespace qhtest {

std::string Grid(const tablino::TCardtable &table);

// Lays out the sixteen places as Grid writes them.
void PutGrid(tablino::TCardtable &table, const std::string &grid);

} // namespace qhtest

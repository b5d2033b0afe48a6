// Saved games: the cards of every row of the table, one file per game kind ("KLONDIKE.ini" in the
// player's folder), in a section "Rows" with one line per row: "Row1=[1,3,-1],[2,0,0]" holds the ace
// of suit 3 face down and the two of suit 0 face up, bottom card first. Only the cards are kept: the
// rows, their places and kinds and the rule state come from the game on the table.
#pragma once

#include "Cardtable.h"
#include "Result.h"

#include <QByteArray>
#include <QString>

namespace tablino {

// The file of the game on the table in `folder`.
QString SavedGamePath(const TCardtable &table, const QString &folder);

// Writes the rows 1..RowCount into the file of the game on the table in `folder` (keys of other rows
// already in the file stay).
common::Status SaveRows(const TCardtable &table, const QString &folder);
common::Status SaveRowsTo(const TCardtable &table, const QString &file);

// Puts the saved cards into rows 1..RowCount: a row the file does not name (or a file that does not
// exist) becomes empty. A file with a field that is not a number, a rank outside 1..13, a suit outside
// 0..3 or more cards in a row than a row holds is refused as a whole, with the row named: the table
// then stays exactly as it was.
common::Status LoadRows(TCardtable &table, const QString &folder);
common::Status LoadRowsFrom(TCardtable &table, const QString &file);
common::Status LoadRowsFromBytes(TCardtable &table, const QByteArray &bytes);

// One row's value as it is saved ("[1,3,-1],[2,0,0]"; empty for an empty row).
QString RowText(const TRow &row);

} // namespace tablino

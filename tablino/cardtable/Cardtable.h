// The card table: the game in progress, its rows and cards, the card pictures cut from the cardset at
// their natural size, the layout geometry, the user's colours and options. Drawing reads the table and
// never changes it: the pictures at the size they are drawn belong to the window (CardPictures).
#pragma once

#include "Colors.h"
#include "PlayingCard.h"
#include "Row.h"

#include "DovaDLL.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace tablino {

// The cardset library's exports the game uses; tests may wrap them (to count calls, say).
struct DovaApi {
    SheetInfo (*Load)(DovaWindow, const char *, uint32_t, int32_t) = DovaLoad;
    CardsetInfo (*Info)(const char *) = DovaInfo;
    DovaBitmap (*Preview)(DovaWindow, const char *) = PreviewCard;
    int32_t (*Free)(DovaBitmap) = DovaFree;
};

class TCardtable {
public:
    // Every deck prototype knows its card from the start: its number, rank, suit and colour, and the
    // picture it will show once a cardset is cut. A table without any cardset deals real cards.
    TCardtable();
    TCardtable(const TCardtable &) = delete;
    TCardtable &operator=(const TCardtable &) = delete;

    // Rows and cards.
    void AddCard(TRow &row, const TPlayingCard &card, bool faceDown);
    void RemoveCards(TRow &row, int32_t n);
    int32_t NewRow();
    void ClearTable();
    void ClearSelection();

    TRow &Row(int32_t index) { return Rows[index]; }
    const TRow &Row(int32_t index) const { return Rows[index]; }

    QImage Sheet;        // the card sheet as last loaded
    SheetInfo LoadInfo{}; // as DovaLoad returned it
    // How many of the cardset's 53 card pictures (the faces and the back) its file lacked: the
    // library leaves their cells black.
    int32_t MissingPictures = 0;
    TColor EdgeColor = 0;
    QImage DragImage;
    std::array<TRow, kMaxRows + 1> Rows{};               // 1..RowCount
    std::array<TPlayingCard, 53> Deck{};                  // 1..52, prototypes
    // The card pictures at their natural size, as the cardset was cut.
    std::array<QImage, 53> DeckImages;                    // the faces the prototypes refer to
    QImage BackImage;
    QImage EmptyImageAmiga;
    QImage EmptyImage;   // the markers, made at the card size
    QImage BlockedImage;
    std::array<QImage, kLastFoundation + 1> FoundationImages; // 4..7
    std::array<int32_t, 256> Order{};
    int32_t SourceRow = 0;
    int32_t TargetRow = 0;
    int32_t RowCount = 0;
    TColor BackgroundColor = 0x804010;
    TColor TableColor = 0x804010;
    TColor SelectColor = 0xFFFFFF;
    TColor TableSelectColor = 0xFFFFFF;
    QString GamePlayed;
    QString Level = QStringLiteral("A");
    QString CardsetPath;
    int32_t CardWidth = 0, CardHeight = 0;
    int32_t FanPercent = 9;
    int32_t GapPercent = 2;
    int32_t OriginX = 0, OriginY = 0;
    int32_t RedealCount = 0;
    int32_t MemoryFirst = 0, MemorySecond = 0;
    bool QuatroFull = false;
    // "Auto finish" may be used: the drop rules of the games that offer it set this, every new start
    // of a game clears it; the main window enables its menu item from it.
    bool AutoFinishAvailable = false;
    bool Sound = true;
    bool DragDrop = false;
    bool AmigaColors = false;
    QString BackgroundPic;
    QString CardsetDir;

    // The installation folder, which holds the sounds and the win picture.
    QString SourcePath;
    // The cardset library, as the game calls it.
    DovaApi Dova;
};

} // namespace tablino

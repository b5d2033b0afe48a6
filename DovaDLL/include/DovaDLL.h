/*
 * DovaDLL: reads cardset files ("PCDOVA", "DOVA", "PCDVP", "Wiz") and paints
 * their pictures into bitmaps owned by the caller.
 *
 * Colours passed in and reported (color, PaletteColor0, PaletteColor2) are
 * 0x00BBGGRR, red in the low byte. Pixels read through DovaBitmapPixels are
 * 0x00RRGGBB words, the layout of a 32-bit RGB image in memory.
 *
 * Every bitmap handed out (DovaLoad, PreviewCard, DovaView) belongs to the
 * caller and is released with DovaFree exactly once.
 */
#ifndef DOVADLL_H
#define DOVADLL_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(DOVADLL_BUILDING)
#    define DOVA_API __declspec(dllexport)
#  else
#    define DOVA_API __declspec(dllimport)
#  endif
#else
#  define DOVA_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t DovaBitmap; /* bitmap handle; 0 = none */
typedef void *DovaWindow;    /* caller's window, may be null */

typedef struct SheetInfo {
    DovaBitmap Bitmap;
    int32_t AmigaKind, CardWidth, CardHeight;
    uint32_t PaletteColor0, PaletteColor2;
    int32_t CardCount, Colors, Kind;
} SheetInfo; /* 36 bytes */

typedef struct CardsetInfo {
    int32_t Kind, CardBytes, DataBytes, CardWidth, CardHeight, Colors, CardCount, Reserved;
    char Creator[256], Mail[256], Website[256], Comment[256], Category[20], Date[24];
} CardsetInfo; /* 1100 bytes */

/* Cardset kinds reported in SheetInfo.Kind and CardsetInfo.Kind. */
enum {
    DOVA_KIND_AMIGA = 0,
    DOVA_KIND_PC = 1,
    DOVA_KIND_AMIGA_HAM = 2,
    DOVA_KIND_WIZ = 3,
    DOVA_KIND_PCDVP = 4
};

DOVA_API SheetInfo DovaLoad(DovaWindow window, const char *fileName, uint32_t color, int32_t mode);
DOVA_API CardsetInfo DovaInfo(const char *fileName);
DOVA_API DovaBitmap PreviewCard(DovaWindow window, const char *fileName);
DOVA_API int32_t DovaFree(DovaBitmap bitmap);
DOVA_API DovaBitmap DovaView(DovaWindow window, const char *fileName, uint32_t color, int32_t columns,
                             int32_t mode);
DOVA_API void SwitchCard(const char *fileName);

/* SwitchCard that tells what it did: DOVA_SWITCHED, DOVA_SWITCH_UNCHANGED (nothing to change, the
 * file untouched) or DOVA_SWITCH_REFUSED (the file untouched); for the last two the reason, ended by
 * a zero byte, in reason[0..reasonSize-1] when reason is not null. */
enum { DOVA_SWITCH_REFUSED = 0, DOVA_SWITCHED = 1, DOVA_SWITCH_UNCHANGED = 2 };
DOVA_API int32_t DovaSwitchCard(const char *fileName, char *reason, int32_t reasonSize);

/* The platform layer that stands in for display bitmaps, the message box,
 * the cursor and the screen. */
DOVA_API int32_t DovaBitmapSize(DovaBitmap bitmap, int32_t *width, int32_t *height); /* nonzero for a live handle */
DOVA_API const uint32_t *DovaBitmapPixels(DovaBitmap bitmap); /* width*height pixels, top row first; null for a dead handle */

typedef void (*DovaMessageHandler)(DovaWindow window, const char *text, const char *caption);
DOVA_API void DovaSetMessageHandler(DovaMessageHandler handler); /* null: default, writes caption and text to stderr */

typedef void (*DovaBusyHandler)(int32_t busy);
DOVA_API void DovaSetBusyHandler(DovaBusyHandler handler); /* the wait cursor; null: none */

DOVA_API void DovaSetWorkAreaWidth(int32_t width); /* screen work-area width; 1044 until set */

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
static_assert(sizeof(SheetInfo) == 36, "SheetInfo crosses the library boundary as 36 bytes");
static_assert(offsetof(SheetInfo, Bitmap) == 0 && offsetof(SheetInfo, AmigaKind) == 4 &&
                  offsetof(SheetInfo, CardWidth) == 8 && offsetof(SheetInfo, CardHeight) == 12 &&
                  offsetof(SheetInfo, PaletteColor0) == 16 && offsetof(SheetInfo, PaletteColor2) == 20 &&
                  offsetof(SheetInfo, CardCount) == 24 && offsetof(SheetInfo, Colors) == 28 &&
                  offsetof(SheetInfo, Kind) == 32,
              "SheetInfo field offsets");
static_assert(sizeof(CardsetInfo) == 1100, "CardsetInfo crosses the library boundary as 1100 bytes");
static_assert(offsetof(CardsetInfo, Kind) == 0 && offsetof(CardsetInfo, CardBytes) == 4 &&
                  offsetof(CardsetInfo, DataBytes) == 8 && offsetof(CardsetInfo, CardWidth) == 12 &&
                  offsetof(CardsetInfo, CardHeight) == 16 && offsetof(CardsetInfo, Colors) == 20 &&
                  offsetof(CardsetInfo, CardCount) == 24 && offsetof(CardsetInfo, Reserved) == 28 &&
                  offsetof(CardsetInfo, Creator) == 32 && offsetof(CardsetInfo, Mail) == 288 &&
                  offsetof(CardsetInfo, Website) == 544 && offsetof(CardsetInfo, Comment) == 800 &&
                  offsetof(CardsetInfo, Category) == 1056 && offsetof(CardsetInfo, Date) == 1076,
              "CardsetInfo field offsets");
#else
_Static_assert(sizeof(SheetInfo) == 36, "SheetInfo crosses the library boundary as 36 bytes");
_Static_assert(sizeof(CardsetInfo) == 1100, "CardsetInfo crosses the library boundary as 1100 bytes");
#endif

#endif /* DOVADLL_H */

// What the engine tests share: a private folder per test, cardsets written by the fixture writers,
// a table whose library calls are counted, and pixel checks.
#pragma once

#include "Cardtable.h"
#include "CardsetWriters.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace tabletest {

// Calls of the cardset library made through a table, by export name.
extern std::map<std::string, int> libraryCalls;
// A table whose library calls are counted in libraryCalls.
void CountLibraryCalls(tablino::TCardtable &table);

class TableTest : public ::testing::Test {
protected:
    void SetUp() override;

    QString Write(const QString &name, const writers::Bytes &bytes);
    // A zip archive of the given entries (name, bytes), stored in this test's folder.
    QString WriteZip(const QString &name, const std::vector<std::pair<std::string, writers::Bytes>> &entries);

    QTemporaryDir folder_;
    tablino::TCardtable table_;
};

// A 0x00RRGGBB pixel as Qt reads it.
inline QRgb Rgb(uint32_t pixel) { return 0xFF000000u | pixel; }
// `picture` of the writers equals `image` pixel for pixel.
::testing::AssertionResult SamePicture(const QImage &image, const writers::Picture &picture);
// Every pixel of the rectangle of `image` is `pixel`.
::testing::AssertionResult RectIs(const QImage &image, const QRect &rect, QRgb pixel);
// `part` appears unchanged at `at` in `image`.
::testing::AssertionResult Shows(const QImage &image, QPoint at, const QImage &part);

} // namespace tabletest

/*
 * Gives each engine test a temporary folder and a table whose cardset library calls are counted,
 * plus helpers that write fixture files and compare pixels. SetUp fails the test when the folder
 * could not be made, then replaces the table's Dova entry points with lambdas that bump the global
 * libraryCalls map under a fixed key and forward to the real function. Write and WriteZip place
 * files in the folder and return their paths. SamePicture, RectIs and Shows report the first pixel
 * that differs.
 */
#include "TableSupport.h"

#include <QFile>

#include <zip.h>

namespace tabletest {

// Shared by every test in the process; CountLibraryCalls clears it, so counts cover only the
// current test.
std::map<std::string, int> libraryCalls;

void CountLibraryCalls(tablino::TCardtable &table)
{
    libraryCalls.clear();
    table.Dova.Load = [](DovaWindow w, const char *f, uint32_t c, int32_t m) {
        ++libraryCalls["DovaLoad"];
        return DovaLoad(w, f, c, m);
    };
    table.Dova.Info = [](const char *f) {
        ++libraryCalls["DovaInfo"];
        return DovaInfo(f);
    };
    table.Dova.Preview = [](DovaWindow w, const char *f) {
        ++libraryCalls["PreviewCard"];
        return PreviewCard(w, f);
    };
    table.Dova.Free = [](DovaBitmap b) {
        const int32_t freed = DovaFree(b);
        // A zero result from DovaFree is counted under a second key, so tests can count failed
        // frees apart from successful ones.
        ++libraryCalls[freed ? "DovaFree" : "DovaFree of a dead handle"];
        return freed;
    };
}

void TableTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    CountLibraryCalls(table_);
}

QString TableTest::Write(const QString &name, const writers::Bytes &bytes)
{
    const QString path = folder_.filePath(name);
    EXPECT_TRUE(writers::writeFile(path.toStdString(), bytes));
    return path;
}

QString TableTest::WriteZip(const QString &name, const std::vector<std::pair<std::string, writers::Bytes>> &entries)
{
    const QString path = folder_.filePath(name);
    int error = 0;
    zip_t *archive = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    // The failure is already recorded by EXPECT_NE; the path is still returned so the caller can
    // go on.
    if (archive == nullptr)
        return path;
    for (const auto &[entry, bytes] : entries) {
        // A freep of 0 leaves the bytes owned by `entries`, which libzip only reads at close.
        zip_source_t *source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        EXPECT_GE(zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << entry;
    }
    EXPECT_EQ(zip_close(archive), 0); // the buffers are read here, while `entries` still holds them
    return path;
}

::testing::AssertionResult SamePicture(const QImage &image, const writers::Picture &picture)
{
    // Size is compared first, so the pixel loop below never reads outside `image`.
    if (image.width() != picture.width || image.height() != picture.height)
        return ::testing::AssertionFailure() << "size " << image.width() << "x" << image.height() << ", expected "
                                             << picture.width << "x" << picture.height;
    // Rgb adds the opaque alpha Qt reports, so a writers pixel 0x00RRGGBB is compared with the
    // QImage pixel 0xFFRRGGBB.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (image.pixel(x, y) != Rgb(picture.at(x, y)))
                return ::testing::AssertionFailure() << "differs at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RectIs(const QImage &image, const QRect &rect, QRgb pixel)
{
    // Both ends are inclusive, as QRect's right() and bottom() are; a pixel outside the image
    // fails instead of being skipped, and is reported as 0.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (!image.valid(x, y) || image.pixel(x, y) != pixel)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                     << (image.valid(x, y) ? image.pixel(x, y) : 0) << ", expected "
                                                     << pixel;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Shows(const QImage &image, QPoint at, const QImage &part)
{
    // A null part has no pixels, so the loop would pass without checking anything; it is failed
    // instead.
    if (part.isNull())
        return ::testing::AssertionFailure() << "nothing to look for";
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (!image.valid(at.x() + x, at.y() + y) || image.pixel(at.x() + x, at.y() + y) != part.pixel(x, y))
                return ::testing::AssertionFailure() << "differs at (" << at.x() + x << ", " << at.y() + y << ")";
    return ::testing::AssertionSuccess();
}

} // namespace tabletest

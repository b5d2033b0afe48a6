// Fuzz target: reading arbitrary bytes as the editor's project file and as a cardset to import.
#include "ProjectFile.h"

#include <cstddef>
#include <cstdint>

namespace {

void check(const QByteArrayView bytes, deckwerk::ProjectMode mode, deckwerk::CardSize current)
{
    const deckwerk::ProjectContents read = deckwerk::ReadProject(bytes, mode, current);
    if (!read.ValidMagic) {
        // A refused magic reads nothing at all.
        if (read.Header || read.Size || !read.Pictures.empty() || read.Sources || !read.Failure.isEmpty())
            __builtin_trap();
        return;
    }
    if (!read.Header && read.Failure.isEmpty())
        __builtin_trap(); // no header, but no reason either
    if (read.Pictures.size() > 57 || (read.Failure.isEmpty() && read.Pictures.size() != 57))
        __builtin_trap();
    // Every picture fits a slot of the size in force after the switch.
    const QSize slot = deckwerk::CardGeometry::Of(read.Size.value_or(current)).PictureSize();
    for (const QImage &picture : read.Pictures)
        if (picture.size() != slot || picture.format() != QImage::Format_RGB32)
            __builtin_trap();
    // Paths only after every picture, and then one for each slot.
    if (read.Sources && (read.Sources->size() != 57 || !read.Failure.isEmpty()))
        __builtin_trap();
    if (read.Header) {
        const cardsetfile::CardsetTexts &t = read.Header->texts;
        if (t.creator.size() > 256 || t.category.size() > 20 || t.date.size() > 24)
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    check(bytes, deckwerk::ProjectMode::Project, deckwerk::CardSize::Small);
    check(bytes, deckwerk::ProjectMode::Import, deckwerk::CardSize::Big);
    return 0;
}

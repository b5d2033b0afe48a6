// Fuzz target: reading arbitrary bytes as a cardset with cardsetfile's reader.
#include "CardsetReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto read = cardsetfile::readPcDvp(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!read) {
        if (read.Reason().isEmpty())
            __builtin_trap(); // every refusal names its reason
        return 0;
    }
    // An accepted cardset is whole: 57 opaque pictures of the header's card size, texts that fit
    // their fields.
    const cardsetfile::HeaderNumbers &n = read->header.numbers;
    if (read->cards.size() != 57 || n.cardCount != 57 || size < 1104)
        __builtin_trap();
    for (const QImage &card : read->cards)
        if (card.width() != n.cardWidth || card.height() != n.cardHeight || card.format() != QImage::Format_RGB32)
            __builtin_trap();
    const cardsetfile::CardsetTexts &t = read->header.texts;
    if (t.creator.size() > 256 || t.mail.size() > 256 || t.website.size() > 256 || t.comment.size() > 256 ||
        t.category.size() > 20 || t.date.size() > 24)
        __builtin_trap();
    return 0;
}

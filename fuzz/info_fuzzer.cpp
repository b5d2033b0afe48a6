// Fuzz target: describing arbitrary bytes as a cardset.
#include "info/Info.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const size_t header = size < dova::kInfoHeaderBytes ? size : dova::kInfoHeaderBytes;
    const CardsetInfo info = dova::describeCardset(dova::ByteView(data, header));
    // Every text must end inside its field.
    const char *texts[] = {info.Creator, info.Mail, info.Website, info.Comment, info.Category, info.Date};
    const size_t sizes[] = {256, 256, 256, 256, 20, 24};
    for (int i = 0; i < 6; ++i)
        if (::strnlen(texts[i], sizes[i]) == sizes[i])
            __builtin_trap();
    return 0;
}

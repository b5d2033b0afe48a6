// Fuzz target: reading arbitrary bytes as a playlist file. Every path is a line of the file as it
// stands: never empty, never holding a line end or a zero byte, together no longer than the file; and
// the paths written back as a playlist read back the same.
#include "PlaylistFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> paths = tablino::PlaylistLines(bytes);
    qsizetype total = 0;
    for (const QByteArray &path : paths) {
        if (path.isEmpty() || path.contains('\r') || path.contains('\n') || path.contains('\0'))
            __builtin_trap();
        if (!bytes.contains(path))
            __builtin_trap();
        total += path.size();
    }
    if (total > bytes.size())
        __builtin_trap();
    if (tablino::PlaylistLines(tablino::PlaylistBytes(paths)) != paths)
        __builtin_trap();
    return 0;
}

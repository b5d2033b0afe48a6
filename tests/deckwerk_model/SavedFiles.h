// What the tests of project files and saved cardsets share: models whose slots all differ, the
// bytes of a file, numbers inside them, and a size limit for files written in a test.
#pragma once

#include "EditorModel.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace deckwerk::test {

// A model of `size` whose 57 slots hold patterned pictures of their own (seed = slot) and
// source paths "/pictures/<slot>.jpg" (slot 7 has none, slot 9 a path with non-ASCII letters);
// the strip is refreshed.
std::unique_ptr<EditorModel> FilledModel(const QString &sourceDir, CardSize size);

QByteArray FileBytes(const QString &path);
uint32_t U32At(const QByteArray &bytes, qsizetype at);

// While it lives, no file of this process may grow beyond `bytes`: writing past it fails (EFBIG)
// as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    uint64_t soft_ = 0;
    void (*oldHandler_)(int) = nullptr;
};

} // namespace deckwerk::test

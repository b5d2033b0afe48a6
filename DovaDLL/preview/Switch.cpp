/*
 * Switches the suits of a cardset file on disk. It resolves the name to the real file, reads it
 * whole and checks the DOVA signature. It then reverses the suits in a copy and writes that copy
 * back only when it differs and the file may be written. Every outcome other than Switched or
 * Unchanged is Refused, with its reason.
 */
#include "Switch.h"

#include "Preview.h"
#include "formats/ByteView.h"
#include "formats/FileBytes.h"
#include "formats/Limits.h"

#include <filesystem>

namespace dova {

SwitchOutcome switchCardFile(const char *fileName)
{
    SwitchOutcome outcome;
    if (fileName == nullptr || *fileName == '\0') {
        outcome.reason = "no file name";
        return outcome;
    }
    // A link stays a link: the file it points to is switched, in its own folder.
    std::error_code error;
    // canonical fails when the file does not exist, and its error message becomes the reason.
    const std::filesystem::path file = std::filesystem::canonical(fileName, error);
    if (error) {
        outcome.reason = error.message();
        return outcome;
    }
    const FileRead read = readRegularFile(file.c_str(), kMaxFileBytes, true);
    if (!read.ok()) {
        outcome.reason = read.error;
        return outcome;
    }
    if (!ByteView(read.bytes.data(), read.bytes.size()).startsWith("DOVA", 4)) {
        outcome.reason = "not an Amiga-kind cardset";
        return outcome;
    }
    std::vector<uint8_t> switched = read.bytes;
    if (!reverseSuits(switched)) {
        outcome.reason = "its 52 face records do not lie wholly inside the file";
        return outcome;
    }
    // Identical bytes mean there is nothing to write, so the file is not touched.
    if (switched == read.bytes) {
        outcome.result = SwitchResult::Unchanged;
        outcome.reason = "the four suits hold the same pictures, so reversing them changes nothing";
        return outcome;
    }
    if (!mayWrite(file.c_str(), read.stamp)) {
        outcome.reason = "the file is read-only";
        return outcome;
    }
    outcome.reason = replaceFileContent(file.c_str(), switched, read.stamp);
    // An empty reason from the replacement means it succeeded.
    outcome.result = outcome.reason.empty() ? SwitchResult::Switched : SwitchResult::Refused;
    return outcome;
}

} // namespace dova

// What every libjpeg caller of the programs shares: a failure jumps back to the caller's setjmp with
// the library's message, warnings are dropped (a stream cut short still gives its picture), and a
// progressive stream of more scans than any real picture has is stopped.
#pragma once

#include <csetjmp>

#include <jpeglib.h>

namespace cardsetfile::jpeg {

// Scans beyond this many mean a hostile progressive stream; real photos have about ten.
constexpr long kMaxScans = 256;

struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

inline void OnError(j_common_ptr info)
{
    auto *failure = reinterpret_cast<Failure *>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->jump, 1);
}

inline void OnMessage(j_common_ptr) {}

inline void OnProgress(j_common_ptr info)
{
    if (info->is_decompressor) {
        auto *d = reinterpret_cast<j_decompress_ptr>(info);
        if (d->progressive_mode && d->input_scan_number > kMaxScans)
            info->err->error_exit(info);
    }
}

// The error manager of `info` set to jump back through `failure` (its message empty so far).
template <typename Info>
void Guard(Info &info, Failure &failure)
{
    failure.message[0] = '\0';
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = OnError;
    failure.manager.output_message = OnMessage;
}

} // namespace cardsetfile::jpeg

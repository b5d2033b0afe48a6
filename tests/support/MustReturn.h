// Runs a call that must come back: one that has not after ten seconds ends the whole test program,
// the only way out of a thread blocked in the system (an open of a pipe without a writer, say).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace testsupport {

template <typename Call> void MustReturn(const char *what, Call call)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([done, what] {
        for (int i = 0; i < 100 && !*done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!*done) {
            std::fprintf(stderr, "%s did not come back: it blocks\n", what);
            std::_Exit(1);
        }
    }).detach();
    call();
    *done = true;
}

} // namespace testsupport

#pragma once

// The second thread, the one place that starts one.

#include <functional>

// Runs `here` on this thread and `there` on a second one at the same time,
// or one after the other where the platform has no threads or cannot start
// one; returns when both have ended. An exception from either is raised
// here once both have ended, the first one's if both raised.
void runBoth(const std::function<void()> &here, const std::function<void()> &there);
// Whether runBoth has a second thread here: the page's core runs in a Web
// Worker without threads of its own.
#ifdef __EMSCRIPTEN__
constexpr bool secondThread = false;
#else
constexpr bool secondThread = true;
#endif

/*
 * Wraps each function in a Task that catches whatever it raises, runs one Task here and the other
 * on a thread if one starts, and rethrows only after the join.
 */
#include "threads.h"

#include <exception>

#ifdef _WIN32
#include <process.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#elif !defined(__EMSCRIPTEN__)
#include <system_error>
#include <thread>
#endif

namespace {

// A function and what it raised, for a thread to run.
struct Task {
  const std::function<void()> &work;
  std::exception_ptr raised;
  void operator()() {
    try {
      work();
    } catch (...) {
      // An exception leaving a thread's function would end the program, so it is kept for runBoth
      // to rethrow.
      raised = std::current_exception();
    }
  }
};

#ifdef _WIN32
unsigned __stdcall runTask(void *task) {
  (*static_cast<Task *>(task))();
  return 0;
}
#endif

} // namespace

void runBoth(const std::function<void()> &here, const std::function<void()> &there) {
  Task first{here, nullptr}, second{there, nullptr};
  bool started = false;
#if defined(_WIN32)
  // _beginthreadex, not CreateThread, so that the C runtime knows the thread.
  auto thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, runTask, &second, 0, nullptr));
  started = thread != nullptr;
  first();
  if (started) {
    // `second` lives on this stack frame, so the thread must end before it is read or destroyed.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
  }
#elif !defined(__EMSCRIPTEN__)
  std::thread thread;
  try {
    // Without std::ref the thread would run a copy, and `second.raised` here would stay null.
    thread = std::thread(std::ref(second));
    started = true;
  } catch (const std::system_error &) {
  }
  first();
  if (started)
    thread.join();
#else
  first();
#endif
  // With no thread started, `there` runs here after `here`, and is skipped if `here` raised.
  if (!started && !first.raised)
    second();
  if (first.raised)
    std::rethrow_exception(first.raised);
  if (second.raised)
    std::rethrow_exception(second.raised);
}

// Times the three steps of one run separately, to show where the time of a
// workload goes: ljcheck-phases INPUT OUTPUT [RUNS]. Prints the median of
// each step over the runs, each run in a fresh checker.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ellenorzo.h"

namespace {

double seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s INPUT OUTPUT [RUNS]\n", argv[0]);
    return 2;
  }
  keepFreedMemory();
  int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  std::vector<double> read, check, write;
  for (int i = 0; i < runs; ++i) {
    Ellenorzo e;
    auto start = std::chrono::steady_clock::now();
    e.beolvasas(argv[1]);
    read.push_back(seconds(start));
    start = std::chrono::steady_clock::now();
    e.ellenorizz();
    check.push_back(seconds(start));
    start = std::chrono::steady_clock::now();
    e.kiiratas(argv[2]);
    write.push_back(seconds(start));
  }
  std::printf("beolvasas %.3f s  ellenorizz %.3f s  kiiratas %.3f s  (medians of %d)\n", median(read),
              median(check), median(write), runs);
  return 0;
}

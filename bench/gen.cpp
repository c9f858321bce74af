// Writes benchmark inputs to standard output:
//   chain N        rows {A0,A1} ... {AN-2,AN-1}, dependencies Ai->Ai+1 last first
//   chain-lossy N  the same with Z added to the last row: no row can complete
//   wide N         one row of N names, a short second row, one dependency
//   bulk MB        300 rows over 3000 names, then random dependencies up to MB
//   sparse N       N rows of 5 names of their own and 1 of 100 shared names,
//                  and shared -> own dependencies
//   tall N         N rows of 3 names out of 1000, 3000 random dependencies
//   dense N        N rows of 20 names out of N and one of their own, so that no
//                  row completes, and 10 N random dependencies
//   classroom      a ten-line exercise
//   design N       the largest exercise whose design questions are answered
//                  whole: 20 names in 5 rows, N random dependencies
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

void chain(long n, bool lossy) {
  for (long i = 0; i + 1 < n; ++i)
    std::printf("A%ld,A%ld%s\n", i, i + 1, lossy && i + 2 == n ? ",Z" : "");
  std::printf("\n");
  for (long i = n - 2; i >= 0; --i)
    std::printf("A%ld->A%ld\n", i, i + 1);
}

void wide(long n) {
  for (long i = 0; i < n; ++i)
    std::printf(i ? ",W%ld" : "W%ld", i);
  std::printf("\nW0,V\n\nW0->V\n");
}

void bulk(long megabytes) {
  std::mt19937_64 rng(42);
  const long names = 3000;
  auto name = [&] { return "N" + std::to_string(rng() % names); };
  auto side = [&] {
    std::string s = name();
    for (long k = static_cast<long>(rng() % 3); k > 0; --k)
      s += "," + name();
    return s;
  };
  for (int r = 0; r < 300; ++r) {
    std::string row = name();
    for (long k = 4 + static_cast<long>(rng() % 12); k > 0; --k)
      row += "," + name();
    std::printf("%s\n", row.c_str());
  }
  std::printf("\n");
  for (long written = 0; written < megabytes << 20;) {
    std::string line = side() + "->" + side() + "\n";
    std::fputs(line.c_str(), stdout);
    written += static_cast<long>(line.size());
  }
}

void sparse(long rows) {
  std::mt19937_64 rng(7);
  for (long r = 0; r < rows; ++r) {
    for (int k = 0; k < 5; ++k)
      std::printf("R%ld_%d,", r, k);
    std::printf("S%ld\n", static_cast<long>(rng() % 100));
  }
  std::printf("\n");
  for (long d = 0; d < rows / 10; ++d)
    std::printf("S%ld->R%ld_%ld\n", static_cast<long>(rng() % 100), static_cast<long>(rng() % rows),
                static_cast<long>(rng() % 5));
}

// Random dependencies over `names` names N0 ...: one or two on the left, one
// on the right.
void randomDependencies(std::mt19937_64 &rng, long count, long names) {
  for (long d = 0; d < count; ++d) {
    std::string line = "N" + std::to_string(rng() % names);
    if (rng() % 2)
      line += ",N" + std::to_string(rng() % names);
    line += "->N" + std::to_string(rng() % names) + "\n";
    std::fputs(line.c_str(), stdout);
  }
}

void tall(long rows) {
  std::mt19937_64 rng(11);
  for (long r = 0; r < rows; ++r)
    std::printf("N%ld,N%ld,N%ld\n", static_cast<long>(rng() % 1000), static_cast<long>(rng() % 1000),
                static_cast<long>(rng() % 1000));
  std::printf("\n");
  randomDependencies(rng, 3000, 1000);
}

void dense(long rows) {
  std::mt19937_64 rng(13);
  for (long r = 0; r < rows; ++r) {
    for (int k = 0; k < 20; ++k)
      std::printf("N%ld,", static_cast<long>(rng() % static_cast<unsigned long>(rows)));
    std::printf("Own%ld\n", r);
  }
  std::printf("\n");
  randomDependencies(rng, 10 * rows, rows);
}

void design(long n) {
  std::mt19937_64 rng(7);
  auto name = [&] { return "D" + std::to_string(rng() % 20); };
  // Every name in some row: row k holds D(4k)..D(4k+3), and four more.
  for (long k = 0; k < 5; ++k) {
    std::string row;
    for (long i = 0; i < 4; ++i)
      row += (i ? ",D" : "D") + std::to_string(4 * k + i);
    for (long i = 0; i < 4; ++i)
      row += "," + name();
    std::printf("%s\n", row.c_str());
  }
  std::printf("\n");
  for (long i = 0; i < n; ++i) {
    std::string bal = name();
    for (long k = static_cast<long>(rng() % 3); k > 0; --k)
      bal += "," + name();
    std::printf("%s->%s\n", bal.c_str(), name().c_str());
  }
}

void classroom() { std::fputs("A,B,C\nC,D\nB,D,E\nA,E,F\n\nA->B\nC->D\nB,D->E\nE->F\nA,F->C\n", stdout); }

} // namespace

int main(int argc, char **argv) {
  std::string what = argc > 1 ? argv[1] : "";
  long n = argc > 2 ? std::atol(argv[2]) : 0;
  if (what == "chain" && n > 1)
    chain(n, false);
  else if (what == "chain-lossy" && n > 1)
    chain(n, true);
  else if (what == "wide" && n > 0)
    wide(n);
  else if (what == "bulk" && n > 0)
    bulk(n);
  else if (what == "sparse" && n > 0)
    sparse(n);
  else if (what == "tall" && n > 0)
    tall(n);
  else if (what == "dense" && n > 0)
    dense(n);
  else if (what == "classroom")
    classroom();
  else if (what == "design" && n > 0)
    design(n);
  else {
    std::fprintf(stderr, "usage: %s chain|chain-lossy|wide|bulk|sparse|tall|dense|design N | classroom\n",
                 argv[0]);
    return 2;
  }
  return 0;
}

// The core's evaluation alone, for bench/batch: the setups of a file, one code a line, each
// scored by EvaluateSetup in a loop, with no parsing and no output inside the timing.
//
//   evaluate_bench write COUNT FILE   writes COUNT random setups (a fixed seed) to FILE
//   evaluate_bench time FILE [ROUNDS] reads them, then times ROUNDS loops over all (5 if not
//                                     given) and prints the fastest, in setups a second
//   evaluate_bench parse FILE [ROUNDS] the same, and the reading of the lines alone too
//   evaluate_bench best FILE [ROUNDS]  the same with FindBestSet in place of EvaluateSetup, for
//                                     bench/batch --best
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/setup.h"
#include "plan/plan.h"
#include "present/setup_link.h"
#include "setup_runs.h"

namespace {

using namespace duelcalc;

int Write(long count, const char* path) {
  std::mt19937 random(1000000);
  std::ofstream file(path, std::ios::binary);
  for (long i = 0; i < count; ++i) file << SetupCode(RandomSetup(random)) << '\n';
  return file ? 0 : 1;
}

enum class Mode { kTime, kParse, kBest };

int Time(const char* path, int rounds, Mode mode) {
  const bool parse = mode == Mode::kParse;
  std::vector<DuelSetup> setups;
  std::vector<std::string> lines;
  std::ifstream file(path, std::ios::binary);
  for (std::string line; std::getline(file, line);) {
    if (parse) lines.push_back(line);
    const LinkReading reading = ReadSetupLink(line);
    if (reading.fault != LinkFault::kNone) {
      std::cerr << "not a setup: " << line << '\n';
      return 1;
    }
    setups.push_back(reading.setup);
  }
  double sum = 0;  // used, so that no call can be left out
  const auto fastest = [&](const char* what, auto each) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
      const auto start = std::chrono::steady_clock::now();
      for (std::size_t i = 0; i < setups.size(); ++i) sum += each(i);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      best = std::min(best, took.count());
    }
    std::printf("%s: %zu setups, fastest of %d rounds: %.1f ms, %.0f setups a second\n", what,
                setups.size(), rounds, best * 1e3, static_cast<double>(setups.size()) / best);
  };
  if (mode == Mode::kBest) {
    fastest("FindBestSet",
            [&](std::size_t i) { return FindBestSet(setups[i])->evaluation.probability(); });
  } else {
    fastest("EvaluateSetup",
            [&](std::size_t i) { return EvaluateSetup(setups[i])->probability(); });
  }
  if (parse) {
    fastest("ReadSetupLink", [&](std::size_t i) {
      return static_cast<double>(ReadSetupLink(lines[i]).setup.Y.fighter.strength);
    });
  }
  std::printf("(sum %.0f)\n", sum);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "write" && argc == 4) return Write(std::atol(argv[2]), argv[3]);
  if ((mode == "time" || mode == "parse" || mode == "best") && (argc == 3 || argc == 4)) {
    return Time(argv[2], argc == 4 ? std::atoi(argv[3]) : 5,
                mode == "parse"  ? Mode::kParse
                : mode == "best" ? Mode::kBest
                                 : Mode::kTime);
  }
  std::cerr << "usage: evaluate_bench write COUNT FILE | time|parse|best FILE [ROUNDS]\n";
  return 64;
}

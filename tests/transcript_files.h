// The files of tests/transcripts, read whole: the answers of a run and the dialogue it produces.
#ifndef DUELCALC_TESTS_TRANSCRIPT_FILES_H_
#define DUELCALC_TESTS_TRANSCRIPT_FILES_H_

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace duelcalc {

inline std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

inline std::string TranscriptInput(const std::string& name) {
  return ReadFile(std::string(DUELCALC_TEST_DATA) + "/" + name + ".in");
}

}  // namespace duelcalc

#endif  // DUELCALC_TESTS_TRANSCRIPT_FILES_H_

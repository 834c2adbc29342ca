#include "present/breakdown.h"

#include <gtest/gtest.h>

#include <string>

#include "text/windows1251.h"

namespace duelcalc {
namespace {

/// The breakdown's text in UTF-8.
std::string Written(const Evaluation& evaluation) {
  std::string text;
  AppendBreakdown(text, evaluation);
  std::string utf8;
  for (const char c : text) {
    const windows1251::Utf8 bytes = windows1251::ToUtf8(static_cast<unsigned char>(c));
    utf8.append(bytes.bytes.data(), bytes.size);
  }
  return utf8;
}

/// What the last lines but the one on the steps say of scores with no additions behind them.
std::string Verdict(double Yres, double Eres) {
  Evaluation evaluation;
  evaluation.Yres = Yres;
  evaluation.Eres = Eres;
  evaluation.mapping = MapScores(Yres, Eres);
  const std::string text = Written(evaluation);
  const std::size_t totals = text.find("ИТОГО ОЧКОВ");
  const std::size_t from = text.find('\n', totals) + 1;
  return text.substr(from, text.find("ВЕРОЯТНОСТЬ МЕНЯЕТСЯ") - from);
}

// Each test that decides without a quotient, and each kind of band.
TEST(AppendBreakdown, NamesWhatDecides) {
  struct Case {
    double Yres, Eres;
    std::string verdict;
  };
  const Case cases[] = {
      {0, 0, "ОЧКИ РАВНЫ, ОТНОШЕНИЕ НЕ НУЖНО: 50%.\n"},
      {7.5, 7.5, "ОЧКИ РАВНЫ, ОТНОШЕНИЕ НЕ НУЖНО: 50%.\n"},
      {3, 0, "У ВРАГА 0 ОЧКОВ, ОТНОШЕНИЕ НЕ НУЖНО: 100%.\n"},
      {0, 3, "У СВОЕГО БОЙЦА 0 ОЧКОВ, ОТНОШЕНИЕ НЕ НУЖНО: 20%.\n"},
      {11, 10, "ОТНОШЕНИЕ ОЧКОВ 11.0 / 10.0 = 1.1000: ОТ 1 ДО 1.2 ВКЛЮЧИТЕЛЬНО, ЭТО 50%.\n"},
      // 1.2 in single precision is a little above it, and shows so.
      {12, 10, "ОТНОШЕНИЕ ОЧКОВ 12.0 / 10.0 = 1.20000005: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%.\n"},
      {13, 10, "ОТНОШЕНИЕ ОЧКОВ 13.0 / 10.0 = 1.3000: БОЛЬШЕ 1.2 И НЕ БОЛЬШЕ 1.4, ЭТО 52%.\n"},
      {29, 10,
       "ОТНОШЕНИЕ ОЧКОВ 29.0 / 10.0 = 2.9000: БОЛЬШЕ 2.8 И НЕ БОЛЬШЕ 3, ЭТО 66%.\n"
       "У ЭТОЙ ПОЛОСЫ НЕТ СВОЕГО ПРОЦЕНТА: ОНА БЕРЕТ ПРОЦЕНТ ПОЛОСЫ НИЖЕ.\n"},
      {70, 10, "ОТНОШЕНИЕ ОЧКОВ 70.0 / 10.0 = 7.0000: БОЛЬШЕ 6.4, ЭТО 98%.\n"},
      {9.5, 10, "ОТНОШЕНИЕ ОЧКОВ 9.5 / 10.0 = 0.9500: НЕ МЕНЬШЕ 0.9 И МЕНЬШЕ 1, ЭТО 45%.\n"},
      {1, 10, "ОТНОШЕНИЕ ОЧКОВ 1.0 / 10.0 = 0.1000: МЕНЬШЕ 0.4, ЭТО 1%.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Yres << " / " << c.Eres);
    EXPECT_EQ(Verdict(c.Yres, c.Eres), c.verdict);
  }
}

}  // namespace
}  // namespace duelcalc

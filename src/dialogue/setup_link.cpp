#include "dialogue/setup_link.h"

#include <array>

namespace duelcalc {
namespace {

constexpr std::string_view kVersion = "v1/";

constexpr std::array<Text, 9> kFaultTexts = {
    ""_text,
    "нет начала «v1/»"_text,
    "на месте числа стоит другое"_text,
    "число начинается с лишнего нуля"_text,
    "чисел меньше 15"_text,
    "чисел больше 15"_text,
    "лишний знак"_text,
    "число вне пределов от -32768 до 32767"_text,
    "такого номера нет в меню"_text,
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  LinkReading Read() {
    const std::size_t hash = text_.find('#');
    at_ = hash == std::string_view::npos ? 0 : hash + 1;
    if (text_.substr(at_, kVersion.size()) != kVersion) return Fail(LinkFault::kNoVersion);
    at_ += kVersion.size();
    for (Side side : kSides) {
      reading_.side = side;
      for (std::size_t field = 0; field < kSetupFields; ++field) {
        reading_.field = field;
        if (field > 0 && !Separator(',')) return reading_;
        if (!Number(kSetupOrder[field], kSetupOrder[field].In(reading_.setup[side]))) {
          return reading_;
        }
      }
      // The user's list ends in the "/" before the enemy's: missing, the enemy's numbers are.
      if (side == Side::kUser && !Separator('/')) {
        if (reading_.fault == LinkFault::kTooFew) {
          reading_.side = Side::kEnemy;
          reading_.field = 0;
        }
        return reading_;
      }
    }
    if (at_ < text_.size())
      return Fail(text_[at_] == ',' ? LinkFault::kTooMany : LinkFault::kUnexpected);
    reading_.side = Side::kUser;
    reading_.field = 0;
    return reading_;
  }

 private:
  LinkReading& Fail(LinkFault fault, std::size_t offset) {
    reading_.fault = fault;
    reading_.offset = offset;
    return reading_;
  }
  LinkReading& Fail(LinkFault fault) { return Fail(fault, at_); }

  /// The character between two numbers. Another list's start or the end before it means too few
  /// numbers, a comma where the list should end one too many.
  bool Separator(char expected) {
    if (at_ < text_.size() && text_[at_] == expected) {
      ++at_;
      return true;
    }
    if (at_ == text_.size() || text_[at_] == '/') {
      Fail(LinkFault::kTooFew);
    } else {
      Fail(text_[at_] == ',' ? LinkFault::kTooMany : LinkFault::kUnexpected);
    }
    return false;
  }

  bool Number(const SetupField& field, std::int16_t& target) {
    const std::size_t start = at_;
    const bool negative = at_ < text_.size() && text_[at_] == '-';
    if (negative) ++at_;
    if (at_ == text_.size() || !IsDigit(text_[at_])) {
      Fail(!negative && (at_ == text_.size() || text_[at_] == '/') ? LinkFault::kTooFew
                                                                   : LinkFault::kNotANumber);
      return false;
    }
    if (text_[at_] == '0' && at_ + 1 < text_.size() && IsDigit(text_[at_ + 1])) {
      Fail(LinkFault::kLeadingZero, start);
      return false;
    }
    // Beyond 32768 the exact value no longer matters: it is out of every range.
    constexpr std::int32_t kBeyond = 32769;
    std::int32_t magnitude = 0;
    for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_) {
      if (magnitude < kBeyond) magnitude = magnitude * 10 + (text_[at_] - '0');
    }
    const std::int32_t value = negative ? -magnitude : magnitude;
    if (value < field.lowest() || value > field.highest()) {
      Fail(field.category == nullptr ? LinkFault::kOutOfRange : LinkFault::kNotOnMenu, start);
      return false;
    }
    target = static_cast<std::int16_t>(value);
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  LinkReading reading_;
};

}  // namespace

LinkReading ReadSetupLink(std::string_view text) {
  return Reader(text).Read();
}

std::string SetupCode(const DuelSetup& setup) {
  std::string code(kVersion);
  for (Side side : kSides) {
    if (side == Side::kEnemy) code += '/';
    for (std::size_t field = 0; field < kSetupFields; ++field) {
      if (field > 0) code += ',';
      code += std::to_string(kSetupOrder[field].In(setup[side]));
    }
  }
  return code;
}

Text LinkFaultText(LinkFault fault) {
  return kFaultTexts[static_cast<std::size_t>(fault)];
}

}  // namespace duelcalc

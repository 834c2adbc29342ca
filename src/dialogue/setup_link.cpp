#include "dialogue/setup_link.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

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

// A number is read a word at a time: its first eight bytes, the first in the lowest byte, each
// less '0' (an exclusive or, for digits). Where its digits end and what they are worth then come
// with no branch for each digit, which would be mispredicted at the end of nearly every number,
// as the lengths of the numbers in a setup vary.

constexpr std::uint64_t Bytes(std::uint8_t byte) {
  return 0x0101010101010101u * byte;
}

/// The first `size` bytes (up to 8) of `bytes`, less '0' each, the first in the lowest byte; a
/// byte beyond them counts as a NUL.
constexpr std::uint64_t WordOf(const char* bytes, std::size_t size) {
  std::uint64_t word = 0;
  if (size == 8 && std::endian::native == std::endian::little && !std::is_constant_evaluated()) {
    std::memcpy(&word, bytes, 8);  // one load
  } else {
    for (std::size_t i = 0; i < size; ++i) {
      word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
  }
  return word ^ Bytes('0');
}

/// How many digits the word begins with, up to 8.
constexpr std::size_t Digits(std::uint64_t word) {
  // Of each byte, the high bit set where it is no digit: above 9, less '0'.
  const std::uint64_t non_digits = (((word & Bytes(0x7F)) + Bytes(0x7F - 9)) | word) & Bytes(0x80);
  return non_digits == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(non_digits) / 8);
}

/// The value of the first 1 to 7 digits of a word: moved up to its top, as if after leading
/// zeros, then summed in pairs, fours and eights.
constexpr std::int32_t ValueOf(std::uint64_t word, std::size_t digits) {
  word <<= 8 * (8 - digits);
  word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FFu;
  word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFFu;
  word = (word * 10000 + (word >> 32)) & 0xFFFFFFFFu;
  return static_cast<std::int32_t>(word);
}

static_assert(Digits(WordOf("32767,1", 7)) == 5 && ValueOf(WordOf("32767,1", 7), 5) == 32767);
static_assert(Digits(WordOf("7", 1)) == 1 && ValueOf(WordOf("7", 1), 1) == 7);
static_assert(Digits(WordOf("123456789", 8)) == 8 && Digits(WordOf("-1", 2)) == 0);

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
    at_ += negative ? 1 : 0;
    const std::uint64_t word =
        WordOf(text_.data() + at_, std::min<std::size_t>(8, text_.size() - at_));
    const std::size_t digits = Digits(word);
    if (digits == 0) {
      Fail(!negative && (at_ == text_.size() || text_[at_] == '/') ? LinkFault::kTooFew
                                                                   : LinkFault::kNotANumber);
      return false;
    }
    if ((word & 0xFF) == 0 && digits > 1) {
      Fail(LinkFault::kLeadingZero, start);
      return false;
    }
    // From 6 digits on, the exact value no longer matters: it is out of every range.
    const std::int32_t magnitude = ValueOf(word, std::min<std::size_t>(digits, 6));
    at_ += digits;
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

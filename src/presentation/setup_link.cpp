#include "presentation/setup_link.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <type_traits>

#include "presentation/code_bytes.h"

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
  const std::uint64_t non_digits = NonDigits(word);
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

// The common case, read faster: a code of plain numbers, each in its range and on its menu. The
// Reader's step from one number to the next waits for the reading of the number before. Here a
// survey of the code comes first: where its separators are, and whether it holds anything but
// digits, separators and minus signs. Then each number is read from where the separators put it,
// independently of the others. Whatever is unusual about a code, a fault or not, leaves it to the
// Reader, which says what and where.

/// The numbers of an item's field: from `lowest` to `lowest + span`.
struct Limits {
  std::uint64_t lowest;
  std::uint64_t span;
};

/// The setup that `lists`, a code without its "v1/", gives, if it is plain.
std::optional<DuelSetup> ReadPlainLists(std::string_view lists) {
  if (lists.size() > kLongestPlainLists) return std::nullopt;
  CodeBytes survey = SurveyCode(lists);
  if (survey.separators != kCodeNumbers - 1 || survey.slashes != 1 || !survey.only_code_bytes ||
      lists[survey.ends[kSetupFields - 1]] != '/') {
    return std::nullopt;
  }
  // Each number ends at its separator, the last at the end.
  survey.ends[kCodeNumbers - 1] = static_cast<std::uint8_t>(lists.size());

  static const std::array<Limits, kSetupFields> kLimits = [] {
    std::array<Limits, kSetupFields> limits{};
    for (std::size_t field = kFirstItemField; field < kSetupFields; ++field) {
      const SetupField& item = kSetupOrder[field];
      limits[field] = {static_cast<std::uint64_t>(item.lowest()),
                       static_cast<std::uint64_t>(item.highest() - item.lowest())};
    }
    return limits;
  }();
  DuelSetup setup;
  const std::uint8_t* end = survey.ends.data();
  std::size_t start = 0;
  std::size_t signs = 0;
  for (Side side : kSides) {
    // Each attribute or record value is followed by at least the separators of the items, so a
    // word's load stays within the lists.
    for (std::size_t field = 0; field < kFirstItemField; ++field) {
      const std::uint64_t bytes_at = WordOf(lists.data() + start, 8);
      const std::size_t sign = (bytes_at & 0xFF) == ('-' ^ '0') ? 1 : 0;
      const std::uint64_t word = bytes_at >> (8 * sign);
      const std::size_t digits = *end - start - sign;
      start = *end++ + 1u;
      signs += sign;
      if (digits - 1 >= kLongestPlainNumber - 1) return std::nullopt;
      if ((word & 0xFF) == 0 && digits > 1) return std::nullopt;  // a leading zero
      const std::int32_t magnitude = ValueOf(word, digits);
      const std::int32_t value = sign != 0 ? -magnitude : magnitude;
      if (value < std::numeric_limits<std::int16_t>::min() ||
          value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
      }
      setup[side].fighter.*kSetupOrder[field].value = static_cast<std::int16_t>(value);
    }
    // An item number has one digit or two, and no sign.
    for (std::size_t field = kFirstItemField; field < kSetupFields; ++field) {
      const std::size_t digits = *end - start;
      if (digits - 1 >= 2) return std::nullopt;
      const std::uint64_t first = static_cast<std::uint8_t>(lists[start] ^ '0');
      const std::uint64_t second = static_cast<std::uint8_t>(lists[start + digits - 1] ^ '0');
      start = *end++ + 1u;
      if (first == 0 && digits > 1) return std::nullopt;  // a leading zero
      const std::uint64_t value = digits == 1 ? first : 10 * first + second;
      const Limits limits = kLimits[field];
      if (value - limits.lowest > limits.span) return std::nullopt;
      setup[side].equipment.*kSetupOrder[field].item = static_cast<std::int16_t>(value);
    }
  }
  // Each "-" where an attribute or record value starts.
  if (signs != survey.minus_signs) return std::nullopt;
  return setup;
}

}  // namespace

LinkReading ReadSetupLink(std::string_view text) {
  const std::size_t hash = text.find('#');
  const std::string_view code = hash == std::string_view::npos ? text : text.substr(hash + 1);
  if (code.starts_with(kVersion)) {
    if (const std::optional<DuelSetup> setup = ReadPlainLists(code.substr(kVersion.size()))) {
      return {.setup = *setup};
    }
  }
  return ReadSetupLinkInSteps(text);
}

LinkReading ReadSetupLinkInSteps(std::string_view text) {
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

#include "present/setup_link.h"

#include <algorithm>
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
static_assert(kFaultTexts.size() == static_cast<std::size_t>(LinkFault::kNotOnMenu) + 1);

/// Stands for the end of the text where a character is looked at.
constexpr int kEnd = -1;

/// Past every range: a longer number's value no longer matters.
constexpr std::int32_t kTooLarge = 100'000;

constexpr bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}

/// The value of a hexadecimal digit, either case; -1 for any other character.
constexpr int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// What may trail a pasted link, each in UTF-8: U+00A0 and "»" take two bytes. The blanks come
/// first: they may also lead the code, or follow a comma in it.
constexpr std::array<std::string_view, 15> kTrailing = {
    " ", "\t", "\r", "\n", "\xC2\xA0", ".", ",", ";", ":", "!", "?", ")", "\xC2\xBB", "\"", "'",
};
constexpr std::size_t kBlanks = 5;

/// The length of the blank that `text` begins with, 0 for none.
std::size_t BlankAt(std::string_view text) {
  for (std::size_t b = 0; b < kBlanks; ++b) {
    if (text.starts_with(kTrailing[b])) return kTrailing[b].size();
  }
  return 0;
}

/// Reads the owned items from `at`, after the "/" that follows the enemy's list, into a reading
/// that holds the setup so far.
LinkReading ReadOwned(std::string_view text, std::size_t at, LinkReading& reading) {
  const auto next = [&] { return at < text.size() ? static_cast<unsigned char>(text[at]) : kEnd; };
  const auto fail = [&](LinkFault fault, std::size_t where, std::size_t group) {
    reading.fault = fault;
    reading.offset = where;
    reading.side = Side::kUser;
    reading.field = kFirstItemField + group;
    reading.in_owned = true;
    return reading;
  };
  OwnedItems& owned = reading.setup.owned;
  owned.Clear();
  for (std::size_t group = 0;; ++group) {
    const SetupField& field = kSetupOrder[kFirstItemField + group];
    // An empty group, or numbers joined by ",".
    bool due = false;
    while (due || (next() != kEnd && next() != ';')) {
      const std::size_t start = at;
      std::int32_t value = 0;
      for (; IsDigit(next()); ++at) value = std::min(10 * value + (text[at] - '0'), kTooLarge);
      if (at == start) return fail(LinkFault::kNotANumber, at, group);
      if (text[start] == '0' && at - start > 1) return fail(LinkFault::kLeadingZero, start, group);
      if (value < field.lowest() || value > field.highest()) {
        return fail(LinkFault::kNotOnMenu, start, group);
      }
      owned.Set(group, static_cast<std::int16_t>(value), true);
      due = next() == ',';
      if (due) {
        ++at;
      } else if (next() != kEnd && next() != ';') {
        return fail(LinkFault::kUnexpected, at, group);
      }
    }
    if (next() == kEnd) return reading;
    // A ";" after the ninth group would start a tenth.
    if (group + 1 == kItemFields) return fail(LinkFault::kUnexpected, at, group);
    ++at;
  }
}

}  // namespace

LinkReading ReadSetupLink(std::string_view text) {
  LinkReading reading;
  const std::size_t hash = text.find('#');
  std::size_t at = hash == std::string_view::npos ? 0 : hash + 1;
  const auto next = [&] { return at < text.size() ? static_cast<unsigned char>(text[at]) : kEnd; };
  const auto fail = [&](LinkFault fault, std::size_t where) {
    reading.fault = fault;
    reading.offset = where;
    return reading;
  };
  // Each number of the text in its turn, counted from 0: the user's first to the enemy's last.
  const auto to = [&](std::size_t number) {
    reading.side = number < kSetupFields ? Side::kUser : Side::kEnemy;
    reading.field = number % kSetupFields;
  };

  for (const char c : kVersion) {
    if (next() != c) return fail(LinkFault::kNoVersion, at);
    ++at;
  }
  for (std::size_t number = 0; number < kLinkNumbers; ++number) {
    to(number);
    const SetupField& field = kSetupOrder[reading.field];
    const std::size_t start = at;
    const bool negative = next() == '-';
    if (negative) ++at;
    const std::size_t digits = at;
    std::int32_t value = 0;
    for (; IsDigit(next()); ++at) value = std::min(10 * value + (text[at] - '0'), kTooLarge);
    if (at == digits) {
      // No digit: the list has ended, or something else stands where the number should.
      const bool ended = !negative && (next() == kEnd || next() == '/');
      return fail(ended ? LinkFault::kTooFew : LinkFault::kNotANumber, at);
    }
    if (text[digits] == '0' && at - digits > 1) return fail(LinkFault::kLeadingZero, start);
    if (negative) value = -value;
    if (value < field.lowest() || value > field.highest()) {
      return fail(field.category == nullptr ? LinkFault::kOutOfRange : LinkFault::kNotOnMenu,
                  start);
    }
    field.In(reading.setup[reading.side]) = static_cast<std::int16_t>(value);

    // What follows the number: a comma, the "/" between the lists, or the end.
    const int expected = number + 1 == kLinkNumbers ? kEnd : number + 1 == kSetupFields ? '/' : ',';
    const int c = next();
    if (c == expected) {
      if (c != kEnd) ++at;
    } else if (c == ',') {
      return fail(LinkFault::kTooMany, at);
    } else if (expected == kEnd && c == '/') {
      break;  // the owned items follow
    } else if (expected != kEnd && (c == kEnd || c == '/')) {
      to(number + 1);
      return fail(LinkFault::kTooFew, at);
    } else {
      return fail(LinkFault::kUnexpected, at);
    }
  }
  to(0);
  if (next() == '/') {
    ++at;
    return ReadOwned(text, at, reading);
  }
  if (next() != kEnd) return fail(LinkFault::kUnexpected, at);
  return reading;
}

std::string TidyPastedLink(std::string_view text) {
  const std::size_t hash = text.find('#');
  const std::size_t from = hash == std::string_view::npos ? 0 : hash + 1;
  std::string tidy(text.substr(0, from));
  for (std::size_t at = from; at < text.size(); ++at) {
    const int high = at + 2 < text.size() ? HexDigit(text[at + 1]) : -1;
    const int low = high < 0 ? -1 : HexDigit(text[at + 2]);
    if (text[at] == '%' && low >= 0) {
      tidy += static_cast<char>(16 * high + low);
      at += 2;
    } else {
      tidy += text[at];
    }
  }
  // Blanks before the code, and after each of its commas, as a chat or a mail inserts them.
  std::string code = tidy.substr(from);
  tidy.resize(from);
  for (std::size_t at = 0; at < code.size();) {
    const std::size_t blank = BlankAt(std::string_view(code).substr(at));
    if (blank > 0 && (tidy.size() == from || tidy.back() == ',')) {
      at += blank;
    } else {
      tidy += code[at++];
    }
  }
  std::string_view kept = tidy;
  const auto trailing = [&] {
    return std::find_if(kTrailing.begin(), kTrailing.end(),
                        [&](std::string_view end) { return kept.ends_with(end); });
  };
  for (auto end = trailing(); end != kTrailing.end(); end = trailing()) {
    kept.remove_suffix(end->size());
  }
  return std::string(kept);
}

LinkReading ReadPastedLink(std::string_view text) {
  return ReadSetupLink(TidyPastedLink(text));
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
  std::string owned;
  std::size_t kept = 0;  // the part up to the last group that is not empty
  bool everything = true;
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    if (f > kFirstItemField) owned += ';';
    bool first = true;
    for (int n = field.lowest(); n <= field.highest(); ++n) {
      const auto number = static_cast<std::int16_t>(n);
      if (field.category->IsNone(number)) continue;
      if (!Owns(setup, f, number)) {
        everything = false;
        continue;
      }
      if (!first) owned += ',';
      first = false;
      owned += std::to_string(n);
      kept = owned.size();
    }
  }
  if (!everything) {
    code += '/';
    code.append(owned, 0, kept);
  }
  return code;
}

Text LinkFaultText(LinkFault fault) {
  return kFaultTexts[static_cast<std::size_t>(fault)];
}

}  // namespace duelcalc

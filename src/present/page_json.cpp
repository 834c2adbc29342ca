/*
 * Writes the JSON that the page works from (the catalogue of fields and menus, a setup, a link's
 * reading, a form's check) and lists the dialogue's questions with short names. A field is known
 * throughout by its position in kSetupOrder, which also indexes the keys, the form's texts and the
 * faults. A submitted form goes through ReadForm into texts by side and field, then each text
 * through ReadFieldText, and the values become a code only if all of them pass. Texts kept in
 * Windows-1251 and texts already in UTF-8 meet here, so each must go to the writer call for its
 * encoding.
 */
#include "present/page_json.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace duelcalc {
namespace {

// Position is the link to kSetupOrder, both when writing and when ReadForm looks a name up. A
// field moved there has to move here too, or values land under another field's key.
constexpr std::array<std::string_view, kSetupFields> kFieldKeys = {
    "strength", "adroitness", "intuition", "endurance", "wins", "losses", "weapon",  "armour",
    "helmet",   "shield",     "boots",     "gloves",    "ring", "amulet", "earrings"};

constexpr std::string_view SideKey(Side side) {
  return side == Side::kUser ? "user" : "enemy";
}

// The page's words around a result, in UTF-8: some hold characters that Windows-1251 lacks.
constexpr std::array<std::string_view, 2> kSideCaptions = {"Ваш боец", "Противник"};
// Kept in Windows-1251, unlike the captions above, because WriteReading joins them to a fault's
// text and converts the whole at once.
constexpr std::array<Text, 2> kSidesInFaults = {"ваш боец"_text, "противник"_text};
constexpr std::string_view kNoNumber = "Введите число.";
constexpr std::string_view kNotWhole = "Нужно целое число, только цифры.";
constexpr std::string_view kMinus = "−";

struct Word {
  std::string_view key;
  std::string_view text;
};
constexpr Word kWords[] = {
    {"items_total", "После предметов"},
    {"total", "Всего"},
    {"no_best", "Лучший комплект: —"},
    {"no_answer", "Сильнейший ответ противника: —"},
    {"form_fault", "Исправьте отмеченные поля: пока они неверны, показан прежний результат."},
    {"link_failed", "Ссылка не открылась"},
    {"typed_failed", "Не открылось"},
    {"opened_last", "Открыт ваш последний поединок."},
    {"opened_example", "Открыт пример."},
    {"not_owned", "нет в моих вещах"},
    {"was", "было"},
    {"ticked", "С отмеченными"},
    {"put_on", "Надеть"},
    {"all", "все"},
    {"nothing", "ничего"},
};

void WriteEntry(JsonWriter& json, std::size_t number, Text name) {
  json.Open().Key("number").Number(static_cast<double>(number)).Key("name").String(name).Close();
}

/// An item field's menu: its entries, in groups where the dialogue asks for a class or type
/// first.
void WriteMenu(JsonWriter& json, const SetupField& field) {
  const ChoiceMenu* groups = field.choices;
  const std::span<const Item> items = field.category->items;
  json.OpenList();
  // A field without a choice menu becomes one group with a null name, so the page reads the same
  // shape, a list of groups, in both cases. The caller has already dealt with a null category.
  if (groups == nullptr) {
    json.Open().Key("group").Null().Key("entries").OpenList();
    // Numbers count from 1, since 0 is the entry for the none row.
    for (std::size_t n = 1; n <= items.size(); ++n)
      WriteEntry(json, n, NameOnMenu(items[n - 1].line));
    json.CloseList().Close();
  } else {
    // The none row first, then each class or type with its list. A menu line of a choice reads
    // as an item's does.
    for (const Choice& choice : groups->rows) {
      if (choice.list != nullptr) continue;
      json.Open().Key("group").Null().Key("entries").OpenList();
      WriteEntry(json, 0, NameOnMenu(choice.line));
      json.CloseList().Close();
    }
    for (const Choice& choice : groups->rows) {
      if (choice.list == nullptr) continue;
      json.Open().Key("group").String(NameOnMenu(choice.line)).Key("entries").OpenList();
      for (const Item& item : choice.list->rows) {
        // The number is the item's place in the whole category, not in its group, found from its
        // address. This needs the group's rows to lie within the array that `items` views: the
        // item at items[4] gets 5 whichever group lists it.
        WriteEntry(json, static_cast<std::size_t>(&item - items.data()) + 1, NameOnMenu(item.line));
      }
      json.CloseList().Close();
    }
  }
  json.CloseList();
}

}  // namespace

std::string_view FieldKey(std::size_t field) {
  return kFieldKeys[field];
}

void WriteCatalogue(JsonWriter& json) {
  json.Open().Key("fields").OpenList();
  // The loop must bind by reference: the field's index comes from its address within kSetupOrder,
  // and a copy would have an unrelated one. The order of this list gives the meaning of the field
  // numbers written for sources and for link faults.
  for (const SetupField& field : kSetupOrder) {
    json.Open()
        .Key("key")
        .Utf8String(FieldKey(static_cast<std::size_t>(&field - kSetupOrder.data())))
        .Key("name")
        .String(field.name)
        .Key("lowest")
        .Number(field.lowest())
        .Key("highest")
        .Number(field.highest())
        .Key("menu");
    if (field.category == nullptr) {
      json.Null();
    } else {
      WriteMenu(json, field);
    }
    json.Close();
  }
  json.CloseList().Key("sources").OpenList();
  for (std::size_t s = 0; s < kSourceCount; ++s) {
    // The cast relies on the sources being numbered from 0 without gaps.
    const Source source = static_cast<Source>(s);
    json.Open().Key("name").String(SourceName(source)).Key("field");
    // An item's field; a comparison's is left out.
    if (IsItemSource(source)) {
      json.Number(static_cast<double>(*FieldOf(source)));
    } else {
      json.Null();
    }
    json.Close();
  }
  json.CloseList().Key("words").Open().Key("sides").OpenList();
  for (const std::string_view caption : kSideCaptions) json.Utf8String(caption);
  json.CloseList();
  for (const Word& word : kWords) json.Key(word.key).Utf8String(word.text);
  json.Close().Key("example");
  WriteSetup(json, kExampleSetup);
  json.Close();
}

// Writes one complete object, so it can stand after a Key as that member's value, as the
// catalogue's "example" and a reading's "setup" use it.
void WriteSetup(JsonWriter& json, const DuelSetup& setup) {
  json.Open().Key("code").String(SetupCode(setup));
  for (Side side : kSides) {
    json.Key(SideKey(side)).Open();
    for (std::size_t f = 0; f < kSetupFields; ++f) {
      json.Key(FieldKey(f)).Number(kSetupOrder[f].In(setup[side]));
    }
    json.Close();
  }
  json.Close();
}

namespace {

/// A link's fault in UTF-8 as the page writes every figure, a negative number with its minus
/// sign: "от −32768". The batch writes the same Windows-1251 text with "-".
std::string PageFaultText(std::string_view windows1251) {
  std::string utf8;
  for (std::size_t at = 0; at < windows1251.size(); ++at) {
    const auto byte = static_cast<unsigned char>(windows1251[at]);
    // Only a hyphen directly before a digit counts as a minus; one inside a word or at the end of
    // the text stays a hyphen. The bound is tested first, so the last byte never looks past the
    // end.
    const bool digit_next =
        at + 1 < windows1251.size() && windows1251[at + 1] >= '0' && windows1251[at + 1] <= '9';
    if (byte == '-' && digit_next) {
      utf8 += kMinus;
    } else {
      const windows1251::Utf8& character = windows1251::kUtf8[byte];
      utf8.append(character.bytes.data(), character.size);
    }
  }
  return utf8;
}

}  // namespace

void WriteReading(JsonWriter& json, const LinkReading& reading) {
  json.Open().Key("fault");
  // The members depend on the outcome: a good link gives a null "fault" and a "setup", a bad one
  // gives "fault", "side", "field" and "text".
  if (reading.fault == LinkFault::kNone) {
    json.Null().Key("setup");
    WriteSetup(json, reading.setup);
    json.Close();
    return;
  }
  json.Utf8String(PageFaultText(LinkFaultText(reading.fault))).Key("side");
  // With this fault no side or field is reported, so both are null and the text below gets no
  // place in brackets.
  if (reading.fault == LinkFault::kNoVersion) {
    json.Null().Key("field").Null();
  } else {
    json.Utf8String(SideKey(reading.side)).Key("field").Number(static_cast<double>(reading.field));
  }
  // Built in Windows-1251 and converted once at the end, giving the fault followed by " (side,
  // field)", with kInOwnedItems after the field's name where it applies.
  std::string text(LinkFaultText(reading.fault));
  if (reading.fault != LinkFault::kNoVersion) {
    text += " (";
    text += kSidesInFaults[reading.side == Side::kUser ? 0 : 1];
    text += ", ";
    text += kSetupOrder[reading.field].name;
    if (reading.in_owned) text += kInOwnedItems;
    text += ")";
  }
  json.Key("text").Utf8String(PageFaultText(text)).Close();
}

namespace {

/// A side's texts of the form, by field.
using FormTexts = std::array<std::array<std::string, kSetupFields>, 2>;

/// Reads the form as the page writes it, an object of objects of strings: the texts of the
/// fields it names; false for a text that is no such object.
bool ReadForm(std::string_view form, FormTexts& texts) {
  JsonReader in(form);
  return in.Object([&](std::string_view side_key) {
    // An unknown side leaves the index at 2. Its fields are still read, because the cursor has to
    // move past them, and are then dropped, as are unknown fields. A field the form leaves out
    // keeps an empty text, and of a repeated one the last text wins.
    std::size_t side = 0;
    while (side < std::size(kSides) && SideKey(kSides[side]) != side_key) ++side;
    return in.Object([&](std::string_view field_key) {
      std::string value;
      if (!in.String(value)) return false;
      std::size_t f = 0;
      while (f < kSetupFields && kFieldKeys[f] != field_key) ++f;
      if (side < std::size(kSides) && f < kSetupFields) texts[side][f] = std::move(value);
      return true;
    });
  }) && in.AtEnd();
}

/// The UTF-8 character at the start of `text` and its length; a byte that starts none stands
/// alone.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  // The first byte alone gives the length, so `text` must not be empty. A character cut short by
  // the end of the text is taken as a single byte.
  const std::size_t length = byte(0) < 0xC0 ? 1 : byte(0) < 0xE0 ? 2 : byte(0) < 0xF0 ? 3 : 4;
  if (length > text.size()) return {byte(0), 1};
  // The mask keeps the lead byte's payload bits: for length 2 it is 0x1F. The bytes 0xC2 0xA0 give
  // 2, then (2 << 6) | 0x20 = 0xA0, the no-break space.
  char32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
  return {c, length};
}

/// White space and line ends as the page's script trims them.
bool IsBlank(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty()) {
    const auto [c, length] = FirstCharacter(text);
    if (!IsBlank(c)) break;
    text.remove_prefix(length);
  }
  while (!text.empty()) {
    std::size_t start = text.size() - 1;
    // Steps back over at most three continuation bytes to reach the lead byte of the last
    // character.
    while (start > 0 && text.size() - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    const auto [c, length] = FirstCharacter(text.substr(start));
    // If the character decoded from there does not end exactly at the end of the text, the tail is
    // malformed and trimming stops.
    if (start + length != text.size() || !IsBlank(c)) break;
    text.remove_suffix(length);
  }
  return text;
}

/// A limit of a range as the page writes it, with a minus sign: "−32768".
std::string Limit(std::int16_t limit) {
  std::string digits = std::to_string(limit);
  if (limit < 0) digits.replace(0, 1, kMinus);
  return digits;
}

}  // namespace

FieldReading ReadFieldText(std::string_view utf8, const SetupField& field) {
  std::string_view text = Trimmed(utf8);
  bool negative = false;
  // The minus sign and the en dash take several bytes each, so they are matched as prefixes before
  // the single-byte signs. Only one sign is ever removed: in a text with two, the second meets the
  // digit loop and fails there.
  for (const std::string_view minus : {kMinus, std::string_view("–")}) {
    if (text.starts_with(minus)) {
      text.remove_prefix(minus.size());
      negative = true;
      break;
    }
  }
  // A blank field gets kNoNumber, while a sign with nothing after it gets kNotWhole below.
  if (!negative && text.empty()) return {std::string(kNoNumber)};
  if (!negative && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return {std::string(kNotWhole)};
  std::int32_t magnitude = 0;  // stops growing past every limit
  for (const char c : text) {
    if (c < '0' || c > '9') return {std::string(kNotWhole)};
    // The cap lies beyond any 16-bit limit, so a huge number still fails the range test, and the
    // product stays near a million at most, far from overflow. Leading zeros are accepted: "007"
    // is 7.
    magnitude = std::min(magnitude * 10 + (c - '0'), 100'000);
  }
  const std::int32_t value = negative ? -magnitude : magnitude;
  // Tested in 32 bits before the value is narrowed, so a number too large for 16 bits is refused
  // and not wrapped into range.
  if (value < field.lowest() || value > field.highest()) {
    return {"Число должно быть от " + Limit(field.lowest()) + " до " + Limit(field.highest()) +
            "."};
  }
  return {{}, static_cast<std::int16_t>(value)};
}

void WriteFormReading(JsonWriter& json, std::string_view form) {
  FormTexts texts;
  // A form that cannot be read gives a bare null and no object, which the page can tell from a
  // form with faults.
  if (!ReadForm(form, texts)) {
    json.Null();
    return;
  }
  DuelSetup setup;
  FormTexts faults;
  // One fault in any field of either side, items included, leaves the code null. The setup is
  // filled along the way regardless, but is used only if this stays true.
  bool valid = true;
  for (std::size_t s = 0; s < std::size(kSides); ++s) {
    for (std::size_t f = 0; f < kSetupFields; ++f) {
      FieldReading reading = ReadFieldText(texts[s][f], kSetupOrder[f]);
      valid = valid && reading.fault.empty();
      kSetupOrder[f].In(setup[kSides[s]]) = reading.value;
      faults[s][f] = std::move(reading.fault);
    }
  }
  json.Open().Key("code");
  if (valid) {
    json.Utf8String(SetupCode(setup));
  } else {
    json.Null();
  }
  json.Key("faults").Open();
  for (std::size_t s = 0; s < std::size(kSides); ++s) {
    json.Key(SideKey(kSides[s])).Open();
    for (std::size_t f = 0; f < kFirstItemField; ++f)
      json.Key(FieldKey(f)).Utf8String(faults[s][f]);
    json.Close();
  }
  json.Close().Close();
}

namespace {

/// What the answer box calls a menu: its heading's text before its last colon, from the start of
/// that line or the last tab before the colon, blanks around it dropped.
Text HeadingName(Text heading) {
  const std::size_t colon = heading.rfind(':');
  // rfind looks at or before the colon, so the start never passes it and the length below cannot
  // wrap. Without a colon both searches cover the whole heading, and the name runs to its end.
  const std::size_t tab = heading.rfind('\t', colon);
  const std::size_t line = heading.rfind('\n', colon);
  std::size_t start = 0;
  if (tab != heading.npos) start = tab + 1;
  // The later of the line's start and the tab wins: in "A\n\tB: " the tab follows the line end, so
  // the name is "B".
  if (line != heading.npos && line + 1 > start) start = line + 1;
  Text name = heading.substr(start, colon == heading.npos ? heading.npos : colon - start);
  const std::size_t first = name.find_first_not_of(" \t\r\n");
  if (first == name.npos) return {};
  return name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
}

/// Every question: an attribute's prompt, and each side's menus of each item, a class or type
/// menu with the lists it leads to.
struct Questions {
  std::array<DialogueQuestion, 64> all{};
  std::size_t count = 0;
};

Questions AllQuestions() {
  Questions questions;
  const auto add = [&](Text asked, Text name) {
    // at() throws once the array is full, so menus that outgrow it fail on the first call and do
    // not write past the end.
    questions.all.at(questions.count++) = {asked, name};
  };
  for (std::size_t f = 0; f < kFirstItemField; ++f) add(kSetupOrder[f].name, kSetupOrder[f].name);
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    for (const Side side : kSides) {
      const auto heading = [&](Text text) { add(text, HeadingName(text)); };
      if (field.choices == nullptr) {
        heading(field.menu->header.For(side));
        continue;
      }
      heading(field.choices->header.For(side));
      for (const Choice& choice : field.choices->rows) {
        // A choice without a list leads to no further menu, so it adds no question.
        if (choice.list != nullptr) heading(choice.list->header.For(side));
      }
    }
  }
  return questions;
}

}  // namespace

std::span<const DialogueQuestion> DialogueQuestions() {
  // Built on the first call and kept until the program ends, so the returned span stays valid. The
  // initialisation of a local static is thread-safe.
  static const Questions questions = AllQuestions();
  return {questions.all.data(), questions.count};
}

std::optional<Text> QuestionAsked(Text text) {
  for (const DialogueQuestion& question : DialogueQuestions()) {
    // Compares the address and length of the text, not its words, so a copy of a heading is not
    // recognised: the caller must pass the very text that the field or menu holds. The first entry
    // that matches gives the name.
    if (question.asked.data() == text.data() && question.asked.size() == text.size()) {
      return question.name;
    }
  }
  return std::nullopt;
}

}  // namespace duelcalc

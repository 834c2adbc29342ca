// What the web page's script gets from the module besides a result (present/result.h): the
// catalogue for its form with the page's words, a setup, the form read, a link's reading and the
// dialogue's questions, each as JSON.
#ifndef DUELCALC_PRESENT_PAGE_JSON_H_
#define DUELCALC_PRESENT_PAGE_JSON_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "evaluation/setup.h"
#include "present/json.h"
#include "present/setup_link.h"
#include "text/text.h"

namespace duelcalc {

/// The name a field goes by in the page's JSON, in ASCII: "strength", ..., "earrings".
std::string_view FieldKey(std::size_t field);

/// The catalogue as the form shows it:
///
///   {"fields":[{"key":"strength","name":"СИЛА","lowest":-32768,"highest":32767,"menu":null},...,
///     {"key":"weapon","name":"ОРУЖИЕ","lowest":0,"highest":41,"menu":[{"group":null,"entries":
///     [{"number":0,"name":"БЕЗ ОРУЖИЯ"}]},{"group":"НОЖИ И КАСТЕТЫ","entries":[...]},...]},...],
///    "sources":[{"name":"СЕРЬГИ","field":14},...,{"name":"СИЛА","field":null},...],
///    "words":{"sides":["Ваш боец","Противник"],...},
///    "example":{"code":"v1/...",...}}
///
/// "fields" are a side's answers in the order of kSetupOrder, each with the numbers it takes and,
/// for an item, its menu: the entries in the order shown, grouped where the dialogue asks for a
/// class or type first. "sources" are what an addition comes from, in the order of Source, with
/// the field of an item's ("field": null for a comparison). "words" are the page's words around
/// a result, and "example" is the worked example.
void WriteCatalogue(JsonWriter& json);

/// A setup by its fields' names: {"code":"v1/...","user":{"strength":20,...},"enemy":{...}}.
void WriteSetup(JsonWriter& json, const DuelSetup& setup);

/// What a field of the form says, read as the page reads it: blanks around it dropped, a leading
/// "−" or "–" taken for "-", then a whole number in the field's range. The fault in words when it
/// is none, else no fault and the number.
struct FieldReading {
  std::string fault;  ///< UTF-8, empty for a number
  std::int16_t value = 0;
};
FieldReading ReadFieldText(std::string_view utf8, const SetupField& field);

/// Reads the form, its fields' texts by name in UTF-8,
///
///   {"user":{"strength":"20",...,"weapon":"17",...},"enemy":{...}}
///
/// and writes {"code":"v1/...","faults":{"user":{"strength":"",...},"enemy":{...}}}: the setup's
/// code, null while a field is no number of its own, and for each attribute or record value what
/// is wrong with it ("" for nothing). A field left out reads as empty; a text that is no such
/// object writes null.
void WriteFormReading(JsonWriter& json, std::string_view form);

/// A link's reading: {"fault":null,"setup":{...}}, or for a text that is no setup
/// {"fault":"чисел меньше 15","side":"user","field":1,"text":"чисел меньше 15 (ваш боец, СИЛА)"},
/// with the fault in words, where it lies ("side" and "field" null where it lies in no list) and
/// both in one text.
void WriteReading(JsonWriter& json, const LinkReading& reading);

/// A text with which the dialogue asks for an answer, and what the page's answer box calls it: a
/// prompt's field name, "СИЛА", or a menu's heading up to its colon, "ВЫБЕРИТЕ СВОЕ ОРУЖИЕ ИЗ
/// СПИСКА".
struct DialogueQuestion {
  Text asked;
  Text name;
};

/// The question the dialogue asks when it writes `text` (the very text, not a copy of it), if it
/// asks one.
std::optional<Text> QuestionAsked(Text text);

/// Every question of the dialogue.
std::span<const DialogueQuestion> DialogueQuestions();

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_PAGE_JSON_H_

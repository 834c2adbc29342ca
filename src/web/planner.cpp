// What the page's planner asks of the core (web/planner.h).
#include "web/planner.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

#include "dialogue/answers.h"
#include "dialogue/dialogue.h"
#include "evaluation/setup.h"
#include "plan/plan.h"
#include "present/advice.h"
#include "present/json.h"
#include "present/page_json.h"
#include "present/result.h"
#include "present/setup_link.h"
#include "text/windows1251.h"

namespace duelcalc::web {
namespace {

/// The setup a code names; none for a code that is no setup.
std::optional<DuelSetup> SetupOf(std::string_view code) {
  LinkReading reading = ReadSetupLink(code);
  if (reading.fault != LinkFault::kNone) return std::nullopt;
  return reading.setup;
}

/// The text, read as typed lines.
class TextInput : public std::streambuf {
 public:
  explicit TextInput(std::string& lines) {
    setg(lines.data(), lines.data(), lines.data() + lines.size());
  }
};

class Discard : public std::streambuf {
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

/// The reply `write` makes for the setup of `code`, or null.
template <class Write>
std::string SetupReply(std::string_view code, Write write) {
  const std::optional<DuelSetup> setup = SetupOf(code);
  if (!setup) return "null";
  std::string reply;
  JsonWriter json(reply);
  write(json, *setup);
  return reply;
}

/// A setup's code, the setup and its plan. The page asks for a setup's advice and then for its
/// options' figures, which come from the same plan: the last code's is kept for the second call.
struct Planned {
  std::string code;  // "" at first, which is no setup, as its empty setup and plan say
  std::optional<DuelSetup> setup;
  std::optional<Plan> plan;
};

const Planned& PlannedFor(std::string_view code) {
  static Planned last;
  if (last.code != code) {
    last.code = code;
    last.setup = SetupOf(code);
    last.plan = last.setup ? PlanFor(*last.setup) : std::nullopt;
  }
  return last;
}

/// Reads the input of OwnedReply: a code and, where given, each field's owned numbers, as
/// {"code": "v1/...", "owned": {"helmet": [1, 4], ...}}.
bool ReadOwnedInput(std::string_view input, std::string& code, std::optional<OwnedItems>& owned) {
  JsonReader in(input);
  return in.Object([&](std::string_view key) {
    if (key == "code") return in.String(code);
    if (key != "owned") return false;
    owned.emplace();
    return in.Object([&](std::string_view name) {
      std::size_t f = kFirstItemField;
      while (f < kSetupFields && FieldKey(f) != name) ++f;
      if (f == kSetupFields) return false;
      const std::size_t group = f - kFirstItemField;
      const Category& menu = *kSetupOrder[f].category;
      for (std::int16_t n = menu.lowest(); n <= menu.highest(); ++n) owned->Set(group, n, false);
      return in.List([&] {
        std::int16_t number = 0;
        if (!in.Number(number) || number < menu.lowest() || number > menu.highest()) return false;
        owned->Set(group, number, true);
        return true;
      });
    });
  }) && in.AtEnd();
}

}  // namespace

std::string OwnedReply(std::string_view input) {
  std::string code;
  std::optional<OwnedItems> owned;
  if (!ReadOwnedInput(input, code, owned)) return "null";
  std::optional<DuelSetup> setup = SetupOf(code);
  if (!setup) return "null";
  if (owned) setup->owned = *owned;
  std::string reply;
  JsonWriter json(reply);
  json.Open().Key("code").Utf8String(SetupCode(*setup)).Key("owned").OpenList();
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const Category& menu = *kSetupOrder[f].category;
    json.Open().Key("field").Number(static_cast<double>(f)).Key("none");
    json.Number(menu.IsNone(menu.lowest()) ? menu.lowest() : menu.highest());
    json.Key("numbers").OpenList();
    for (std::int16_t n = menu.lowest(); n <= menu.highest(); ++n) {
      if (!menu.IsNone(n) && Owns(*setup, f, n)) json.Number(n);
    }
    json.CloseList().Close();
  }
  json.CloseList().Close();
  return reply;
}

std::string CatalogueReply() {
  std::string reply;
  JsonWriter json(reply);
  WriteCatalogue(json);
  return reply;
}

std::string FormReply(std::string_view form) {
  std::string reply;
  JsonWriter json(reply);
  WriteFormReading(json, form);
  return reply;
}

std::string EvaluateReply(std::string_view code) {
  const std::optional<DuelSetup> setup = SetupOf(code);
  if (!setup) return "null";
  std::string reply;
  AppendPageResultJson(reply, *setup);
  return reply;
}

std::string OptionsReply(std::string_view code) {
  const Planned& planned = PlannedFor(code);
  if (!planned.setup) return "null";
  std::string reply;
  JsonWriter json(reply);
  WriteOptionFigures(json, planned.plan);
  return reply;
}

std::string PlanReply(std::string_view code) {
  const Planned& planned = PlannedFor(code);
  if (!planned.setup) return "null";
  std::string reply;
  JsonWriter json(reply);
  WritePlan(json, *planned.setup, planned.plan);
  return reply;
}

std::string ReadLinkReply(std::string_view text) {
  std::string reply;
  JsonWriter json(reply);
  WriteReading(json, ReadPastedLink(text));
  return reply;
}

std::string FromDialogueReply(std::string_view typed) {
  std::string lines = windows1251::FromUtf8(typed);
  TextInput typed_lines(lines);
  std::istream in(&typed_lines);
  Discard discard;
  std::ostream out(&discard);
  std::ostream err(&discard);
  DuelSetup answered;
  std::string reply;
  JsonWriter json(reply);
  json.Open().Key("setup");
  if (RunDuel(in, out, err, &answered) == RunEnd::kResultShown) {
    WriteSetup(json, answered);
  } else {
    json.Null();
  }
  json.Close();
  return reply;
}

std::string AnswersReply(std::string_view code) {
  return SetupReply(code, [](JsonWriter& json, const DuelSetup& setup) {
    json.Open().Key("lines").OpenList();
    for (const std::int16_t number : AnswersFor(setup)) json.String(std::to_string(number));
    json.CloseList().Close();
  });
}

}  // namespace duelcalc::web

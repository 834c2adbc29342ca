// What the page's planner asks of the core: a whole setup scored at once with the reason for its
// result, what each item would do in its place, the best set, the strongest answer and the
// distances to the next bands, a setup read from a link or from the dialogue's answers, the
// dialogue's answers for a setup, and the catalogue for the form. Each
// call replies in JSON (web/exchange.h). A setup goes in as 30 numbers of 16 bits: the user's,
// in the order of the catalogue's "fields", then the enemy's.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>

#include "dialogue/answers.h"
#include "dialogue/dialogue.h"
#include "evaluation/setup.h"
#include "present/advice.h"
#include "present/json.h"
#include "present/page_json.h"
#include "present/result.h"
#include "present/setup_link.h"
#include "web/exchange.h"

namespace duelcalc {
namespace {

/// The setup in the input; none when the input is not 30 numbers.
std::optional<DuelSetup> InputSetup() {
  const std::string_view input = web::Input();
  if (input.size() != kLinkNumbers * sizeof(std::int16_t)) return std::nullopt;
  DuelSetup setup;
  const char* next = input.data();
  for (Side side : kSides) {
    for (const SetupField& field : kSetupOrder) {
      std::memcpy(&field.In(setup[side]), next, sizeof(std::int16_t));
      next += sizeof(std::int16_t);
    }
  }
  return setup;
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

const char* ReplyNull() {
  return web::Reply("null");
}

}  // namespace
}  // namespace duelcalc

using namespace duelcalc;

extern "C" {

/// The catalogue (present/page_json.h: WriteCatalogue).
EMSCRIPTEN_KEEPALIVE const char* duelcalc_catalogue() {
  std::string reply;
  JsonWriter json(reply);
  WriteCatalogue(json);
  return web::Reply(std::move(reply));
}

/// Scores the setup: its result as the page shows it (present/result.h:
/// AppendPageResultJson), null when an answer names no entry of its menu.
EMSCRIPTEN_KEEPALIVE const char* duelcalc_evaluate() {
  const std::optional<DuelSetup> setup = InputSetup();
  if (!setup) return ReplyNull();
  std::string reply;
  AppendPageResultJson(reply, *setup);
  return web::Reply(std::move(reply));
}

/// What each entry of each item field would do in the setup's place (present/advice.h:
/// WriteOptionFigures).
EMSCRIPTEN_KEEPALIVE const char* duelcalc_options() {
  const std::optional<DuelSetup> setup = InputSetup();
  if (!setup) return ReplyNull();
  std::string reply;
  JsonWriter json(reply);
  WriteOptionFigures(json, PlanFor(*setup));
  return web::Reply(std::move(reply));
}

/// The best set, the strongest answer and the distances to the next bands
/// (present/advice.h: WritePlan).
EMSCRIPTEN_KEEPALIVE const char* duelcalc_plan() {
  const std::optional<DuelSetup> setup = InputSetup();
  if (!setup) return ReplyNull();
  std::string reply;
  JsonWriter json(reply);
  WritePlan(json, *setup, PlanFor(*setup));
  return web::Reply(std::move(reply));
}

/// Reads the input as a link, a fragment or a code, as a person pastes it
/// (present/setup_link.h: ReadPastedLink; present/page_json.h: WriteReading).
EMSCRIPTEN_KEEPALIVE const char* duelcalc_read_link() {
  std::string reply;
  JsonWriter json(reply);
  WriteReading(json, ReadPastedLink(web::Input()));
  return web::Reply(std::move(reply));
}

/// Runs the dialogue on the input as typed lines: {"setup":{...}} with the answers it showed the
/// result for, or {"setup":null} when it shows none.
EMSCRIPTEN_KEEPALIVE const char* duelcalc_from_dialogue() {
  std::string lines = web::TypedInput();
  TextInput typed(lines);
  std::istream in(&typed);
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
  return web::Reply(std::move(reply));
}

/// The lines a person types in the dialogue for the setup, in its order: {"lines":["20",...]}.
EMSCRIPTEN_KEEPALIVE const char* duelcalc_answers() {
  const std::optional<DuelSetup> setup = InputSetup();
  if (!setup) return ReplyNull();
  std::string reply;
  JsonWriter json(reply);
  json.Open().Key("lines").OpenList();
  for (const std::int16_t number : AnswersFor(*setup)) json.String(std::to_string(number));
  json.CloseList().Close();
  return web::Reply(std::move(reply));
}

}  // extern "C"

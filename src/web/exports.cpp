// Every function the module exports to the page's script, each a door to the unit that does the
// work: the exchange of input and reply (web/exchange.h), the console's run (web/run.h) and the
// planner's calls (web/planner.h). Each call but the first two reads its input and replies.
#include <emscripten/emscripten.h>

#include <cstddef>

#include "web/exchange.h"
#include "web/planner.h"
#include "web/run.h"

using duelcalc::web::Input;
using duelcalc::web::Reply;

extern "C" {

EMSCRIPTEN_KEEPALIVE char* duelcalc_input(std::size_t size) {
  return duelcalc::web::InputRoom(size);
}

EMSCRIPTEN_KEEPALIVE std::size_t duelcalc_reply_size() {
  return duelcalc::web::ReplySize();
}

// The console.
EMSCRIPTEN_KEEPALIVE const char* duelcalc_run() {
  return Reply(duelcalc::web::RunReply(Input()));
}

// The planner.
EMSCRIPTEN_KEEPALIVE const char* duelcalc_catalogue() {
  return Reply(duelcalc::web::CatalogueReply());
}
EMSCRIPTEN_KEEPALIVE const char* duelcalc_form() {
  return Reply(duelcalc::web::FormReply(Input()));
}
EMSCRIPTEN_KEEPALIVE const char* duelcalc_evaluate() {
  return Reply(duelcalc::web::EvaluateReply(Input()));
}
EMSCRIPTEN_KEEPALIVE const char* duelcalc_options() {
  return Reply(duelcalc::web::OptionsReply(Input()));
}
EMSCRIPTEN_KEEPALIVE const char* duelcalc_plan() {
  return Reply(duelcalc::web::PlanReply(Input()));
}
EMSCRIPTEN_KEEPALIVE const char* duelcalc_owned() {
  return Reply(duelcalc::web::OwnedReply(Input()));
}
EMSCRIPTEN_KEEPALIVE const char* duelcalc_read_link() {
  return Reply(duelcalc::web::ReadLinkReply(Input()));
}
EMSCRIPTEN_KEEPALIVE const char* duelcalc_from_dialogue() {
  return Reply(duelcalc::web::FromDialogueReply(Input()));
}
EMSCRIPTEN_KEEPALIVE const char* duelcalc_answers() {
  return Reply(duelcalc::web::AnswersReply(Input()));
}

}  // extern "C"

// The dialogue on the page: a whole run of the dialogue on the lines typed so far, as JSON.
#ifndef DUELCALC_WEB_RUN_H_
#define DUELCALC_WEB_RUN_H_

#include <string>
#include <string_view>

namespace duelcalc::web {

/// Runs the dialogue on `typed`, lines in UTF-8 each ending in a line end, and replies
///
///   {"finished":false,"text":"...","waits":[0,57,...],"question":"СИЛА","report":null}
///
/// "finished" when it showed the result, else it waits for another line. "text" is what the
/// console shows: all of the dialogue when it showed the result, else all of it up to its wait.
/// What a run cut short writes after its input ends (a line end, and the notice on the other
/// stream) is no part of it: the page waits for more instead. "waits" are where in the text the
/// dialogue asked for each line, the last for the line after the last one given, if it asked for
/// that. "question" names what it waits for (present/page_json.h: QuestionAsked), null at the
/// result; "report" is where the report's line lies at the result, {"from":...,"to":...}, its
/// line end included.
std::string RunReply(std::string_view typed);

}  // namespace duelcalc::web

#endif  // DUELCALC_WEB_RUN_H_

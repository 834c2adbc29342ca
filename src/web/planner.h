// What the page's planner asks of the core, each reply in JSON. A setup goes in as its code,
// "v1/..." (present/setup_link.h), and comes out by its fields' names (present/page_json.h:
// WriteSetup).
#ifndef DUELCALC_WEB_PLANNER_H_
#define DUELCALC_WEB_PLANNER_H_

#include <string>
#include <string_view>

namespace duelcalc::web {

/// The catalogue with the page's words (present/page_json.h: WriteCatalogue).
std::string CatalogueReply();

/// The form's texts by name read (present/page_json.h: WriteFormReading).
std::string FormReply(std::string_view form);

/// The setup's result as the page shows it (present/result.h: AppendPageResultJson); null for
/// a code that is no setup.
std::string EvaluateReply(std::string_view code);

/// What each entry of each item field would do in the setup's place (present/advice.h:
/// WriteOptionFigures); null for a code that is no setup.
std::string OptionsReply(std::string_view code);

/// The best set, the strongest answer and the distances to the next bands (present/advice.h:
/// WritePlan); null for a code that is no setup.
std::string PlanReply(std::string_view code);

/// The owned items of a setup, ticked on the page or read from its code. The input is
///   {"code":"v1/...","owned":{"weapon":[17,25],"armour":[],...}}
/// with each item field's owned numbers by the field's name (a field left out owns its whole menu),
/// or without "owned" for the code's own. The reply is the code with them, and each field's owned
/// entries as the setup counts them, the worn one included, with its none entry, which is always
/// owned: {"code":"v1/.../17,25","owned":[{"field":6,"none":0,"numbers":[17,25]},...]}; null for
/// an input that is no such object or a code that is no setup.
std::string OwnedReply(std::string_view input);

/// A link, a fragment or a code, as a person pastes it, read (present/setup_link.h:
/// ReadPastedLink; present/page_json.h: WriteReading).
std::string ReadLinkReply(std::string_view text);

/// The dialogue run on typed lines in UTF-8: {"setup":{...}} with the answers it showed the
/// result for, or {"setup":null} when it shows none.
std::string FromDialogueReply(std::string_view typed);

/// The lines a person types in the dialogue for the setup, in its order: {"lines":["20",...]};
/// null for a code that is no setup.
std::string AnswersReply(std::string_view code);

}  // namespace duelcalc::web

#endif  // DUELCALC_WEB_PLANNER_H_

// The whole dialogue of one run, from the opening banner to the exit status.
#ifndef DUELCALC_DIALOGUE_DIALOGUE_H_
#define DUELCALC_DIALOGUE_DIALOGUE_H_

#include <iosfwd>

#include "text/text.h"

namespace duelcalc {
struct DuelSetup;
}

namespace duelcalc {

/// How a run ends; the value is the program's exit status.
enum class ExitStatus : int {
  kResultShown = 0,
  kInputEnded = 1,    ///< input ended before the result, or could not be read
  kOutputFailed = 2,  ///< the dialogue could not be written
};

/// What a run that ends without its result writes to `err`, one of these.
inline constexpr Text kInputEndedNotice = "ВВОД ЗАКОНЧИЛСЯ, А РЕЗУЛЬТАТА ЕЩЕ НЕТ.\n"_text;
inline constexpr Text kInputUnreadableNotice = "duelcalc: не удается прочитать ввод\n"_text;
inline constexpr Text kOutputFailedNotice =
    "НЕ УДАЕТСЯ ВЫВЕСТИ ТЕКСТ: ВЫВОД ЗАКРЫТ ИЛИ ПЕРЕПОЛНЕН.\n"_text;

/// Ends a run whose output `out` could not be written: kOutputFailedNotice on `err`, but for a
/// reader that has gone (see OutputCause), who wants no word. Returns ExitStatus::kOutputFailed.
ExitStatus OutputFailed(const std::ostream& out, std::ostream& err);

/// Conducts the dialogue: reads the answers from `in`, writes the dialogue to `out`, and a notice
/// to `err` when the run cannot reach its result (for output that fails, as OutputFailed says).
/// When it shows the result, the answers it was reached with are left in `answered`, if given.
ExitStatus RunDuel(std::istream& in, std::ostream& out, std::ostream& err,
                   DuelSetup* answered = nullptr);

/// Asks for a key press after the run, for a console window that closes when the program ends.
void WriteClosingPrompt(std::ostream& out);

}  // namespace duelcalc

#endif  // DUELCALC_DIALOGUE_DIALOGUE_H_

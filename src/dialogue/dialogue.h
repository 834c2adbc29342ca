// The whole dialogue of one run, from the opening banner to how it ended.
#ifndef DUELCALC_DIALOGUE_DIALOGUE_H_
#define DUELCALC_DIALOGUE_DIALOGUE_H_

#include <cstdint>
#include <iosfwd>

#include "text/text.h"

namespace duelcalc {
struct DuelSetup;
}

namespace duelcalc {

/// How a run of the dialogue ended. A front end makes of it what its own run needs: the terminal
/// an exit status (terminal/exit_status.h), the page whether to wait for another line.
enum class RunEnd : std::uint8_t {
  kResultShown,
  kInputEnded,       ///< input ended before the result
  kInputUnreadable,  ///< input could not be read before the result
  kOutputFailed,     ///< the dialogue could not be written
};

/// What a run that ends without its result writes to `err`, one of these. The terminal's other
/// runs, the batch and --explain, end with the same words when they end the same way.
inline constexpr Text kInputEndedNotice = "ВВОД ЗАКОНЧИЛСЯ, А РЕЗУЛЬТАТА ЕЩЕ НЕТ.\n"_text;
inline constexpr Text kInputUnreadableNotice = "duelcalc: не удается прочитать ввод\n"_text;
inline constexpr Text kOutputFailedNotice =
    "НЕ УДАЕТСЯ ВЫВЕСТИ ТЕКСТ: ВЫВОД ЗАКРЫТ ИЛИ ПЕРЕПОЛНЕН.\n"_text;

/// Ends a run whose output `out` could not be written: kOutputFailedNotice on `err`, but for a
/// reader that has gone (see OutputCause), who wants no word. Returns RunEnd::kOutputFailed.
RunEnd OutputFailed(const std::ostream& out, std::ostream& err);

/// Conducts the dialogue: reads the answers from `in`, writes the dialogue to `out`, and a notice
/// to `err` when the run cannot reach its result (for output that fails, as OutputFailed says).
/// When it shows the result, the answers it was reached with are left in `answered`, if given.
RunEnd RunDuel(std::istream& in, std::ostream& out, std::ostream& err,
               DuelSetup* answered = nullptr);

/// Asks for a key press after the run, for a console window that closes when the program ends.
void WriteClosingPrompt(std::ostream& out);

}  // namespace duelcalc

#endif  // DUELCALC_DIALOGUE_DIALOGUE_H_

// A setup written as text, for a link or a line of a script:
//
//   v1/20,15,12,18,30,10,17,10,9,2,3,8,7,9,10/15,15,14,18,12,8,36,20,11,7,4,6,5,10,11
//
// "v1/", the user's 15 numbers, "/", the enemy's 15, each list in the order of kSetupOrder and
// separated by commas. A number is decimal: an optional "-", then digits without leading zeros
// ("-0" is 0 too; SetupCode writes "0").
//
// The items the user owns may follow, after one more "/": up to nine groups joined by ";", one for
// each item field in the setup's order (weapon to earrings), each zero or more entry numbers of
// that menu joined by ",", without a sign or a leading zero:
//
//   v1/20,15,...,10/15,15,...,11/17,25,28;10,20;9;;3;8;7;9;10
//
// A group may list its numbers in any order, twice, and the none entry; groups missing at the end
// are empty, and an empty group owns nothing in its menu but the worn entry and none. A tenth group
// is a fault. Without the part every entry counts as owned.
// Nothing else may stand in it, not even a blank. In a link, all up to its first "#" is the
// page's address and does not count.
#ifndef DUELCALC_PRESENT_SETUP_LINK_H_
#define DUELCALC_PRESENT_SETUP_LINK_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "evaluation/setup.h"
#include "text/text.h"

namespace duelcalc {

/// How many numbers a setup's text holds: both fighters' lists.
inline constexpr std::size_t kLinkNumbers = 2 * kSetupFields;

/// What makes a text no setup. The page shows these by their values: new ones go last.
enum class LinkFault : std::uint8_t {
  kNone,
  kNoVersion,    ///< it does not begin with "v1/"
  kNotANumber,   ///< a number was due and something else stands there
  kLeadingZero,  ///< a number with a leading zero
  kTooFew,       ///< a side's list ends before its 15th number
  kTooMany,      ///< a 16th number, or a comma after the 15th
  kUnexpected,   ///< something else after a number
  kOutOfRange,   ///< an attribute or record value beyond -32768 to 32767
  kNotOnMenu,    ///< an item number that names no entry of its menu
};

/// A reading stops at the first fault. Where it lies:
/// - a number out of range, off its menu or with a leading zero: the number's first byte;
/// - a list or the text that ends too early: that "/", or the text's length;
/// - a lone "-": the byte after it;
/// - otherwise the first byte that cannot stand where it stands.
struct LinkReading {
  LinkFault fault = LinkFault::kNone;
  std::size_t offset = 0;   ///< where in the text the fault lies, counted from 0
  Side side = Side::kUser;  ///< for a fault in a list: whose list
  std::size_t field = 0;    ///< and the place in kSetupOrder of the number it lies in or after
                            ///< (for kTooFew, of the first number missing)
  bool in_owned = false;    ///< whether it lies in the owned items: then `field` is the group's
                            ///< item field (for a tenth group, the last), and `side` the user's
  DuelSetup setup{};        ///< the setup, when there is no fault
};

/// Reads a setup from a link, a fragment ("#v1/...") or a code ("v1/...").
LinkReading ReadSetupLink(std::string_view text);

/// A link as people paste it, made ready for ReadSetupLink. First percent-encoding is undone, once,
/// after the first "#" (in the whole text where there is none); a "%" without two hexadecimal
/// digits after it stays as it is. Then blanks (blanks, tabs, line ends, no-break spaces) are
/// dropped before the code and after each comma in it, as chat programs and mails insert them, and
/// a trailing run of blanks and . , ; : ! ? ) » " ' goes, as a sentence in a chat leaves it after a
/// link. The text is UTF-8.
std::string TidyPastedLink(std::string_view text);

/// ReadSetupLink of TidyPastedLink(text), for a link or a code that a person brings; a fault's
/// offset counts in the tidied text.
LinkReading ReadPastedLink(std::string_view text);

/// The code of a setup, "v1/..." without a "#"; ReadSetupLink reads it back to the same setup.
/// The owned items are written in their normal form: each group's owned numbers, the worn entry
/// among them and the none entry not, each once, ascending; the empty groups at the end left out
/// with their ";"; and the whole part left out where every group holds every entry but none.
std::string SetupCode(const DuelSetup& setup);

/// What the field of a fault in the owned items adds to its name: "ШЛЕМ в вещах своего бойца".
inline constexpr Text kInOwnedItems = " в вещах"_text;

/// What a fault is, in the dialogue's words: "на месте числа стоит другое" and the like.
Text LinkFaultText(LinkFault fault);

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_SETUP_LINK_H_

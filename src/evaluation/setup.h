// One duel as a whole: every answer of both fighters at once, judged and scored exactly as the
// dialogue judges and scores them, with the reason for the result.
#ifndef DUELCALC_EVALUATION_SETUP_H_
#define DUELCALC_EVALUATION_SETUP_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "equipment/item.h"
#include "evaluation/additions.h"
#include "evaluation/comparison.h"
#include "evaluation/probability.h"
#include "text/text.h"

namespace duelcalc {

/// One fighter's answers. The items are numbered as their menus number them: the weapon and the
/// armour 0 for none, every other item from 1 to its none entry, the last.
struct Contestant {
  Fighter fighter;
  Equipment equipment;
};

struct DuelSetup {
  Contestant Y;  ///< the user's own fighter
  Contestant E;  ///< the enemy
  Contestant& operator[](Side side) { return side == Side::kUser ? Y : E; }
  const Contestant& operator[](Side side) const { return side == Side::kUser ? Y : E; }
};

/// The answers of one fighter, in the order in which a setup lists them and the dialogue asks
/// them: the six attributes and record values, then the weapon, the armour, the helmet, the
/// shield, the boots, the gloves, the ring, the amulet and the earrings. Where a field stands in
/// the scoring is its Source's place: its category's, or its attribute's comparison.
struct SetupField {
  Text name;                      ///< as the dialogue's prompts and breakdowns name it: "СИЛА"
  std::int16_t Fighter::*value;   ///< an attribute or record value, or
  std::int16_t Equipment::*item;  ///< an item, scored by...
  const Category* category;       ///< ...this category, and asked with...
  const ChoiceMenu* choices;      ///< ...the class or type menu that leads to its lists, or
  const ItemMenu* menu;           ///< ...a menu of its own
  std::int16_t& In(Contestant& contestant) const {
    return value != nullptr ? contestant.fighter.*value : contestant.equipment.*item;
  }
  std::int16_t In(const Contestant& contestant) const {
    return value != nullptr ? contestant.fighter.*value : contestant.equipment.*item;
  }
  /// The numbers that name an entry, or every 16-bit value for an attribute.
  std::int16_t lowest() const {
    if (category == nullptr) return std::numeric_limits<std::int16_t>::min();
    return category->none == NoItem::kZero ? 0 : 1;
  }
  std::int16_t highest() const {
    if (category == nullptr) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(category->items.size());
  }
};

inline constexpr std::size_t kSetupFields = 15;
extern const std::array<SetupField, kSetupFields> kSetupOrder;

/// The fields that hold items, kSetupOrder[kFirstItemField] onwards.
inline constexpr std::size_t kFirstItemField = 6;

/// The duel of the worked example, which the planner starts from.
extern const DuelSetup kExampleSetup;

/// How a setup's scores and probability came about.
struct Evaluation {
  Additions additions;  ///< every addition, items first, in the order they were made
  double Yitems = 0;    ///< the scores after the items alone
  double Eitems = 0;
  double Yres = 0;  ///< the final scores
  double Eres = 0;
  Mapping mapping{};
  double probability() const { return mapping.probability; }
};

/// Scores a setup, as the dialogue scores its answers: the items in the order of Source, the
/// user's before the enemy's in each, then the comparison of the two fighters, then the
/// probability bands. No result when an answer names no entry of its menu.
std::optional<Evaluation> EvaluateSetup(const DuelSetup& setup);

/// What an addition is called in a breakdown: its field's name, or the record compared.
Text SourceName(Source source);

/// The category an item source scores; null for a comparison.
const Category* CategoryOf(Source source);

}  // namespace duelcalc

#endif  // DUELCALC_EVALUATION_SETUP_H_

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

#include "equipment/armour.h"
#include "equipment/gear.h"
#include "equipment/item.h"
#include "equipment/jewellery.h"
#include "equipment/weapons.h"
#include "evaluation/additions.h"
#include "evaluation/comparison.h"
#include "evaluation/probability.h"
#include "evaluation/rules.h"
#include "text/text.h"

namespace duelcalc {

/// One fighter's answers. The items are numbered as their menus number them: the weapon and the
/// armour 0 for none, every other item from 1 to its none entry, the last.
struct Contestant {
  Fighter fighter;
  Equipment equipment;
};

/// The number of item fields, kSetupOrder[kFirstItemField] onwards.
inline constexpr std::size_t kItemFields = 9;

/// Which entries of each of the user's nine item menus the player owns, in the setup's order of
/// the item fields. Nothing is scored by it: the user's searches take only owned entries. Every
/// entry counts as owned until it is taken away, so a setup that says nothing owns everything.
class OwnedItems {
 public:
  /// Whether entry `number` of item field kFirstItemField + `group` is listed as owned; the worn
  /// entry and the none entry count as owned whatever this says (DuelSetup::Owns).
  constexpr bool Listed(std::size_t group, std::int16_t number) const {
    return (lacking_[group] >> Bit(number) & 1) == 0;
  }
  constexpr void Set(std::size_t group, std::int16_t number, bool owned) {
    const std::uint64_t bit = std::uint64_t{1} << Bit(number);
    lacking_[group] = owned ? lacking_[group] & ~bit : lacking_[group] | bit;
  }
  /// Owns nothing in any menu, the worn and none entries apart.
  constexpr void Clear() { lacking_.fill(~std::uint64_t{0}); }

 private:
  /// Every menu's numbers lie in 0 to 63.
  static constexpr unsigned Bit(std::int16_t number) { return static_cast<unsigned>(number) & 63; }
  std::array<std::uint64_t, kItemFields> lacking_{};  ///< a set bit for an entry not owned
};

struct DuelSetup {
  Contestant Y;        ///< the user's own fighter
  Contestant E;        ///< the enemy
  OwnedItems owned{};  ///< the user's; nobody knows what the enemy owns
  Contestant& operator[](Side side) { return side == Side::kUser ? Y : E; }
  const Contestant& operator[](Side side) const { return side == Side::kUser ? Y : E; }
};

/// The answers of one fighter, in the order in which a setup lists them and the dialogue asks
/// them: the six attributes and record values, then the weapon, the armour, the helmet, the
/// shield, the boots, the gloves, the ring, the amulet and the earrings. Where a field stands in
/// the scoring is its Source's place: its step of the bonus stage, or its attribute's comparison.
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
  constexpr std::int16_t lowest() const {
    return category == nullptr ? std::numeric_limits<std::int16_t>::min() : category->lowest();
  }
  constexpr std::int16_t highest() const {
    return category == nullptr ? std::numeric_limits<std::int16_t>::max() : category->highest();
  }
};

namespace setup_detail {

constexpr SetupField Value(Text name, std::int16_t Fighter::*value) {
  return {name, value, nullptr, nullptr, nullptr, nullptr};
}
constexpr SetupField Chosen(Text name, Source item, const ChoiceMenu& choices) {
  return {name, nullptr, StepOf(item).item, StepOf(item).category, &choices, nullptr};
}
constexpr SetupField Worn(Text name, Source item, const ItemMenu& menu) {
  return {name, nullptr, StepOf(item).item, StepOf(item).category, nullptr, &menu};
}

}  // namespace setup_detail

inline constexpr std::size_t kSetupFields = 15;
inline constexpr std::array<SetupField, kSetupFields> kSetupOrder = {{
    setup_detail::Value("СИЛА"_text, &Fighter::strength),
    setup_detail::Value("ЛОВКОСТЬ"_text, &Fighter::adroitness),
    setup_detail::Value("ИНТУИЦИЯ"_text, &Fighter::intuition),
    setup_detail::Value("ВЫНОСЛИВОСТЬ"_text, &Fighter::health),
    setup_detail::Value("ПОБЕДЫ"_text, &Fighter::win),
    setup_detail::Value("ПОРАЖЕНИЯ"_text, &Fighter::loose),
    setup_detail::Chosen("ОРУЖИЕ"_text, Source::kWeapon, kWeaponClassMenu),
    setup_detail::Chosen("БРОНЯ"_text, Source::kArmour, kArmourTypeMenu),
    setup_detail::Worn("ШЛЕМ"_text, Source::kHelmet, kHelmetMenu),
    setup_detail::Worn("ЩИТ"_text, Source::kShield, kShieldMenu),
    setup_detail::Worn("САПОГИ"_text, Source::kBoots, kBootsMenu),
    setup_detail::Worn("ПЕРЧАТКИ"_text, Source::kGloves, kGlovesMenu),
    setup_detail::Worn("КОЛЬЦО"_text, Source::kRing, kRingMenu),
    setup_detail::Worn("АМУЛЕТ"_text, Source::kAmulet, kAmuletMenu),
    setup_detail::Worn("СЕРЬГИ"_text, Source::kEarrings, kEarringsMenu),
}};

/// The fields that hold items, kSetupOrder[kFirstItemField] onwards.
inline constexpr std::size_t kFirstItemField = 6;
static_assert(kFirstItemField + kItemFields == kSetupFields);

// OwnedItems keeps a bit for each number of a menu.
static_assert([] {
  for (const BonusStep& step : kBonusStage) {
    if (step.category->lowest() < 0 || step.category->highest() > 63) return false;
  }
  return true;
}());

/// Whether the user owns entry `number` of item field `field`: the worn entry and the menu's none
/// entry always, any other where `owned` lists it.
inline bool Owns(const DuelSetup& setup, std::size_t field, std::int16_t number) {
  const SetupField& item = kSetupOrder[field];
  return number == item.In(setup.Y) || item.category->IsNone(number) ||
         setup.owned.Listed(field - kFirstItemField, number);
}

/// Puts `equipment` on the user's side; the entries it takes off stay owned, since the player had
/// them.
inline void WearSet(DuelSetup& setup, const Equipment& equipment) {
  for (std::size_t f = kFirstItemField; f < kSetupFields; ++f) {
    const std::int16_t worn = kSetupOrder[f].In(setup.Y);
    if (equipment.*kSetupOrder[f].item != worn) setup.owned.Set(f - kFirstItemField, worn, true);
  }
  setup.Y.equipment = equipment;
}

/// The field a source judges: its step's item, or its comparison's value; none for a record.
constexpr std::optional<std::size_t> FieldOf(Source source) {
  for (std::size_t f = 0; f < kSetupFields; ++f) {
    const SetupField& field = kSetupOrder[f];
    if (IsItemSource(source) ? field.item == StepOf(source).item
                             : field.value != nullptr && field.value == ComparedValue(source)) {
      return f;
    }
  }
  return std::nullopt;
}

// Every step of the bonus stage reads one of the item fields, each a different one.
static_assert([] {
  for (const BonusStep& step : kBonusStage) {
    const std::optional<std::size_t> field = FieldOf(step.source);
    if (!field || *field < kFirstItemField) return false;
  }
  return kBonusStage.size() == kSetupFields - kFirstItemField;
}());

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

/// Scores a setup, as the dialogue scores its answers: the items in the order of the bonus stage
/// (evaluation/rules.h), the user's before the enemy's in each, then the comparison of the two
/// fighters, then the probability bands. No result when an answer names no entry of its menu.
std::optional<Evaluation> EvaluateSetup(const DuelSetup& setup);

/// What an addition is called in a breakdown: its field's name, or the record compared.
Text SourceName(Source source);

/// The category an item source scores; null for a comparison.
const Category* CategoryOf(Source source);

}  // namespace duelcalc

#endif  // DUELCALC_EVALUATION_SETUP_H_

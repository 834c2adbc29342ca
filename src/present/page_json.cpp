#include "present/page_json.h"

#include <cstddef>
#include <span>

namespace duelcalc {
namespace {

void WriteEntry(JsonWriter& json, std::size_t number, Text name) {
  json.Open().Key("number").Number(static_cast<double>(number)).Key("name").String(name).Close();
}

/// An item field's menu: its entries, in groups where the dialogue asks for a class or type
/// first.
void WriteMenu(JsonWriter& json, const SetupField& field) {
  const ChoiceMenu* groups = field.choices;
  const std::span<const Item> items = field.category->items;
  json.OpenList();
  if (groups == nullptr) {
    json.Open().Key("group").Null().Key("entries").OpenList();
    for (std::size_t n = 1; n <= items.size(); ++n)
      WriteEntry(json, n, NameOnMenu(items[n - 1].line));
    json.CloseList().Close();
  } else {
    // The none row first, then each class or type with its list. A menu line of a choice reads
    // as an item's does.
    for (const Choice& choice : groups->rows) {
      if (choice.list != nullptr) continue;
      json.Open().Key("group").Null().Key("entries").OpenList();
      WriteEntry(json, 0, NameOnMenu(choice.line));
      json.CloseList().Close();
    }
    for (const Choice& choice : groups->rows) {
      if (choice.list == nullptr) continue;
      json.Open().Key("group").String(NameOnMenu(choice.line)).Key("entries").OpenList();
      for (const Item& item : choice.list->rows) {
        WriteEntry(json, static_cast<std::size_t>(&item - items.data()) + 1, NameOnMenu(item.line));
      }
      json.CloseList().Close();
    }
  }
  json.CloseList();
}

}  // namespace

void WriteCatalogue(JsonWriter& json) {
  json.Open().Key("fields").OpenList();
  for (const SetupField& field : kSetupOrder) {
    json.Open()
        .Key("name")
        .String(field.name)
        .Key("lowest")
        .Number(field.lowest())
        .Key("highest")
        .Number(field.highest())
        .Key("menu");
    if (field.category == nullptr) {
      json.Null();
    } else {
      WriteMenu(json, field);
    }
    json.Close();
  }
  json.CloseList().Key("sources").OpenList();
  for (std::size_t s = 0; s < kSourceCount; ++s) {
    const Source source = static_cast<Source>(s);
    const Category* category = CategoryOf(source);
    json.Open().Key("name").String(SourceName(source)).Key("field");
    std::size_t field = 0;
    while (field < kSetupFields && kSetupOrder[field].category != category) ++field;
    if (category == nullptr || field == kSetupFields) {
      json.Null();
    } else {
      json.Number(static_cast<double>(field));
    }
    json.Close();
  }
  json.CloseList().Key("example");
  WriteSetup(json, kExampleSetup);
  json.Close();
}

void WriteSetup(JsonWriter& json, const DuelSetup& setup) {
  json.Open().Key("code").String(SetupCode(setup));
  for (Side side : kSides) {
    json.Key(side == Side::kUser ? "user" : "enemy").OpenList();
    for (const SetupField& field : kSetupOrder) json.Number(field.In(setup[side]));
    json.CloseList();
  }
  json.Close();
}

void WriteReading(JsonWriter& json, const LinkReading& reading) {
  json.Open().Key("fault");
  if (reading.fault == LinkFault::kNone) {
    json.Null().Key("setup");
    WriteSetup(json, reading.setup);
    json.Close();
    return;
  }
  json.String(LinkFaultText(reading.fault)).Key("side");
  if (reading.fault == LinkFault::kNoVersion) {
    json.Null().Key("field").Null();
  } else {
    json.String(reading.side == Side::kUser ? "user" : "enemy")
        .Key("field")
        .Number(static_cast<double>(reading.field));
  }
  json.Close();
}

}  // namespace duelcalc

// What the web page's script gets from the module besides a result (present/result.h): the
// catalogue for its form, a setup, and a link's reading, each as JSON.
#ifndef DUELCALC_PRESENT_PAGE_JSON_H_
#define DUELCALC_PRESENT_PAGE_JSON_H_

#include "evaluation/setup.h"
#include "present/json.h"
#include "present/setup_link.h"

namespace duelcalc {

/// The catalogue as the form shows it:
///
///   {"fields":[{"name":"СИЛА","lowest":-32768,"highest":32767,"menu":null},...,
///     {"name":"ОРУЖИЕ","lowest":0,"highest":41,"menu":[{"group":null,"entries":[{"number":0,
///     "name":"БЕЗ ОРУЖИЯ"}]},{"group":"НОЖИ И КАСТЕТЫ","entries":[...]},...]},...],
///    "sources":[{"name":"СЕРЬГИ","field":14},...,{"name":"СИЛА","field":null},...],
///    "example":{"code":"v1/...",...}}
///
/// "fields" are a side's answers in the order of kSetupOrder, each with the numbers it takes and,
/// for an item, its menu: the entries in the order shown, grouped where the dialogue asks for a
/// class or type first. "sources" are what an addition comes from, in the order of Source, with
/// the field of an item's ("field": null for a comparison). "example" is the worked example.
void WriteCatalogue(JsonWriter& json);

/// A setup: {"code":"v1/...","user":[20,15,...],"enemy":[15,15,...]}, each side's numbers in the
/// order of the catalogue's "fields".
void WriteSetup(JsonWriter& json, const DuelSetup& setup);

/// A link's reading: {"fault":null,"setup":{...}}, or for a text that is no setup
/// {"fault":"чисел меньше 15","side":"user","field":1}, with the fault in words and where it
/// lies ("side" and "field" null where it lies in no list).
void WriteReading(JsonWriter& json, const LinkReading& reading);

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_PAGE_JSON_H_

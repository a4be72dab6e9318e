/*
 * Builds the fixed table of the 36 scales once, at its first call, and from it every name that
 * each ScaleNameUse writes. Each row holds a scale's code, caption, label and title, and for a
 * derived scale the base scales it is made of. ScaleName builds all 3 × 36 names in one static at
 * its first call and returns references into it, so a caller may keep the reference. BuildName and
 * MakeupList read ScaleTable, whose static is complete before any name is built.
 */
#include "core/scale_table.h"

#include <algorithm>
#include <stdexcept>

namespace pellix {
namespace {

// V4 is the fourth leader scale, 26 + 3 = 29; BF3 is 32 + 2 = 34, where the diagrams' sum notation
// begins.
constexpr int kScaleV4 = kLeaderScales.first + 3;
constexpr int kScaleBF3 = kBigFiveScales.first + 2;

// A base scale's label is its caption, and it has no terms, so Makeup() is empty.
ScaleRow Base(const char* code, const char* caption, const char* title) {
  return {code, caption, caption, title, {}, 0};
}

// makeup must hold at most five terms, the size of terms; termCount bounds what Makeup() exposes.
ScaleRow Derived(const char* code, const char* caption, const char* label, const char* title,
                 std::initializer_list<ScaleTerm> makeup) {
  ScaleRow row{code, caption, label, title, {}, static_cast<int>(makeup.size())};
  std::copy(makeup.begin(), makeup.end(), row.terms.begin());
  return row;
}

// Only BF4's AN is built with Minus.
constexpr ScaleTerm Minus(int scale) { return {scale, true}; }

// The makeup in the name: "DO, CS, SA" with minus before a subtracted scale,
// or as a sum, "ES+SC+TO-AN".
std::string MakeupList(const ScaleRow& row, const char* minus, bool sum) {
  std::string list;
  for (const ScaleTerm& term : row.Makeup()) {
    // In sum mode a subtracted term gets no "+" because the minus sign stands in its place: BF4
    // traces "ES", "+SC", "+TO", then "" + "-" + "AN", giving "ES+SC+TO-AN"; in list mode it reads
    // "ES, SC, TO, -AN", or "- AN" for the item viewer.
    if (!list.empty())
      list += sum ? (term.subtracted ? "" : "+") : ", ";
    if (term.subtracted)
      list += minus;
    // The term's scale number indexes the same table, so the makeup is written with the codes
    // ("DO"), not the captions.
    list += ScaleTable()[static_cast<std::size_t>(term.scale)].code;
  }
  return list;
}

std::string BuildName(int scale, ScaleNameUse use) {
  const ScaleRow& row = ScaleTable()[static_cast<std::size_t>(scale)];
  const std::string label = row.label;
  const std::string title = row.title;
  // Base scales ignore DiagramHint and ItemViewerHint; only the profile document's Sy gets "Sy :
  // Szociabilitás".
  if (kBaseScales.Contains(scale))
    return label + (use == ScaleNameUse::ProfileDocument && scale == kScaleSY ? " : " : ": ") + title;
  const bool viewer = use == ScaleNameUse::ItemViewerHint;
  // Factors name no makeup except in the item viewer, where they fall through to "F1 faktor:
  // Stabilitás-Emocionalitás (SC, GI, WB, TO)".
  if (kFactorScales.Contains(scale) && !viewer)
    return label + " (" + title + ")";
  // Only BF3 to BF5 (34..36) use the sum in diagrams; V1 in a diagram still reads "V1:
  // Irányítókészség (DO, CS, SA)".
  const bool sum = use == ScaleNameUse::DiagramHint && scale >= kScaleBF3;
  std::string name = label + ": " + title + " (" + MakeupList(row, viewer ? "- " : "-", sum) + ")";
  if (use == ScaleNameUse::ProfileDocument && scale == kScaleV4)
    name += " ";
  return name;
}

} // namespace

const std::array<ScaleRow, kScaleCount + 1>& ScaleTable() {
  // The row index is the scale number, so the rows must stay in the order of the kScale constants
  // and of ScaleOrder; the derived makeups refer to base rows by those constants.
  static const std::array<ScaleRow, kScaleCount + 1> rows = {
      ScaleRow{},
      Base("DO", "Do", "Dominancia"),
      Base("CS", "Cs", "Státus elérésére való képesség"),
      Base("SY", "Sy", "Szociabilitás"),
      Base("SP", "Sp", "Szociális fellépés"),
      Base("SA", "Sa", "Önelfogadás"),
      Base("WB", "Wb", "Jó közérzet"),
      Base("AN", "An", "Szorongás"),
      Base("RE", "Re", "Felelősségtudat"),
      Base("SO", "So", "Szocializáltság"),
      Base("SC", "Sc", "Önkontroll"),
      Base("TO", "To", "Tolerancia"),
      Base("ES", "Es", "Énerő"),
      Base("GI", "Gi", "Jó benyomás keltés"),
      Base("CM", "Cm", "Közösségiség"),
      Base("AC", "Ac", "Teljesítményelérés konformizmus útján"),
      Base("AI", "Ai", "Teljesítményelérés függetlenség útján"),
      Base("IE", "Ie", "Intellektuális hatékonyság"),
      Base("PY", "Py", "Pszichológiai érzék"),
      Base("EM", "Em", "Empátia"),
      Base("FX", "Fx", "Flexibilitás"),
      Base("FE", "Fe", "Nőiesség"),
      Derived("Stab", "F1: Stab", "F1 faktor", "Stabilitás-Emocionalitás",
              {{kScaleSC}, {kScaleGI}, {kScaleWB}, {kScaleTO}}),
      Derived("Extr", "F2: Extr", "F2 faktor", "Extraverzió-Introverzió",
              {{kScaleSY}, {kScaleDO}, {kScaleSA}, {kScaleCS}, {kScaleSP}}),
      Derived("Konf", "F3: Konv", "F3 faktor", "Konvencionalitás", {{kScaleCM}, {kScaleFE}}),
      Derived("Rug", "F4: Rug", "F4 faktor", "Függetlenség, eredetiség",
              {{kScaleFX}, {kScaleAI}, {kScalePY}}),
      Derived("V1", "V1", "V1", "Irányítókészség", {{kScaleDO}, {kScaleCS}, {kScaleSA}}),
      Derived("V2", "V2", "V2", "Frusztráció-tolerancia", {{kScaleWB}, {kScaleSC}, {kScaleTO}}),
      Derived("V3", "V3", "V3", "Szociabilitás", {{kScaleSY}, {kScaleSP}, {kScaleGI}}),
      Derived("V4", "V4", "V4", "Felelősségtudat", {{kScaleRE}, {kScaleSO}, {kScaleCM}}),
      Derived("V5", "V5", "V5", "Teljesítményigény", {{kScaleAC}, {kScaleAI}, {kScaleIE}}),
      Derived("V6", "V6", "V6", "Rugalmasság", {{kScalePY}, {kScaleFX}, {kScaleFE}}),
      Derived("BF1", "BF1", "BF1", "Szociális hatékonyság", {{kScaleDO}, {kScaleSA}, {kScaleSP}, {kScaleCS}}),
      Derived("BF2", "BF2", "BF2", "Szeretet", {{kScaleGI}, {kScaleEM}, {kScaleSY}, {kScalePY}}),
      Derived("BF3", "BF3", "BF3", "Lelkiismeretesség", {{kScaleAC}, {kScaleSO}, {kScaleRE}, {kScaleCM}}),
      Derived("BF4", "BF4", "BF4", "Emocionális kontroll",
              {{kScaleES}, {kScaleSC}, {kScaleTO}, Minus(kScaleAN)}),
      Derived("BF5", "BF5", "BF5", "Intellektus", {{kScaleIE}, {kScaleFX}, {kScaleAI}, {kScaleFE}}),
  };
  return rows;
}

const std::string& ScaleName(int scale, ScaleNameUse use) {
  using Names = std::array<std::string, kScaleCount + 1>;
  // Every name is built at once, here, and never changes; entry 0 of each use stays an empty
  // string.
  static const std::array<Names, kScaleNameUseCount> names = [] {
    std::array<Names, kScaleNameUseCount> all;
    for (int u = 0; u < kScaleNameUseCount; ++u)
      for (int scale = 1; scale <= kScaleCount; ++scale)
        all[static_cast<std::size_t>(u)][static_cast<std::size_t>(scale)] =
            BuildName(scale, static_cast<ScaleNameUse>(u));
    return all;
  }();
  // The range check comes after the build, so scale 0, though built as empty, is refused here.
  if (scale < 1 || scale > kScaleCount)
    throw std::out_of_range("no scale " + std::to_string(scale));
  return names[static_cast<std::size_t>(use)][static_cast<std::size_t>(scale)];
}

} // namespace pellix

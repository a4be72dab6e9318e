/*
 * Checks PreparedHelpText, which takes a help-text user, a scale number, a T score and the sex,
 * and picks the prepared text file and level line to show, or nothing. The composing users get
 * sex-specific files for the base scales, cut at 29/30, 39/40, 60/61 and 70/71, with no text from
 * 40 to 60. They get one file per factor or leader scale whatever the level, and high or low files
 * for the big five. The two diagram users show no level line and only their own page's scales.
 * ScaleStem supplies the base scales' stems used in the file names.
 */
#include "workstation/model/help_texts.h"

#include <gtest/gtest.h>

namespace pellix {
namespace {

using User = HelpTextUser;

// A null file means PreparedHelpText returns no value. levelLine is empty for both diagram users.
struct HelpCase {
  User user;
  int scale;
  std::int32_t t;
  bool isMale;
  const char* file; // nullptr: no text for this user
  const char* levelLine;
};

// Scale numbers in the 1..36 order: Do 1, Sc 10, Fe 21, stab 22, rug 25, v1 26, v6 31, bf1 32, bf3
// 34, bf5 36.
constexpr int kDO = 1, kSC = 10, kWB = kScaleWB, kFE = 21;
constexpr int kStab = 22, kRug = 25, kV1 = 26, kV6 = 31, kBF1 = 32, kBF3 = 34, kBF5 = 36;

// Worked bounds for Sc: 61 to 70 is "emelkedett" and 71 "magas", from the magas folder. For Wb, 30
// to 39 is "csökkent" and 29 "alacsony". The prefix follows sex and direction: m_ or g_ for high,
// c_ or o_ for low. The profile page shows the normal file from 40 to 60 and the plain stem file
// above 100. The other page gives the big-five high file even above 100.
const HelpCase kCases[] = {
    // The composing users: levels cut at 29/30, 39/40, 60/61, 70/71.
    {User::LiteratureCollection, kSC, 65, true, "help/ferfi/magas/m_sc.txt", "emelkedett érték: 65"},
    {User::LiteratureCollection, kSC, 71, false, "help/no/magas/g_sc.txt", "magas érték: 71"},
    {User::LiteratureCollection, kSC, 70, false, "help/no/magas/g_sc.txt", "emelkedett érték: 70"},
    {User::LiteratureCollection, kSC, 61, true, "help/ferfi/magas/m_sc.txt", "emelkedett érték: 61"},
    {User::LiteratureCollection, kSC, 60, true, nullptr, ""},
    {User::LiteratureCollection, kSC, 40, true, nullptr, ""},
    {User::LiteratureCollection, kWB, 39, true, "help/ferfi/alacsony/c_wb.txt", "csökkent érték: 39"},
    {User::LiteratureCollection, kWB, 30, true, "help/ferfi/alacsony/c_wb.txt", "csökkent érték: 30"},
    {User::LiteratureCollection, kWB, 29, false, "help/no/alacsony/o_wb.txt", "alacsony érték: 29"},
    {User::InterpretationGenerator, kDO, 120, true, "help/ferfi/magas/m_do.txt", "magas érték: 120"},
    {User::InterpretationGenerator, kFE, -3, false, "help/no/alacsony/o_fe.txt", "alacsony érték: -3"},
    // Factors and leader scales: one file whatever the level; only the line differs.
    {User::LiteratureCollection, kStab, 75, true, "help/h_stab.txt", "magas érték: 75"},
    {User::LiteratureCollection, kStab, 25, false, "help/h_stab.txt", "alacsony érték: 25"},
    {User::InterpretationGenerator, kRug, 62, true, "help/h_rug.txt", "emelkedett érték: 62"},
    {User::LiteratureCollection, kV1, 38, true, "help/h_v1.txt", "csökkent érték: 38"},
    {User::LiteratureCollection, kV6, 50, true, nullptr, ""},
    // Big five.
    {User::LiteratureCollection, kBF3, 62, true, "help/magas/z_bf3.txt", "emelkedett érték: 62"},
    {User::LiteratureCollection, kBF3, 38, true, "help/alacsony/y_bf3.txt", "csökkent érték: 38"},
    {User::LiteratureCollection, kBF3, 50, true, nullptr, ""},
    // The diagram window: every score has a text, and no level line.
    {User::DiagramProfilePage, kSC, 50, false, "help/normal/l_sc.txt", ""},
    {User::DiagramProfilePage, kSC, 40, true, "help/normal/l_sc.txt", ""},
    {User::DiagramProfilePage, kSC, 60, true, "help/normal/l_sc.txt", ""},
    {User::DiagramProfilePage, kSC, 39, true, "help/ferfi/alacsony/c_sc.txt", ""},
    {User::DiagramProfilePage, kSC, 61, false, "help/no/magas/g_sc.txt", ""},
    {User::DiagramProfilePage, kSC, 100, true, "help/ferfi/magas/m_sc.txt", ""},
    {User::DiagramProfilePage, kSC, 101, true, "help/sc.txt", ""}, // no level above 100
    {User::DiagramProfilePage, kStab, 50, true, nullptr, ""},      // not a bar of this page
    {User::DiagramOtherPage, kBF3, 50, true, "help/h_bf3.txt", ""},
    {User::DiagramOtherPage, kBF1, 39, true, "help/alacsony/y_bf1.txt", ""},
    {User::DiagramOtherPage, kBF5, 61, false, "help/magas/z_bf5.txt", ""},
    {User::DiagramOtherPage, kBF5, 101, false, "help/magas/z_bf5.txt", ""}, // above 100: the high text
    {User::DiagramOtherPage, kStab, 20, true, "help/h_stab.txt", ""},
    {User::DiagramOtherPage, kV6, 90, true, "help/h_v6.txt", ""},
    {User::DiagramOtherPage, kSC, 50, true, nullptr, ""},
    // Outside 1..36.
    {User::LiteratureCollection, 0, 80, true, nullptr, ""},
    {User::InterpretationGenerator, 37, 80, true, nullptr, ""},
};

TEST(HelpTexts, EachUserGetsTheFileAndLevelLineOfItsBounds) {
  for (const HelpCase& c : kCases) {
    SCOPED_TRACE(::testing::Message()
                 << "user " << static_cast<int>(c.user) << " scale " << c.scale << " T " << c.t);
    // Presence is asserted first so that a wrong absence stops the case before the optional is
    // read.
    const auto text = PreparedHelpText(c.user, c.scale, c.t, c.isMale);
    ASSERT_EQ(text.has_value(), c.file != nullptr);
    if (text) {
      EXPECT_EQ(text->file, c.file);
      EXPECT_EQ(text->levelLine, c.levelLine);
    }
  }
}

TEST(HelpTexts, EveryBaseScaleHasItsStem) {
  std::string stems;
  // kBaseScales spans the 21 base scales, and their stems come out in scale order. A factor such
  // as stab has an empty stem.
  for (int s = kBaseScales.first; s <= kBaseScales.last; ++s)
    stems += ScaleStem(s) + " ";
  EXPECT_EQ(stems, "do cs sy sp sa wb an re so sc to es gi cm ac ai ie py em fx fe ");
  EXPECT_EQ(ScaleStem(kStab), "");
}

} // namespace
} // namespace pellix

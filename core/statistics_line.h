#pragma once
// The statistics line of one scored examination and the header lines of the
// statistics files: fields separated by one tab, no tab after the last one,
// numbers in plain decimal. No line end is included.

#include "core/examination.h"
#include "core/score_set.h"

#include <string>
#include <string_view>

namespace pellix {

// "Kod", "datum", "nem", "kor", "isk" and the 57 score column names (62 fields).
std::string StatisticsHeader();
// Code, date text, sex ("1"/"2"), age, schooling, RawScores 1..21, TScores 1..36.
// Control characters of the date are written out as VisibleControls does
// ("\t", "\n", "\xNN"): no field or line of the file comes from a date.
std::string StatisticsLine(const Examination& exam, const ScoreSet& scores);

// The undated layout of user statistics files: the same without "datum" and
// without the date field (61 fields).
std::string UndatedStatisticsHeader();
std::string UndatedStatisticsLine(const Examination& exam, const ScoreSet& scores);
// The undated line of the examination whose StatisticsLine is line: the same
// line without its date field (which holds no tab: its control characters are
// written out).
std::string UndatedFromStatisticsLine(std::string_view line);

// The characters of line before its first tab; the whole line when it has none.
std::string_view FirstTabField(std::string_view line);

} // namespace pellix

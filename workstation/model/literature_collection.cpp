#include "workstation/model/literature_collection.h"

#include "core/quadrants.h"
#include "platform/text/errors.h"
#include "platform/text/messages.h"
#include "workstation/model/current_work.h"
#include "workstation/model/help_texts.h"
#include "workstation/model/notebook.h"
#include "workstation/model/record_file.h"

namespace pellix {
namespace {

// The block forms of the validity checks; Cm's "all right" closes the paragraph.
std::vector<std::string> ValidityBlockLines(const ValidityCheck& check, const ValidityExplanations& texts,
                                            bool last) {
  if (check.allRight)
    return {check.code + (last ? " rendben.<P>" : " rendben.<BR>")};
  return {"<FONT COLOR=\"#ff0000\"><B>" + check.alarm + "</B><BR>",
          texts.at(static_cast<std::size_t>(check.explanation)) + "</FONT><P>"};
}

// The pairs' names in the blocks, in the order of PairHelpFile.
constexpr std::array<const char*, kScalePairCount + 1> kPairIds = {"",      "Do_Sy", "Do_Sc", "Re_Cs",
                                                                   "Sc_To", "So_Sc", "Ac_Ai"};

class Collection {
public:
  Collection(Session& session, const TextCopied& copied) : session_(session), copied_(copied) {}

  // Copies a text into the notebook, as through the clipboard.
  void Copy(const std::string& text) {
    if (copied_)
      copied_(text);
    AppendToNotebook(session_, text);
  }

  // The level line and the prepared text of scale i with score t, into the
  // notebook and as a block with anchor i.
  void AddScale(int i, std::int32_t t) {
    const auto text = PreparedHelpText(HelpTextUser::LiteratureCollection, i, t, session_.Exam.IsMale);
    if (!text)
      return;
    const std::string path = session_.Path(text->file);
    const std::string id = t > 60 ? ScaleTextId(i) : LowScaleTextId(i);
    Copy(text->levelLine);
    Copy(ReadPreparedText(path));
    AddNoteszHtmlBlock(session_.NotebookHtmlBlocks, id, id + ": " + text->levelLine, path, i);
  }

  void AddPair(int j) {
    const std::string& path = session_.PairHelpFile[j];
    // No text chosen since start-up, a reset or a load: missing like a file,
    // with the reason in place of its name.
    if (path.empty())
      throw FileError(FileError::Kind::NotFound, 2,
                      std::string(kPairIds[j]) + " (a diagramablak még nem választott szöveget a párhoz)");
    Copy(ReadPreparedText(path));
    AddNoteszHtmlBlock(session_.NotebookHtmlBlocks, kPairIds[j], kPairIds[j], path, kScaleCount + j);
  }

private:
  Session& session_;
  const TextCopied& copied_;
};

} // namespace

bool CollectLiterature(Session& session, const CollectionChoices& choices, const TextCopied& copied) {
  // A new examination's scores are no one's: nothing to interpret yet.
  if (NoAnswersYet(session.Exam)) {
    ShowMessage(kNothingToCollect);
    return false;
  }
  const ValidityExplanations explanations = LoadValidityExplanations(session.ProgramFolder);
  const auto& scores = session.Scores.TScores;
  const std::array<ValidityCheck, 3> checks = CheckValidity(scores);
  std::vector<std::string>& blocks = session.NotebookHtmlBlocks;
  blocks.clear();

  if (choices.startAnew) {
    // The notebook takes the new start only once its file holds it: a failed
    // write leaves the notebook that the next record write stores.
    std::vector<std::string> lines = {"Az eredmények érvényessége:"};
    for (const ValidityCheck& check : checks)
      for (std::string& line : ValidityTextLines(check, explanations))
        lines.push_back(std::move(line));
    lines.emplace_back();
    StartNotebook(session, lines);
  }

  blocks.insert(blocks.end(), {
                                  R"(<P><H2><FONT COLOR="#0000ff">Pellix profil (alapskálák)</FONT></H2>)",
                                  R"(<A NAME="valid"><!-- --></A>)",
                                  R"(<P><H2><FONT COLOR="#ff0000">Az eredmények érvényessége:</FONT></H2>)",
                              });
  for (std::size_t k = 0; k < checks.size(); ++k)
    for (std::string& line : ValidityBlockLines(checks[k], explanations, k + 1 == checks.size()))
      blocks.push_back(std::move(line));

  Collection collection(session, copied);
  const auto wanted = [&](std::int32_t t, bool high) {
    return high ? choices.high && t > 60 : choices.low && t < 40;
  };
  // The base scales each with its own level; the other scales first all
  // high, then all low.
  for (int i = kBaseScales.first; i <= kBaseScales.last; ++i)
    if (wanted(scores[i], true) || wanted(scores[i], false))
      collection.AddScale(i, scores[i]);
  blocks.push_back(R"(<H2><FONT COLOR="#0000ff">Egyéb skálák, faktorok)</FONT></H2><P>)");
  for (const bool high : {true, false})
    for (int i = kFactorScales.first; i <= kBigFiveScales.last; ++i)
      if (wanted(scores[i], high))
        collection.AddScale(i, scores[i]);
  blocks.push_back(R"(<H2><FONT COLOR="#0000ff">Skálaegyüttjárások)</FONT></H2><P>)");
  if (choices.pairs)
    for (int j = 1; j <= kScalePairCount; ++j)
      collection.AddPair(j);

  WriteRecord(session, session.Exam.ExamCode);
  return true;
}

} // namespace pellix

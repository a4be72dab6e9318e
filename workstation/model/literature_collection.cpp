#include "workstation/model/literature_collection.h"

#include "core/quadrants.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/messages.h"
#include "workstation/model/current_work.h"
#include "workstation/model/help_texts.h"
#include "workstation/model/notebook.h"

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

// What one run puts into the notebook and its blocks, gathered whole before
// anything changes: every text is read here, so a text that is missing
// stops the run before the first one is appended.
class Collection {
public:
  Collection(Session& session, std::vector<std::string>& blocks) : session_(session), blocks_(blocks) {}

  // The level line and the prepared text of scale i with score t, for the
  // notebook, and its block with anchor i.
  void AddScale(int i, std::int32_t t) {
    const auto text = PreparedHelpText(HelpTextUser::LiteratureCollection, i, t, session_.Exam.IsMale);
    if (!text)
      return;
    const std::string path = session_.Path(text->file);
    const std::string id = t > 60 ? ScaleTextId(i) : LowScaleTextId(i);
    texts_.push_back(text->levelLine);
    texts_.push_back(ReadPreparedText(path));
    AddNoteszHtmlBlock(blocks_, id, id + ": " + text->levelLine, path, i);
  }

  void AddPair(int j) {
    const std::string& path = session_.PairHelpFile[j];
    texts_.push_back(ReadPreparedText(path));
    AddNoteszHtmlBlock(blocks_, kPairIds[j], kPairIds[j], path, kScaleCount + j);
  }

  // The texts in the order they are copied into the notebook.
  const std::vector<std::string>& Texts() const { return texts_; }

private:
  Session& session_;
  std::vector<std::string>& blocks_;
  std::vector<std::string> texts_;
};

// The notebook's lines of the copied texts: each text's lines and one empty
// line, as the append through the clipboard writes them.
std::vector<std::string> NotebookLinesOf(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (const std::string& text : texts) {
    for (std::string& line : SplitLines(text))
      lines.push_back(std::move(line));
    lines.emplace_back();
  }
  return lines;
}

} // namespace

std::string TextMissingMessage(const std::string& error) {
  return "A gyűjtéshez szükséges egyik szöveg hiányzik vagy nem olvasható, ezért a gyűjtés nem indult el, "
         "a notesz nem változott:\n" +
         error + "\nElőbb tedd a helyére ezt a fájlt, aztán indítsd újra a gyűjtést.";
}

bool CollectLiterature(Session& session, const CollectionChoices& choices, const TextCopied& copied) {
  // A new examination's scores are no one's: nothing to interpret yet.
  if (NoAnswersYet(session.Exam)) {
    ShowMessage(kNothingToCollect);
    return false;
  }
  // The pair texts are chosen by the diagram window for the examination it
  // showed: none since start-up, a reset or a load.
  if (choices.pairs)
    for (int j = 1; j <= kScalePairCount; ++j)
      if (session.PairHelpFile[j].empty()) {
        ShowMessage(kPairTextsNotChosen);
        return false;
      }

  const auto& scores = session.Scores.TScores;
  const std::array<ValidityCheck, 3> checks = CheckValidity(scores);
  std::vector<std::string> validityLines;
  std::vector<std::string> blocks = {
      R"(<P><H2><FONT COLOR="#0000ff">Pellix profil (alapskálák)</FONT></H2>)",
      R"(<A NAME="valid"><!-- --></A>)",
      R"(<P><H2><FONT COLOR="#ff0000">Az eredmények érvényessége:</FONT></H2>)",
  };
  Collection collection(session, blocks);
  try {
    const ValidityExplanations explanations = LoadValidityExplanations(session.ProgramFolder);
    if (choices.startAnew) {
      validityLines = {"Az eredmények érvényessége:"};
      for (const ValidityCheck& check : checks)
        for (std::string& line : ValidityTextLines(check, explanations))
          validityLines.push_back(std::move(line));
      validityLines.emplace_back();
    }
    for (std::size_t k = 0; k < checks.size(); ++k)
      for (std::string& line : ValidityBlockLines(checks[k], explanations, k + 1 == checks.size()))
        blocks.push_back(std::move(line));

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
  } catch (const FileError& error) {
    ShowMessage(TextMissingMessage(error.what()));
    return false;
  }

  // Everything is at hand: the notebook gets it in one write, kept in the
  // record; a failure there leaves the notebook as it was.
  const std::vector<std::string>& texts = collection.Texts();
  ChangeNotebookInRecord(session, [&] {
    if (copied)
      for (const std::string& text : texts)
        copied(text);
    std::vector<std::string> added = NotebookLinesOf(texts);
    if (choices.startAnew) {
      validityLines.insert(validityLines.end(), added.begin(), added.end());
      StartNotebook(session, validityLines);
    } else if (!added.empty()) {
      AppendLinesToNotebook(session, added);
    }
  });
  session.NotebookHtmlBlocks = std::move(blocks);
  return true;
}

} // namespace pellix

// What the examiner waits for in the windows with thousands of records: the
// whole program as it starts (every window created in start-up order, their
// subscribers on the model's events, the main window shown), driven through
// the controls of its dialogs. Offscreen unless QT_QPA_PLATFORM names another
// platform (xcb on an X server with the desktop's accessibility bus, to see
// what the bus adds).
//
// The two batches run beside their raw floor in the same iterations (the same
// record files read once, the same bytes written once with the same care), so
// a busy machine slows both alike: window_s and floor_s are the medians of
// their times, records/s and ratio (window / floor) follow from them.
// TMPDIR picks the disk: /dev/shm shows the program's own cost, an ordinary
// folder adds the disk's.

#include "bench/generated_installation.h"
#include "core/statistics_line.h"
#include "platform/text/files.h"
#include "platform/ui/application.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/placement.h"
#include "platform/ui/services.h"
#include "workstation/forms/csopcsat.h"
#include "workstation/forms/datcsinal.h"
#include "workstation/forms/forms.h"
#include "workstation/forms/list_rows.h"
#include "workstation/forms/main.h"
#include "workstation/forms/megnyit.h"
#include "workstation/forms/statmutat.h"
#include "workstation/model/command_line.h"
#include "workstation/model/record_export.h"
#include "workstation/model/session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

using pellix::bench::GeneratedInstallation;
using Clock = std::chrono::steady_clock;

// The desktop, except that a message box is answered at once and a modal
// window is shown, drawn and closed again; the end of the program is noted
// and ignored.
class QuietServices : public pellix::ui::DesktopServices {
public:
  pellix::ui::MsgResult MessageBox(QWidget*, const QString&, const QString&, pellix::ui::MsgButtons buttons,
                                   pellix::ui::MsgIcon) override {
    return buttons == pellix::ui::MsgButtons::YesNo || buttons == pellix::ui::MsgButtons::YesNoCancel
               ? pellix::ui::MsgResult::Yes
               : pellix::ui::MsgResult::Ok;
  }
  int ExecModal(QDialog& dialog) override {
    dialog.show();
    QApplication::processEvents();
    dialog.reject();
    return QDialog::Rejected;
  }
  void EndProgram() override {}
};

// Whatever the event loop has to do now: posted events, drawing.
void Settle() {
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

template <typename Body> double Timed(const Body& body) {
  const auto start = Clock::now();
  body();
  return Seconds(Clock::now() - start);
}

// The examiner program on an installation: every window, the main window shown.
class Program {
public:
  explicit Program(const GeneratedInstallation& installation) {
    session_.ProgramFolder = installation.program();
    session_.HeaderFolder = installation.header();
    session_.NormStandard = "2000";
    windows_ = std::make_unique<pellix::ProgramWindows>(session_, pellix::CommandLine());
    pellix::ui::ShowMaximized(windows_->Main());
    Settle();
  }

  pellix::Session& session() { return session_; }
  const pellix::Forms& forms() const { return windows_->All(); }

  template <typename T> static T& Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (!child)
      std::abort(); // a control renamed: the benchmark must follow
    return *child;
  }

private:
  pellix::Session session_;
  std::unique_ptr<pellix::ProgramWindows> windows_;
};

// One installation and one running program per number of records, shared
// by the benchmarks of that size.
struct Setting {
  explicit Setting(int records)
      : installation(records, GeneratedInstallation::Contents::Everything), program(installation) {}
  GeneratedInstallation installation;
  Program program;
};

// Gone before the application goes.
std::map<int, std::unique_ptr<Setting>>& Settings() {
  static std::map<int, std::unique_ptr<Setting>> settings;
  return settings;
}

Setting& SettingOf(int records) {
  auto& setting = Settings()[records];
  if (!setting)
    setting = std::make_unique<Setting>(records);
  return *setting;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A batch n records long, run by pressing button, beside its floor: each
// iteration runs the floor, then (after prepare, outside the timing) the
// button's handler until the windows are drawn again. The medians of both
// times become counters.
template <typename Prepare>
void RunBesideFloor(benchmark::State& state, int n, const pellix::bench::BatchFloor& floor, Prepare prepare,
                    QAbstractButton& button) {
  std::vector<double> window;
  std::vector<double> floors;
  for (auto _ : state) {
    floors.push_back(Timed([&] { floor.Run(); }));
    floor.Clean();
    prepare();
    window.push_back(Timed([&] {
      button.click();
      Settle();
    }));
    state.SetIterationTime(window.back());
  }
  const double windowSeconds = Median(window);
  const double floorSeconds = Median(floors);
  state.counters["window_s"] = windowSeconds;
  state.counters["floor_s"] = floorSeconds;
  state.counters["window_rec/s"] = n / windowSeconds;
  state.counters["floor_rec/s"] = n / floorSeconds;
  state.counters["ratio"] = windowSeconds / floorSeconds;
}

void BatchSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}

// The export: every record of the folder on the export dialog's list, and
// its button "csinálj ezekből TabDelimited állományt!".
void BM_WindowExport(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setting& setting = SettingOf(n);
  TDatCsinalForm& dialog = *setting.program.forms().DatCsinalForm;
  auto& files = Program::Child<pellix::ui::FileListBox>(dialog, "FileListBox1");
  auto& list = Program::Child<QListWidget>(dialog, "ListBox1");
  auto& button = Program::Child<QPushButton>(dialog, "BitBtn1");
  const auto prepare = [&] {
    const std::string exported = pellix::ExportStatisticsFile(setting.program.session());
    if (pellix::FileExists(exported))
      pellix::DeleteFile(exported); // the same start each time
    dialog.show();
    Settle();
    files.selectAll();
    list.clear();
    Program::Child<QToolButton>(dialog, "SpeedButton1").click();
  };
  prepare();
  button.click(); // once for the floor's bytes
  RunBesideFloor(state, n, pellix::bench::ExportFloor(setting.installation), prepare, button);
}
BENCHMARK(BM_WindowExport)->Apply(BatchSizes);

// The group attach of every record to a user statistics file: the list
// filled, and "&csatol" until the result window is drawn and closed.
void BM_WindowGroupAttach(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setting& setting = SettingOf(n);
  TCsopCsatForm& dialog = *setting.program.forms().CsopCsatForm;
  const std::string target = setting.installation.program() + "stat/cel.dat";
  const std::string header = pellix::UndatedStatisticsHeader() + "\r\n";
  auto& list = Program::Child<QListWidget>(dialog, "CelBox");
  auto& button = Program::Child<QPushButton>(dialog, "BitBtn1");
  const auto prepare = [&] {
    pellix::ReplaceFileBytes(target, header, pellix::Durability::Scratch);
    dialog.show();
    Program::Child<QComboBox>(dialog, "ComboBox1").setEditText(QStringLiteral("cel.dat"));
    pellix::SetListRows(list, setting.installation.records());
    button.setEnabled(true);
    Settle();
  };
  prepare();
  button.click(); // once for the floor's bytes
  const std::string appended = pellix::ReadFileBytes(target).substr(header.size());
  RunBesideFloor(state, n, pellix::bench::GroupAttachFloor(setting.installation, appended), prepare, button);
}
BENCHMARK(BM_WindowGroupAttach)->Apply(BatchSizes);

// The result window of the group attach on a statistics file of n lines of
// about 200 characters: the file read, shown, drawn and closed again.
void BM_ShowStatisticsFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const GeneratedInstallation installation(0, GeneratedInstallation::Contents::ScoringFiles);
  const std::string path = installation.program() + "stat/nagy.dat";
  std::vector<std::string> lines{pellix::UndatedStatisticsHeader()};
  for (int line = 0; line < n; ++line) {
    std::string text = "R";
    text += std::to_string(100000 + line);
    text += "\tMinta Árvíztűrő ";
    text += std::to_string(line);
    text += "\t1\t34\t12\t2024.03.18.";
    for (int scale = 0; scale < 36; ++scale) {
      text += '\t';
      text += std::to_string(40 + (line * 7 + scale * 13) % 60);
    }
    lines.push_back(text);
  }
  pellix::WriteTextLines(path, lines, pellix::Durability::Scratch);
  TStatMutatForm window;
  std::vector<double> times;
  for (auto _ : state) {
    times.push_back(Timed([&] {
      window.ShowFile(path, QStringLiteral("nagy.dat"));
      Settle();
    }));
    state.SetIterationTime(times.back());
  }
  state.counters["median_ms"] = Median(times) * 1000;
}
BENCHMARK(BM_ShowStatisticsFile)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// --- The list actions at 10,000 entries ------------------------------------

constexpr int kListSize = 10000;

// Times body (after set, outside the timing) and reports the median in ms.
template <typename Set, typename Body> void TimeListAction(benchmark::State& state, Set set, Body body) {
  std::vector<double> times;
  for (auto _ : state) {
    set();
    Settle();
    times.push_back(Timed([&] {
      body();
      Settle();
    }));
    state.SetIterationTime(times.back());
  }
  state.counters["median_ms"] = Median(times) * 1000;
}

void ListActionRuns(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}

// Showing the export dialog lists the folder.
void BM_ShowExportDialog(benchmark::State& state) {
  Program& program = SettingOf(kListSize).program;
  TDatCsinalForm& dialog = *program.forms().DatCsinalForm;
  TimeListAction(
      state, [&] { dialog.hide(); }, [&] { dialog.show(); });
  dialog.hide();
}
BENCHMARK(BM_ShowExportDialog)->Apply(ListActionRuns);

// The export dialog shown on the folder of 10,000 records.
TDatCsinalForm& ShownExportDialog() {
  TDatCsinalForm& dialog = *SettingOf(kListSize).program.forms().DatCsinalForm;
  dialog.show();
  Settle();
  return dialog;
}

// "kijelölést megfordít": from every file selected, from none, and from
// every second one (the most ranges a selection can have).
void BM_InvertSelection(benchmark::State& state) {
  TDatCsinalForm& dialog = ShownExportDialog();
  auto& files = Program::Child<pellix::ui::FileListBox>(dialog, "FileListBox1");
  auto& invert = Program::Child<QPushButton>(dialog, "BitBtn2");
  const auto select = [&] {
    files.clearSelection();
    if (state.range(0) == 1) {
      files.selectAll();
    } else if (state.range(0) == 2) {
      QItemSelection every2nd;
      for (int row = 0; row < files.count(); row += 2)
        every2nd.select(files.model()->index(row, 0), files.model()->index(row, 0));
      files.selectionModel()->select(every2nd, QItemSelectionModel::Select);
    }
  };
  TimeListAction(state, select, [&] { invert.click(); });
  dialog.hide();
}
BENCHMARK(BM_InvertSelection)
    ->ArgName("from_none_all_every2nd")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Apply(ListActionRuns);

// ">": every file of the folder onto the export list.
void BM_AddToExportList(benchmark::State& state) {
  TDatCsinalForm& dialog = ShownExportDialog();
  auto& files = Program::Child<pellix::ui::FileListBox>(dialog, "FileListBox1");
  auto& list = Program::Child<QListWidget>(dialog, "ListBox1");
  TimeListAction(
      state,
      [&] {
        list.clear();
        files.selectAll();
      },
      [&] { Program::Child<QToolButton>(dialog, "SpeedButton1").click(); });
  dialog.hide();
}
BENCHMARK(BM_AddToExportList)->Apply(ListActionRuns);

// The group attach dialog shown with every source selected and a target of
// 10,000 lines that holds none of them.
TCsopCsatForm& GroupAttachDialog(Setting& setting) {
  TCsopCsatForm& dialog = *setting.program.forms().CsopCsatForm;
  std::string target = pellix::UndatedStatisticsHeader() + "\r\n";
  for (int line = 0; line < kListSize; ++line)
    target += "X" + std::to_string(line) + "\t1\t30\t12\r\n";
  pellix::ReplaceFileBytes(setting.installation.program() + "stat/nagy.dat", target,
                           pellix::Durability::Scratch);
  dialog.show();
  Settle();
  Program::Child<QComboBox>(dialog, "ComboBox1").setEditText(QStringLiteral("nagy.dat"));
  Program::Child<QListWidget>(dialog, "ForrasBox").selectAll();
  return dialog;
}

// "?": every source against the target.
void BM_CheckSourcesInTarget(benchmark::State& state) {
  TCsopCsatForm& dialog = GroupAttachDialog(SettingOf(kListSize));
  TimeListAction(
      state, [] {}, [&] { Program::Child<QPushButton>(dialog, "Button4").click(); });
  dialog.hide();
}
BENCHMARK(BM_CheckSourcesInTarget)->Apply(ListActionRuns);

// ">>": every source onto an empty list, and onto a list that holds them all.
void BM_AddToAttachList(benchmark::State& state) {
  Setting& setting = SettingOf(kListSize);
  TCsopCsatForm& dialog = GroupAttachDialog(setting);
  auto& list = Program::Child<QListWidget>(dialog, "CelBox");
  auto& add = Program::Child<QPushButton>(dialog, "Button2");
  TimeListAction(
      state,
      [&] {
        pellix::SetListRows(list,
                            state.range(0) ? setting.installation.records() : std::vector<std::string>());
        add.setEnabled(true);
      },
      [&] { add.click(); });
  dialog.hide();
}
BENCHMARK(BM_AddToAttachList)->ArgName("listed")->Arg(0)->Arg(1)->Apply(ListActionRuns);

// "ellenőrzés": the list of every source checked for a file name twice.
void BM_CheckAttachList(benchmark::State& state) {
  Setting& setting = SettingOf(kListSize);
  TCsopCsatForm& dialog = GroupAttachDialog(setting);
  pellix::SetListRows(Program::Child<QListWidget>(dialog, "CelBox"), setting.installation.records());
  TimeListAction(
      state, [] {}, [&] { Program::Child<QPushButton>(dialog, "BitBtn4").click(); });
  dialog.hide();
}
BENCHMARK(BM_CheckAttachList)->Apply(ListActionRuns);

// --- Start-up ---------------------------------------------------------------

// Every window created and the main window shown and drawn, with the
// sample's 4 records and with 10,000, in turn in the same iterations (the
// time is the start with 10,000; ratio compares the medians).
void BM_StartUp(benchmark::State& state) {
  const GeneratedInstallation sample(0, GeneratedInstallation::Contents::Everything);
  const GeneratedInstallation large(kListSize, GeneratedInstallation::Contents::Everything);
  const auto start = [](const GeneratedInstallation& installation) {
    std::unique_ptr<Program> program;
    return Timed([&] { program = std::make_unique<Program>(installation); });
  };
  std::vector<double> small;
  std::vector<double> big;
  for (auto _ : state) {
    small.push_back(start(sample));
    big.push_back(start(large));
    state.SetIterationTime(big.back());
  }
  state.counters["records4_ms"] = Median(small) * 1000;
  state.counters["records10000_ms"] = Median(big) * 1000;
  state.counters["ratio"] = Median(big) / Median(small);
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  pellix::ui::Application app(argc, argv);
  pellix::ui::SetAppTitle(QStringLiteral("Quorlith Pellix"));
  QuietServices quiet;
  pellix::ui::SetServices(&quiet);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Settings().clear();
  pellix::ui::SetServices(nullptr);
  return 0;
}

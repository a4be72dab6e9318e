#pragma once
// The diagram window: the profile of the base scales, the other 15 scales and
// six panels of scale pairs, drawn onto background pictures at every
// activation (which scores the examination again) and saved as the
// current-work bitmaps; pressing a bar, a dot or a question mark shows its
// prepared help text in a yellow memo, whose menu copies it for the notebook.
// The windows it addresses are asked for with the signals below, which the
// wiring in forms.cpp connects.

#include "platform/ui/form.h"
#include "workstation/model/diagram.h"
#include "workstation/model/guide.h"
#include "workstation/model/model_events.h"

#include <QImage>

#include <array>
#include <span>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace pellix {
struct Session;
namespace ui {
class Shape;
}
} // namespace pellix

class TDiagForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TDiagForm(pellix::Session& session, QWidget* parent = nullptr);

  pellix::DiagramStyle Style() const { return style_; }
  // The last picture drawn on page 1, 2 or 3.
  const QImage& Picture(int page) const { return pictures_.at(page - 1); }

signals:
  // "kérdéslisták": the scale-items viewer, not modal.
  void itemListsRequested();
  // A page 1 bar was pressed: the scale-items viewer chooses that base scale
  // (ScaleOrder index), shown or not.
  void baseScaleChosen(int scale);
  // A memo's text went to the clipboard for the notebook, which appends the
  // clipboard's text.
  void notebookAppendRequested();
  // The window's close moved the guide; the main window shows the move.
  void guideMoved(const pellix::GuideMove& move);

protected:
  void FormShow() override;
  void FormActivate() override;
  void FormClose() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The scale index of a bar, the pair of a dot or question mark.
  static int TagOf(const QObject& control);
  void BuildPages();
  QWidget* AddPage(const QString& caption, const char* panelName, const char* imageName, QSize size,
                   QLabel*& image);
  pellix::ui::Shape* AddBar(QWidget* panel, const pellix::BarColumn& column, int number);
  pellix::ui::Shape* AddDot(QWidget* panel, int pair, const char* name);
  QLabel* AddQuestionMark(QWidget* panel, int pair, int number);
  QPlainTextEdit* AddMemo(QWidget* panel, const char* name, QRect geometry, const char* menuName,
                          const char* itemName, QMenu*& menu, QAction*& item);
  void BuildStyleMenu();

  // Activation: the pages in order; an error ends the rest.
  // A bar page (1 or 2): header, bars or line, value labels, saved; the
  // bars' outline on the picture is outlineWidth wide in the coloured style.
  void DrawBarPage(int page, std::span<const pellix::BarColumn> columns,
                   std::span<pellix::ui::Shape* const> bars, int outlineWidth, const std::string& header);
  void DrawPairPage(const std::string& header);
  // The bar controls of a page follow the style and the scores.
  void PlaceBars(std::span<pellix::ui::Shape* const> bars);
  void ShowPicture(int page);
  void SetShapesVisible(bool visible);
  void SetStyle(pellix::DiagramStyle style);

  // Style menu.
  void sznesoszlopdiagram1Click();
  void feketefehrvonaldiagram1Click();
  void fekete1Click();
  void BitBtn1Click(); // "kérdéslisták"

  // Help memos and pair panels.
  void Label1MouseDown(const pellix::ui::Shape& bar);  // a page 1 bar
  void Label58MouseDown(const pellix::ui::Shape& bar); // a page 2 bar
  void ShapeDotMouseDown(int pair, const QWidget& dot);
  void ImageQuestionMouseDown(int pair, const QWidget& picture);
  void Shape16MouseMove(const pellix::ui::Shape& bar);
  void ImageMouseMove(int page);
  void Image2Click();
  void ShowScaleHelp(const std::string& relPath, int barLeft);
  void ShowOtherScaleHelp(const std::string& relPath, int barLeft);
  void ShowPairHelp(const std::string& path, int x, int y);
  void LoadMemo(QPlainTextEdit& memo, const std::string& path);
  void PopupMenuPopup(QPlainTextEdit& memo, QAction& item);
  void MenuItemClick(QPlainTextEdit& memo);

  pellix::Session& session_;
  pellix::DiagramStyle style_ = pellix::DiagramStyle::ColouredBars;
  std::array<QImage, 3> pictures_;
  bool placed_ = false; // centred on the screen at the first showing
  // The raw-score hint and the help memos belong to the examination they
  // were shown for.
  std::array<pellix::Subscription, 3> examinationShown_;

  QTabWidget* TabbedNotebook1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* feketefehrvonaldiagram1 = nullptr;
  QAction* fekete1 = nullptr;
  QAction* sznesoszlopdiagram1 = nullptr;

  std::array<QWidget*, 3> panels_{};
  std::array<QLabel*, 3> images_{}; // Image1 .. Image3
  std::array<pellix::ui::Shape*, pellix::kBaseScaleCount> profileBars_{};
  std::array<pellix::ui::Shape*, pellix::kOtherScaleCount> otherBars_{};
  std::array<pellix::ui::Shape*, 7> dots_{}; // 1..6 by pair
  std::array<QLabel*, 7> questionMarks_{};   // 1..6 by pair: Image4 .. Image9
  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  QPlainTextEdit* Memo3 = nullptr;
  QMenu* PopupMenu3 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QMenu* PopupMenu4 = nullptr;
  QAction* MenuItem1 = nullptr;
  QAction* MenuItem2 = nullptr;
  QAction* MenuItem3 = nullptr;
};

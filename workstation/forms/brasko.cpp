/*
 * Runs the text interpretation generator window. The constructor fills every grid cell from grid_.
 * A click or Enter on a cell edits it through an input box, stores the result back in grid_ and
 * redraws only that cell. The button composes the text into the memo and then turns to its page.
 * The grid, the sex flag and the memo live in the form itself, so they carry over from one opening
 * to the next; FormActivate resets only the page.
 */
#include "workstation/forms/brasko.h"

#include "platform/ui/error_box.h"
#include "platform/ui/memo_lines.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "ui_brasko.h"
#include "workstation/forms/clipboard_texts.h"
#include "workstation/model/session.h"

#include <QKeyEvent>
#include <QScopeGuard>

using pellix::ui::Guard;
using pellix::ui::RunGuarded;

TBraskoForm::TBraskoForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TBraskoForm>()) {
  ui_->setupUi(this);
  // Centred on the screen; no cancel button, so Esc does not close it.
  SetCentredOnScreen(true);
  SetEscCloses(false);
  // Scales are numbered from 1, the same numbering that StringGrid1Click derives from a cell.
  for (int scale = 1; scale <= pellix::kScaleCount; ++scale)
    ShowCell(scale);
  // The filter lets eventFilter see Enter before the table's own key handling does.
  ui_->StringGrid1->installEventFilter(this);
  connect(ui_->StringGrid1, &QTableWidget::cellClicked, this,
          [this](int row, int column) { RunGuarded([&] { StringGrid1Click(row, column); }); });
  connect(ui_->RadioButton1, &QRadioButton::clicked, this, Guard([this] { RadioButton1Click(); }));
  connect(ui_->RadioButton2, &QRadioButton::clicked, this, Guard([this] { RadioButton2Click(); }));
  connect(ui_->Button1, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
}

TBraskoForm::~TBraskoForm() = default;

void TBraskoForm::FormActivate() { ui_->PageControl1->setCurrentWidget(ui_->TabSheet1); }

bool TBraskoForm::eventFilter(QObject* watched, QEvent* event) {
  // Enter on the grid chooses its current cell, as a click does.
  if (watched == ui_->StringGrid1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // With no current cell the row is -1, and the key falls through to the default handling.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui_->StringGrid1->currentRow() >= 0) {
      RunGuarded(
          [&] { StringGrid1Click(ui_->StringGrid1->currentRow(), ui_->StringGrid1->currentColumn()); });
      // Returning true consumes the key, so the table does not handle it as well.
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

void TBraskoForm::ShowCell(int scale) {
  const pellix::GridCell cell = pellix::CellOfScale(scale);
  ui_->StringGrid1->setItem(cell.row, cell.column, new QTableWidgetItem(pellix::ui::ToQString(grid_[scale])));
}

void TBraskoForm::StringGrid1Click(int row, int column) {
  // Cells run down each column, 1-based: with 12 rows per column, for example, column 1 row 2
  // gives 1*12+2+1 = 15. The cell this gives must be the one CellOfScale placed that scale in.
  const int scale = column * pellix::kGridRows + row + 1;
  // The cell text splits into a key, which labels the input box and is put back unchanged, and an
  // editable value.
  const std::string key = pellix::GridCellKey(grid_[scale]);
  const QString value = pellix::ui::ToQString(pellix::GridCellValue(grid_[scale]));
  // Cancelling gives the value back unchanged. Whatever was typed is kept.
  const QString typed =
      pellix::ui::Services()
          .InputBox(this, QStringLiteral("Értékpont bevitele"), pellix::ui::ToQString(key), value)
          .value_or(value);
  // The cell is rebuilt from the old key and the typed text, and then only this cell is redrawn.
  grid_[scale] = pellix::GridCellText(key, typed.toStdString());
  ShowCell(scale);
}

void TBraskoForm::RadioButton1Click() { InterpretMale = true; }

void TBraskoForm::RadioButton2Click() { InterpretMale = false; }

void TBraskoForm::Button1Click() {
  // Composing comes first, so the second page opens on the new text.
  ComposeInterpretation();
  ui_->PageControl1->setCurrentWidget(ui_->TabSheet2);
}

void TBraskoForm::ComposeInterpretation() {
  // The memo shows what was composed, also when a missing text stopped it;
  // a composition that did not start leaves it as it was.
  const std::vector<std::string> before = pellix::ui::MemoLines(*ui_->Memo1);
  // The model edits this copy by reference; the memo itself is touched only by the guard below.
  std::vector<std::string> text = before;
  // The guard also runs when ComposeInterpretation throws. The comparison skips rewriting a memo
  // whose lines did not change.
  const auto show = qScopeGuard([&] {
    if (text != before)
      pellix::ui::SetMemoLines(*ui_->Memo1, text);
  });
  // CopyToClipboard is the callback through which each composed text also goes to the clipboard.
  pellix::ComposeInterpretation(session_.ProgramFolder, grid_, InterpretMale, text, CopyToClipboard);
}

#include "workstation/forms/ujstat.h"

#include "core/statistics_names.h"
#include "platform/ui/error_box.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "ui_ujstat.h"
#include "workstation/model/session.h"

using pellix::NewFileState;
using pellix::ui::Guard;

TUjStatForm::TUjStatForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TUjStatForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("UjStatForm"));
  ui_->Label1->setText(pellix::ui::ToQString(pellix::StatisticsFolder(session_.ProgramFolder)));
  connect(ui_->Edit1, &QLineEdit::textChanged, this, Guard([this] { Edit1Change(); }));
  connect(ui_->Button1, &QPushButton::clicked, this, Guard([this] { Button1Click(); }));
  ShowState(NewFileState::NoName);
}

TUjStatForm::~TUjStatForm() = default;

void TUjStatForm::ShowState(NewFileState state) {
  state_ = state;
  static constexpr const char* kCaptions[] = {"adjon nevet a fájlnak!!!", "ilyen nevű fájl már van!!!",
                                              "létrehoz"};
  ui_->Button1->setText(QString::fromUtf8(kCaptions[static_cast<int>(state)]));
  ui_->Button1->setProperty("Tag", static_cast<int>(state));
}

void TUjStatForm::FormActivate() {
  ShowState(NewFileState::NoName);
  // A name left from an earlier use: emptying it is a change of the name.
  ui_->Edit1->clear();
  ui_->Edit1->setFocus(); // also after a click on the button the last time
}

void TUjStatForm::Edit1Change() {
  ShowState(pellix::NewStatisticsFileState(session_, ui_->Edit1->text().toStdString()));
}

void TUjStatForm::Button1Click() {
  switch (state_) {
  case NewFileState::NoName:
    return;
  case NewFileState::Exists:
    pellix::ui::ShowMessageBox(QStringLiteral("Mondom vaaaan!!!"));
    return;
  case NewFileState::Create:
    // A name that would lead out of stat/ is refused and the dialog stays.
    if (const auto file = pellix::CreateUndatedStatisticsFile(session_, ui_->Edit1->text().toStdString())) {
      emit fileCreated(pellix::ui::ToQString(*file));
      accept();
    }
    return;
  }
}

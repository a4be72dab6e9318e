#include "workstation/forms/standval.h"

#include "platform/text/files.h"
#include "platform/ui/error_box.h"
#include "ui_standval.h"
#include "workstation/model/norm_standard_file.h"
#include "workstation/model/session.h"

TStandValForm::TStandValForm(pellix::Session& session, QWidget* parent)
    : Form(parent), session_(session), ui_(std::make_unique<Ui::TStandValForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("StandValForm"));
  // No border icons: "rendben" is the way out.
  SetCloseBox(false);
  SetEscCloses(false);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  ui_->Memo1->setPlainText(QStringLiteral("Az itt kiválasztott standard szerint történik a felvett\n"
                                          "Pellix vizsgálatok kiértékelése. Amennyiben egy régen\n"
                                          "elvégzett vizsgálat anyagát megnyitja és az új standard\n"
                                          "szerint kéri a kiértékelést, az eredeti értékekhez képest\n"
                                          "eltérést fog tapasztalni!"));
  connect(ui_->BitBtn1, &QPushButton::clicked, this, [this] { accept(); });
}

TStandValForm::~TStandValForm() = default;

void TStandValForm::FormActivate() {
  const std::string path = session_.Path(pellix::kNormStandardFile);
  if (!pellix::FileExists(path)) {
    ui_->RadioButton2->setChecked(true);
    return;
  }
  // A wrong key leaves the choice as it is.
  if (const auto value = pellix::ReadNormStandard(path))
    (*value == "1980" ? ui_->RadioButton1 : ui_->RadioButton2)->setChecked(true);
}

void TStandValForm::FormClose() {
  const bool is1980 = ui_->RadioButton1->isChecked();
  // A setting that cannot be written is reported and does not take, and the
  // dialog closes all the same: "rendben" is its only way out.
  pellix::ui::RunGuarded([&] {
    pellix::WriteNormStandard(session_.Path(pellix::kNormStandardFile), is1980);
    session_.NormStandard = is1980 ? "1980" : "2000";
  });
}

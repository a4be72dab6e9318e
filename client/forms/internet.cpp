#include "client/forms/internet.h"

#include "client/model/client_session.h"
#include "client/model/mail_link.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/ui/error_box.h"
#include "platform/ui/jump_label.h"
#include "platform/ui/memo_lines.h"
#include "platform/ui/qstring_conversion.h"
#include "platform/ui/services.h"
#include "platform/ui/shaped_hints.h"
#include "ui_internet.h"

namespace pellix::client {

using ui::ToQString;

TInternetForm::TInternetForm(const ClientSession& session, QWidget* parent)
    : Form(parent), ui_(std::make_unique<Ui::TInternetForm>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("InternetForm"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetEscCloses(false);
  ui::InstallShapedHints(); // LMDShapeHint1
  connect(ui_->BitBtn2, &QPushButton::clicked, this, ui::Guard([this] { CloseForm(); }));

  MailProviderSetting setting = LoadMailProviderSetting(session.Path(kMailProvidersFile));
  providers_ = std::move(setting.providers);
  if (!providers_) {
    // The group says why it offers no provider, as the error box did at start-up.
    ui::ShowErrorBox(Error(setting.fault));
    ui_->Label2->setText(QStringLiteral("Nincs választható szolgáltató. ") + ToQString(setting.fault));
    ui_->Label2->show();
  }
  for (std::size_t i = 0; i < kMailProviderCount; ++i) {
    ui::JumpLabel* link = Links()[i];
    if (!providers_) {
      link->setEnabled(false);
      link->hide();
      continue;
    }
    const MailProvider& provider = (*providers_)[i];
    link->setText(ToQString(provider.caption));
    // A hint is shown as written, never as markup.
    link->setToolTip(Qt::mightBeRichText(ToQString(provider.hint))
                         ? Qt::convertFromPlainText(ToQString(provider.hint))
                         : ToQString(provider.hint));
  }
  SetTargets(std::nullopt);
}

TInternetForm::~TInternetForm() = default;

void TInternetForm::FormShow() {
  // "bezár" holds the keyboard, so Enter presses it also after a click on a
  // link, when the window manager hands the window the keyboard again: a
  // window with no control holding it gives it to its first one, the memo.
  ui_->BitBtn2->setFocus();
}

std::array<ui::JumpLabel*, kMailProviderCount> TInternetForm::Links() const {
  return {ui_->LMDSimpleLabel1, ui_->LMDSimpleLabel2};
}

void TInternetForm::SetTargets(const std::optional<std::string>& mailText) {
  if (!providers_)
    return;
  for (std::size_t i = 0; i < kMailProviderCount; ++i)
    Links()[i]->SetTarget(ToQString(MailtoLink((*providers_)[i].recipient, mailText)));
}

void TInternetForm::PasteMailText(const QString& mailText) {
  ui::Services().SetClipboardText(mailText);
  ui_->Memo1->insertPlainText(ui::Services().ClipboardText());
  const std::string joined = JoinLinesCrLf(ui::MemoLines(*ui_->Memo1));
  ui_->Edit1->setText(ToQString(joined));
  ui_->Edit1->setCursorPosition(0);
  SetTargets(joined);
}

} // namespace pellix::client

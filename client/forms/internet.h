#pragma once
// The mail window "INTERNET kommunikáció": every mail text of the run, one
// after the other, in an editable memo and joined in a one-line field, and
// the two provider links of MailProviders, whose mailto targets carry the
// request line and that joined text to the mail program. Creating it makes
// every hint of the program a shaped hint.

#include "client/model/mail_providers.h"
#include "platform/ui/form.h"

#include <memory>
#include <optional>

namespace Ui {
class TInternetForm;
}

namespace pellix::ui {
class JumpLabel;
}

namespace pellix::client {

struct ClientSession;

class TInternetForm : public ui::Form {
  Q_OBJECT
public:
  // Reads MailProviders from the client's folder; a setting that cannot be
  // read is shown in the error box, leaves both links out, without a target,
  // and the group says why.
  explicit TInternetForm(const ClientSession& session, QWidget* parent = nullptr);
  ~TInternetForm() override;

  // The rest of the record writing: the mail text goes to the clipboard and
  // from there into Memo1 at its caret; Edit1 and both links' targets are
  // rebuilt from the whole of Memo1, edits included.
  void PasteMailText(const QString& mailText);

protected:
  void FormShow() override;

private:
  std::array<ui::JumpLabel*, kMailProviderCount> Links() const;
  void SetTargets(const std::optional<std::string>& mailText);

  std::unique_ptr<Ui::TInternetForm> ui_;
  std::optional<MailProviders> providers_;
};

} // namespace pellix::client

#pragma once
// What the notebook and the opinion windows share: a memo that shows the
// examination's text of a current-work file, loaded when the window is
// shown, a close button, a help button, and the model's rule for closing.

#include "platform/ui/form.h"
#include "workstation/model/guide.h"
#include "workstation/model/model_events.h"

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace pellix {
struct Examination;
struct Session;
} // namespace pellix

class TCurrentWorkTextForm : public pellix::ui::Form {
  Q_OBJECT
signals:
  // "&súgó": the help window should show this file.
  void helpRequested(const std::string& path);
  // Closing moved the guide to its next step, which the main window shows.
  void guideMoved(const pellix::GuideMove& move);

protected:
  struct Text {
    std::vector<std::string> pellix::Examination::*lines; // the text shown
    void (*load)(pellix::Session&);                       // loads the current-work file
    pellix::GuideMove (*close)(pellix::Session&, const std::vector<std::string>&, bool modified);
    std::string pellix::Session::*caption; // the record reader's caption; empty: the window's own
    const char* helpFile;                  // below the program folder
  };
  TCurrentWorkTextForm(pellix::Session& session, const Text& text, QWidget* parent);
  // Connects the controls of the window's layout.
  void Bind(QPlainTextEdit* memo, QPushButton* closeButton, QPushButton* helpButton);

  // The caption, then the file's text, with the modified mark cleared; after
  // a closing that could not save, the text it kept instead, still marked
  // modified, so that the next closing saves it.
  void FormShow() override;
  // Shows the examination's text, with the modified mark cleared.
  void ShowText();
  // The model's closing rule with the text shown. A file that cannot be
  // written is reported and the window closes all the same; the text stays
  // in the examination and is shown at the next opening.
  void FormClose() override;

  pellix::Session& session_;

private:
  void BitBtn1Click();
  void BitBtn3Click();

  Text text_;
  QString ownCaption_;
  QPlainTextEdit* memo_ = nullptr;
  // The last closing failed: the examination holds text that its file lacks.
  // Another examination drops it.
  bool unsaved_ = false;
  pellix::Subscription recordLoaded_;
  pellix::Subscription examinationReset_;
};

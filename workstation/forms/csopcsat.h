#pragma once
// The group attach "régi Pellix jkv-ek csoportos csatolása stat. adatfájlhoz":
// a statistics file of stat/ as the target, archived records chosen in
// folders and put on a list, two checks the examiner may run ("?" for codes
// already in the target, "ellenőrzés" for a file name twice on the list), and
// the attach, which appends each record's undated line to the target and
// shows the result.

#include "platform/ui/form.h"

#include <memory>
#include <string>

class QAction;
class QMenu;

namespace Ui {
class TCsopCsatForm;
}
namespace pellix {
struct Session;
}

class TCsopCsatForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TCsopCsatForm(pellix::Session& session, QWidget* parent = nullptr);
  ~TCsopCsatForm() override;

  // The target field takes a file name (a new file's, from the new-file dialog).
  void SetTargetName(const QString& fileName);

signals:
  // "új fájl létrehozása": the new-file dialog, modal; it answers with SetTargetName.
  void newFileRequested();
  // The result window, modal: the target file with its caption.
  void resultRequested(const std::string& path, const QString& caption);
  // "&súgó": the help window, without waiting.
  void helpRequested(const std::string& path);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Button4Click();
  void Button2Click();
  void ForrasBoxMouseDown();
  void BitBtn4Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void Button3Click();
  void mindetkijelli1Click();
  void mindenkijellstmegszntet1Click();
  void trldakijelltet1Click();
  void trldazsszest1Click();

  void AddMenuItem(QMenu* menu, const char* name, const QString& caption, void (TCsopCsatForm::*handler)());
  std::string TargetName() const;
  // After the list changed: "&csatol" waits for "ellenőrzés".
  void ListChanged();

  pellix::Session& session_;
  std::unique_ptr<Ui::TCsopCsatForm> ui_;
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
};

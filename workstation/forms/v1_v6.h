#pragma once
// The leader-scales window "Vezetői skálák" (Tv1_v6_Form): one bar chart of
// the leader scales V2 .. V6 of the open examination in the band colours of
// the diagram window, drawn onto its background picture at every activation
// (which scores the examination again and raises leader scores below 5 to 5
// in the session's scores) and saved as aktualis/v1_v6_2diag.bmp. The picture
// as last drawn goes to the clipboard as a bitmap or into a BMP file.

#include "platform/ui/form.h"

#include <QImage>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace pellix {
struct Session;
namespace ui {
class Shape;
}
} // namespace pellix

class Tv1_v6_Form : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit Tv1_v6_Form(pellix::Session& session, QWidget* parent = nullptr);

  // The picture as drawn at the last activation.
  const QImage& Picture() const { return picture_; }

protected:
  void FormActivate() override;

private:
  void DrawPicture();
  void Button1MouseDown();
  void Button4Click();

  pellix::Session& session_;
  QImage picture_;
  QFrame* Bevel1 = nullptr;
  QLabel* Image1 = nullptr;
  std::array<pellix::ui::Shape*, 5> bars_{}; // Shape2 .. Shape6: V2 .. V6
  QPushButton* Button1 = nullptr;            // "Képet a vágólapra"
  QPushButton* Button4 = nullptr;            // "Kép mentése fájlba"
};

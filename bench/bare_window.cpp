// The reference of the user-side benchmark (user_side_bench.cpp): the least a
// Qt Widgets program does to show a window and answer a key. A window with one
// line edit, which has the focus (its cursor blinks); F2 shows a dialog with
// one line edit (created when first asked for), Esc closes it again.
//   bench_bare_window

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class BareDialog : public QDialog {
public:
  explicit BareDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("bare dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLineEdit(this));
  }
};

class BareWindow : public QWidget {
public:
  BareWindow() {
    setWindowTitle(QStringLiteral("bare window"));
    auto* layout = new QVBoxLayout(this);
    auto* edit = new QLineEdit(this);
    layout->addWidget(edit);
    layout->addStretch();
    edit->setFocus();
  }

protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_F2)
      return QWidget::keyPressEvent(event);
    if (!dialog_)
      dialog_ = new BareDialog(this);
    dialog_->show();
  }

private:
  BareDialog* dialog_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.resize(400, 200);
  window.show();
  return app.exec();
}

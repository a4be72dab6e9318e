/*
 * Builds a notice box with an icon, three bold text lines and an OK button, and while the form
 * lives it receives the three-line messages sent through pellix's message channel. The constructor
 * lays out the widgets, creates a NoticeBoxSink that holds a reference back to the form, and
 * installs it with SetMessageSink, keeping the sink it replaced. The destructor puts that sink
 * back. ShowThreeLineMessage fills the labels and runs the box through ShowModal until
 * OKButtonClick accepts it.
 */
#include "shared/proghiba.h"

#include "platform/ui/application.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Routes the model's three-line messages to the notice box; plain messages
// go to the information box as before.
class NoticeBoxSink : public pellix::ui::BoxMessageSink {
public:
  // Holds a reference, not a copy; the form owns this sink through sink_, so the form outlives it.
  explicit NoticeBoxSink(TProgHibaForm& form) : form_(form) {}
  void ShowThreeLineMessage(const std::string& line1, const std::string& line2,
                            const std::string& line3) override {
    // fromStdString reads the lines as UTF-8 before handing them to the form.
    form_.ShowThreeLineMessage(QString::fromStdString(line1), QString::fromStdString(line2),
                               QString::fromStdString(line3));
  }

private:
  TProgHibaForm& form_;
};

} // namespace

TProgHibaForm::TProgHibaForm(QWidget* parent) : Form(parent) {
  setObjectName(QStringLiteral("ProgHibaForm"));
  setWindowTitle(QStringLiteral("Programinfó!!!"));
  SetCloseBox(false);
  SetEscCloses(false);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* icon = new QLabel(panel);
  // Uses the style's standard information icon when the application has no window icon set.
  const QIcon appIcon = QApplication::windowIcon().isNull()
                            ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                            : QApplication::windowIcon();
  icon->setPixmap(appIcon.pixmap(32, 32));
  QFont lineFont(QStringLiteral("Sans Serif"));
  lineFont.setStyleHint(QFont::SansSerif);
  lineFont.setBold(true);
  // Each line starts as "--" until a message arrives; lineFont is captured by reference, so all
  // three labels get the same bold sans-serif font.
  const auto makeLine = [&](const char* name) {
    auto* label = new QLabel(QStringLiteral("--"), panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(lineFont);
    return label;
  };
  Sor1 = makeLine("Sor1");
  Sor2 = makeLine("Sor2");
  Sor3 = makeLine("Sor3");
  auto* lines = new QVBoxLayout;
  lines->addWidget(Sor1);
  lines->addWidget(Sor2);
  lines->addWidget(Sor3);
  auto* panelLayout = new QHBoxLayout(panel);
  panelLayout->addWidget(icon, 0, Qt::AlignTop);
  panelLayout->addLayout(lines, 1);

  OKButton = new QPushButton(QStringLiteral("&rendben"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  // As the default button, OK is pressed by Enter.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addWidget(OKButton, 0, Qt::AlignHCenter);

  // The sink must exist before it is installed; SetMessageSink returns the sink it replaces, which
  // the destructor needs.
  sink_ = std::make_unique<NoticeBoxSink>(*this);
  previousSink_ = pellix::SetMessageSink(sink_.get());
}

TProgHibaForm::~TProgHibaForm() {
  // Restores the earlier sink only while ours is still the current one, so a sink installed after
  // this form is not overwritten.
  if (&pellix::Messages() == sink_.get())
    pellix::SetMessageSink(previousSink_);
}

void TProgHibaForm::ShowThreeLineMessage(const QString& line1, const QString& line2, const QString& line3) {
  Sor1->setText(line1);
  Sor2->setText(line2);
  Sor3->setText(line3);
  // Focus goes to OK before the box opens, so a key press closes it at once.
  OKButton->setFocus();
  ShowModal();
}

void TProgHibaForm::OKButtonClick() { accept(); }

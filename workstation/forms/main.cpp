#include "workstation/forms/main.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Quorlith Pellix for Win"));

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);

  Panel3 = new QWidget(central);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  auto* loginLayout = new QHBoxLayout(Panel3);
  QFont bold = font();
  bold.setBold(true);
  Label6 = new QLabel(QStringLiteral("jelszó:"), Panel3);
  Label6->setObjectName(QStringLiteral("Label6"));
  Label6->setFont(bold);
  Edit2 = new QLineEdit(Panel3);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setFont(bold);
  Edit2->setEchoMode(QLineEdit::Password);
  loginLayout->addWidget(Label6);
  loginLayout->addWidget(Edit2);
  loginLayout->addStretch();

  Panel1 = new QWidget(central);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->hide();
  Panel2 = new QWidget(central);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->hide();

  layout->addWidget(Panel3, 0, Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(Panel1);
  layout->addWidget(Panel2, 1);
  layout->addStretch();
  setCentralWidget(central);
  menuBar()->setEnabled(false);
}

#include "platform/ui/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pellix::ui {

bool LoadToolkitTranslation() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // qtbase holds the texts of the widgets the programs use.
  if (!translator->load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

} // namespace pellix::ui

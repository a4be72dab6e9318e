#include "platform/ui/toolkit_translation.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QTranslator>

namespace pellix::ui {
namespace {

// The texts of the file dialogs that Qt's Hungarian translation leaves out:
// the type column's words for what is no file of a known kind.
class MissingToolkitTexts : public QTranslator {
public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0 || !sourceText)
      return {};
    static const struct {
      const char* english;
      const char* hungarian;
    } texts[] = {{"Folder", "Mappa"}, {"File Folder", "Fájlmappa"}, {"Drive", "Meghajtó"},
                 {"File", "Fájl"},    {"Shortcut", "Parancsikon"},  {"Alias", "Álnév"}};
    for (const auto& text : texts)
      if (qstrcmp(sourceText, text.english) == 0)
        return QString::fromUtf8(text.hungarian);
    return {};
  }
};

// The size and date columns of a file system model, written in the default
// locale; the other columns as the model gives them.
class LocaleFileColumns : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != kSize && index.column() != kDate))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (!source.isValid())
      return {};
    if (index.column() == kDate)
      return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
  }

private:
  // The columns of QFileSystemModel: name, size, type, date modified.
  static constexpr int kSize = 1;
  static constexpr int kDate = 3;
};

} // namespace

QLocale HungarianLocale() { return QLocale(QLocale::Hungarian, QLocale::Hungary); }

bool LoadToolkitTranslation() {
  QLocale::setDefault(HungarianLocale());
  QCoreApplication::installTranslator(new MissingToolkitTexts(QCoreApplication::instance()));
  auto* translator = new QTranslator(QCoreApplication::instance());
  // qtbase holds the texts of the widgets the programs use.
  if (!translator->load(HungarianLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  // Installed last, so asked first: it wins wherever it has a text.
  QCoreApplication::installTranslator(translator);
  return true;
}

// A native dialog ignores the proxy (it is deleted with the dialog).
void ShowFileColumnsInLocale(QFileDialog& dialog) { dialog.setProxyModel(new LocaleFileColumns(&dialog)); }

} // namespace pellix::ui

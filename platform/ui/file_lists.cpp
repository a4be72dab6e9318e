#include "platform/ui/file_lists.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/ui/error_box.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pellix::ui {
namespace {

QString WithoutTrailingSlash(QString folder) {
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
    folder.chop(1);
  return folder;
}

// Whether folder is drive or lies below it.
bool IsBelow(const QString& folder, const QString& drive) {
  if (drive == QLatin1String("/"))
    return folder.startsWith(QLatin1Char('/'));
  return folder == drive || folder.startsWith(drive + QLatin1Char('/'));
}

// The size of the row with the most characters, whichever row is asked for:
// a view with uniform item sizes asks for one row's.
class LongestRowDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QAbstractItemModel* model = index.model();
    QModelIndex longest = index;
    qsizetype most = -1;
    for (int row = 0; row < model->rowCount(index.parent()); ++row) {
      const QModelIndex at = model->index(row, index.column(), index.parent());
      if (const qsizetype size = at.data(Qt::DisplayRole).toString().size(); size > most) {
        most = size;
        longest = at;
      }
    }
    return QStyledItemDelegate::sizeHint(option, longest);
  }
};

// Whether name matches mask, letter case ignored: "*" stands for any run of
// characters, "?" for one character.
bool MatchesMask(QStringView name, QStringView mask) {
  const auto same = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
  qsizetype n = 0, m = 0;
  qsizetype star = -1, resume = 0; // the last "*" and where its run would end
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == QLatin1Char('*')) {
      star = m++;
      resume = n;
    } else if (m < mask.size() && (mask[m] == QLatin1Char('?') || same(mask[m], name[n]))) {
      ++n;
      ++m;
    } else if (star >= 0) {
      m = star + 1; // the "*" takes one character more
      n = ++resume;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == QLatin1Char('*'))
    ++m;
  return m == mask.size();
}

// The entries of folder of one kind that are not hidden and that wanted
// accepts, in the order of a folder list that ignores letter case: by their
// lower-case form, names alike in it in the folder's order. The folder is read
// in one pass, and only an entry that it does not tell the kind of is looked up.
QStringList ListedEntries(const QString& folder, EntryKind kind,
                          const std::function<bool(const QString&)>& wanted = {}) {
  const auto decoded = [](std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  };
  const std::vector<std::string> names =
      FolderEntries(folder.toStdString(), kind, [&](std::string_view name) {
        // Hidden entries (the program's own temporary files among them) are not listed.
        return !name.starts_with('.') && (!wanted || wanted(decoded(name)));
      });
  std::vector<std::pair<QString, QString>> keyed; // lower case, name
  keyed.reserve(names.size());
  for (const std::string& name : names) {
    QString entry = decoded(name);
    keyed.emplace_back(entry.toLower(), std::move(entry));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList listed;
  listed.reserve(static_cast<qsizetype>(keyed.size()));
  for (auto& entry : keyed)
    listed << std::move(entry.second);
  return listed;
}

} // namespace

void UseUniformRows(QListView& list) {
  list.setUniformItemSizes(true);
  list.setItemDelegate(new LongestRowDelegate(&list));
}

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
  for (const QFileInfo& root : QDir::drives())
    addItem(WithoutTrailingSlash(root.absoluteFilePath()));
  const QString home = WithoutTrailingSlash(QDir::homePath());
  if (findText(home) < 0)
    addItem(home);
  // A drive that cannot be entered is reported by the error box.
  connect(this, &QComboBox::activated, this, [this] {
    if (dirList_)
      RunGuarded([this] { dirList_->SetDirectory(Drive()); });
  });
}

void DriveComboBox::SetDirList(DirectoryListBox* dirList) {
  dirList_ = dirList;
  if (dirList_) {
    connect(dirList_, &DirectoryListBox::DirectoryChanged, this, &DriveComboBox::ShowDriveOf);
    ShowDriveOf(dirList_->Directory());
  }
}

QString DriveComboBox::Drive() const { return currentText(); }

void DriveComboBox::ShowDriveOf(const QString& folder) {
  // The longest drive that holds the folder: home before the root.
  int best = -1;
  for (int i = 0; i < count(); ++i)
    if (IsBelow(folder, itemText(i)) && (best < 0 || itemText(i).size() > itemText(best).size()))
      best = i;
  if (best >= 0)
    setCurrentIndex(best);
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  // A folder that has gone meanwhile is reported by the error box.
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    RunGuarded([this, folder = item->data(Qt::UserRole).toString()] { SetDirectory(folder); });
  });
}

void DirectoryListBox::SetFileList(FileListBox* fileList) {
  fileList_ = fileList;
  if (fileList_ && !directory_.isEmpty())
    fileList_->SetDirectory(directory_);
}

void DirectoryListBox::SetDirectory(const QString& folder) {
  const std::string resolved = ResolvePath(folder.toStdString());
  if (!DirectoryExists(resolved))
    throw FileError(FileError::Kind::NotFound, 2, folder.toStdString());
  directory_ = WithoutTrailingSlash(QDir::cleanPath(QString::fromStdString(resolved)));
  filled_ = false;
  if (listWhenShown_ && !isVisible())
    clear(); // listed when shown
  else
    Fill();
  if (fileList_)
    fileList_->SetDirectory(directory_);
  emit DirectoryChanged(directory_);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QListWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  if (QListWidgetItem* item = currentItem())
    emit itemActivated(item);
}

void DirectoryListBox::showEvent(QShowEvent* event) {
  QListWidget::showEvent(event);
  if (!filled_ && !directory_.isEmpty())
    Fill();
}

void DirectoryListBox::Fill() {
  filled_ = true;
  clear();
  // The path from the root down, each level indented one step more.
  QStringList parts = directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString path = QStringLiteral("/");
  const auto add = [this](const QString& text, const QString& target, int level) {
    auto* item = new QListWidgetItem(QString(level * 2, QLatin1Char(' ')) + text, this);
    item->setData(Qt::UserRole, target);
    return item;
  };
  add(QStringLiteral("/"), path, 0);
  int level = 1;
  for (const QString& part : parts) {
    path = path == QLatin1String("/") ? path + part : path + QLatin1Char('/') + part;
    add(part, path, level++);
  }
  setCurrentRow(count() - 1);
  // Only what is a folder once its links are followed is listed (not a link
  // to a device such as /dev/zero).
  const QDir dir(directory_);
  for (const QString& sub : ListedEntries(directory_, EntryKind::Folder))
    add(sub, dir.filePath(sub), level);
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) { UseUniformRows(*this); }

void FileListBox::SetMask(const QString& mask) {
  mask_ = mask;
  Update();
}

void FileListBox::SetDirectory(const QString& folder) {
  directory_ = folder;
  clear();
  Update();
}

void FileListBox::ListWhenShown() {
  listWhenShown_ = true;
  if (!isVisible())
    clear();
}

void FileListBox::showEvent(QShowEvent* event) {
  QListWidget::showEvent(event);
  if (listWhenShown_ && !event->spontaneous()) {
    const QSignalBlocker quiet(this);
    Update();
  }
}

void FileListBox::Update() {
  if (listWhenShown_ && !isVisible())
    return; // read when shown
  const QString chosen = currentItem() && currentItem()->isSelected() ? currentItem()->text() : QString();
  clear();
  if (directory_.isEmpty())
    return;
  addItems(ListedEntries(directory_, EntryKind::File,
                         [this](const QString& name) { return MatchesMask(name, mask_); }));
  if (!chosen.isEmpty()) {
    const auto found = findItems(chosen, Qt::MatchExactly);
    if (!found.isEmpty())
      setCurrentItem(found.front());
  }
}

QString FileListBox::FileName() const {
  const QListWidgetItem* item = currentItem();
  if (!item || !item->isSelected())
    return {};
  return QDir(directory_).filePath(item->text());
}

std::vector<int> FileListBox::SelectedRows() const {
  // From the selection's ranges: asking each row whether it is selected
  // searches them all for every row.
  std::vector<int> rows;
  for (const QItemSelectionRange& range : selectionModel()->selection())
    for (int row = range.top(); row <= range.bottom(); ++row)
      rows.push_back(row);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

QStringList FileListBox::SelectedNames() const {
  QStringList names;
  for (int row : SelectedRows())
    names << item(row)->text();
  return names;
}

void FileListBox::InvertSelection() {
  std::vector<bool> selected(static_cast<std::size_t>(count()));
  for (int row : SelectedRows())
    selected[static_cast<std::size_t>(row)] = true;
  // The rows not selected now, as runs of neighbours.
  QItemSelection inverted;
  for (int row = 0; row < count();) {
    if (selected[static_cast<std::size_t>(row)]) {
      ++row;
      continue;
    }
    int last = row;
    while (last + 1 < count() && !selected[static_cast<std::size_t>(last + 1)])
      ++last;
    inverted.select(model()->index(row, 0), model()->index(last, 0));
    row = last + 1;
  }
  // Cleared first: comparing the old selection's ranges with the new one's
  // takes time that grows with the product of their numbers.
  selectionModel()->clearSelection();
  selectionModel()->select(inverted, QItemSelectionModel::Select);
}

QStringList FileListBox::SelectedPaths() const {
  QStringList paths;
  const QDir dir(directory_);
  for (const QString& name : SelectedNames())
    paths << dir.filePath(name);
  return paths;
}

FilterComboBox::FilterComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, &FilterComboBox::ApplyMask);
}

void FilterComboBox::SetFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  clear();
  for (int i = 0; i + 1 < parts.size(); i += 2)
    addItem(parts[i], parts[i + 1]);
  ApplyMask();
}

void FilterComboBox::SetFileList(FileListBox* fileList) {
  fileList_ = fileList;
  ApplyMask();
}

QString FilterComboBox::Mask() const {
  const QString mask = currentData().toString();
  // "*.*" stands for every file, also those without a dot in their name.
  return mask.isEmpty() || mask == QLatin1String("*.*") ? QStringLiteral("*") : mask;
}

void FilterComboBox::ApplyMask() {
  if (fileList_)
    fileList_->SetMask(Mask());
}

} // namespace pellix::ui

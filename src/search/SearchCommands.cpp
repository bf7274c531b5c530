#include "search/SearchCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QPersistentModelIndex>
#include <filesystem>
#include <system_error>

#include "app/Module1.h"
#include "app/ProgramTitle.h"
#include "platform/Hourglass.h"
#include "platform/PathText.h"
#include "platform/Platform.h"
#include "playback/MovieOps.h"
#include "playback/PlayState.h"
#include "search/CacheFolders.h"
#include "search/CacheScan.h"
#include "search/EntryText.h"
#include "search/SearchState.h"

namespace rv {
namespace {

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Replaces a file already at `to`; copying a file onto itself is refused rather than truncating it.
void copyReplacing(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::copy_file(fsPath(from), fsPath(to), std::filesystem::copy_options::overwrite_existing, error);
}

}  // namespace

SearchCommands::SearchCommands(Module1& m, Platform& platform, SearchState& state, MainWindowLink mainWindow,
                               QObject* parent)
    : QObject(parent),
      CommonDialog1{ProgramTitle, QString(), MovieFileFilter},
      m_(m),
      platform_(platform),
      state_(state),
      main_(std::move(mainWindow)) {}

void SearchCommands::ScanCache() {
    Hourglass busy(platform_);
    platform_.yield();
    state_.CacheSubfolders = ListCacheSubfolders(FindCacheContentFolder(platform_));
    model_.clear();

    const std::vector<ScannedEntry> entries =
        scanCacheFolders(state_.CacheSubfolders, m_.Settings.SkipDuplicateNames == 1, File1);
    std::vector<ResultRow> rows;
    rows.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        state_.EntryNames[k] = entries[k].name;
        state_.EntryFolders[k] = entries[k].folder;
        rows.push_back({DisplayName(entries[k].name), sizeTextOfLength(entries[k].bytes), static_cast<int>(k)});
    }
    model_.append(std::move(rows));

    ShowFoundCount();
    if (model_.rowCount() >= ScanRowLimit)
        platform_.messageBox(QStringLiteral("限度を超える数のFLASHファイルが検索されました。\r\n"
                                            "不要なファイルを削除してもう一度検索してください。"),
                             ProgramTitle, MessageButtons::Ok, MessageIcon::Information);
    model_.sortOnce(0, 0);
    state_.EntryCount = model_.rowCount();
    platform_.beep();
    if (m_.IsPlaying) main_.Flash.play();
}

void SearchCommands::ApplyFilter(const QString& filterText) {
    Hourglass busy(platform_);
    model_.clear();
    const QString upperFilter = filterText.toUpper();
    std::vector<ResultRow> rows;
    for (int i = 0; i < state_.EntryCount; ++i) {
        const QString& name = state_.EntryNames[static_cast<std::size_t>(i)];
        if (name.isEmpty()) continue;
        if (!filterText.isEmpty() && !filterMatches(name, upperFilter)) continue;
        rows.push_back({DisplayName(name), SizeText(state_.entryPath(i)), i});
    }
    model_.append(std::move(rows));
    ShowFoundCount();
    setEntryCommands(false);
}

void SearchCommands::PlaySelection() {
    const std::optional<int> row = selectedRow();
    if (!row) return;
    const QString text = model_.row(*row).text;
    // The row played last does nothing; another row of the same name stands for another file.
    if (text == state_.LastPlayedText && entryPathOfRow(*row) == state_.SelectedPath) return;
    selectEntryOfRow(*row);  // a row whose entry is gone plays the file of the last play again

    m_.MovieTitle = text;
    main_.Flash.setVisible(true);
    main_.Flash.stop();
    main_.Flash.setMovie(QString());
    main_.Flash.setMovie(state_.SelectedPath);
    main_.Flash.play();
    m_.Bookmarks.fill(0);
    state_.LastPlayedText = text;
    if (main_.showTitle) main_.showTitle(text);
    setEntryCommands(true);
}

void SearchCommands::SaveSelection() {
    const std::optional<int> row = selectedRow();
    if (!row || !selectEntryOfRow(*row)) return;

    CommonDialog1.initialName = m_.Settings.LastFolder + model_.row(*row).text;
    const QString chosen = platform_.saveFileName(CommonDialog1);
    // The folder is taken from the name in the dialog's box, which a cancel leaves as proposed.
    if (auto folder = folderOfPath(chosen.isEmpty() ? CommonDialog1.initialName : chosen))
        m_.Settings.LastFolder = *folder;
    if (!chosen.isEmpty()) copyReplacing(state_.SelectedPath, chosen);  // a failed copy is not reported
}

void SearchCommands::subDelete() {
    const std::optional<int> row = selectedRow();
    if (!row) return;
    const QString text = model_.row(*row).text;
    const std::optional<int> entry = entryOfRow(*row);
    if (!entry) return;  // no file answers to this row, so there is nothing to ask about
    const QPersistentModelIndex asked = model_.index(*row, 0);
    const MessageAnswer answer =
        platform_.messageBox(text + QStringLiteral(" を削除しますか？\r\n削除されたファイルは元に戻せません。"),
                             ProgramTitle, MessageButtons::YesNo, MessageIcon::Question);
    if (answer != MessageAnswer::Yes) return;

    Hourglass busy(platform_);
    state_.SelectedPath = state_.entryPath(*entry);
    state_.SelectedIndex = *entry;
    unloadMainMovie();
    // A file already gone is not reported; one that is still there keeps its row and is named.
    if (!QFile::remove(state_.SelectedPath) && QFileInfo::exists(state_.SelectedPath)) {
        platform_.messageBox(state_.SelectedPath + QStringLiteral(" を削除できませんでした。"), ProgramTitle,
                             MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    state_.EntryFolders[static_cast<std::size_t>(*entry)].clear();
    state_.EntryNames[static_cast<std::size_t>(*entry)].clear();
    if (asked.isValid()) model_.removeRowAt(asked.row());
    if (!selectedRow()) setEntryCommands(false);
    unloadMainMovie();
    setStatus(foundCountText(model_.rowCount(), false));
}

void SearchCommands::SortByColumn(int column) {
    if (column != 1 && column != 2) return;
    Hourglass busy(platform_);
    platform_.yield();
    model_.sortOnce(column - 1, state_.NextSortOrder);
    state_.NextSortOrder = state_.NextSortOrder == 0 ? 1 : 0;
}

void SearchCommands::ShowFoundCount() { setStatus(foundCountText(model_.rowCount())); }

std::optional<int> SearchCommands::selectedRow() const {
    const QModelIndexList rows = selection_.selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    return rows.front().row();
}

// The entry a row stands for, while it has not been deleted.
std::optional<int> SearchCommands::entryOfRow(int row) const {
    const int entry = model_.row(row).entry;
    if (entry < 0 || entry >= state_.EntryCount) return std::nullopt;
    const std::size_t slot = static_cast<std::size_t>(entry);
    if (state_.EntryNames[slot].isEmpty() || state_.EntryFolders[slot].isEmpty()) return std::nullopt;
    return entry;
}

QString SearchCommands::entryPathOfRow(int row) const {
    const std::optional<int> entry = entryOfRow(row);
    return entry ? state_.entryPath(*entry) : QString();
}

std::optional<int> SearchCommands::selectEntryOfRow(int row) {
    const std::optional<int> entry = entryOfRow(row);
    if (entry) {
        state_.SelectedPath = state_.entryPath(*entry);
        state_.SelectedIndex = *entry;
    }
    return entry;
}

void SearchCommands::unloadMainMovie() {
    main_.Flash.stop();
    main_.Flash.setMovie(QString());
}

void SearchCommands::setStatus(const QString& text) {
    status_ = text;
    emit statusChanged(text);
}

void SearchCommands::setEntryCommands(bool enabled) {
    entryCommands_ = enabled;
    emit entryCommandsChanged(enabled);
}

}  // namespace rv

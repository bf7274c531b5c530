// The search window's logic: the scan that fills the result list and the commands on the list
// (filter, play, save, delete, sort). Widget-free: the window hands over its events and shows
// the status line and the enabled state of the entry commands that this class reports.
#pragma once

#include <QItemSelectionModel>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "platform/Platform.h"
#include "search/CacheScan.h"
#include "search/ResultListModel.h"

namespace rv {

class MovieOps;
struct Module1;
struct SearchState;

// What the search window uses of the main window.
struct MainWindowLink {
    MovieOps& Flash;
    // Makes the main window's caption name the movie title it is given.
    std::function<void(const QString& title)> showTitle;
};

class SearchCommands final : public QObject {
    Q_OBJECT
public:
    SearchCommands(Module1& m, Platform& platform, SearchState& state, MainWindowLink mainWindow,
                   QObject* parent = nullptr);

    // The window's hidden file list and save dialog settings, which live as long as the window.
    FileList File1;
    FileDialogRequest CommonDialog1;

    ResultListModel& model() { return model_; }
    QItemSelectionModel& selection() { return selection_; }
    QString statusText() const { return status_; }
    bool entryCommandsEnabled() const { return entryCommands_; }

    // Finds the cache, lists its movie files (at most 5000) and sorts the rows by name.
    void ScanCache();
    // Lists again every entry not deleted whose name, less its extension, contains the text.
    void ApplyFilter(const QString& filterText);
    // Plays the selected row's file in the main window.
    void PlaySelection();
    // Copies the selected row's file to a path the user chooses.
    void SaveSelection();
    // Deletes the selected row's file from the cache after asking.
    void subDelete();
    // Sorts once by column 1 (name) or 2 (size), ascending and descending by turns.
    void SortByColumn(int column);
    void ShowFoundCount();

signals:
    void statusChanged(const QString& text);
    void entryCommandsChanged(bool enabled);

private:
    std::optional<int> selectedRow() const;
    std::optional<int> entryOfRow(int row) const;
    QString entryPathOfRow(int row) const;
    std::optional<int> selectEntryOfRow(int row);
    void unloadMainMovie();
    void setStatus(const QString& text);
    void setEntryCommands(bool enabled);

    Module1& m_;
    Platform& platform_;
    SearchState& state_;
    MainWindowLink main_;
    ResultListModel model_;
    QItemSelectionModel selection_{&model_};
    QString status_;
    bool entryCommands_ = false;
};

}  // namespace rv

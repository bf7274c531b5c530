// The way into the cache search: keeps the search window's variables for the whole run and shows
// the window, creating it (which scans the cache) when it does not exist.
#pragma once

#include <QPointer>
#include <QWidget>

#include "search/SearchCommands.h"
#include "search/SearchState.h"

namespace rv {

class Platform;
class frmSearch;
struct Module1;

class SearchWindowHost {
public:
    // `owner` is the main window: the search window stays above it and closes with it.
    SearchWindowHost(Module1& m, Platform& platform, MainWindowLink mainWindow, QWidget* owner = nullptr);
    ~SearchWindowHost();
    SearchWindowHost(const SearchWindowHost&) = delete;
    SearchWindowHost& operator=(const SearchWindowHost&) = delete;

    // Creates, scans and shows the window; when it is already open, only brings it forward.
    void show();

    frmSearch* window() const { return window_; }  // null while the window is closed
    SearchState& state() { return state_; }

private:
    Module1& m_;
    Platform& platform_;
    MainWindowLink mainWindow_;
    QWidget* owner_;
    SearchState state_;
    QPointer<frmSearch> window_;
    bool loading_ = false;
};

}  // namespace rv

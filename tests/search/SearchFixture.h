// A search over a cache tree in a temporary folder, with the fake platform's registry pointing at
// it and a main window movie control whose caption changes are recorded.
#pragma once

#include <gtest/gtest.h>
#include <QStringList>
#include <ostream>

#include "CacheTree.h"
#include "FakePlatform.h"
#include "app/Module1.h"
#include "playback/MovieControl.h"
#include "playback/MovieOps.h"
#include "search/CacheFolders.h"
#include "search/ResultListModel.h"
#include "search/SearchCommands.h"
#include "search/SearchState.h"

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace rv::test {

class SearchFixture : public ::testing::Test {
protected:
    CacheTree tree;
    FakePlatform platform;
    Module1 m;
    MovieControl Flash;
    MovieControlOps flashOps{Flash};
    QStringList captions;
    SearchState state;

    SearchFixture() {
        platform.registry[{ShellFoldersKey, QStringLiteral("Cache")}] = tree.cacheFolder();
        m.Settings.LastFolder = QStringLiteral("/movies/");
        m.Settings.SkipDuplicateNames = 1;
    }

    MainWindowLink link() {
        return {flashOps, [this](const QString& title) { captions.append(title); }};
    }

    static QStringList rowTexts(const ResultListModel& model) {
        QStringList texts;
        for (const ResultRow& row : model.rows()) texts.append(row.text);
        return texts;
    }

    static void select(SearchCommands& commands, int row) {
        commands.selection().select(commands.model().index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    static int rowOf(SearchCommands& commands, const QString& text) {
        return static_cast<int>(rowTexts(commands.model()).indexOf(text));
    }
};

}  // namespace rv::test

#include "playback/Bookmarks.h"

#include "app/Module1.h"
#include "playback/MainWindowView.h"
#include "playback/MovieOps.h"
#include "playback/PlayState.h"

namespace rv {

namespace {

bool isSlot(int slot) { return slot >= 0 && slot < BookmarkCount; }

}  // namespace

QString bookmarkCaption(int slot) { return QStringLiteral("&%1 :").arg(slot + 1); }

QString bookmarkCaption(int slot, std::int32_t frame) { return QStringLiteral("&%1 : %2").arg(slot + 1).arg(frame); }

void RecordBookmark(Module1& m, const MovieOps& flash, MainWindowView& view, int slot) {
    if (!isSlot(slot) || flash.movie().isEmpty()) return;
    m.Bookmarks[slot] = flash.frameNum();
    view.setBookmarkCaption(slot, bookmarkCaption(slot, m.Bookmarks[slot]));
}

void JumpToBookmark(const Module1& m, MovieOps& flash, int slot) {
    if (!isSlot(slot) || m.Bookmarks[slot] == 0) return;
    flash.setFrameNum(m.Bookmarks[slot]);
    ApplyPlayState(m, flash);
}

void ClearBookmarks(Module1& m, MainWindowView& view) {
    for (int slot = 0; slot < BookmarkCount; ++slot) {
        view.setBookmarkCaption(slot, bookmarkCaption(slot));
        m.Bookmarks[slot] = 0;
    }
}

}  // namespace rv

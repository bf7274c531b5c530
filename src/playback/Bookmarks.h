// Five bookmarks of frame numbers in the main window's movie, and the captions of their menu entries.
#pragma once

#include <QString>
#include <cstdint>

namespace rv {

class MainWindowView;
class MovieOps;
struct Module1;

// "&1 :" for an empty slot 0; "&1 : 120" for slot 0 recorded at frame 120.
QString bookmarkCaption(int slot);
QString bookmarkCaption(int slot, std::int32_t frame);

// Stores the current frame in the slot, unless no movie is loaded.
void RecordBookmark(Module1& m, const MovieOps& flash, MainWindowView& view, int slot);
// Moves the movie to the slot's frame, unless the slot is empty (0), then applies the play state.
void JumpToBookmark(const Module1& m, MovieOps& flash, int slot);
// Empties all five slots and gives their entries the empty captions.
void ClearBookmarks(Module1& m, MainWindowView& view);

}  // namespace rv

#pragma once

namespace luminars {

// While one of these lives, saving is put off, and is done once when the last of them ends. That keeps a price and
// its goods in the same write, though each step on the way asks to save.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

} // namespace luminars

#pragma once

#include <zip.h>

#include <memory>

// Owning handles for libzip objects: an archive opened for reading is discarded (never
// written back) and an entry closed when the handle goes.
namespace LibZip {

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

struct EntryClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryClose>;

} // namespace LibZip

#pragma once
// Whole files in and out. A read never waits: only a regular file is read, so a pipe, a device
// or a socket given as a project or table file is refused at once. A write never costs a good
// file: the bytes go to a new file beside the target, every write checked, flushed to disk and
// closed, and only then is it renamed onto the target, so that a full disk or a file-size limit
// leaves the earlier file byte for byte and no temporary file beside it.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

namespace varnok {

// The bytes of a regular file, at most `maxBytes` of them. False, with no bytes, when the file
// cannot be opened, is not a regular file (a folder, a pipe, a device) or fails part-way.
// Never throws.
bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes,
                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Replaces `file` with `bytes`, or creates it. The new file is as any file the user writes: a
// new one gets the mode the umask gives, a replaced one keeps its mode, and a symbolic link
// keeps pointing where it did while the file it names gets the bytes. The temporary file has a
// short name of its own, so that any name valid in the folder is valid here; only a file this
// call created is ever removed. False on any failure, with the target as it was. Never throws.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// A write past the process's file-size limit (`ulimit -f`) raises a signal that, left at its
// default, ends the process at once: the window with its unsaved work is gone and a cut
// temporary file stays beside the target. Ignored, the write fails with its error instead, and
// ReplaceFile reports it and cleans up as for a full disk. Each program calls this first thing.
void IgnoreFileSizeSignal();

} // namespace varnok

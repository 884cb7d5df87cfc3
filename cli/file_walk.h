#pragma once
// The files a command over many files works on: the names given, in order, and with -r the
// files under each folder given, sorted by name. A walk follows a symbolic link only when it
// stays inside the folder given, enters each folder once (so a loop of links ends) and lists
// each file once; FIFOs, devices and sockets are never opened.

#include <string>
#include <vector>

namespace swatchcraft::cli {

struct WorkItem {
  enum class Kind {
    Given,    // named on the command line: worked on whatever it holds, as one file is
    Found,    // found by a walk: worked on only when its content is a palette DLL's
    Skipped,  // found by a walk and left alone (not a regular file, a link out of the tree)
    Failed,   // cannot be worked on: a folder without -r, a folder that cannot be read
  };
  Kind What = Kind::Given;
  std::string Path;
  std::string Note;  // why it is skipped or failed
};

// The arguments as items, in order; folders walked when `recursive`.
std::vector<WorkItem> WorkItems(const std::vector<std::string>& arguments, bool recursive);

// The content test of a file found by a walk: a palette DLL is a file of the known size or one
// that holds the palette signature somewhere, within the size limit of every read (2 GiB). Read
// in pieces, so a large file costs no memory.
// False with `error` set when the file cannot be read.
bool HoldsPaletteDll(const std::string& path, std::string& error);

}  // namespace swatchcraft::cli

#include "cli/dll_session.h"

#include <utility>

namespace swatchcraft::cli {

OpenedDll OpenDll(DllFile file, bool searchAllowed) {
  OpenedDll opened;
  opened.File = std::move(file);
  opened.SearchAllowed = searchAllowed;
  opened.Reading = opened.File.ReadSlots(opened.Slots);
  return opened;
}

}  // namespace swatchcraft::cli

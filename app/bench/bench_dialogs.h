#pragma once
// Dialog answers for the window benchmarks: every question is answered Yes, nothing else opens.

#include "app/dialogs.h"

namespace swatchcraft::bench {

class YesDialogs final : public Dialogs {
 public:
  std::optional<FileChoice> OpenFile(const FileRequest&) override { return std::nullopt; }
  std::optional<FileChoice> SaveFile(const FileRequest&) override { return std::nullopt; }
  std::optional<std::uint32_t> PickColour(std::uint32_t) override { return std::nullopt; }
  bool AskYesNo(const QString&, bool = true) override { return true; }
  void Warn(const QString&) override {}
  void Error(const QString& text) override { LastError = text; }
  QString LastError;
};

}  // namespace swatchcraft::bench

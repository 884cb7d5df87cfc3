#include "cli/screens_cli.h"

#include <QCoreApplication>

#include <iostream>
#include <map>
#include <mutex>

#include "cli/output.h"
#include "files/native_path.h"
#include "user_pictures/screen_file.h"
#include "readability/screen_pairs.h"
#include "tools/phone_screen/phone_screen_art.h"

namespace swatchcraft::cli {

ScreenPicture BuiltInScreenPicture() {
  return BuiltInScreen(RgbImage{PhoneScreenWidth, PhoneScreenHeight, DrawPhoneScreen()});
}

std::optional<std::vector<ScreenPicture>> LoadScreens(const std::vector<std::string>& files) {
  if (files.empty()) return std::vector<ScreenPicture>{BuiltInScreenPicture()};
  // Qt's GIF reader is a plugin, found through an application object; no display is needed.
  int argc = 1;
  char name[] = "swatchcraft-cli";
  char* argv[] = {name, nullptr};
  const QCoreApplication application(argc, argv);
  std::vector<ScreenPicture> screens;
  for (const std::string& file : files) {
    FileError error;
    auto screen = ReadScreenPicture(PathFromNative(file), error);
    if (!screen) {
      ErrorStream() << "swatchcraft-cli: " << error.NativeText() << "\n";
      return std::nullopt;
    }
    screens.push_back(std::move(*screen));
  }
  return screens;
}

std::vector<ScreenPair> PairsOf(const std::vector<ScreenPicture>& screens) {
  std::vector<const ScreenPicture*> all;
  for (const ScreenPicture& s : screens) all.push_back(&s);
  return PairsOfScreens(all);
}

std::shared_ptr<const LoadedScreens> ScreensOf(const std::vector<std::string>& files) {
  static std::mutex lock;
  static std::map<std::vector<std::string>, std::shared_ptr<const LoadedScreens>> loaded;
  const std::lock_guard held(lock);
  if (const auto found = loaded.find(files); found != loaded.end()) return found->second;
  auto pictures = LoadScreens(files);
  if (!pictures) return nullptr;  // said why; not kept, so each asker hears it
  auto screens = std::make_shared<LoadedScreens>();
  screens->Pairs = PairsOf(*pictures);
  screens->Pictures = std::move(*pictures);
  return loaded.emplace(files, std::move(screens)).first->second;
}

}  // namespace swatchcraft::cli

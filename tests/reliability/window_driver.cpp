// The real window in a process of its own, so that the reliability tests can run it under a
// fault-injection shim, next to a second copy, or next to a process rewriting its files. It
// answers its dialogs from the command line (the tests' dialog seam) and prints every dialog it
// showed, one "log: " line each.
//
//   window_driver SETTINGS open FILE [yes|no]       opens FILE as "Open file" does
//   window_driver SETTINGS start FILE               FILE as the first command-line argument
//   window_driver SETTINGS patch SOURCE TARGET      opens SOURCE, then patches TARGET (Yes to the question)
//   window_driver SETTINGS save FILE                loads colours, then "Save as palette file" to FILE
//   window_driver SETTINGS type CELL TEXT [MS]      types TEXT into the comment box of cell CELL (hex),
//                                                   MS milliseconds between keys
//
// Then "slots: N" and "slot1: HASH" (the shown slot count and a hash of slot 1) for the tests.

#include "tests/app/form_harness.h"

#include "files/native_path.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

using namespace swatchcraft;

namespace {

std::uint64_t PaletteHash(const Palette& palette) {
  std::uint64_t h = 1469598103934665603ull;
  for (const PaletteEntry e : palette) h = (h ^ e) * 1099511628211ull;
  return h;
}

int Usage() {
  std::fputs("usage: window_driver SETTINGS open|start|patch|save|type ...\n", stderr);
  return 2;
}

int Run(Harness& h, const QString& settings, const QStringList& args) {
  const QString command = args.value(0);
  if (command == QLatin1String("start")) {
    h.Dialogs.YesNoAnswers.push_back(true);
    h.Start({args.value(1)}, settings);
    return 0;
  }
  MainWindow& form = h.Start({}, settings);
  if (command == QLatin1String("open")) {
    h.Dialogs.YesNoAnswers.push_back(args.value(2) != QLatin1String("no"));
    form.openPalette(args.value(1));
  } else if (command == QLatin1String("patch")) {
    h.Dialogs.YesNoAnswers.push_back(true);
    form.openPalette(args.value(1));
    h.Dialogs.YesNoAnswers = {true};
    h.Dialogs.OpenAnswers.push_back(args.value(2));
    form.patchDll();
  } else if (command == QLatin1String("save")) {
    form.openPalette(h.PalFile(QStringLiteral("colours.pal"), {0x102030, 0x405060, 0x708090}));
    h.Dialogs.SaveAnswers.push_back(args.value(1));
    h.Dialogs.YesNoAnswers = {true};  // replacing an existing file is asked first
    form.savePaletteFile();
  } else if (command == QLatin1String("type")) {
    const int cell = args.value(1).toInt(nullptr, 16);
    h.ClickCell(cell % 16, cell / 16);
    QTest::mouseClick(child<QLineEdit>(form, "commentEdit"), Qt::LeftButton);
    child<QLineEdit>(form, "commentEdit")->end(false);
    const int pause = args.value(3).toInt();
    for (const QChar c : args.value(2)) {
      QTest::keyClick(child<QLineEdit>(form, "commentEdit"), c.toLatin1());
      if (pause > 0) QTest::qWait(pause);
    }
  } else {
    return Usage();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) return Usage();
  QStringList args;
  for (int i = 2; i < argc; ++i) args << PathFromNative(argv[i]);  // the bytes given, as the program takes them
  const QString settings = PathFromNative(argv[1]);
  int status = 0;
  {
    Harness h;
    status = Run(h, settings, args);
    for (const QString& line : h.Dialogs.Log) std::printf("log: %s\n", line.toUtf8().constData());
    if (h.Form) {
      std::printf("slots: %d\n", h.Form->document().workspace().ShownSlotCount);
      std::printf("slot1: %016llx\n", static_cast<unsigned long long>(PaletteHash(h.Slot(1))));
      std::printf("lastdll: %s\n", h.Form->document().workspace().LastDllPath.c_str());
    }
  }
  std::fflush(stdout);
  return status;
}

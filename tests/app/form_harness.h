#pragma once
// A MainWindow on real widgets, offscreen, with its dialogs answered from a script and its files
// in a temporary folder.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "grid/swatch_grid.h"
#include "tests/support/window_controls.h"
#include "tests/support/jasc_text.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace swatchcraft {

class ScriptedDialogs final : public Dialogs {
 public:
  std::deque<std::optional<QString>> OpenAnswers;  // next answers of the open dialog
  std::deque<std::optional<QString>> SaveAnswers;
  std::deque<std::optional<std::uint32_t>> ColourAnswers;
  std::deque<bool> YesNoAnswers;
  QStringList Log;  // every dialog shown, in order, with its text
  std::uint32_t LastColourPreset = 0;
  std::function<void()> DuringColourDialog;  // runs while the colour dialog "is showing"

  std::deque<QString> SaveFilterAnswers;  // the filter chosen with each save answer; none: the preset
  std::deque<bool> OptionAnswers;         // how an open dialog's tick box is left; none: as preset
  std::optional<FileRequest> LastOpenRequest, LastSaveRequest;

  std::optional<FileChoice> OpenFile(const FileRequest& request) override {
    Log << QStringLiteral("open:") + request.Filter;
    LastOpenRequest = request;
    auto chosen = Chosen(Next(OpenAnswers), request, nullptr);
    if (chosen && request.Option)
      chosen->OptionChecked = OptionAnswers.empty() ? request.Option->Checked : Take(OptionAnswers);
    return chosen;
  }
  std::optional<FileChoice> SaveFile(const FileRequest& request) override {
    Log << QStringLiteral("save:%1:%2").arg(request.Filter, request.DefaultSuffix);
    LastSaveRequest = request;
    return Chosen(Next(SaveAnswers), request, &SaveFilterAnswers);
  }
  // The live dialog is answered as the plain one; while DuringColourDialog runs,
  // LastColourRequest->Showing plays the colours the user passes over.
  std::optional<ColourRequest> LastColourRequest;
  std::optional<std::uint32_t> PickColourLive(const ColourRequest& request) override {
    LastColourRequest = request;
    auto answer = PickColour(request.Initial);
    LastColourRequest->Showing = nullptr;  // it names the window's state of that moment only
    return answer;
  }
  std::optional<std::uint32_t> PickColour(std::uint32_t initial) override {
    Log << QStringLiteral("colour:%1").arg(initial, 6, 16, QLatin1Char('0'));
    LastColourPreset = initial;
    if (DuringColourDialog) DuringColourDialog();
    return Next(ColourAnswers);
  }
  bool AskYesNo(const QString& text, bool yesIsDefault = true) override {
    Log << QStringLiteral("question:") + text + (yesIsDefault ? QString() : QStringLiteral(" [No]"));
    return YesNoAnswers.empty() ? false : Take(YesNoAnswers);
  }
  void Warn(const QString& text) override { Log << QStringLiteral("warning:") + text; }
  void Error(const QString& text) override { Log << QStringLiteral("error:") + text; }

 private:
  static std::optional<FileChoice> Chosen(const std::optional<QString>& path, const FileRequest& request,
                                          std::deque<QString>* filters) {
    if (!path) return std::nullopt;
    QString filter =
        request.SelectedFilter.isEmpty() ? request.Filter.section(QStringLiteral(";;"), 0, 0) : request.SelectedFilter;
    if (filters && !filters->empty()) filter = Take(*filters);
    return FileChoice{*path, filter, false};
  }
  template <class T>
  static T Take(std::deque<T>& q) {
    T v = q.front();
    q.pop_front();
    return v;
  }
  template <class T>
  static std::optional<T> Next(std::deque<std::optional<T>>& q) {
    return q.empty() ? std::nullopt : Take(q);
  }
};

// Bytes made by the plain C++ fixture builders, as the QByteArray the harness writes.
inline QByteArray AsQBytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

struct Harness {
  QTemporaryDir Folder;
  ScriptedDialogs Dialogs;
  std::unique_ptr<MainWindow> Form;

  // What the program keeps in the user's configuration folder (the folders the dialogs start
  // in) goes into a temporary folder of this harness, never the home of whoever runs the tests.
  QTemporaryDir Config;
  Harness() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path())); }

  QString Path(const QString& name) const { return Folder.filePath(name); }

  // Starts a window as the program does: created, shown, activated.
  MainWindow& Start(QStringList arguments = {}, QString settingsPath = {}) {
    if (settingsPath.isEmpty()) settingsPath = Path(QStringLiteral("swatchcraft.ini"));
    Form = std::make_unique<MainWindow>(Dialogs, settingsPath, arguments);
    Form->show();
    Form->activateWindow();
    if (!QTest::qWaitForWindowActive(Form.get(), 60000)) qWarning("window did not become active");
    QCoreApplication::processEvents();  // the first activation's queued open
    return *Form;
  }

  SwatchGrid& Grid() const { return *child<SwatchGrid>(*Form, "grid"); }
  const Palette& Slot(int n) const { return Form->document().workspace().Palettes[static_cast<std::size_t>(n - 1)]; }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write fixture");
  }
  static QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // A JASC-PAL file whose entries are `colours` (0x00BBGGRR), the rest black.
  QString PalFile(const QString& name, const std::vector<std::uint32_t>& colours) {
    WriteFile(Path(name),
              QByteArray::fromStdString(testjasc::JascPalText(colours, testjasc::Blue::Byte, 256, PaletteSize)));
    return Path(name);
  }

  // What the grid shows, as pixels.
  QImage GridImage() const { return Grid().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QPoint CellCentre(int col, int row) const { return SwatchGrid::CellRect(col, row).center(); }

  void ClickCell(int col, int row, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(&Grid(), Qt::LeftButton, mods, CellCentre(col, row));
  }

  // Closes the window, answering No to a question: whether it asked about unsaved palettes
  // (either question: with or without a palette DLL held), and whether it closed.
  std::pair<bool, bool> CloseAnsweringNo() {
    static const QString question =
        QStringLiteral("question:Palettes were changed and not patched or saved. Close and lose the changes? [No]");
    static const QRegularExpression unpatched(QStringLiteral(
        "^question:Slots? [0-9, and]+ ha(s|ve) changes that are not patched into .+\\. Close anyway\\? \\[No\\]$"));
    Dialogs.Log.clear();
    Dialogs.YesNoAnswers.push_back(false);
    const bool closed = Form->close();
    Dialogs.YesNoAnswers.clear();
    return {Dialogs.Log.contains(question) || Dialogs.Log.indexOf(unpatched) >= 0, closed};
  }
};

}  // namespace swatchcraft

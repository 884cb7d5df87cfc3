#pragma once
// The main window: its designed controls, the command table and the window operations.
// Handlers are thin: gather input, call the core, apply the result, repaint.

#include "model/palette_change.h"
#include "model/workspace.h"
#include "preview/recolour.h"

#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QToolButton;
class QStatusBar;
class QTimer;
class QUndoStack;

namespace swatchcraft {

class Dialogs;
enum class FileKind;
class SwatchGrid;
class ColourPanel;
class SettingsFile;
struct FileError;
class GlyphRunPainter;
class ReadabilityWindow;

class TFormMain final : public QMainWindow {
  Q_OBJECT

 public:
  // `settingsPath` is where comments live; `arguments` is the command line after the program.
  TFormMain(Dialogs& dialogs, QString settingsPath, QStringList arguments, QWidget* parent = nullptr);
  ~TFormMain() override;

  const Workspace& State() const { return Ws; }
  int CurrPal() const;
  const RgbImage& BuiltInPicture() const { return builtInPixels_; }
  // How often the preview picture was built and handed to Image1; a repaint that changed
  // nothing the preview shows leaves it as it is.
  int PreviewRebuildCount() const { return previewRebuilds_; }

  // Window handlers.
  void FormCreate();
  void FormActivate();
  void FormDestroy();

  // Commands.
  void ToolButton1Click();   // Open file
  void ToolButton2Click();   // Patch palette dll
  void ToolButton5Click();   // Save as palette file
  void Selectall1Click();
  void SpeedButton1Click();  // every slot button
  void N11Click(int tag);    // Ctrl+F1 ... Ctrl+F9
  void ToolButton16Click();  // Gradient
  void ToolButton3Click();   // Copy
  void ToolButton4Click();   // Paste
  void SpeedButtonColClick();
  void Readability1Click();  // shows the Readability window
  // Colours as text, the hue and OKLab gradients, picking on the preview (fmain_colours.cpp).
  void Copyastext1Click();
  void Pastecoloursfromtext1Click();
  void Gradientbyhue1Click();
  void GradientinOKLab1Click();
  // A palette from a picture into the selection (fmain_picture.cpp).
  void Palettefrompicture1Click();
  void Image1MouseDown(QPoint labelPos);    // a left press on the preview picture
  QString Image1Hint(QPoint labelPos) const;  // "E5 soft-key bar", or empty off key pixels

  // Grid and comment box notifications.
  void RxDrawGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void RxDrawGrid1SelectCell(int col, int row);
  void RxDrawGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void RxDrawGrid1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void RxDrawGrid1KeyUp(int key, Qt::KeyboardModifiers modifiers);
  QString RxDrawGrid1ToolTip(int col, int row) const;  // index, colour and comment of a cell
  void Edit1KeyUp();
  void Edit1TextEdited();  // any edit by the user: typing, pasting, dropping, the box's own menu
  bool Edit1PassesFileDrop(QEvent* event);  // a drag of files goes on to the window

  // Makes entry `index` of the active slot the grid's current cell and the selection, as a click
  // on its cell does.
  void SelectEntry(int index);

  void OpenPalette(const QString& fileName);
  void SetButtons(int count);
  void UpdateColorPanel(int index);
  void ChangeColour(const RgbImage& source, QImage& destination) const;

  // Runs `edit`, which may change palette entries, the slots shown and the active slot, and
  // records what it changed as one undo step named `stepName`. A change of nothing records
  // nothing; returns whether anything changed. Every palette-changing command goes through it.
  bool EditPalettes(const QString& stepName, const std::function<void()>& edit);
  QUndoStack* UndoStack = nullptr;  // at most 1,000 steps; the oldest go first

  // Shows what a command did in the status bar for five seconds; then the bar shows the palette
  // DLL's path again. StatusText holds the path throughout, hidden while StatusFeedback shows.
  void ShowFeedback(const QString& text);
  void SetStatusPath(const QString& path);
  QString StatusBarText() const;  // what the bar shows now: the feedback, or else the path
  // What the file commands report, NAME being the file's name without its folder.
  void ReportColoursRead(const QString& fileName, int count, const QString& more = {});  // `more`: what was left out
  void ReportPalettesRead(const QString& fileName, int count);
  void ReportNoPalettes(const QString& fileName);
  void ReportPatched(const QString& fileName, int count);
  void ReportSaved(const QString& fileName);

  // The folder a file dialog for `kind` starts in, and the one to start in next time
  // (fmain_desktop.cpp, as are the drop handlers).
  QString StartFolder(FileKind kind) const;
  void RememberFolder(FileKind kind, const QString& chosenFile) const;

 signals:
  // The grid was repainted in full: the active slot, its entries or the selection may have changed.
  void ShownPaletteChanged();

 protected:
  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  void CreateColourCommands();
  void CreatePictureCommands();
  std::optional<int> PreviewEntryAt(QPoint labelPos) const;  // the entry colouring that pixel
  void CreateKeyboardCommands();
  void CreateFeedbackLine();
  void LayoutControls();
  void RepaintGrid();
  void RebuildPreview();
  void LoadBuiltInPicture();
  void AcceptFileDrops();  // a file dropped onto the window is opened
  Palette& ActiveSlot() { return Ws.Palettes[static_cast<std::size_t>(CurrPal() - 1)]; }
  void ShowError(const QString& text);
  void ShowError(const FileError& error);  // the file library's message as a sentence
  void MarkSaved(int count);  // slots 1 to `count` now match a file
  // An undo or redo on screen; `designedButtons`: the slot buttons go back to their designed places.
  void ShowChange(const PaletteChange& change, bool toBefore, bool designedButtons);
  void ShowDesignedSlotButtons();
  friend class PaletteStep;
  void CreateUndoCommands();  // the stack, its actions, buttons and menu items
  bool Edit1UndoKey(QEvent* event);  // the comment box keeps its own undo keys
  static QString OpenFilters();                  // the open dialog's filter list
  bool OpenPaletteFile(const QString& fileName);  // false when nothing was read (after saying why)

  Workspace Ws;
  Dialogs& dialogs_;
  QString settingsPath_;
  QStringList arguments_;
  bool activationReported_ = false;  // the framework reports the first activation only
  bool swallowDismissingKey_ = false;  // an error box from the comment box was just closed
  bool slotButtonsDesigned_ = true;  // the slot buttons stand where the form made them
  bool editedSinceKeyPress_ = false;   // the pressed key's edit is stored; its release is not another
  std::unique_ptr<SettingsFile> IniFile;

 public:
  // The designed controls, named as designed (also their objectName).
  QWidget* Panel1 = nullptr;
  QWidget* ToolBar1 = nullptr;
  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton2 = nullptr;
  QToolButton* ToolButton5 = nullptr;
  QWidget* Panel2 = nullptr;
  QFrame* Panel3 = nullptr;
  SwatchGrid* RxDrawGrid1 = nullptr;
  QWidget* Panel5 = nullptr;
  QWidget* ToolBar5 = nullptr;
  QToolButton* ToolButton16 = nullptr;
  QToolButton* ToolButton3 = nullptr;
  QToolButton* ToolButton4 = nullptr;
  QToolButton* ToolButton6 = nullptr;  // Undo
  QToolButton* ToolButton7 = nullptr;  // Redo
  std::array<QToolButton*, SlotCount> SpeedButtons{};  // SpeedButton1 ... SpeedButton9
  QButtonGroup* SlotGroup = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* ImageOrig = nullptr;
  QFrame* Panel4 = nullptr;
  ColourPanel* PanelColor = nullptr;
  QToolButton* SpeedButtonCol = nullptr;
  QLineEdit* Edit1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusText = nullptr;
  QLabel* StatusFeedback = nullptr;
  QMenu* PopupMenuMain = nullptr;
  QMenu* PopupMenu1 = nullptr;
  ReadabilityWindow* Readability = nullptr;  // made when first asked for
  QAction* Undo1 = nullptr;  // in PopupMenu1, named for the step they take back or do again
  QAction* Redo1 = nullptr;

 private:
  QTimer* feedbackTimer_ = nullptr;
  RgbImage builtInPixels_;  // the built-in picture, never modified
  QImage builtInPicture_;   // the same, as the window shows it
  std::optional<PreviewInputs> shownPreview_;  // what the picture in Image1 was built from
  int previewRebuilds_ = 0;
  std::unique_ptr<GlyphRunPainter> plainLabels_;     // cell labels: crisp, so every text pixel is the inverse colour
  std::unique_ptr<GlyphRunPainter> selectedLabels_;  // the same, bold and underlined, inside the selection
};

}  // namespace swatchcraft

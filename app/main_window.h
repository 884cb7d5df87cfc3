#pragma once
// The main window: its designed controls, the command table and the window operations. It
// shows a PaletteDocument: handlers gather input and call the document's operations; the
// document's change signal repaints what shows the change.

#include "app/palette_document.h"
#include "app/window_commands.h"
#include "preview/recolour.h"
#include "preview/screen_picture.h"
#include "readability/pairs.h"

#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QFocusFrame;
class QFrame;
class QLabel;
class QMenu;
class QAction;
class QToolButton;
class QStatusBar;
class QTimer;

namespace swatchcraft {

struct PicturePixels;

class CommentBox;
class Dialogs;
struct FileOption;
enum class FileKind;
class SwatchGrid;
class ColourPanel;
struct FileError;
class GlyphRunPainter;
class ReadabilityWindow;
class KeysWindow;

class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // `settingsPath` is where comments live; `arguments` is the command line after the program.
  MainWindow(Dialogs& dialogs, QString settingsPath, QStringList arguments, QWidget* parent = nullptr);
  ~MainWindow() override;

  PaletteDocument& document() { return *document_; }
  const PaletteDocument& document() const { return *document_; }
  const RgbImage& builtInPicture() const { return builtInPixels_; }
  // How often the preview picture was built and handed to preview_; a repaint that changed
  // nothing the preview shows leaves it as it is.
  int previewRebuildCount() const { return previewRebuilds_; }

  // Commands, each in the file of its concern; their table is in main_window_commands.cpp.
  // Files (main_window_file.cpp, main_window_formats.cpp).
  void openFile();
  void patchDll();
  void savePaletteFile();
  // Slots (main_window.cpp).
  void slotButtonClicked();  // every slot button
  void showSlot(int tag);    // Ctrl+F1 ... Ctrl+F9: the slot numbered tag
  // Selection and the colour dialog (main_window_edit.cpp).
  void selectAll();
  void chooseColour();
  // Gradients (main_window_gradients.cpp).
  void gradientFill();
  void gradientByHue();
  void gradientInOklab();
  // Copy and paste, as records and as text (main_window_clipboard.cpp).
  void copyColours();
  void pasteColours();
  void copyAsText();
  void pasteColoursFromText();
  // A palette from a picture into the selection (main_window_picture.cpp).
  void paletteFromPicture();
  FileOption signatureOption() const;  // the picture dialog's tick box for keeping entries 00 and 01
  // The role entries of the active slot from a picture, picked in a dialog (main_window_picture.cpp).
  void themeFromPicture();
  // The windows beside this one (main_window_readability.cpp, main_window_commands.cpp).
  void showReadability();
  void showKeys();       // F1: the "Keys" window
  void popUpGridMenu();  // Shift+F10: the grid's menu at the current cell
  // Every command of the window, in the order the "Keys" window lists them, each with its action.
  const std::vector<WindowCommand>& commands() const { return commands_; }
  // The commands whose keys work in the windows beside this one too (undo, redo, Keys).
  QList<QAction*> sharedCommands() const;

  // The screens the preview shows (main_window_screens.cpp).
  void chooseScreens();  // "Screens…": adds a screen picture of the user's
  void removeScreen();   // the user's screen shown; the built-in one stays
  void savePicture();    // "Save picture…": the preview as a PNG file
  void showScreen(int index);
  const std::vector<ScreenPicture>& screens() const { return screens_; }
  const ScreenPicture& shownScreen() const;
  std::vector<ScreenPair> screenPairs() const;  // of every screen, as Readability judges them
  RgbImage previewPixels() const;               // the picture the preview shows, at its own size
  static QString screensFilePath();             // where the screens are remembered

  // Picking an entry on the phone-screen preview (main_window_preview.cpp).
  void previewPressed(QPoint labelPos);        // a left press on the preview picture
  QString previewHint(QPoint labelPos) const;  // "E5 soft-key bar", or empty off key pixels

  // Makes entry `index` of the active slot the grid's current cell and the selection, as a click
  // on its cell does.
  void selectEntry(int index);

  void openPalette(const QString& fileName);
  void updateColourPanel(int index);
  void recolourPicture(const RgbImage& source, QImage& destination) const;

  // Shows what a command did in the status bar for five seconds; then the bar shows the palette
  // DLL's path again. statusPath_ holds the path throughout, hidden while statusFeedback_ shows.
  void showFeedback(const QString& text);
  void setStatusPath(const QString& path);
  void endFeedback();                  // the bar shows the path again at once
  void showSelection();                // "40–7F · 64 colours" at the status bar's right
  QString pastedRun(int count) const;  // "Pasted 64 colours into A0–DF", from the selection start
  // "NAME – Swatchcraft", NAME the palette DLL the slots hold or else the palette file last opened
  // or saved, marked while the slots differ from it; "Swatchcraft" until a file was read.
  void showTitle();
  QString statusBarText() const;  // what the bar shows now: the feedback, or else the path
  // What the file commands report, NAME being the file's name without its folder.
  void reportColoursRead(const QString& fileName, int count, const QString& more = {});  // `more`: what was left out
  void reportPalettesRead(const QString& fileName, int count);
  void reportNoPalettes(const QString& fileName);
  void reportPatched(const QString& fileName, int count, int shown);  // slots 1 to `count` of `shown`
  void reportSaved(const QString& fileName);

  // The folder a file dialog for `kind` starts in, and the one to start in next time
  // (main_window_desktop.cpp, as are the drop handlers).
  QString startFolder(FileKind kind) const;
  void rememberFolder(FileKind kind, const QString& chosenFile) const;

 protected:
  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Reads the picture at `path` off the window's thread, `work` running there on its pixels, then
  // `done` here; a progress dialog titled `title` with Cancel after half a second, the reader's
  // error shown when it cannot be read.
  void readPicture(const QString& path, const QString& title, std::function<void(const PicturePixels&)> work,
                   std::function<void()> done);
  // Grid notifications.
  void drawCell(QPainter& painter, int col, int row, const QRect& rect);
  static void drawOutline(QPainter& painter, const QRect& rect, unsigned sides);  // the selected run's outline
  void cellSelected(int col, int row);
  void gridMousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void gridMouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void gridKeyReleased(int key, Qt::KeyboardModifiers modifiers);
  QString cellToolTip(int col, int row) const;  // index, colour and comment of a cell

  std::optional<QString> chooseDllTarget();  // the target of "Patch palette dll", or none when cancelled

  void startUp();
  void firstActivation();
  void documentChanged(PaletteDocument::Parts what);
  void layOutSlotButtons();  // at their designed places, or spread for the number shown
  // The designed controls, at their places in designed_places.h.
  void createControls();
  void createGrid();
  void createSlotButtons();
  void createColourControls();
  void createPreview();         // main_window_preview.cpp
  void createScreenControls();  // main_window_screens.cpp
  void loadRememberedScreens();
  void rememberScreens() const;
  void screensChanged();                      // the chooser, the preview and the Readability window follow
  void createStatusBar();                     // main_window_feedback.cpp
  std::vector<WindowCommand> commandTable();  // the table the next one makes the commands from
  void createCommands();
  void showOnButton(const WindowCommand& command);           // the button runs the command and hints its keys
  std::optional<int> previewEntryAt(QPoint labelPos) const;  // the entry colouring that pixel
  // Accessible names and the Tab order (main_window_access.cpp).
  static void installAccessibleKinds();  // the accessible roles of the slot buttons and our windows
  void nameControls();
  void nameCurrentEntry(int index);  // the names that show the current entry
  QString cellAccessibleName(int col, int row) const;
  void arrangeKeyboardFocus();
  void followFocus(QObject* watched, QEvent* event);  // the focus frame follows the focused button
  void layoutControls();
  void repaintGrid();
  void rebuildPreview();
  void loadBuiltInPicture();
  void acceptFileDrops();  // a file dropped onto the window is opened
  void showError(const QString& text);
  void showError(const FileError& error);  // the file library's message as a sentence
  static QString openFilters();
  bool openPaletteFile(const QString& fileName);  // false when nothing was read (after saying why)

  Dialogs& dialogs_;
  std::unique_ptr<PaletteDocument> document_;
  QStringList arguments_;
  bool activationReported_ = false;  // the framework reports the first activation only
  bool openingStartFile_ = false;    // the command line's file is being opened: errors go to the status bar
  QString paletteFileShown_;         // the palette file last opened or saved, named in the title while no DLL is held

  // The designed controls; each objectName is the member name without the underscore.
  QWidget* toolColumn_ = nullptr;
  QWidget* fileToolBar_ = nullptr;
  QToolButton* openButton_ = nullptr;
  QToolButton* patchButton_ = nullptr;
  QToolButton* savePaletteFileButton_ = nullptr;
  QWidget* workArea_ = nullptr;
  QFrame* gridFrame_ = nullptr;
  SwatchGrid* grid_ = nullptr;
  QWidget* slotPanel_ = nullptr;
  QWidget* editToolBar_ = nullptr;
  QToolButton* gradientButton_ = nullptr;
  QToolButton* copyButton_ = nullptr;
  QToolButton* pasteButton_ = nullptr;
  QToolButton* undoButton_ = nullptr;
  QToolButton* redoButton_ = nullptr;
  std::array<QToolButton*, SlotCount> slotButtons_{};  // slotButton1 ... slotButton9
  QButtonGroup* slotGroup_ = nullptr;
  QLabel* preview_ = nullptr;
  QLabel* originalPicture_ = nullptr;
  QFrame* colourFrame_ = nullptr;
  ColourPanel* colourPanel_ = nullptr;
  QToolButton* colourButton_ = nullptr;
  CommentBox* commentEdit_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QLabel* statusPath_ = nullptr;
  QLabel* statusFeedback_ = nullptr;
  QLabel* statusSelection_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QMenu* gridMenu_ = nullptr;
  ReadabilityWindow* readabilityWindow_ = nullptr;  // made when first asked for
  KeysWindow* keysWindow_ = nullptr;                // the same
  std::vector<WindowCommand> commands_;
  QAction* undoAction_ = nullptr;  // the undo stack's, in commands_, named for the step they take back or do again
  QAction* redoAction_ = nullptr;
  QTimer* feedbackTimer_ = nullptr;
  QFocusFrame* focusFrame_ = nullptr;
  RgbImage builtInPixels_;                     // the built-in picture, never modified
  QImage builtInPicture_;                      // the same, as the window shows it
  std::optional<PreviewInputs> shownPreview_;  // what the picture in preview_ was built from
  // The screens: the built-in picture first, then the user's; their files (empty for the first).
  std::vector<ScreenPicture> screens_;
  std::vector<QString> screenFiles_;
  int shownScreen_ = 0;
  struct OwnShown {
    bool Recoloured = false;
    Palette Slot{};
    friend bool operator==(const OwnShown&, const OwnShown&) = default;
  };
  std::optional<OwnShown> shownOwn_;  // what an own screen on show was built from
  QComboBox* screenChoice_ = nullptr;
  QToolButton* screensButton_ = nullptr;
  QToolButton* removeScreenButton_ = nullptr;
  QToolButton* savePictureButton_ = nullptr;
  int previewRebuilds_ = 0;
  std::unique_ptr<GlyphRunPainter> plainLabels_;     // cell labels: crisp, so every text pixel is the inverse colour
  std::unique_ptr<GlyphRunPainter> selectedLabels_;  // the same, bold and underlined, inside the selection
};

}  // namespace swatchcraft

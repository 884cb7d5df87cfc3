#include "app/main_window.h"

#include "app/colour_panel.h"
#include "app/dialogs.h"
#include "files/file_io.h"
#include "app/glyph_run_painter.h"
#include "app/pictures.h"
#include "app/slot_buttons.h"
#include "grid/swatch_grid.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <limits>
#include <utility>

namespace swatchcraft {
namespace {

constexpr int ClientWidth = 647;
constexpr int ClientHeight = 517;
constexpr int StatusBarHeight = 19;
constexpr int ToolColumnWidth = 36;
constexpr int GridFrameWidth = 423;
constexpr int SlotPanelHeight = 74;
constexpr int SlotButtonTop = 34;
constexpr int SlotButtonSize = 33;

QFont FormFont(int pixelSize, const QString& first = QStringLiteral("Tahoma")) {
  // The designed face where it is installed; otherwise the closest narrow sans-serif face.
  // Picking one installed family spares the font system a fallback search for a missing one
  // (asking for a missing family by name costs more than listing the installed ones).
  static const QStringList installed = QFontDatabase::families();
  QString family = QStringLiteral("sans-serif");
  for (const QString& candidate : {first, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
    if (installed.contains(candidate, Qt::CaseInsensitive)) {
      family = candidate;
      break;
    }
  }
  QFont font(family);
  font.setPixelSize(pixelSize);
  return font;
}

QFrame* MakePanel(QWidget* parent, const char* name, QFrame::Shadow shadow) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | shadow);
  panel->setLineWidth(1);
  panel->setObjectName(QLatin1String(name));
  return panel;
}

// Tool bars are plain widgets holding flat buttons at their designed places. QToolBar would load
// an extension-button picture (and with it every image plugin) at start-up for bars that never
// overflow.
QWidget* MakeToolBar(QWidget* parent, const char* name) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(QLatin1String(name));
  return bar;
}

QToolButton* MakeToolButton(QWidget* bar, const char* name, const QPixmap& picture, const QString& hint, QRect place) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QLatin1String(name));
  button->setIcon(QIcon(picture));
  button->setIconSize(picture.size());
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(place);
  button->setToolTip(hint);
  return button;
}

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, QString settingsPath, QStringList arguments, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      document_(std::make_unique<PaletteDocument>(std::move(settingsPath))),
      arguments_(std::move(arguments)) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QStringLiteral("Swatchcraft"));
  setWindowIcon(ProgramIcon());
  setFont(FormFont(11));
  // The program's every window takes the designed face. Set before any control is made, this
  // also spares a second face at start-up: a line edit lays its text out once in the
  // application's font while it is being made.
  QApplication::setFont(font());
  setContextMenuPolicy(Qt::NoContextMenu);  // the window's own menu never pops up
  installAccessibleKinds();
  createControls();
  acceptFileDrops();
  createCommands();
  nameControls();
  arrangeKeyboardFocus();
  resize(ClientWidth, ClientHeight);
  setMinimumSize(ClientWidth, ClientHeight);  // smaller, the slot buttons and tool bar would cover the grid
  layoutControls();
  startUp();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("clientArea"));
  setCentralWidget(client);

  toolColumn_ = MakePanel(client, "toolColumn", QFrame::Raised);
  fileToolBar_ = MakeToolBar(toolColumn_, "fileToolBar");
  openButton_ = MakeToolButton(fileToolBar_, "openButton", OpenPicture(), tr("Open file"), {0, 0, 33, 33});
  patchButton_ = MakeToolButton(fileToolBar_, "patchButton", PatchPicture(), tr("Patch palette dll"), {0, 33, 33, 33});
  savePaletteFileButton_ =
      MakeToolButton(fileToolBar_, "savePaletteFileButton", SavePicture(), tr("Save as palette file"), {0, 66, 33, 33});

  workArea_ = MakePanel(client, "workArea", QFrame::Raised);
  gridFrame_ = MakePanel(workArea_, "gridFrame", QFrame::Sunken);
  grid_ = new SwatchGrid(gridFrame_);
  grid_->setObjectName(QStringLiteral("grid"));
  grid_->setFont(font());
  // Labels are drawn without anti-aliasing, so every text pixel is the exact inverse colour.
  QFont labelFont = grid_->font();
  labelFont.setStyleStrategy(QFont::NoAntialias);
  plainLabels_ = std::make_unique<GlyphRunPainter>(labelFont);
  labelFont.setBold(true);
  labelFont.setUnderline(true);
  selectedLabels_ = std::make_unique<GlyphRunPainter>(labelFont);

  slotPanel_ = MakePanel(gridFrame_, "slotPanel", QFrame::Raised);
  editToolBar_ = MakeToolBar(slotPanel_, "editToolBar");
  gradientButton_ =
      MakeToolButton(editToolBar_, "gradientButton", GradientPicture(), tr("Gradient for colors"), {0, 0, 23, 22});
  copyButton_ = MakeToolButton(editToolBar_, "copyButton", CopyPicture(), QString(), {23, 0, 23, 22});
  pasteButton_ = MakeToolButton(editToolBar_, "pasteButton", PastePicture(), QString(), {46, 0, 23, 22});
  undoButton_ = MakeToolButton(editToolBar_, "undoButton", UndoPicture(), QString(), {69, 0, 23, 22});
  redoButton_ = MakeToolButton(editToolBar_, "redoButton", RedoPicture(), QString(), {92, 0, 23, 22});

  slotGroup_ = new QButtonGroup(this);
  slotGroup_->setExclusive(true);
  for (int n = 1; n <= SlotCount; ++n) {
    auto* button = new SlotButton(slotPanel_);
    button->setObjectName(QStringLiteral("slotButton%1").arg(n));
    button->setText(QString::number(n));
    button->setFont(FormFont(19, QStringLiteral("Arial")));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(DesignedSlotButtonLeft(n), SlotButtonTop, SlotButtonSize, SlotButtonSize);
    slotGroup_->addButton(button, n);
    slotButtons_[static_cast<std::size_t>(n - 1)] = button;
  }
  slotButtons_[0]->setChecked(true);

  preview_ = new QLabel(workArea_);
  preview_->setObjectName(QStringLiteral("preview"));
  preview_->setGeometry(429, 78, 176, 220);
  originalPicture_ = new QLabel(workArea_);
  originalPicture_->setObjectName(QStringLiteral("originalPicture"));
  originalPicture_->setGeometry(430, 294, 176, 220);
  loadBuiltInPicture();
  originalPicture_->setPixmap(QPixmap::fromImage(builtInPicture_));
  originalPicture_->hide();

  colourFrame_ = MakePanel(workArea_, "colourFrame", QFrame::Raised);
  colourFrame_->setGeometry(433, 8, 169, 41);
  colourPanel_ = new ColourPanel(colourFrame_);
  colourPanel_->setObjectName(QStringLiteral("colourPanel"));
  colourPanel_->setGeometry(3, 3, 126, 34);
  colourPanel_->setAlignment(Qt::AlignCenter);
  {
    // Colour codes are set like a fixed-pitch figure, without kerning between the digits.
    QFont panelFont = FormFont(21);
    panelFont.setKerning(false);
    colourPanel_->setFont(panelFont);
  }
  colourPanel_->setAutoFillBackground(true);
  colourPanel_->setText(QStringLiteral("000000"));
  {
    QPalette pal = colourPanel_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    colourPanel_->setPalette(pal);
  }
  connect(colourPanel_, &ColourPanel::clicked, this, [this] { chooseColour(); });
  colourButton_ = new QToolButton(colourFrame_);
  colourButton_->setObjectName(QStringLiteral("colourButton"));
  colourButton_->setGeometry(133, 4, 33, 33);
  colourButton_->setAutoRaise(true);
  colourButton_->setFocusPolicy(Qt::NoFocus);
  colourButton_->setIcon(QIcon(ColourDialogPicture()));
  colourButton_->setIconSize(QSize(24, 24));

  commentEdit_ = new QLineEdit(workArea_);
  commentEdit_->setObjectName(QStringLiteral("commentEdit"));
  commentEdit_->setGeometry(433, 52, 169, 21);
  commentEdit_->setFocusPolicy(Qt::StrongFocus);
  commentEdit_->setMaxLength(std::numeric_limits<int>::max());  // a long comment must not be cut on its next save
  commentEdit_->installEventFilter(this);
  connect(commentEdit_, &QLineEdit::textEdited, this, [this] { commentEdited(); });

  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("statusBar"));
  statusBar_->setFixedHeight(StatusBarHeight);
  statusPath_ = new QLabel(statusBar_);
  statusPath_->setObjectName(QStringLiteral("statusPath"));
  // A long path is cut off at the bar's end; it must never widen the window.
  statusPath_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar_->addWidget(statusPath_, 1);
  setStatusBar(statusBar_);
  createFeedbackLine();
  showSelection();

  grid_->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r) { drawCell(p, col, row, r); };
  grid_->OnSelectCell = [this](int col, int row) { cellSelected(col, row); };
  grid_->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    gridMousePressed(b, m, x, y);
  };
  grid_->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    gridMouseReleased(b, m, x, y);
  };
  grid_->OnKeyUp = [this](int key, Qt::KeyboardModifiers m) { gridKeyReleased(key, m); };
  grid_->OnDoubleClick = [this] { chooseColour(); };
  grid_->OnContextMenu = [this](QPoint at) { gridMenu_->exec(at); };
  grid_->OnToolTip = [this](int col, int row) { return cellToolTip(col, row); };

  watchPreviewPointer();
  grid_->setFocus();
}

void MainWindow::layoutControls() {
  // Docking: toolColumn_ left, the status bar at the bottom, workArea_ takes the rest; inside workArea_
  // gridFrame_ is docked left and slotPanel_ at gridFrame_'s bottom. Nothing else moves.
  const QWidget* client = centralWidget();
  const int w = client->width();
  const int h = client->height();
  toolColumn_->setGeometry(0, 0, ToolColumnWidth, h);
  fileToolBar_->setGeometry(1, 1, 33, h - 2);
  workArea_->setGeometry(ToolColumnWidth, 0, std::max(0, w - ToolColumnWidth), h);
  gridFrame_->setGeometry(0, 0, GridFrameWidth, workArea_->height());
  grid_->move(9, 18);
  slotPanel_->setGeometry(1, std::max(1, gridFrame_->height() - 1 - SlotPanelHeight), GridFrameWidth - 2,
                          SlotPanelHeight);
  editToolBar_->setGeometry(1, 1, 419, 25);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutControls();
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activationReported_) {
    activationReported_ = true;
    // Run once activation has settled, so that a question asked while opening has a window to sit on.
    QMetaObject::invokeMethod(
        this, [this] { firstActivation(); }, Qt::QueuedConnection);
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) followFocus(watched, event);
  if (watched == commentEdit_) {
    if (commentEditPassesFileDrop(event)) return true;
    if (event->type() == QEvent::ShortcutOverride) {
      if (commentEditUndoKey(event)) return true;
      // "Select all" wins over the edit box's own Ctrl+A.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_A && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        event->ignore();
        return true;
      }
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (std::find(keysDownInCommentBox_.begin(), keysDownInCommentBox_.end(), key) == keysDownInCommentBox_.end())
        keysDownInCommentBox_.push_back(key);
      editedSinceKeyPress_ = false;
      if (commentEditUndoKey(event)) return true;
    } else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      const auto down =
          std::find(keysDownInCommentBox_.begin(), keysDownInCommentBox_.end(), static_cast<QKeyEvent*>(event)->key());
      // A key pressed elsewhere: the one that closed a box, or a shortcut's, which the box never got.
      if (down == keysDownInCommentBox_.end()) return QMainWindow::eventFilter(watched, event);
      keysDownInCommentBox_.erase(down);
      // The release of a key whose edit was already stored (or refused).
      if (std::exchange(editedSinceKeyPress_, false)) return QMainWindow::eventFilter(watched, event);
      commentKeyReleased();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::startUp() {
  // The box shows comment 00 from the start, so a key release before the first cell selection
  // stores what is already there instead of emptying comment 00.
  commentEdit_->setText(QString::fromStdString(document_->workspace().Comments[0]));
  connect(document_.get(), &PaletteDocument::changed, this, &MainWindow::documentChanged);
  rebuildPreview();
}

void MainWindow::firstActivation() {
  if (arguments_.isEmpty()) return;
  const QString& first = arguments_.constFirst();
  // A file that cannot be opened leaves the empty window; the status bar says why.
  if (IsExistingFile(first)) {
    openingStartFile_ = true;
    openPalette(first);
    openingStartFile_ = false;
  } else {
    showFeedback(
        tr("Cannot open %1: %2")
            .arg(QFileInfo(first).fileName(), QFileInfo(first).isDir() ? tr("it is a folder") : tr("no such file")));
  }
  // The file the program was started on is where its history begins: nothing to undo yet.
  document_->undoStack()->clear();
}

void MainWindow::documentChanged(PaletteDocument::Parts what) {
  using Part = PaletteDocument::Part;
  if (what & Part::ShownSlots) layOutSlotButtons();
  if (what & Part::ActiveSlot) slotButtons_[static_cast<std::size_t>(document_->activeSlot() - 1)]->setChecked(true);
  if (what & (Part::Entries | Part::ActiveSlot | Part::DllPath)) rebuildPreview();
  // A comment's mark on its cell shows at the cell's next paint: the box shows the text itself.
  if (what & (Part::Entries | Part::ActiveSlot | Part::Selection)) repaintGrid();
}

void MainWindow::layOutSlotButtons() {
  const int count = document_->workspace().ShownSlotCount;
  const bool asAtStart = document_->slotsAsAtStart();
  const int width = slotPanel_->width();
  for (int n = 1; n <= SlotCount; ++n) {
    QToolButton* button = slotButtons_[static_cast<std::size_t>(n - 1)];
    button->move(asAtStart ? DesignedSlotButtonLeft(n) : SlotButtonLeft(width, count, n), button->y());
    button->setVisible(asAtStart || n <= count);
  }
}

void MainWindow::slotButtonClicked() {
  std::array<bool, SlotCount> down{};
  for (std::size_t k = 0; k < down.size(); ++k) down[k] = slotButtons_[k]->isChecked();
  document_->setActiveSlot(CurrPalFromDownStates(down));
}

void MainWindow::showSlot(int tag) {
  QToolButton* button = slotButtons_[static_cast<std::size_t>(tag - 1)];
  if (button->isHidden()) return;
  button->setChecked(true);
  slotButtonClicked();
}

void MainWindow::repaintGrid() {
  // Whatever changed the palettes or the active slot, the panel shows the current cell as it is now.
  updateColourPanel(grid_->Row() * GridSide + grid_->Col());
  showSelection();
  grid_->RepaintAll();
}

void MainWindow::showError(const QString& text) {
  // The file the program was started on is said in the status bar: no box before any work.
  if (openingStartFile_) return showFeedback(text);
  dialogs_.Error(text);
}

}  // namespace swatchcraft

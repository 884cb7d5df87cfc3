#include "app/main_window.h"

#include "app/colour_panel.h"
#include "app/comment_box.h"
#include "app/designed_places.h"
#include "app/dialogs.h"
#include "files/file_io.h"
#include "app/glyph_run_painter.h"
#include "app/icons.h"
#include "app/slot_buttons.h"
#include "grid/swatch_grid.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace swatchcraft {
namespace {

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

// Its hint and its click come from the command table (main_window_commands.cpp).
QToolButton* MakeToolButton(QWidget* bar, const char* name, const QPixmap& picture) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QLatin1String(name));
  button->setIcon(QIcon(picture));
  button->setIconSize(picture.size());
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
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
  openButton_ = MakeToolButton(fileToolBar_, "openButton", OpenPicture());
  patchButton_ = MakeToolButton(fileToolBar_, "patchButton", PatchPicture());
  savePaletteFileButton_ = MakeToolButton(fileToolBar_, "savePaletteFileButton", SavePicture());

  workArea_ = MakePanel(client, "workArea", QFrame::Raised);
  gridFrame_ = MakePanel(workArea_, "gridFrame", QFrame::Sunken);
  createGrid();
  slotPanel_ = MakePanel(gridFrame_, "slotPanel", QFrame::Raised);
  editToolBar_ = MakeToolBar(slotPanel_, "editToolBar");
  gradientButton_ = MakeToolButton(editToolBar_, "gradientButton", GradientPicture());
  copyButton_ = MakeToolButton(editToolBar_, "copyButton", CopyPicture());
  pasteButton_ = MakeToolButton(editToolBar_, "pasteButton", PastePicture());
  undoButton_ = MakeToolButton(editToolBar_, "undoButton", UndoPicture());
  redoButton_ = MakeToolButton(editToolBar_, "redoButton", RedoPicture());
  createSlotButtons();

  createPreview();
  createScreenControls();
  createColourControls();
  commentEdit_ = new CommentBox(*document_,
                                {.CurrentEntry = [this] { return grid_->Row() * GridSide + grid_->Col(); },
                                 .ShowError = [this](const QString& text) { showError(text); },
                                 .ShowFeedback = [this](const QString& text) { showFeedback(text); },
                                 .UndoKeys = [this] { return undoAction_->shortcuts(); },
                                 .RedoKeys = [this] { return redoAction_->shortcuts(); }},
                                workArea_);
  createStatusBar();

  for (const DesignedPlace& place : DesignedPlaces)
    if (auto* control = findChild<QWidget*>(QLatin1String(place.Name))) control->setGeometry(place.Place);
  grid_->setFocus();
}

void MainWindow::createGrid() {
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
}

void MainWindow::createSlotButtons() {
  slotGroup_ = new QButtonGroup(this);
  slotGroup_->setExclusive(true);
  for (int n = 1; n <= SlotCount; ++n) {
    auto* button = new SlotButton(slotPanel_);
    button->setObjectName(QStringLiteral("slotButton%1").arg(n));
    button->setText(QString::number(n));
    button->setFont(FormFont(19, QStringLiteral("Arial")));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    slotGroup_->addButton(button, n);
    slotButtons_[static_cast<std::size_t>(n - 1)] = button;
  }
  slotButtons_[0]->setChecked(true);
}

void MainWindow::createColourControls() {
  colourFrame_ = MakePanel(workArea_, "colourFrame", QFrame::Raised);
  colourPanel_ = new ColourPanel(colourFrame_);
  colourPanel_->setObjectName(QStringLiteral("colourPanel"));
  colourPanel_->setAlignment(Qt::AlignCenter);
  // Colour codes are set like a fixed-pitch figure, without kerning between the digits.
  QFont panelFont = FormFont(21);
  panelFont.setKerning(false);
  colourPanel_->setFont(panelFont);
  colourPanel_->setAutoFillBackground(true);
  colourPanel_->setText(QStringLiteral("000000"));
  QPalette pal = colourPanel_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
  colourPanel_->setPalette(pal);
  connect(colourPanel_, &ColourPanel::clicked, this, [this] { chooseColour(); });
  colourButton_ = MakeToolButton(colourFrame_, "colourButton", ColourDialogPicture());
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
  slotPanel_->setGeometry(1, std::max(1, gridFrame_->height() - 1 - SlotPanelHeight), GridFrameWidth - 2,
                          SlotPanelHeight);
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
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::startUp() {
  // The box shows comment 00 from the start, so a key release before the first cell selection
  // stores what is already there instead of emptying comment 00.
  commentEdit_->showComment(0);
  connect(document_.get(), &PaletteDocument::changed, this, &MainWindow::documentChanged);
  loadRememberedScreens();  // and the preview of the screen shown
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
  showTitle();
  // A message about an earlier command is stale once the palettes change: the command that
  // changed them says its own afterwards.
  if (what & Part::Entries) endFeedback();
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

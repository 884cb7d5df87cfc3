#include "app/fmain.h"

#include "app/colour_panel.h"
#include "app/dialogs.h"
#include "files/file_io.h"
#include "app/glyph_run_painter.h"
#include "app/pictures.h"
#include "app/settings_file.h"
#include "app/slot_buttons.h"
#include "grid/swatch_grid.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolButton>

#include <limits>
#include <utility>

namespace swatchcraft {
namespace {

constexpr int ClientWidth = 647;
constexpr int ClientHeight = 517;
constexpr int StatusBarHeight = 19;
constexpr int Panel1Width = 36;
constexpr int Panel3Width = 423;
constexpr int Panel5Height = 74;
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

TFormMain::TFormMain(Dialogs& dialogs, QString settingsPath, QStringList arguments, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), settingsPath_(std::move(settingsPath)), arguments_(std::move(arguments)) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Swatchcraft"));
  setWindowIcon(ProgramIcon());
  setFont(FormFont(11));
  // The program's every window takes the designed face. Set before any control is made, this
  // also spares a second face at start-up: a line edit lays its text out once in the
  // application's font while it is being made.
  QApplication::setFont(font());
  setContextMenuPolicy(Qt::NoContextMenu);  // the window's own menu never pops up
  CreateControls();
  AcceptFileDrops();
  CreateMenus();
  CreateKeyboardCommands();
  resize(ClientWidth, ClientHeight);
  setMinimumSize(ClientWidth, ClientHeight);  // smaller, the slot buttons and tool bar would cover the grid
  LayoutControls();
  FormCreate();
}

TFormMain::~TFormMain() { FormDestroy(); }

void TFormMain::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);

  Panel1 = MakePanel(client, "Panel1", QFrame::Raised);
  ToolBar1 = MakeToolBar(Panel1, "ToolBar1");
  ToolButton1 = MakeToolButton(ToolBar1, "ToolButton1", OpenPicture(), QStringLiteral("Open file"), {0, 0, 33, 33});
  ToolButton2 = MakeToolButton(ToolBar1, "ToolButton2", PatchPicture(), QStringLiteral("Patch palette dll"), {0, 33, 33, 33});
  ToolButton5 = MakeToolButton(ToolBar1, "ToolButton5", SavePicture(), QStringLiteral("Save as palette file"), {0, 66, 33, 33});

  Panel2 = MakePanel(client, "Panel2", QFrame::Raised);
  Panel3 = MakePanel(Panel2, "Panel3", QFrame::Sunken);
  RxDrawGrid1 = new SwatchGrid(Panel3);
  RxDrawGrid1->setObjectName(QStringLiteral("RxDrawGrid1"));
  RxDrawGrid1->setFont(font());
  // Labels are drawn without anti-aliasing, so every text pixel is the exact inverse colour.
  QFont labelFont = RxDrawGrid1->font();
  labelFont.setStyleStrategy(QFont::NoAntialias);
  plainLabels_ = std::make_unique<GlyphRunPainter>(labelFont);
  labelFont.setBold(true);
  labelFont.setUnderline(true);
  selectedLabels_ = std::make_unique<GlyphRunPainter>(labelFont);

  Panel5 = MakePanel(Panel3, "Panel5", QFrame::Raised);
  ToolBar5 = MakeToolBar(Panel5, "ToolBar5");
  ToolButton16 = MakeToolButton(ToolBar5, "ToolButton16", GradientPicture(), QStringLiteral("Gradient for colors"), {0, 0, 23, 22});
  ToolButton3 = MakeToolButton(ToolBar5, "ToolButton3", CopyPicture(), QString(), {23, 0, 23, 22});
  ToolButton4 = MakeToolButton(ToolBar5, "ToolButton4", PastePicture(), QString(), {46, 0, 23, 22});

  SlotGroup = new QButtonGroup(this);
  SlotGroup->setExclusive(true);
  for (int n = 1; n <= SlotCount; ++n) {
    auto* button = new SlotButton(Panel5);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
    button->setText(QString::number(n));
    button->setFont(FormFont(19, QStringLiteral("Arial")));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(DesignedSlotButtonLeft(n), SlotButtonTop, SlotButtonSize, SlotButtonSize);
    SlotGroup->addButton(button, n);
    SpeedButtons[static_cast<std::size_t>(n - 1)] = button;
    connect(button, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  }
  SpeedButtons[0]->setChecked(true);

  Image1 = new QLabel(Panel2);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(429, 78, 176, 220);
  ImageOrig = new QLabel(Panel2);
  ImageOrig->setObjectName(QStringLiteral("ImageOrig"));
  ImageOrig->setGeometry(430, 294, 176, 220);
  LoadBuiltInPicture();
  ImageOrig->setPixmap(QPixmap::fromImage(builtInPicture_));
  ImageOrig->hide();

  Panel4 = MakePanel(Panel2, "Panel4", QFrame::Raised);
  Panel4->setGeometry(433, 8, 169, 41);
  PanelColor = new ColourPanel(Panel4);
  PanelColor->setObjectName(QStringLiteral("PanelColor"));
  PanelColor->setGeometry(3, 3, 126, 34);
  PanelColor->setAlignment(Qt::AlignCenter);
  {
    // Colour codes are set like a fixed-pitch figure, without kerning between the digits.
    QFont panelFont = FormFont(21);
    panelFont.setKerning(false);
    PanelColor->setFont(panelFont);
  }
  PanelColor->setAutoFillBackground(true);
  PanelColor->setText(QStringLiteral("000000"));
  {
    QPalette pal = PanelColor->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    PanelColor->setPalette(pal);
  }
  connect(PanelColor, &ColourPanel::clicked, this, [this] { SpeedButtonColClick(); });
  SpeedButtonCol = new QToolButton(Panel4);
  SpeedButtonCol->setObjectName(QStringLiteral("SpeedButtonCol"));
  SpeedButtonCol->setGeometry(133, 4, 33, 33);
  SpeedButtonCol->setAutoRaise(true);
  SpeedButtonCol->setFocusPolicy(Qt::NoFocus);
  SpeedButtonCol->setIcon(QIcon(ColourDialogPicture()));
  SpeedButtonCol->setIconSize(QSize(24, 24));
  connect(SpeedButtonCol, &QToolButton::clicked, this, [this] { SpeedButtonColClick(); });

  Edit1 = new QLineEdit(Panel2);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(433, 52, 169, 21);
  Edit1->setFocusPolicy(Qt::StrongFocus);
  Edit1->setMaxLength(std::numeric_limits<int>::max());  // a long comment must not be cut on its next save
  Edit1->installEventFilter(this);
  connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1TextEdited(); });

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(StatusBarHeight);
  StatusText = new QLabel(StatusBar1);
  StatusText->setObjectName(QStringLiteral("StatusBar1Panel"));
  // A long path is cut off at the bar's end; it must never widen the window.
  StatusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  StatusBar1->addWidget(StatusText, 1);
  setStatusBar(StatusBar1);
  CreateFeedbackLine();

  RxDrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r) { RxDrawGrid1DrawCell(p, col, row, r); };
  RxDrawGrid1->OnSelectCell = [this](int col, int row) { RxDrawGrid1SelectCell(col, row); };
  RxDrawGrid1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { RxDrawGrid1MouseDown(b, m, x, y); };
  RxDrawGrid1->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { RxDrawGrid1MouseUp(b, m, x, y); };
  RxDrawGrid1->OnKeyUp = [this](int key, Qt::KeyboardModifiers m) { RxDrawGrid1KeyUp(key, m); };
  RxDrawGrid1->OnDoubleClick = [this] { SpeedButtonColClick(); };
  RxDrawGrid1->OnContextMenu = [this](QPoint at) { PopupMenu1->exec(at); };
  RxDrawGrid1->OnToolTip = [this](int col, int row) { return RxDrawGrid1ToolTip(col, row); };

  connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
  connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });
  connect(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
  connect(ToolButton16, &QToolButton::clicked, this, [this] { ToolButton16Click(); });
  connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
  connect(ToolButton4, &QToolButton::clicked, this, [this] { ToolButton4Click(); });

  // Only the grid and the comment box take the focus; Tab moves between them.
  setTabOrder(RxDrawGrid1, Edit1);
  RxDrawGrid1->setFocus();
}

void TFormMain::CreateMenus() {
  auto item = [this](QMenu* menu, const char* name, const QString& caption, QKeySequence keys,
                     Qt::ShortcutContext context, QWidget* owner, auto handler) {
    auto* action = new QAction(caption, menu);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(context);
    connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    owner->addAction(action);  // shortcuts act through a visible owner
    return action;
  };

  PopupMenuMain = new QMenu(this);
  PopupMenuMain->setObjectName(QStringLiteral("PopupMenuMain"));
  item(PopupMenuMain, "Openfile1", QStringLiteral("Open file"), QKeySequence(Qt::CTRL | Qt::Key_O), Qt::WindowShortcut, this,
       [this] { ToolButton1Click(); });
  item(PopupMenuMain, "Savefile1", QStringLiteral("Save file"), QKeySequence(Qt::CTRL | Qt::Key_S), Qt::WindowShortcut, this,
       [this] { ToolButton2Click(); });
  item(PopupMenuMain, "Selectall1", QStringLiteral("Select all"), QKeySequence(Qt::CTRL | Qt::Key_A), Qt::WindowShortcut, this,
       [this] { Selectall1Click(); });
  static const char* const slotItems[] = {"N11", "N21", "N12", "N41", "N51", "N61", "N71", "N81", "N91"};
  for (int tag = 1; tag <= SlotCount; ++tag) {
    QAction* a = item(PopupMenuMain, slotItems[tag - 1], QString::number(tag),
                      QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_F1 + tag - 1)), Qt::WindowShortcut, this,
                      [this, tag] { N11Click(tag); });
    a->setData(tag);
  }

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  item(PopupMenu1, "Gradient1", QStringLiteral("Gradient"), QKeySequence(Qt::CTRL | Qt::Key_G), Qt::WidgetShortcut,
       RxDrawGrid1, [this] { ToolButton16Click(); })
      ->setIcon(QIcon(GradientPicture()));
  item(PopupMenu1, "Copy1", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), Qt::WidgetShortcut, RxDrawGrid1,
       [this] { ToolButton3Click(); })
      ->setIcon(QIcon(CopyPicture()));
  item(PopupMenu1, "Paste1", QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), Qt::WidgetShortcut, RxDrawGrid1,
       [this] { ToolButton4Click(); })
      ->setIcon(QIcon(PastePicture()));
  item(PopupMenu1, "Readability1", QStringLiteral("Readability\u2026"), QKeySequence(Qt::CTRL | Qt::Key_R), Qt::WidgetShortcut,
       RxDrawGrid1, [this] { Readability1Click(); });
  CreateUndoCommands();
  CreateColourCommands();
  CreatePictureCommands();
}

void TFormMain::LayoutControls() {
  // Docking: Panel1 left, the status bar at the bottom, Panel2 takes the rest; inside Panel2
  // Panel3 is docked left and Panel5 at Panel3's bottom. Nothing else moves.
  const QWidget* client = centralWidget();
  const int w = client->width();
  const int h = client->height();
  Panel1->setGeometry(0, 0, Panel1Width, h);
  ToolBar1->setGeometry(1, 1, 33, h - 2);
  Panel2->setGeometry(Panel1Width, 0, std::max(0, w - Panel1Width), h);
  Panel3->setGeometry(0, 0, Panel3Width, Panel2->height());
  RxDrawGrid1->move(9, 18);
  Panel5->setGeometry(1, std::max(1, Panel3->height() - 1 - Panel5Height), Panel3Width - 2, Panel5Height);
  ToolBar5->setGeometry(1, 1, 419, 25);
}

void TFormMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutControls();
}

bool TFormMain::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !activationReported_) {
    activationReported_ = true;
    // Run once activation has settled, so that a question asked while opening has a window to sit on.
    QMetaObject::invokeMethod(this, [this] { FormActivate(); }, Qt::QueuedConnection);
  }
  return QMainWindow::event(event);
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit1) {
    if (Edit1PassesFileDrop(event)) return true;
    if (event->type() == QEvent::ShortcutOverride) {
      if (Edit1UndoKey(event)) return true;
      // "Select all" wins over the edit box's own Ctrl+A.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_A && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        event->ignore();
        return true;
      }
    } else if (event->type() == QEvent::KeyPress) {
      swallowDismissingKey_ = false;
      editedSinceKeyPress_ = false;
      if (Edit1UndoKey(event)) return true;
    } else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      const bool dismissing = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Space;
      // The release of a key whose edit was already stored (or refused with the error box).
      if (std::exchange(editedSinceKeyPress_, false)) return QMainWindow::eventFilter(watched, event);
      if (std::exchange(swallowDismissingKey_, false) && dismissing) return QMainWindow::eventFilter(watched, event);
      Edit1KeyUp();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFormMain::FormCreate() {
  IniFile = std::make_unique<SettingsFile>(settingsPath_);
  Ws.Comments = IniFile->ReadComments();
  // The box shows comment 00 from the start, so a key release before the first cell selection
  // stores what is already there instead of emptying comment 00.
  Edit1->setText(QString::fromStdString(Ws.Comments[0]));
}

void TFormMain::FormActivate() {
  if (arguments_.isEmpty()) return;
  const QString& first = arguments_.constFirst();
  if (IsExistingFile(first)) OpenPalette(first);
}

void TFormMain::FormDestroy() { IniFile.reset(); }

int TFormMain::CurrPal() const {
  std::array<bool, 9> down{};
  for (int n = 1; n <= SlotCount; ++n) down[static_cast<std::size_t>(n - 1)] = SpeedButtons[static_cast<std::size_t>(n - 1)]->isChecked();
  return CurrPalFromDownStates(down);
}

void TFormMain::SetButtons(int count) {
  const int width = Panel5->width();
  for (int n = 1; n <= SlotCount; ++n) {
    QToolButton* button = SpeedButtons[static_cast<std::size_t>(n - 1)];
    button->setVisible(n <= count);
    button->move(SlotButtonLeft(width, count, n), button->y());
  }
  Ws.ShownSlotCount = count;
  slotButtonsDesigned_ = false;
}

void TFormMain::SpeedButton1Click() { RepaintGrid(); }

void TFormMain::N11Click(int tag) {
  QToolButton* button = SpeedButtons[static_cast<std::size_t>(tag - 1)];
  if (button->isHidden()) return;
  button->setChecked(true);
  RepaintGrid();
}

void TFormMain::RepaintGrid() {
  // Whatever changed the palettes or the active slot, the panel shows the current cell as it is now.
  UpdateColorPanel(RxDrawGrid1->Row() * GridSide + RxDrawGrid1->Col());
  RxDrawGrid1->RepaintAll();
  emit ShownPaletteChanged();
}

void TFormMain::ShowError(const QString& text) { dialogs_.Error(text); }

}  // namespace swatchcraft

#pragma once
// The main window's designed size and the designed places of its controls, in pixels, each in
// its parent's client area. MainWindow::createControls puts every control listed here at its
// place; the panels that are docked follow the window from the figures above the table
// (MainWindow::layoutControls); the slot buttons move when a palette DLL shows other slots.

#include "app/slot_buttons.h"

#include <QRect>

namespace swatchcraft {

inline constexpr int ClientWidth = 647;
inline constexpr int ClientHeight = 517;  // the status bar included
inline constexpr int StatusBarHeight = 19;
inline constexpr int ToolColumnWidth = 36;  // docked left; the file tool bar inside it, at 1, 1, 33 wide
inline constexpr int GridFrameWidth = 423;  // docked left in the work area, which takes the rest
inline constexpr int SlotPanelHeight = 74;  // docked at the grid frame's bottom

struct DesignedPlace {
  const char* Name;  // the control's objectName
  QRect Place;
};

inline constexpr DesignedPlace DesignedPlaces[] = {
    // The file tool bar.
    {"openButton", {0, 0, 33, 33}},
    {"patchButton", {0, 33, 33, 33}},
    {"savePaletteFileButton", {0, 66, 33, 33}},
    // The grid frame and the slot panel at its bottom.
    {"grid", {9, 18, 403, 403}},
    {"editToolBar", {1, 1, 419, 25}},
    {"gradientButton", {0, 0, 23, 22}},
    {"copyButton", {23, 0, 23, 22}},
    {"pasteButton", {46, 0, 23, 22}},
    {"undoButton", {69, 0, 23, 22}},
    {"redoButton", {92, 0, 23, 22}},
    {"slotButton1", {DesignedSlotButtonLeft(1), 34, 33, 33}},
    {"slotButton2", {DesignedSlotButtonLeft(2), 34, 33, 33}},
    {"slotButton3", {DesignedSlotButtonLeft(3), 34, 33, 33}},
    {"slotButton4", {DesignedSlotButtonLeft(4), 34, 33, 33}},
    {"slotButton5", {DesignedSlotButtonLeft(5), 34, 33, 33}},
    {"slotButton6", {DesignedSlotButtonLeft(6), 34, 33, 33}},
    {"slotButton7", {DesignedSlotButtonLeft(7), 34, 33, 33}},
    {"slotButton8", {DesignedSlotButtonLeft(8), 34, 33, 33}},
    {"slotButton9", {DesignedSlotButtonLeft(9), 34, 33, 33}},
    // The work area's right side.
    {"preview", {429, 78, 176, 220}},
    {"originalPicture", {430, 294, 176, 220}},  // never shown: the preview's source
    // Under the preview: the screen it shows, and its commands.
    {"screenChoice", {429, 304, 176, 24}},
    {"screensButton", {429, 332, 176, 26}},
    {"removeScreenButton", {429, 360, 176, 26}},
    {"savePictureButton", {429, 388, 176, 26}},
    {"colourFrame", {433, 8, 169, 41}},
    {"colourPanel", {3, 3, 126, 34}},
    {"colourButton", {133, 4, 33, 33}},
    {"commentEdit", {433, 52, 169, 21}},
};

}  // namespace swatchcraft

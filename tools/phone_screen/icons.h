#pragma once
// The picture's icons: nine menu tiles and the large title icon. None uses a key colour.

#include "tools/phone_screen/canvas.h"

namespace swatchcraft {

enum class MenuIcon { Messages, Contacts, Calls, Camera, Gallery, Music, Settings, Games, Tools };

constexpr int MenuIconSize = 28;
constexpr int TitleIconSize = 36;

// Draws a 28 x 28 rounded tile with its symbol; the rounded-off corners are left untouched.
void DrawMenuIcon(Canvas& canvas, MenuIcon icon, int left, int top);

// Draws the 36 x 36 menu-grid icon of the title area.
void DrawTitleIcon(Canvas& canvas, int left, int top);

}  // namespace swatchcraft

#pragma once
// The images of the header row's "Tessra!" button, drawn here and registered under the resource
// names "IDB_MENU_UP" (normal) and "IDB_MENU_DOWN" (pressed). White is their transparent colour.

void RegisterBoardBitmaps();

#pragma once
// The style bits, virtual-key codes and mouse flags that the edit fields work with. They keep the
// classic numbers, so that a field is described by the same style word wherever it is made.

namespace edit {

// Edit styles.
constexpr unsigned kEsLeft = 0x0;
constexpr unsigned kEsCenter = 0x1;
constexpr unsigned kEsRight = 0x2;
constexpr unsigned kEsMultiline = 0x4;
constexpr unsigned kEsAutoVScroll = 0x40;
constexpr unsigned kEsAutoHScroll = 0x80;
constexpr unsigned kEsReadOnly = 0x800;
constexpr unsigned kEsWantReturn = 0x1000;
// Window styles.
constexpr unsigned kWsVScroll = 0x00200000;
constexpr unsigned kWsBorder = 0x00800000;
constexpr unsigned kWsChild = 0x40000000;

// Virtual keys.
constexpr int kVkBack = 0x08;
constexpr int kVkTab = 0x09;
constexpr int kVkReturn = 0x0D;
constexpr int kVkCapital = 0x14;
constexpr int kVkEscape = 0x1B;
constexpr int kVkSpace = 0x20;
constexpr int kVkEnd = 0x23;
constexpr int kVkHome = 0x24;
constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
constexpr int kVkInsert = 0x2D;
constexpr int kVkDelete = 0x2E;
constexpr int kVkF2 = 0x71;
constexpr int kVkF5 = 0x74;
constexpr int kVkF6 = 0x75;
constexpr int kVkF7 = 0x76;
constexpr int kVkF8 = 0x77;

// Mouse key flags.
constexpr unsigned kMkLButton = 0x1;
constexpr unsigned kMkShift = 0x4;
constexpr unsigned kMkControl = 0x8;

}  // namespace edit

#pragma once
// The virtual key (edit::kVk...) of a wx key code; 0 for a key without one.

int ToVirtualKey(int wxKeyCode);

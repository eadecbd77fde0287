#pragma once

#include "toolkit/controlrecord.h"

#include <span>

// The print template's control table, in creation order: the grid frame and
// its labels, the codes column, then the header and the footer. The four
// creation steps split it in parts of at most 30 controls.
namespace printwindowlayout {
constexpr int kWidth = 558;
constexpr int kHeight = 724;
constexpr int kSteps = 4;

std::span<const ControlRecord> table();
std::span<const ControlRecord> step(int k); // k from 0 to kSteps - 1
} // namespace printwindowlayout

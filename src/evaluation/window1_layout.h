#pragma once

#include "toolkit/controlrecord.h"

#include <span>

// The evaluation window's control table, in creation order, split into the
// ten creation steps of at most 30 controls each.
namespace window1layout {
std::span<const ControlRecord> step0();
std::span<const ControlRecord> step1();
std::span<const ControlRecord> step2();
std::span<const ControlRecord> step3();
std::span<const ControlRecord> step4();
std::span<const ControlRecord> step5();
std::span<const ControlRecord> step6();
std::span<const ControlRecord> step7();
std::span<const ControlRecord> step8();
std::span<const ControlRecord> step9();
} // namespace window1layout

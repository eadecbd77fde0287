#include "window1_layout.h"

namespace window1layout {
std::span<const ControlRecord> step0() { return {}; }
std::span<const ControlRecord> step1() { return {}; }
std::span<const ControlRecord> step2() { return {}; }
} // namespace window1layout

/*
 * Gives steps 3 to 9 of the window's layout; each of them returns an empty span, so none of these
 * steps holds any control record.
 */
#include "window1_layout.h"

namespace window1layout {
std::span<const ControlRecord> step3() { return {}; }
std::span<const ControlRecord> step4() { return {}; }
std::span<const ControlRecord> step5() { return {}; }
std::span<const ControlRecord> step6() { return {}; }
std::span<const ControlRecord> step7() { return {}; }
std::span<const ControlRecord> step8() { return {}; }
std::span<const ControlRecord> step9() { return {}; }
} // namespace window1layout

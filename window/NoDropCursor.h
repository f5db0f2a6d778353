#pragma once

#include <QCursor>

namespace petlyashka {

// The game's own no-drop pointer, the same on every desktop: a white ring
// crossed by a bar from its upper right to its lower left, outlined in black,
// 18 pixels across, with its hot spot 2 pixels right of and 2 below its
// top-left corner. At a device pixel ratio above 1 each of its pixels becomes
// a solid block of whole device pixels, so it stays crisp.
QCursor NoDropCursor(qreal devicePixelRatio);

}  // namespace petlyashka
